/*
 * Checks that Array guards its bounds and copies by value, and that rounding takes halves to the
 * even number and refuses what does not fit.
 */
#include "core/array.h"

#include <gmock/gmock.h>

#include "core/indices.h"
#include "core/rounding.h"

TEST(Array, KeepsItsBoundsAndWalksWithTheLastIndexFastest) {
    Array<int, DayParts, Range<-1, 1>> table;
    table(DayPart::Day, 1) = 3;
    table(DayPart::Night, -1) = 4;
    // The day's three values come first, from -1 to 1, then the night's.
    EXPECT_THAT(std::vector(table.begin(), table.end()), testing::ElementsAre(0, 0, 3, 4, 0, 0));
    EXPECT_THROW(table(DayPart::Day, 2), RangeError);
    EXPECT_THROW(table(DayPart::WholeDay, 0), RangeError);
    // An index of the wrong kind must not even compile.
    static_assert(!std::is_invocable_v<PerFacade<float>, Direction>);
    static_assert(!std::is_invocable_v<PerClass<float>, float>);
}

TEST(Array, ALargeTableIsStillAValue) {
    Array<float, TempClasses, TempClasses> table;
    auto copy = table;
    copy(100, 100) = 1;
    EXPECT_EQ(table(100, 100), 0);
    EXPECT_FALSE(copy == table);
}

TEST(Rounding, HalvesGoToTheEvenNumberAndOverflowIsAnError) {
    for (auto [value, whole] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}})
        EXPECT_EQ(roundToInt(value), whole);
    // The half goes to the even 32768, one more than 16 bits hold.
    EXPECT_THROW(roundToInt16(32767.5), Error);
    EXPECT_THROW(roundToInt(NAN), Error);
}
