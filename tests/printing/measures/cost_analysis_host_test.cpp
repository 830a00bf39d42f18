/*
 * Checks that delete marks and the saving sort choice are stored only once their own control is
 * marked active, by applying each before and after.
 */
#include "printing/measures/cost_analysis_host.h"

#include <gtest/gtest.h>

namespace {

TEST(CostAnalysisHost, MarksAreStoredOnlyFromTheirOwnControl) {
    CostAnalysisHost host{.DelAct = {0, 0, 1}, .MyDelAct = {0, 0, 0}, .Nro = 3};
    MarkCommand3Active(host);
    // DelAct[2] is already 1, yet MyDelAct[2] stays 0 until MarkDelActActive names index 2.
    ApplyDeleteMark(host, 2);
    EXPECT_EQ(host.MyDelAct[2], 0);
    EXPECT_FALSE(host.Command3Enabled);
    MarkDelActActive(host, 2);
    ApplyDeleteMark(host, 2);
    EXPECT_EQ(host.MyDelAct[2], 1);
    EXPECT_TRUE(host.Command3Enabled);
    host.Nro = 0;
    ApplyDeleteMark(host, 2);
    EXPECT_FALSE(host.Command3Enabled) << "no measures";

    int redrawn = 0;
    host.ebespSortIn = {2, 0};
    host.ebespSortTexts = {"kWh", "kr"};
    host.Autos_Click = [&] { ++redrawn; };
    // Unmarked, choice 2 still reaches the second entry and the label, but is neither stored nor
    // redrawn.
    ApplySavingSortChoice(host, 0);
    EXPECT_EQ(host.ebespSortIn[1], 2);
    EXPECT_TRUE(host.SOEBespData.empty());
    EXPECT_EQ(redrawn, 0);
    EXPECT_EQ(host.SortLabel[4], "[kWh]");
    MarkEbespActive(host, 0);
    ApplySavingSortChoice(host, 0);
    EXPECT_EQ(host.SOEBespData[0], 2);
    EXPECT_EQ(redrawn, 1);
    host.CalcError = true;
    ClearErrorFlag(host);
    EXPECT_FALSE(host.CalcError);
}

}  // namespace
