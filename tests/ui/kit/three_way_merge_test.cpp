/*
 * Checks the merge of a window's edits into a record that may have changed since the window
 * opened. mergeChanges compares the opened and edited records part by part, writes the edits into
 * the current record in place and returns the number of clashes. clashesBetween counts clashes
 * between two pairs of before and after. The small records cover nesting, arrays, lists and size;
 * Project shows the same on real data.
 */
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
    // The three records start equal, so each difference below is a change made by one side.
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
    // Width went from 10 to 7 in the window and to 5 elsewhere, which is the one clash. Count was
    // changed only in the window and is still brought in, so a clash does not stop the rest of the
    // merge.
    EXPECT_EQ(mergeChanges(now, opened, edited), 1);
    EXPECT_EQ(now.inner.width, 5) << "what the other window wrote stays";
    EXPECT_EQ(now.count, 1);
    // Now holds count 1 from the merge, the same as edited, so only the width, 5 against 7, still
    // clashes.
    EXPECT_EQ(clashesBetween(opened, now, opened, edited), 1);
    Outer same = opened;
    same.inner.width = 7;  // both made it the same: no clash
    EXPECT_EQ(mergeChanges(same, opened, edited), 0);
    // With the last argument true the edit overwrites the other value, yet the clash is still
    // counted.
    EXPECT_EQ(mergeChanges(now, opened, edited, true), 1);
    EXPECT_EQ(now.inner.width, 7) << "unless the edit is to win";
}

TEST(ThreeWayMerge, AListOfAnotherLengthIsOneValue) {
    const Outer opened;
    Outer edited = opened;
    edited.rows[0].width = 1;
    Outer now = opened;
    // With two rows before and one now, the list is not merged row by row. It counts as one clash
    // and the shorter list stays whole.
    now.rows.pop_back();  // a row taken away meanwhile: the window's row 0 may not be that row any more
    EXPECT_EQ(mergeChanges(now, opened, edited), 1);
    EXPECT_EQ(now.rows.size(), 1U);
}

TEST(ThreeWayMerge, TakesAProjectApart) {
    const Project opened;
    Project edited = opened;
    edited.control(DayType::Workday).setPoints = {};
    // Inverted rather than set, so it is a change whatever the default is.
    edited.freeHeat.SOLBELASTNING = !opened.freeHeat.SOLBELASTNING;
    Project now = opened;
    now.building.Bv_Totalyta = 1234;
    EXPECT_EQ(mergeChanges(now, opened, edited), 0);
    EXPECT_EQ(now.building.Bv_Totalyta, 1234);
    EXPECT_EQ(now.freeHeat.SOLBELASTNING, edited.freeHeat.SOLBELASTNING);
    EXPECT_EQ(now.control, edited.control);
}

namespace {

/// A record of more members than most: 150.
struct Wide {
    float m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14;
    float m15, m16, m17, m18, m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29;
    float m30, m31, m32, m33, m34, m35, m36, m37, m38, m39, m40, m41, m42, m43, m44;
    float m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58, m59;
    float m60, m61, m62, m63, m64, m65, m66, m67, m68, m69, m70, m71, m72, m73, m74;
    float m75, m76, m77, m78, m79, m80, m81, m82, m83, m84, m85, m86, m87, m88, m89;
    float m90, m91, m92, m93, m94, m95, m96, m97, m98, m99, m100, m101, m102, m103, m104;
    float m105, m106, m107, m108, m109, m110, m111, m112, m113, m114, m115, m116, m117, m118, m119;
    float m120, m121, m122, m123, m124, m125, m126, m127, m128, m129, m130, m131, m132, m133, m134;
    float m135, m136, m137, m138, m139, m140, m141, m142, m143, m144, m145, m146, m147, m148, m149;
    bool operator==(const Wide&) const = default;
};

}  // namespace

TEST(ThreeWayMerge, ARecordOfManyMembersIsTakenApartToo) {
    // The braces set all the floats to zero; the members have no defaults of their own.
    const Wide opened{};
    Wide edited = opened;
    edited.m0 = 1;
    Wide now = opened;
    now.m149 = 2;  // changed meanwhile, in another member
    // The first and the last member are changed, one on each side. Were the record compared as one
    // value, this would be a clash, and the edit, which wins below, would put m149 back to 0.
    EXPECT_EQ(clashesBetween(opened, now, opened, edited), 0);
    EXPECT_EQ(mergeChanges(now, opened, edited, true), 0);
    EXPECT_EQ(now.m0, 1);
    EXPECT_EQ(now.m149, 2) << "what the other window wrote stays";
}
