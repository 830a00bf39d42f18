/*
 * Checks the rules for editing and summing up a layout of area zones and time zones, where each
 * pair of zones has a cell with a file. The tests fill a CoRunLayout by hand, call one editing
 * function and read back the zones, cells or texts it left. Units run through all of it: AreaSort
 * 0 is percent and 1 is m², TimeSort 0 is days a week and 1 is percent. An area of exactly 100
 * percent is special and stands for each file's own area.
 */
#include <gtest/gtest.h>

#include "core/texts.h"
#include "project/corun/co_run_editing.h"
#include "support/common/scoped_language.h"

namespace {

// Sets the two counts and leaves the zones and cells at their defaults, so a test can also fill
// zones past the count before it raises the count.
CoRunLayout zones(int areas, int times) {
    CoRunLayout layout;
    layout.Bv_ZonAntalArea = static_cast<float>(areas);
    layout.Bv_ZonAntalTime = static_cast<std::int16_t>(times);
    return layout;
}

TEST(CoRunEditing, NewAreaZonesTakeTheFirstZonesUnit) {
    CoRunLayout layout = zones(1, 2);
    layout.areaZone(1) = {.AreaSort = 1, .Area = 250};
    layout.areaZone(2).Area = 30;
    layout.areaZone(3).Area = 100;
    // Zones 2 and 3 are the new ones. They keep the areas already stored in them and take over
    // only the unit of zone 1.
    setAreaZoneCount(layout, 3);
    EXPECT_EQ(layout.areaZone(2).AreaSort, 1);
    EXPECT_EQ(layout.areaZone(2).Area, 30);
    EXPECT_EQ(layout.areaZone(3).Area, 100);  // in m² a 100 is a 100

    // In percent, zone 1 at 40 %: a new zone that holds exactly 100 gets 99.
    layout = zones(2, 1);
    layout.areaZone(1) = {.AreaSort = 0, .Area = 40};
    layout.areaZone(3).Area = 100;
    layout.areaZone(4) = {.AreaSort = 1, .Area = 7};
    setAreaZoneCount(layout, 4);
    // A 100 left in place would turn the zone into one on its file's own area while zone 1 is in
    // plain percent.
    EXPECT_EQ(layout.areaZone(3).Area, 99);
    EXPECT_EQ(layout.areaZone(4).Area, 7);
    EXPECT_EQ(layout.areaZone(4).AreaSort, 0);

    // Zone 1 on each file's area: every new zone too.
    layout.areaZone(1).Area = 100;
    setAreaZoneCount(layout, 6);
    EXPECT_EQ(areaChoiceOf(layout, 6), AreaChoice::FileArea);
}

TEST(CoRunEditing, AConfirmedAreaGivesEveryZoneItsUnit) {
    CoRunLayout layout = zones(4, 1);
    for (int a = 1; a <= 4; ++a) layout.areaZone(a) = {.AreaSort = 0, .Area = 10.0f * a};
    layout.areaZone(4).Area = 100;
    // The unit goes to all zones but the number only to zone 2. Zone 4 held 100, which would now
    // mean its file's own area, so it drops to 99.
    confirmAreaZone(layout, 2, AreaChoice::Percent, 30);
    EXPECT_EQ(layout.areaZone(4).Area, 99);
    EXPECT_EQ(layout.areaZone(2).Area, 30);

    confirmAreaZone(layout, 1, AreaChoice::SquareMetres, 250);
    EXPECT_EQ(layout.areaZone(1).Area, 250);
    EXPECT_EQ(layout.areaZone(3).AreaSort, 1);
    EXPECT_EQ(layout.areaZone(3).Area, 30);

    // Confirming 100 percent in one zone puts all four on their files' own areas, whatever unit
    // and number they had.
    confirmAreaZone(layout, 3, AreaChoice::Percent, 100);
    for (int a = 1; a <= 4; ++a) EXPECT_EQ(areaChoiceOf(layout, a), AreaChoice::FileArea);
}

TEST(CoRunEditing, CompletingTo100CountsTheOtherZonesAsStored) {
    CoRunLayout layout = zones(3, 1);
    layout.areaZone(2).Area = 25;
    layout.areaZone(3).Area = 35;
    // The zone's own area is left out of the sum: 100 - 25 - 35 = 40. Others that reach 100
    // exactly still give an answer, 0, but at 60 + 50 = 110 there is none.
    EXPECT_EQ(completeTo100(layout, 1), 40);
    layout.areaZone(2).Area = 65;
    EXPECT_EQ(completeTo100(layout, 1), 0);
    layout.areaZone(2).Area = 60;
    layout.areaZone(3).Area = 50;
    EXPECT_EQ(completeTo100(layout, 1), std::nullopt);
}

TEST(CoRunEditing, TimeSharesAndTheirCorrections) {
    // A week is 7 days or 100 percent, and each correction puts the whole difference on one zone,
    // in that zone's unit. With 3 days and 50 percent the sum is 42.86 + 50 = 92.86; the missing
    // 7.14 percent is half a day, so zone 1 becomes 3.5 days or zone 2 becomes 57.14 percent. A
    // difference of 0.4 percent passes and 0.6 does not. Corrections are not held at zero: 1 day
    // beside 150 percent gives -3.5 days.
    const struct {
        std::int16_t sort1;
        float time1;
        std::int16_t sort2;
        float time2;
        bool off;
        float corrected1, corrected2;
    } cases[] = {
        {0, 5, 0, 2, false, 5, 2},
        {0, 5, 0, 3, true, 4, 2},
        {1, 50, 1, 40, true, 60, 50},
        {0, 3, 1, 50, true, 3.5f, 57.142857f},
        {1, 50, 1, 50.4f, false, 49.6f, 50},
        {1, 50, 1, 50.6f, true, 49.4f, 49.4f + 0.6f},
        {0, 1, 1, 150, true, -3.5f, 85.714287f},
        {0, 3, 1, 57.142857f, false, 3, 57.142857f},
    };
    for (const auto& c : cases) {
        CoRunLayout layout = zones(1, 2);
        layout.timeZone(1) = {.TimeSort = c.sort1, .Time = c.time1};
        layout.timeZone(2) = {.TimeSort = c.sort2, .Time = c.time2};
        EXPECT_EQ(timeSharesOff(layout), c.off) << c.time1 << " " << c.time2;
        const float sum = timeShareSum(layout);
        EXPECT_NEAR(correctedTimeShare(layout, 1, sum), c.corrected1, 1e-3) << c.time1 << " " << c.time2;
        EXPECT_NEAR(correctedTimeShare(layout, 2, sum), c.corrected2, 1e-3) << c.time1 << " " << c.time2;
    }
    CoRunLayout one = zones(2, 1);
    one.timeZone(1).Time = 3;
    // A single time zone is not held against the week, so 3 days alone are in order.
    EXPECT_FALSE(timeSharesOff(one));
    CoRunLayout odd = zones(1, 2);
    odd.timeZone(1) = {.TimeSort = 5, .Time = 7};
    // A zone that is neither in days nor in percent adds nothing to the sum.
    EXPECT_EQ(timeShareSum(odd), 0);
}

TEST(CoRunEditing, TheGridWorksOutTheAreas) {
    CoRunLayout layout = zones(2, 2);
    layout.areaZone(1) = {.AreaSort = 1, .Area = 150};
    layout.areaZone(2) = {.AreaSort = 1, .Area = 50};
    // In m² the zones decide the total, 150 + 50 = 200, and the typed 7 is ignored. Cells are
    // addressed by time zone first, then area zone, so entry(2, 1) belongs to area zone 1.
    GridFigures grid = updateGrid(layout, 7);
    EXPECT_EQ(grid.total, 200);
    EXPECT_FALSE(grid.totalEditable);
    EXPECT_FLOAT_EQ(grid.shares(1), 0.75f);
    EXPECT_EQ(layout.entry(2, 1).Area, 150);
    EXPECT_EQ(layout.totalArea(), 200);

    layout.areaZone(1) = {.AreaSort = 0, .Area = 30};
    layout.areaZone(2) = {.AreaSort = 0, .Area = 70};
    // In percent the typed total decides: 30 percent of 1000 gives 300 in the cells of area zone
    // 1. A typed 0 counts as 1, as the next call shows.
    grid = updateGrid(layout, 1000);
    EXPECT_EQ(layout.entry(1, 1).Area, 300);
    EXPECT_EQ(layout.entry(2, 2).Area, 700);
    EXPECT_TRUE(grid.totalEditable);
    grid = updateGrid(layout, 0);
    EXPECT_EQ(grid.totalText, "1");
    EXPECT_FLOAT_EQ(layout.entry(1, 1).Area, 0.3f);

    // Each file's own area; zone 2 has no file yet.
    layout.areaZone(1) = {.Area = 100, .TotArea = 120};
    layout.areaZone(2) = {.Area = 100};
    grid = updateGrid(layout, 5);
    EXPECT_EQ(grid.zoneWithoutArea, 2);
    EXPECT_EQ(grid.totalText, Strings(23310) + "2");
    EXPECT_EQ(layout.entry(2, 1).Area, 120);

    // One area zone: the typed total, and the cells as they were.
    CoRunLayout single = zones(1, 2);
    single.entry(1, 1).Area = 42;
    updateGrid(single, 333);
    EXPECT_EQ(single.totalArea(), 333);
    EXPECT_EQ(single.entry(1, 1).Area, 42);
}

TEST(CoRunEditing, TheTotalAreaHasTheUsersDecimalSign) {
    CoRunLayout layout = zones(2, 1);
    layout.areaZone(1) = {.AreaSort = 0, .Area = 30};
    layout.areaZone(2) = {.AreaSort = 0, .Area = 70};
    // The total follows the user's language and has a comma here, whereas the summary's lines keep
    // a point, as in "2.5 dagar/vecka".
    EXPECT_EQ(updateGrid(layout, 1234.5F).totalText, "1234,5");
}

TEST(CoRunEditing, CaptionsOfTheZoneButtons) {
    EXPECT_EQ(areaZoneCaption({.AreaSort = 1, .Area = 249.6f}), "250m²");  // no blank
    EXPECT_EQ(areaZoneCaption({.AreaSort = 0, .Area = 30}), "30%");
    EXPECT_EQ(areaZoneCaption({.AreaSort = 0, .Area = 100}), Strings(23311));
    // Captions round to whole numbers and a half goes up, so 2.5 days show as 3.
    EXPECT_EQ(timeZoneCaption({.TimeSort = 0, .Time = 2.5f}), "3" + Strings(290));
    EXPECT_EQ(timeZoneCaption({.TimeSort = 1, .Time = 40.4f}), "40%");
}

TEST(CoRunEditing, ChecksBeforeARun) {
    CoRunLayout layout = zones(2, 2);
    layout.entry(1, 1).Filname = layout.entry(2, 2).Filname = "x.qh5";
    // Cells (1, 2) and (2, 1) both lack a file, but the message names just one of them.
    EXPECT_EQ(missingFileProblem(layout), Strings(23306).arg(1).arg(2));
    layout.entry(1, 2).Filname = layout.entry(2, 1).Filname = "y.qh5";
    EXPECT_EQ(missingFileProblem(layout), std::nullopt);

    layout.areaZone(1) = {.AreaSort = 1, .Area = 0.2f};
    layout.areaZone(2) = {.AreaSort = 1, .Area = 0.2f};
    // The zones stay as they are; the total alone decides, and 0.4 is refused where 0.5 passes.
    layout.entry(0, 0).TotArea = 0.4f;
    EXPECT_TRUE(zoneAreaProblem(layout).has_value());
    layout.entry(0, 0).TotArea = 0.5f;
    EXPECT_EQ(zoneAreaProblem(layout), std::nullopt);

    layout.areaZone(1) = {.Area = 100, .TotArea = 120};
    layout.entry(1, 1).TotArea = 100;
    layout.entry(2, 1).TotArea = 120;
    // Both cells belong to area zone 1, but their files have areas of 100 and 120, so the zone has
    // no single area of its own.
    EXPECT_EQ(zoneAreaProblem(layout), Strings(23312) + "1");
    EXPECT_TRUE(cellAreasDiffer(layout));
    EXPECT_EQ(zoneAreaProblem(zones(1, 2)), std::nullopt);  // one area zone: nothing is tested
}

TEST(CoRunEditing, AnAreaZoneWithoutAShareIsNamedBeforeARun) {
    struct Case {
        CoRunEntry first, second;
        std::optional<QString> problem;
    };
    const Case cases[] = {
        {{.AreaSort = 0, .Area = 0}, {.AreaSort = 0, .Area = 0}, Strings(20400).arg(1).arg("0%")},
        {{.AreaSort = 0, .Area = 50}, {.AreaSort = 0, .Area = 0}, Strings(20400).arg(2).arg("0%")},
        {{.AreaSort = 1, .Area = 300}, {.AreaSort = 1, .Area = 0}, Strings(20400).arg(2).arg("0m²")},
        {{.AreaSort = 0, .Area = 50}, {.AreaSort = 0, .Area = 50}, std::nullopt},
        {{.AreaSort = 0, .Area = 100, .TotArea = 600},
         {.AreaSort = 0, .Area = 100, .TotArea = 900},
         std::nullopt},
    };
    for (const Case& c : cases) {
        CoRunLayout layout = zones(2, 1);
        layout.areaZone(1) = c.first;
        layout.areaZone(2) = c.second;
        // The total is well above zero, so a problem can only come from the zones. When both lack
        // a share, zone 1 is the one named.
        layout.entry(0, 0).TotArea = 1500;
        EXPECT_EQ(zoneAreaProblem(layout), c.problem) << c.first.Area << " " << c.second.Area;
    }
}

TEST(CoRunEditing, TheSummaryListsTheCellsAreaZoneByAreaZoneInSwedishInEveryLanguage) {
    CoRunLayout layout = zones(2, 2);
    layout.entry(1, 1).Filname = "a.qh5";
    layout.entry(1, 2).Filname = "b.qh5";
    layout.entry(2, 2).Filname = "c.qh5";
    layout.timeZone(1) = {.TimeSort = 0, .Time = 2.5f};
    layout.timeZone(2) = {.TimeSort = 1, .Time = 40};
    layout.areaZone(2) = {.AreaSort = 1, .Area = 120};
    // Switches the language while it is in scope, so it must stand before the call to show that
    // the lines stay Swedish.
    InEnglish english;
    const CoRunSummary summary = summarise(layout);
    EXPECT_EQ(summary.timeHeading, "Tidszoner, Antal = 2");
    EXPECT_EQ(summary.timeLines, (QStringList{"Tidszon 1 Tid = 2.5 dagar/vecka", "Tidszon 2 Tid = 40 %"}));
    EXPECT_EQ(summary.areaHeading, "Areazoner, Antal = 2");
    EXPECT_EQ(summary.areaLines[1], "Areazon 2 Area = 120 m²");
    ASSERT_EQ(summary.cellLines.size(), 4);
    EXPECT_EQ(summary.cellLines[0], " Tid=1 Area=1 Fil: a.qh5");
    EXPECT_EQ(summary.cellLines[1], " Tid=2 Area=1 *  Ingen fil vald !  *");
    EXPECT_EQ(summary.cellHasFile, (QList<bool>{true, false, true, true}));
    // With one time zone the time lines are left out and the cells name only their area; with one
    // area zone they name only their time.
    EXPECT_TRUE(summarise(zones(3, 1)).timeLines.isEmpty());
    EXPECT_EQ(summarise(zones(3, 1)).cellLines[2], " Area=3 *  Ingen fil vald !  *");
    EXPECT_EQ(summarise(zones(1, 2), " Ingen Fil:").cellLines[1], " Tid=2 Ingen Fil:");
}

// A zone of a kind other than days or percent, as only a damaged file holds it, gets its own line without a
// unit, not the caption of another layout's zone.
TEST(CoRunEditing, AZoneOfAnotherKindIsSummedUpWithoutAUnit) {
    CoRunLayout layout = zones(2, 2);
    layout.timeZone(2) = {.TimeSort = 7, .Time = 3};
    layout.areaZone(1) = {.AreaSort = 5, .Area = 40};
    const CoRunSummary summary = summarise(layout);
    // Lines count from 0 and zones from 1, so timeLines[1] belongs to time zone 2.
    EXPECT_EQ(summary.timeLines[1], "Tidszon 2 Tid = 3");
    EXPECT_EQ(summary.areaLines[0], "Areazon 1 Area = 40");
}

}  // namespace
