#include "exchange/measures_workbook.h"

#include <gmock/gmock.h>

#include "measures/measures_analysis.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/measures/measure_package.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"
#include "support/sheets/sheet_cells.h"

namespace {

/// Steps 1, 2 and 3 chose measures 5, 2 and 7 of a package of eight.
struct ThreeSteps {
    TotalAnalysClass package;
    AnalysisState state;

    ThreeSteps() {
        package.measures.assign(8, {});
        for (int m = 1; m <= 8; ++m) package.Åtgärd(m).Namn = QString("M%1").arg(m);
        package.Åtgärd(2).Brukstid = 3;  // 40 years
        state.AntalImplementeringar = 3;
        const std::array<int, 4> chosen{0, 5, 2, 7};
        for (int s = 0; s <= 3; ++s) {
            SlotResults& slot = state.slot(s);
            slot.ValdÅtgärd = static_cast<std::int16_t>(chosen[s]);
            slot.kostnad = 1000.0f * s;
            slot.EnergiResult(11) = 100.0f - s;  // district heat bought
            slot.DriftKostnad(11) = 80.0f - s;
            slot.EnergiResult(16) = 7;
            slot.DriftKostnad(16) = 6;
            slot.IntRänta = 10.0f + s;
            slot.EnergiResult(17) = 0.5f;
            slot.DriftKostnad(17) = 0.25f;
        }
    }
};

QString textAt(const Sheet& sheet, int row, int column) {
    const auto cell = sheet.cells.find({row, column});
    return cell == sheet.cells.end() ? QString() : std::get<QString>(cell->second.value);
}

TEST(AnalysisWorkbook, EachOrderOnceWithEnergiesAndOnceWithCosts) {
    const ThreeSteps analysed;
    const QList<Sheet> sheets = analysisWorkbook(analysisExport(analysed.package, analysed.state));
    ASSERT_EQ(sheets.size(), 4);
    EXPECT_EQ(sheets[0].name, "Lönsamhetsordning");
    EXPECT_EQ(sheets[1].name, "Orginalordning");
    EXPECT_EQ(sheets[2].name, "Kostnad lönsam.ord");
    EXPECT_EQ(sheets[3].name, "Kostnad org.ord");
    // Rows 5 to 7: by the analysis 5, 2, 7; by number 2, 5, 7, each with the results of its own step.
    const std::vector<std::pair<int, std::array<int, 3>>> orders{{0, {5, 2, 7}}, {1, {2, 5, 7}}};
    for (const auto& [sheet, measures] : orders)
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(numberAt(sheets[sheet], p + 5, 1), measures[p]);
            EXPECT_EQ(textAt(sheets[sheet], p + 5, 2), QString("M%1").arg(measures[p]));
        }
    const Sheet& byNumber = sheets[1];
    EXPECT_EQ(numberAt(byNumber, 5, 4), 2000);  // measure 2 came at step 2
    EXPECT_EQ(numberAt(byNumber, 5, 5), 98);
    EXPECT_EQ(numberAt(byNumber, 5, 3), 40);
    EXPECT_EQ(numberAt(sheets[3], 5, 5), 78);   // its heat cost
    EXPECT_EQ(numberAt(sheets[3], 5, 17), 12);  // the rate, on the cost sheet too
    EXPECT_EQ(numberAt(sheets[0], 5, 15), 7);   // column O: the one other fuel, without heading
    EXPECT_EQ(numberAt(sheets[2], 5, 15), 6);
    EXPECT_EQ(textAt(sheets[0], 3, 15), "");
    EXPECT_EQ(numberAt(sheets[2], 5, 19), 0.25);  // the cost of kind 17 under the mean U-value's heading
    EXPECT_EQ(textAt(sheets[0], 3, 5), "Köpt fjärrvärme [kWh]");
    EXPECT_EQ(textAt(sheets[2], 3, 5), "Köpt fjärrvärme [kr]");
    // Other programs look the columns up by these words, the first one's slip included.
    EXPECT_EQ(textAt(sheets[0], 3, 7), "Köpt el till uppvärming [kWh]");
    EXPECT_EQ(textAt(sheets[0], 3, 8), "Besparing el till uppvärmning [kWh]");
    EXPECT_EQ(textAt(sheets[2], 3, 17), "Internränta för åtgärd [%]");
    // Row 4: the building before any measure.
    EXPECT_EQ(textAt(sheets[0], 4, 1), "-");
    EXPECT_EQ(textAt(sheets[0], 4, 2), "ORGINAL");
    EXPECT_EQ(numberAt(sheets[0], 4, 5), 100);
    EXPECT_FALSE(sheets[0].cells.contains({8, 1}));
}

TEST(AnalysisWorkbook, AStepWithoutMeasureStaysWhereItIs) {
    ThreeSteps analysed;
    analysed.state.slot(2).ValdÅtgärd = 0;
    const AnalysisExport rows = analysisExport(analysed.package, analysed.state);
    ASSERT_EQ(rows.measureOrder.size(), 4);
    EXPECT_EQ(rows.measureOrder[1].number, "5");
    EXPECT_EQ(rows.measureOrder[2].number, "-");
    EXPECT_EQ(rows.measureOrder[2].name, "ORGINAL");
    EXPECT_EQ(rows.measureOrder[3].number, "7");
}

