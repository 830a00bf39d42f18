#include <gtest/gtest.h>

#include "project/envelope/graphic/plan/storey_levels.h"

// GCC 12 takes the side references that a body is made with for unset when it inlines their copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

std::vector<CubeClass> ofHeights(std::initializer_list<float> heights) {
    std::vector<CubeClass> bodies;
    for (const float height : heights) {
        bodies.emplace_back();
        bodies.back().Height = height;
    }
    return bodies;
}

std::vector<int> levelsOf(const StoreyLevels& levels) {
    std::vector<int> shown;
    for (int i = 1; i <= levels.LevelNr; ++i) shown.push_back(levels.Level(i));
    return shown;
}

TEST(StoreyLevels, BodiesOfThreeHeights) {
    const std::vector<CubeClass> bodies = ofHeights({10, 20, 15});
    StoreyLevels levels;
    setAllLevels(levels, bodies, nullptr);
    EXPECT_EQ(levelsOf(levels), (std::vector<int>{0, 10, 15, 20}));
    EXPECT_TRUE(levels.Aktuell);
    const bool spans[3][4] = {
        {true, false, false, false}, {true, true, true, false}, {true, true, false, false}};
    for (int n = 1; n <= 3; ++n)
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(levels.Exist(n, i), spans[n - 1][i - 1]) << n << " " << i;
    setAllLevels(levels, bodies, nullptr);  // the same again adds nothing
    EXPECT_EQ(levelsOf(levels), (std::vector<int>{0, 10, 15, 20}));
}

TEST(StoreyLevels, WholeMetresAndOddHeights) {
    StoreyLevels levels;
    addHeight(levels, 0, 10, nullptr);
    addHeight(levels, 0, 10.4f, nullptr);  // above the level 10 that it rounds to, so appended
    EXPECT_EQ(levelsOf(levels), (std::vector<int>{0, 10, 10}));
    StoreyLevels halves;
    addHeight(halves, 0, 10.5f, nullptr);
    addHeight(halves, 0, 11.5f, nullptr);
    EXPECT_EQ(levelsOf(halves), (std::vector<int>{0, 10, 12}));  // halves to the even neighbour
    StoreyLevels flat;
    EXPECT_TRUE(addHeight(flat, 0, 0, nullptr));
    EXPECT_EQ(levelsOf(flat), (std::vector<int>{0, 0}));
    StoreyLevels upsideDown;
    setAllLevels(upsideDown, ofHeights({-3}), nullptr);
    EXPECT_EQ(upsideDown.LevelNr, 0);
    EXPECT_FALSE(upsideDown.Aktuell);
}

}  // namespace
