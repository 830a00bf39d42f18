#include "ui/kit/three_way_merge.h"

#include <gtest/gtest.h>

#include "project/project.h"

namespace {

struct Inner {
    float width = 10;
    QString name = "a";
    bool operator==(const Inner&) const = default;
};

struct Outer {
    Inner inner;
    Array<int, Range<0, 2>> days{1, 2, 3};
    std::vector<Inner> rows{Inner{}, Inner{}};
    int count = 0;
    bool operator==(const Outer&) const = default;
};

}  // namespace

TEST(ThreeWayMerge, BringsOnlyWhatChangedAndKeepsWhatOthersChanged) {
    const Outer opened;
    Outer edited = opened;
    edited.inner.name = "mine";
    edited.days(1) = 20;
    edited.rows[1].width = 7;
    Outer now = opened;
    now.inner.width = 5;  // changed meanwhile, next to what the window changed
    now.days(2) = 30;
    now.rows[0].name = "theirs";
    now.count = 4;
    EXPECT_EQ(mergeChanges(now, opened, edited), 0);
    EXPECT_EQ(now.inner.width, 5);
    EXPECT_EQ(now.inner.name, "mine");
    EXPECT_EQ(now.days(1), 20);
    EXPECT_EQ(now.days(2), 30);
    EXPECT_EQ(now.rows[0].name, "theirs");
    EXPECT_EQ(now.rows[1].width, 7);
    EXPECT_EQ(now.count, 4);
}

TEST(ThreeWayMerge, AValueChangedOnBothSidesIsAClash) {
    const Outer opened;
    Outer edited = opened;
    edited.inner.width = 7;
    edited.count = 1;
    Outer now = opened;
    now.inner.width = 5;
    EXPECT_EQ(mergeChanges(now, opened, edited), 1);
    EXPECT_EQ(now.inner.width, 5) << "what the other window wrote stays";
    EXPECT_EQ(now.count, 1);
    EXPECT_EQ(clashesBetween(opened, now, opened, edited), 1);
    Outer same = opened;
    same.inner.width = 7;  // both made it the same: no clash
    EXPECT_EQ(mergeChanges(same, opened, edited), 0);
    EXPECT_EQ(mergeChanges(now, opened, edited, true), 1);
    EXPECT_EQ(now.inner.width, 7) << "unless the edit is to win";
}

TEST(ThreeWayMerge, AListOfAnotherLengthIsOneValue) {
    const Outer opened;
    Outer edited = opened;
    edited.rows[0].width = 1;
    Outer now = opened;
    now.rows.pop_back();  // a row taken away meanwhile: the window's row 0 may not be that row any more
    EXPECT_EQ(mergeChanges(now, opened, edited), 1);
    EXPECT_EQ(now.rows.size(), 1U);
}

TEST(ThreeWayMerge, TakesAProjectApart) {
    const Project opened;
    Project edited = opened;
    edited.control(DayType::Workday).setPoints = {};
    edited.freeHeat.SOLBELASTNING = !opened.freeHeat.SOLBELASTNING;
    Project now = opened;
    now.building.Bv_Totalyta = 1234;
    EXPECT_EQ(mergeChanges(now, opened, edited), 0);
    EXPECT_EQ(now.building.Bv_Totalyta, 1234);
    EXPECT_EQ(now.freeHeat.SOLBELASTNING, edited.freeHeat.SOLBELASTNING);
    EXPECT_EQ(now.control, edited.control);
}