// A measure whose lifetime class lies outside the package's classes (a damaged file) gets an empty lifetime,
// and the rest of the workbook is written.
TEST(AnalysisWorkbook, ALifetimeClassOutsideTheTableLeavesItsCellEmpty) {
    ThreeSteps analysed;
    analysed.package.Åtgärd(2).Brukstid = 30;
    const QList<Sheet> sheets = analysisWorkbook(analysisExport(analysed.package, analysed.state));
    EXPECT_FALSE(sheets[1].cells.contains({5, 3}));
    EXPECT_EQ(numberAt(sheets[1], 5, 4), 2000);
    EXPECT_EQ(numberAt(sheets[1], 7, 1), 7);
    EXPECT_EQ(numberAt(sheets[3], 7, 3), 15);  // measure 7, of class 1
}

// A package of more measures than a page of steps: every step and every measure is written, none cut off.
TEST(AnalysisWorkbook, StepsAndMeasuresPastTheTwentyFifthAreWrittenToo) {
    ThreeSteps analysed;
    constexpr int steps = 30;
    analysed.package.measures.assign(steps, {});
    for (int m = 1; m <= steps; ++m) analysed.package.Åtgärd(m).Namn = QString("M%1").arg(m);
    analysed.state.AntalImplementeringar = steps;
    for (int s = 1; s <= steps; ++s)
        analysed.state.slot(s).ValdÅtgärd = static_cast<std::int16_t>(steps + 1 - s);
    const QList<Sheet> sheets = analysisWorkbook(analysisExport(analysed.package, analysed.state));
    for (int s = 1; s <= steps; ++s) {
        EXPECT_EQ(numberAt(sheets[0], s + 4, 1), steps + 1 - s);  // by the analysis
        EXPECT_EQ(numberAt(sheets[1], s + 4, 1), s);              // by number
    }
    EXPECT_EQ(textAt(sheets[1], steps + 4, 2), "M30");
}

// The slot after the last step taken may still name the best candidate of a step that was not taken.
TEST(AnalysisWorkbook, ACandidateBeyondTheStepsTakenIsNotWritten) {
    ThreeSteps analysed;
    analysed.state.slot(4).ValdÅtgärd = 1;
    const AnalysisExport rows = analysisExport(analysed.package, analysed.state);
    EXPECT_EQ(rows.LastStep, 3);
    EXPECT_FALSE(analysisWorkbook(rows)[0].cells.contains({8, 1}));
}

TEST(AnalysisWorkbook, NotAnalysedGivesHeadingsAndTheBuildingAlone) {
    ThreeSteps analysed;
    analysed.state = {};
    const AnalysisExport rows = analysisExport(analysed.package, analysed.state);
    EXPECT_EQ(rows.LastStep, 0);
    EXPECT_EQ(rows.analysisOrder.size(), 1);
    const QList<Sheet> sheets = analysisWorkbook(rows);
    EXPECT_EQ(textAt(sheets[0], 3, 1), "Åtgärd nr");
    EXPECT_FALSE(sheets[0].cells.contains({5, 1}));
}

// Savings stated by the user lower a carrier as a whole; its parts in the workbook's columns save as much.
TEST(AnalysisWorkbook, StatedSavingsReachThePartsOfEachCarrier) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const Project office = NewProject(DefaultBuilding::Office, catalogue);
    TotalAnalysClass package;
    package.measures.clear();
    // 10 % off the heat; then 10 % off the electricity.
    for (const auto& [amount, unit] : {std::pair{1, 5}, {2, 6}}) {
        TotalAnalysÅtgärdClass& stated = package.measures.emplace_back();
        stated.Namn = "Stated";
        stated.typ = 1;
        stated.UnderTyp = 1;
        stated.data = {"0", "0", "0", "0", "", "", "", ""};
        stated.kostnad = 20;
        stated.KostnadSort = 1;
        stated.nr = static_cast<std::int16_t>(package.measures.size());
        stated.setData(amount, "10");
        stated.setData(unit, "0");
    }
    AnalysisState state;
    RecordedMessages messages;
    AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg"), .messages = &messages};
    environment.sources.catalogue = &catalogue;
    environment.UseAllMeasure = 1;
    ASSERT_TRUE(MeasuresAnalysis(package, state, environment).AutoAnalys(office));
    const AnalysisExport rows = analysisExport(package, state);
    ASSERT_EQ(rows.LastStep, 2);
    for (int s = 1; s <= 2; ++s) {
        const SlotResults& slot = state.slot(s);
        const std::array<float, 22>& row = rows.analysisOrder[s].energy;
        const float saved = row[6] + row[8] + row[10] + row[12] + row[14];
        const float bought = row[5] + row[7] + row[9] + row[11] + row[13];
        // What the window shows: each carrier's saving and what is bought of it.
        EXPECT_GT(saved, 1000) << s;
        EXPECT_NEAR(saved, slot.EnergiBesparing(1) + slot.EnergiBesparing(2), 1) << s;
        EXPECT_NEAR(bought, slot.EnergiResult(1) + slot.EnergiResult(2), 1) << s;
    }
}

}  // namespace
