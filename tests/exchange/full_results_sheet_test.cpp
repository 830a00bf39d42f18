#include "exchange/full_results_sheet.h"

#include <gmock/gmock.h>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/stored_runs.h"
#include "results/figures/figure_rows.h"
#include "support/common/recorded_messages.h"
#include "support/sheets/sheet_cells.h"

namespace {

const SheetCell* cellAt(const Sheet& sheet, int row, int column) {
    const auto cell = sheet.cells.find({row, column});
    return cell == sheet.cells.end() ? nullptr : &cell->second;
}
QString textAt(const Sheet& sheet, int row, int column) {
    const SheetCell* cell = cellAt(sheet, row, column);
    const auto* text = cell ? std::get_if<QString>(&cell->value) : nullptr;
    return text ? *text : QString("#none");
}

/// Two stored runs of 150 m²: radiator heat 12 345.6 Wh/m² a year with peaks of 20 W/m² by day and 25 by
/// night, and in the second run half of that; a net heating need of 30 W/m² and 9 000 Wh/m².
struct TwoRuns : testing::Test {
    StoredRuns runs;
    ProgramSettings settings;
    ExcelResults_Class layout;

    TwoRuns() {
        runs.StaplesPropNrOfCol = 2;
        for (int c = 1; c <= 2; ++c) {
            StoredRun& run = runs.slot(c);
            run.name = c == 1 ? "Före" : "Efter";
            run.floorArea = 150;
            StoredTerm& heat = run.StoredDataMem(StoredQuantity::HeatRad);
            heat.MaxEff(DayPart::Day) = 20.0F / c, heat.MaxEff(DayPart::Night) = 25.0F / c;
            heat.MaxEff(DayPart::WholeDay) = 25.0F / c;
            heat.Ene(DayPart::WholeDay) = 12345.6F / c;
            StoredTerm& net = run.StoredDataMem(StoredQuantity::BuildingHeat);
            net.MaxEff(DayPart::WholeDay) = 30, net.Ene(DayPart::WholeDay) = 9000;
        }
        settings.bars.StaplesPropPSort = PowerUnit::kW;
        settings.bars.StaplesPropESort = EnergyUnit::kWh;
        layout.AddProjectId = 1, layout.AddDescription = 1, layout.DayAndNightValue = 1;
        layout.Powerneed = 1, layout.Energyneed = 1;
    }
    Sheet sheet(const QString& file = "C:/P/Kontor.qh5") {
        return fullResultsSheet(layout, {runs, settings, file, 261229031500}, nullptr);
    }
};

TEST_F(TwoRuns, EachRunHasItsGroupOfColumnsInTheChosenUnits) {
    const Sheet s = sheet();
    EXPECT_EQ(s.name, "Sheet1");  // the new workbook's own first sheet
    EXPECT_EQ(textAt(s, 1, 1), Strings(2913) + "C:/P/Kontor.qh5");
    EXPECT_EQ(textAt(s, 1, 2), Strings(2914) + "261229031500");
    EXPECT_EQ(textAt(s, 2, 1), Strings(2875) + " [kW]");
    EXPECT_EQ(textAt(s, 2, 3), "Före");  // names in the middle column where two runs are shown
    EXPECT_EQ(textAt(s, 2, 7), "Efter");
    EXPECT_EQ(textAt(s, 3, 2), Strings(481));
    EXPECT_EQ(textAt(s, 3, 8), Strings(2876));
    EXPECT_TRUE(cellAt(s, 3, 2)->bold);
    EXPECT_EQ(textAt(s, 4, 1), figureRow(StoredQuantity::HeatRad).label());
    EXPECT_DOUBLE_EQ(numberAt(s, 4, 2), 3.0);   // 20 W/m² · 150 m² = 3 kW
    EXPECT_DOUBLE_EQ(numberAt(s, 4, 3), 3.75);  // 25 W/m² · 150 m²
    EXPECT_DOUBLE_EQ(numberAt(s, 4, 6), 1.5);   // the second run, from F on
    EXPECT_EQ(cellAt(s, 4, 5), nullptr);        // E parts the groups
    EXPECT_EQ(cellAt(s, 4, 2)->format, "0.00");
    EXPECT_EQ(cellAt(s, 20, 1), nullptr);
    EXPECT_EQ(textAt(s, 21, 1), Strings(2871) + " [" + EnergyUnitText(EnergyUnit::kWh) + "]");
    EXPECT_NEAR(numberAt(s, 23, 4), 1851.84, 0.01);  // 12 345.6 Wh/m² · 150 m² / 1000
    EXPECT_NEAR(numberAt(s, 23, 8), 925.92, 0.01);
    EXPECT_EQ(textAt(s, 38, 1), figureRow(StoredQuantity::CoolHX).label());
    EXPECT_EQ(cellAt(s, 39, 1), nullptr);  // the net needs only when they are shown
    EXPECT_EQ(s.columnWidths.at(1), 15);

    const QStringList lines = fullResultsClipboard(layout, s).split('\n');
    ASSERT_EQ(lines.size(), 39);  // 38 rows and the end of the last
    EXPECT_EQ(lines[22].split('\t').size(), 4);
    EXPECT_EQ(lines[22].split('\t')[3].replace(',', '.'), "1851.84");  // in the decimal sign of the locale
}

TEST_F(TwoRuns, PartsFollowTheirFieldsAndNetNeedsTheirSetting) {
    layout.AddProjectId = 0, layout.AddDescription = 0, layout.DayAndNightValue = 0, layout.Powerneed = 2;
    settings.results.ShowBuildingNetNeed = true;
    runs.StaplesPropNrOfCol = 1;
    Sheet s = sheet();
    EXPECT_EQ(cellAt(s, 1, 1), nullptr);
    EXPECT_EQ(cellAt(s, 2, 3), nullptr);  // one run: no name
    EXPECT_EQ(textAt(s, 2, 4), "");
    EXPECT_EQ(textAt(s, 3, 2), Strings(481));
    EXPECT_EQ(cellAt(s, 4, 1), nullptr);
    EXPECT_EQ(cellAt(s, 4, 2), nullptr);  // powers only when their field is 1
    EXPECT_EQ(textAt(s, 23, 1), figureRow(StoredQuantity::HeatRad).label());
    EXPECT_EQ(textAt(s, 39, 1), Strings(2917) + " [kW]");
    EXPECT_FALSE(cellAt(s, 40, 2)->bold);
    EXPECT_DOUBLE_EQ(numberAt(s, 42, 4), 4.5);   // net heating peak 30 W/m² · 150 m²
    EXPECT_DOUBLE_EQ(numberAt(s, 47, 4), 1350);  // 9 000 Wh/m² · 150 m² / 1000

    layout.DayAndNightValue = 0, layout.Powerneed = 1;
    s = sheet();
    EXPECT_DOUBLE_EQ(numberAt(s, 4, 2), 3.75);  // the whole day's peak under the day's heading
    EXPECT_EQ(cellAt(s, 4, 3), nullptr);

    layout.Energyneed = 0;
    s = sheet();
    EXPECT_EQ(cellAt(s, 21, 1), nullptr);
    EXPECT_TRUE(fullResultsClipboard(layout, s).isEmpty());
    EXPECT_TRUE(s.columnWidths.empty());

    runs.StaplesPropNrOfCol = 0;
    layout.AddProjectId = 1;
    s = sheet({});
    EXPECT_EQ(textAt(s, 1, 1), Strings(2913) + Strings(2893));  // not saved
    EXPECT_EQ(cellAt(s, 3, 2), nullptr);
}

TEST_F(TwoRuns, AnUnknownNetNeedIsToldAndCancelStops) {
    RecordedMessages messages;
    messages.choice = 1;  // Cancel
    EXPECT_EQ(GetEnergy(layout, {runs, settings, {}, 0}, 2, 1, 3, &messages), 0);
    EXPECT_THAT(messages.asked.value(0).toStdString(),
                testing::HasSubstr("Cant fetch energy for index = 2 in GetEnergy"));
    EXPECT_NE(layout.Break_Local, 0);
    EXPECT_DOUBLE_EQ(GetEnergy(layout, {runs, settings, {}, 0}, 1, 2, 0, &messages), 4.5);
}

}  // namespace
