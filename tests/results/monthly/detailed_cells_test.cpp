/*
 * Fills the detailed table's cells from a run made by hand and compares the raw numbers with the
 * texts made from them, then asks the same class for the heads of its tables. SetValue must run
 * before Value and Text are read; TableType is set between calls and changes what SetLabel gives
 * back.
 */
#include "results/monthly/detailed_cells.h"

#include <gmock/gmock.h>

#include "monthly_fixture.h"
#include "results/monthly/month_values.h"

TEST(DetailedCells, TextsLeaveTheChillersOutOfTheElectricity) {
    auto run = handMadeRun(1);
    ResultatClass& march = run.day(DayType::Workday).MonthResults(3);
    // 20 000 less the two chiller terms, 3000 and 1000, is 16 000 Wh/m², which the text gives as
    // 16 kWh/m². Value still holds 20 000: the subtraction touches the texts alone.
    march[Term::ElTotal].Ene(DayPart::Night) = 20'000;
    march[Term::CoolMachEl].Ene(DayPart::Night) = 3000;
    march[Term::CoolMachWaterEl].Ene(DayPart::Night) = 1000;
    DetailedData_Class cells;
    cells.SetValue(run, DayType::Workday, 2, {.unit = EnergyUnit::kWh_m2});
    EXPECT_EQ(cells.Value(MonthRow::ElTotal, 3), 20'000);
    EXPECT_EQ(cells.Text(MonthRow::ElTotal, 3), "16");
    EXPECT_EQ(cells.Text(MonthRow::CoolMachEl, 3), "0");
    EXPECT_FLOAT_EQ(cells.text(MonthRow::ElTotal, 3), 16);
    EXPECT_EQ(cells.text(MonthRow::FirstProduction, 0), 0);  // never written
    // Quantity 0 asks the heating system for a step that it does not have.
    EXPECT_FLOAT_EQ(cells.Value(MonthRow::FirstProduction, 0), -9999999.0f / 1000 * 1000);

    cells.TableType = 2;
    march[Term::ElTotal].Ene(DayPart::Night) = 0;
    cells.SetValue(run, DayType::Workday, 2, {});
    EXPECT_EQ(cells.Value(MonthRow::ElTotal, 3), 20'000);  // the numbers stay, the texts are made anew

    cells.setET(5, 12, 7);
    cells.EtZero();
    EXPECT_EQ(cells.ET(5, 12), 0);
}

TEST(DetailedCells, HeadsOfTheMonthAndYearTables) {
    DetailedData_Class cells;
    const auto month = cells.SetLabel("Header", 1, 12);
    ASSERT_TRUE(month);
    EXPECT_TRUE(month->visible);
    EXPECT_EQ(month->fontSize, 8);
    cells.TableType = 1;
    EXPECT_FALSE(cells.SetLabel("Header", 1, 9)->visible);
    // Column 9 is hidden in this table but still gets a label, captioned Unknown, instead of an
    // empty result.
    EXPECT_EQ(cells.SetLabel("Header", 1, 9)->caption, "Unknown");
    EXPECT_EQ(cells.SetLabel("Header", 1, 13)->caption, "Unknown");
    EXPECT_TRUE(cells.SetLabel("Header", 1, 8)->visible);
    EXPECT_EQ(cells.SetLabel("Header", 1, 8)->fontSize, 6);
    EXPECT_EQ(cells.SetLabel("Value", 3, 4)->caption, "");
    // The kind of label is matched by case: lower-case letters give an empty result, so a caller
    // must test it before use.
    EXPECT_FALSE(cells.SetLabel("header", 1, 0));
    EXPECT_EQ(DetailedData_Class::refusal("Footer"),
              "Calling function DetailedData_Class:SetLabel with variable LabelType=Footer select between "
              "Header,Footer and Sort");
}
