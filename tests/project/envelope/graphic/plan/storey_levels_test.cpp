#include <gtest/gtest.h>

#include "project/envelope/building.h"
#include "project/envelope/graphic/default_model.h"
#include "project/envelope/graphic/drawn_envelope.h"
#include "project/envelope/graphic/plan/storey_levels.h"
#include "support/common/recorded_messages.h"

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

std::vector<int> levelsOf(const LevelClass& levels) {
    std::vector<int> shown;
    for (int i = 1; i <= levels.LevelNr; ++i) shown.push_back(levels.Level(i));
    return shown;
}

TEST(LevelClass, BodiesOfThreeHeights) {
    const std::vector<CubeClass> bodies = ofHeights({10, 20, 15});
    LevelClass levels;
    SetAll(levels, bodies, nullptr);
    EXPECT_EQ(levelsOf(levels), (std::vector<int>{0, 10, 15, 20}));
    EXPECT_TRUE(levels.Aktuell);
    const bool spans[3][4] = {
        {true, false, false, false}, {true, true, true, false}, {true, true, false, false}};
    for (int n = 1; n <= 3; ++n)
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(levels.Exist(n, i), spans[n - 1][i - 1]) << n << " " << i;
    SetAll(levels, bodies, nullptr);  // the same again adds nothing
    EXPECT_EQ(levelsOf(levels), (std::vector<int>{0, 10, 15, 20}));
}

TEST(LevelClass, WholeMetresAndOddHeights) {
    LevelClass levels;
    AddHeight(levels, 0, 10, nullptr);
    AddHeight(levels, 0, 10.4f, nullptr);  // above the level 10 that it rounds to, so appended
    EXPECT_EQ(levelsOf(levels), (std::vector<int>{0, 10, 10}));
    LevelClass halves;
    AddHeight(halves, 0, 10.5f, nullptr);
    AddHeight(halves, 0, 11.5f, nullptr);
    EXPECT_EQ(levelsOf(halves), (std::vector<int>{0, 10, 12}));  // halves to the even neighbour
    LevelClass flat;
    EXPECT_TRUE(AddHeight(flat, 0, 0, nullptr));
    EXPECT_EQ(levelsOf(flat), (std::vector<int>{0, 0}));
    LevelClass upsideDown;
    SetAll(upsideDown, ofHeights({-3}), nullptr);
    EXPECT_EQ(upsideDown.LevelNr, 0);
    EXPECT_FALSE(upsideDown.Aktuell);
    // Emptied, the list keeps its old levels until new ones are added over them.
    reset(halves);
    EXPECT_EQ(halves.LevelNr, 0);
    EXPECT_EQ(halves.Level(2), 10);
    AddHeight(halves, 0, 20, nullptr);
    EXPECT_EQ(levelsOf(halves), (std::vector<int>{0, 20}));
}

}  // namespace

#include "project/envelope/graphic/plan/turnable_drawing.h"

namespace {

TEST(Graphic, TurnsItsPointsAboutItsOwnCentreAndSetsTheEditorsFromTheBodies) {
    Graphic drawing;
    drawing.GraphCenterX = 10, drawing.GraphCenterY = 10;
    drawing.PointNr = 3;
    drawing.Point(1).x = 20, drawing.Point(1).Y = 10;  // 10 m east of the centre
    drawing.Point(2).x = 10, drawing.Point(2).Y = 10;  // the centre itself
    drawing.Point(3).x = 10, drawing.Point(3).Y = 13;
    CubeClass a, b;
    a.Xo = 5, a.Yo = 10, b.Xo = 25, b.Yo = 30;
    DrawingCentre editor;
    RotatePic(drawing, 0, 90, {a, b}, editor);
    EXPECT_EQ(editor.x, 15);
    EXPECT_EQ(editor.y, 20);
    EXPECT_EQ(drawing.GraphCenterX, 10);  // its own centre stays
    EXPECT_NEAR(drawing.PointT(1).x, 10, 1e-3);
    EXPECT_NEAR(drawing.PointT(1).Y, 20, 1e-3);
    EXPECT_NEAR(drawing.PointT(2).x, 10, 1e-6);  // no distance, no move
    EXPECT_NEAR(drawing.PointT(3).x, 7, 1e-3);
    EXPECT_EQ(drawing.PointTNr, 0);        // turning fills the table but leaves its count alone
    RotatePic(drawing, 0, 0, {}, editor);  // no turn: the points as they are; no body: the centre stays
    EXPECT_EQ(drawing.PointT(1).x, 20);
    EXPECT_EQ(editor.x, 15);
    float distance = 0;
    EXPECT_NEAR(AngleFromCentre(1, 1, 0, 0, distance), 0.7854, 1e-4);
    EXPECT_NEAR(distance, 1.4142, 1e-4);
    EXPECT_FLOAT_EQ(static_cast<float>(AngleFromCentre(-2, 0.05f, 0, 0, distance)), 3.1416f);
    EXPECT_FLOAT_EQ(distance, 2);
    drawing.Point(0).x = 7;  // the template entry
    resetDrawing(drawing);
    EXPECT_EQ(drawing.PointNr, 0);
    EXPECT_EQ(drawing.Point(1).x, 0);
    EXPECT_EQ(drawing.Point(0).x, 7);
}

}  // namespace

TEST(LevelClass, AreGatheredWhenTheModelLaysTheBuildingOut) {
    QH5ArchFile model;
    NewSet(model, Building{});
    model.Cube.push_back(model.Cube.front());
    model.Cube.back().Height = 0;
    RecordedMessages messages;
    drawnEnvelopeRecord(model, &messages);
    EXPECT_TRUE(messages.told.contains("En enhet med höjden 0")) << messages.told.join('|').toStdString();
}
