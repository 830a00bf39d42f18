#include "exchange/figure_exports.h"

#include <gmock/gmock.h>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/figures/figure_rows.h"

namespace {

using Q = StoredQuantity;

/// A cell as the test expects it: a text, or a number shown with two decimals.
struct Expected {
    std::variant<QString, double> value;
    bool bold = false;
};
using Cells = std::map<std::pair<int, int>, Expected>;

/// The quantities of the stored runs' memory by their numbers: 0 to 15 the rows of heating, electricity and
/// cooling, 16 the net cooling need and 17 the net heating need.
constexpr std::array memory{Q::HeatRad,         Q::HeatBatt,     Q::HotWater,      Q::TotalHeat, Q::HeatHX,
                            Q::CoolMachWaterEl, Q::CoolMachEl,   Q::LightPart,     Q::AuxPart,   Q::FanPart,
                            Q::ExtraEl,         Q::ElTotal,      Q::CoolMachWater, Q::CoolBatt,  Q::CoolTotal,
                            Q::CoolHX,          Q::BuildingCool, Q::BuildingHeat};

/// Run n (1, 2) holds for quantity number q the peak powers 10q + n by day, a quarter more by night and a
/// half more for the whole day, W/m², and the energies 1000(q + 1) + 100n, + 25 and + 50, Wh/m², on 200 m².
float storedPower(int q, int n, int part) { return 10.0f * q + n + 0.25f * part; }
float storedEnergy(int q, int n, int part) { return 1000.0f * (q + 1) + 100.0f * n + 25.0f * part; }

struct StoredRunsWorkbook : testing::Test {
    Project project;
    ProgramSettings settings;

    StoredRunsWorkbook() {
        project.building.Bv_Totalyta = 200;
        project.Pv_ChangeTime = 261228104500;
        for (int n = 1; n <= 2; ++n) {
            StoredRun& run = project.storedRuns.slot(n);
            run.name = n == 1 ? "Före" : "Efter";
            run.complete = true;
            for (int q = 0; q < static_cast<int>(memory.size()); ++q) {
                StoredTerm& term = run.StoredDataMem(memory[q]);
                int part = 0;
                for (DayPart dayPart : {DayPart::Day, DayPart::Night, DayPart::WholeDay}) {
                    term.MaxEff(dayPart) = storedPower(q, n, part);
                    term.Ene(dayPart) = storedEnergy(q, n, part);
                    ++part;
                }
            }
        }
        // Powers for the whole building, energies per m².
        settings.bars.StaplesPropPSort = PowerUnit::kW;
        settings.bars.StaplesPropESort = EnergyUnit::kWh_m2;
    }
};

// Every cell of the workbook as its layout places it: for each run three columns from column 2 + 4(n − 1), a
// block of powers from row 2 and one of energies from row 21, the sixteen rows under their screen labels, and
// from row 39 the net needs, cooling first, without labels.
// A run read from a file holds its key figures only: what it lacks stays blank rather than reading as 0.
TEST_F(StoredRunsWorkbook, LeavesBlankWhatARunReadFromAFileDoesNotHold) {
    project.storedRuns.StaplesPropNrOfCol = 1;
    StoredRun& run = project.storedRuns.slot(1);
    run = StoredRun{};
    run.StoredData(StoredFigure::HeatEnergy) = 90000;  // 90 kWh/m²
    const Sheet sheet = figuresSheet(project, "/p/Kontor.qh5", settings);
    EXPECT_EQ(sheet.cells.count({21 + 2, 2}), 0u) << "no heating energy by day";
    EXPECT_EQ(sheet.cells.count({21 + 2, 3}), 0u) << "nor by night";
}

TEST_F(StoredRunsWorkbook, HoldsEveryCellWhereItsLayoutPutsIt) {
    struct Case {
        int runs;
        bool netNeed;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(testing::Message() << c.runs << " runs, net need " << c.netNeed);
        project.storedRuns.StaplesPropNrOfCol = static_cast<std::int16_t>(c.runs);
        settings.results.ShowBuildingNetNeed = c.netNeed;

        Cells expected;
        expected[{1, 1}] = {Strings(2913) + "/p/Kontor.qh5"};  // Project file:
        expected[{1, 2}] = {Strings(2914) + "261228104500"};   // Changed:
        const QString day = Strings(481), night = Strings(480), whole = Strings(2876);
        const auto block = [&](int top, int heading, const QString& unit, bool labelled, bool boldParts,
                               int firstQuantity, int quantities, bool power) {
            expected[{top, 1}] = {Strings(heading) + " [" + unit + "]", true};
            for (int n = 1; n <= c.runs; ++n) {
                const int left = 2 + 4 * (n - 1);
                if (c.runs > 1) expected[{top, left + 1}] = {project.storedRuns.slot(n).name};
                expected[{top + 1, left}] = {day, boldParts};
                expected[{top + 1, left + 1}] = {night, boldParts};
                expected[{top + 1, left + 2}] = {whole, boldParts};
                for (int i = 0; i < quantities; ++i) {
                    const int q = firstQuantity + i;
                    for (int part = 0; part < 3; ++part)
                        expected[{top + 2 + i, left + part}] = {power ? storedPower(q, n, part) * 200.0 / 1000
                                                                      : storedEnergy(q, n, part) / 1000.0};
                }
            }
            if (labelled)
                for (int i = 0; i < quantities; ++i)
                    expected[{top + 2 + i, 1}] = {figureRow(memory[firstQuantity + i]).label()};
        };
        block(2, 2875, "kW", true, true, 0, 16, true);           // Peak power
        block(21, 2871, "kWh/m²,år", true, true, 0, 16, false);  // Energy
        if (c.netNeed) {
            block(39, 2917, "kW", false, false, 16, 2, true);          // Net need, peak power
            block(44, 2918, "kWh/m²,år", false, false, 16, 2, false);  // Net need, energy
        }

        const Sheet sheet = figuresSheet(project, "/p/Kontor.qh5", settings);
        EXPECT_EQ(sheet.name, "Sheet1");
        EXPECT_EQ(sheet.columnWidths, (std::map<int, double>{{1, 15}}));
        for (const auto& [place, cell] : sheet.cells) {
            const auto [row, column] = place;
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            const auto found = expected.find(place);
            if (found == expected.end()) {
                ADD_FAILURE() << "a cell the layout leaves empty";
                continue;
            }
            EXPECT_EQ(cell.bold, found->second.bold);
            if (const auto* text = std::get_if<QString>(&found->second.value)) {
                EXPECT_EQ(cell.value, (std::variant<QString, double>{*text}));
                continue;
            }
            ASSERT_TRUE(std::holds_alternative<double>(cell.value));
            const double number = std::get<double>(found->second.value);
            EXPECT_NEAR(std::get<double>(cell.value), number, number * 1e-6);
            EXPECT_EQ(cell.format, "0.00");
        }
        EXPECT_EQ(sheet.cells.size(), expected.size());

        // What is pasted elsewhere: the labels and the first run's powers and energies, A1 to D38.
        const QStringList pasted = firstRunBlock(sheet).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(pasted.size(), 38);
        EXPECT_THAT(pasted.last().toStdString(),
                    testing::StartsWith(figureRow(Q::CoolHX).label().toStdString()));
    }
}

}  // namespace
