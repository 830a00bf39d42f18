/*
 * Checks how series of calculations are stepped, run on several threads, described in columns and
 * texts, and started by files that arrive in a folder. Tests that compare years do so by exact
 * equality, so a variant that takes a different path through the arithmetic than calculate()
 * fails. Expected floats are therefore written as the same sums and products that the code
 * performs. The live folder tests pump the Qt event loop themselves and give up after a minute,
 * while the others get their results directly from the calls.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <atomic>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "platform/error.h"
#include "platform/files.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue_file.h"
#include "results/figures/run_store.h"
#include "runs/earlier_runs.h"
#include "runs/parameter_steps.h"
#include "runs/parameter_studies.h"
#include "runs/scenarios.h"
#include "runs/variant_columns.h"
#include "runs/variant_runs.h"
#include "runs/watched_folder.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
#include "support/common/sandbox.h"

using testing::ElementsAre;
using testing::HasSubstr;

// The walk adds the step to a running float, so accumulated rounding decides whether the maximum
// itself is reached.
TEST(ParameterSteps, WalkInSinglePrecisionAndMayStopShortOfTheMaximum) {
    EXPECT_EQ(parameterSteps(0, 10, 1).size(), 11u);
    const std::vector<float> tenths = parameterSteps(0, 1, 0.1F);
    ASSERT_EQ(tenths.size(), 10u);  // the eleventh sum, 1.0000001, is above 1
    // Nine additions give about 0.9000001, which is not the literal 0.9F, so the sum is spelled
    // out.
    EXPECT_EQ(tenths.back(), 0.1F + 0.1F + 0.1F + 0.1F + 0.1F + 0.1F + 0.1F + 0.1F + 0.1F);
    // Here the third sum does not pass 0.3F, so the maximum is kept and the walk has four values.
    EXPECT_THAT(parameterSteps(0, 0.3F, 0.1F), ElementsAre(0, 0.1F, 0.2F, 0.1F + 0.1F + 0.1F));
    // A step of zero or below, or a minimum above the maximum, gives no values instead of a walk
    // without end.
    EXPECT_TRUE(parameterSteps(0, 10, 0).empty());
    EXPECT_TRUE(parameterSteps(0, 10, -1).empty());
    EXPECT_TRUE(parameterSteps(5, 1, 1).empty());
    // Past 2^24 a step of 1 no longer moves the value; the walk must still end.
    EXPECT_EQ(parameterSteps(16777216.0F, 16777300.0F, 1).size(), 1u);
    // The list is cut at 32767 values, the largest signed 16-bit number. Without the cap this walk
    // would go on to 2^24 before the sum stood still.
    EXPECT_EQ(parameterSteps(0, 1e9F, 1).size(), 32767u);
}

// The same four boxes run on one thread, on four, and singly through calculate(). A result has to
// lie at the index of its variant, in whatever order the threads finish.
TEST(VariantRuns, GiveTheSameYearsWhateverTheThreadsAndEqualSingleRuns) {
    const ClimateClass climate = climateAt({-10, 0, 10});
    std::vector<Variant> variants;
    for (const float ua : {0.0F, 0.1F, 0.2F, 0.3F}) {
        Project project = plainBox();
        // U-values 0.1, 0.2, 0.3 and 0.4: the loss rises with the index, which the comparison of
        // the first and last year further down relies on.
        for (Wall& wall : project.building.walls.Bv_Wall) wall.uValue = 0.1F + ua;
        variants.push_back({project, {}, {}});
    }
    // Atomic, so that the count holds even when progress is told from several threads at once.
    std::atomic<int> told = 0;
    const auto one = runVariants(variants, climate, {.threads = 1});
    const auto four = runVariants(variants, climate, {.threads = 4, .progress = [&](int, int) { ++told; }});
    EXPECT_EQ(told, 4);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // An assertion and not an expectation, since the lines after it dereference both runs.
        ASSERT_TRUE(one[i].run && four[i].run) << one[i].failure.toStdString();
        EXPECT_EQ(one[i].run->RunResult, four[i].run->RunResult);
        EXPECT_EQ(four[i].run->RunResult, calculate(variants[i].project, climate).RunResult);
    }
    // The climate has no sun and is never above 10 °C, so the better insulated box must need less
    // heat.
    EXPECT_LT(yearlyHeatKwh(*one[0].run), yearlyHeatKwh(*one[3].run));
    // The flag is up before the series begins: each variant still gets a result, marked as
    // stopped.
    std::atomic<bool> stop = true;
    for (const VariantResult& result : runVariants(variants, climate, {.stop = &stop}))
        EXPECT_TRUE(result.stopped);
}

// A run leaves the series by two ways. The `finished` callback gets it with its solar cells and
// months, while the returned list holds a lighter one without day-type tables and solar cells,
// which must still give the same figures.
TEST(VariantRuns, KeepOfEachYearWhatTheirWindowsAndExportsReadWhileTheWholeYearIsTold) {
    // The office with solar cells, once with a smaller floor area: each keeps its own area and supply.
    std::vector<Variant> variants{{officeWithBoiler(60), {}, {}}, {officeWithBoiler(60), {}, {}}};
    // Half the area makes the two variants differ in their inputs, so results that shared one set
    // of inputs would show.
    variants[1].project.building.Bv_Totalyta /= 2;
    const ClimateClass& climate = shippedClimate("Göteborg");
    // Sized beforehand so that each call fills a slot of its own and the vector never grows during
    // the series. The shared pointers keep the whole runs alive after their callbacks have
    // returned.
    std::vector<std::shared_ptr<const ::Run>> told(variants.size());
    const auto results = runVariants(variants, climate, {.finished = [&](int i, const VariantResult& result) {
                                         told[static_cast<std::size_t>(i)] = result.run;
                                     }});
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        const ::Run whole = calculate(variants[i].project, climate);
        ASSERT_TRUE(told[i] && results[i].run);
        EXPECT_TRUE(told[i]->MonthResults == whole.MonthResults && told[i]->solarCells);
        const ::Run& kept = *results[i].run;
        EXPECT_TRUE(kept.dayTypeTables.empty() && !kept.solarCells);
        EXPECT_EQ(kept.RunResult, whole.RunResult);
        EXPECT_EQ(kept.warnings, whole.warnings);
        EXPECT_EQ(kept.ruleCheck, whole.ruleCheck);
        EXPECT_EQ(kept.inputs->building.Bv_Totalyta, whole.inputs->building.Bv_Totalyta);
        // The snapshot reads only what the run holds, so equal snapshots show that the lighter run
        // has lost nothing that is stored from it.
        const StoredRun keptFigures = snapshotOf(kept);
        const StoredRun wholeFigures = snapshotOf(whole);
        EXPECT_TRUE(keptFigures.StoredDataMem == wholeFigures.StoredDataMem &&
                    keptFigures.StoredData == wholeFigures.StoredData);
        // The counts must agree before the loop uses one index for both lists.
        ASSERT_EQ(kept.supply.units.size(), whole.supply.units.size());
        for (std::size_t u = 0; u < kept.supply.units.size(); ++u)
            EXPECT_TRUE(kept.supply.units[u].Energy == whole.supply.units[u].Energy &&
                        kept.supply.units[u].EnergyMonth == whole.supply.units[u].EnergyMonth);
    }
    EXPECT_NE(results[0].run->inputs->building.Bv_Totalyta, results[1].run->inputs->building.Bv_Totalyta);
}

TEST(ParameterStudies, AStudyOfInsulationEqualsTheBuildingsSetByHand) {
    // Thickness 0 to 0.3 m by 0.1 m: four steps. Each step's wall U-value, 1/(R0 + d/λ) with R0 = 0.5 m²K/W
    // and λ = 0.04 W/mK, set by hand, gives the same year as the step's variant.
    const ClimateClass climate = climateAt({-5, 5});
    const std::vector<float> thicknesses = parameterSteps(0, 0.3F, 0.1F);
    ASSERT_EQ(thicknesses.size(), 4u);
    std::vector<Variant> variants;
    for (const float d : thicknesses) {
        Project project = plainBox();
        // With d = 0 this gives U = 2, with 0.1 m 1/(0.5 + 2.5) = 0.333 and with 0.3 m 1/(0.5 +
        // 7.5) = 0.125.
        for (Wall& wall : project.building.walls.Bv_Wall) wall.uValue = 1 / (0.5F + d / 0.04F);
        variants.push_back({project, {}, stepText(d)});
    }
    const auto results = runVariants(variants, climate);
    for (std::size_t i = 0; i < results.size(); ++i) {
        Project byHand = plainBox();
        // Taken from the stepped list and not from i × 0.1, so that both sides start from the same
        // rounded thickness.
        const float u = 1 / (0.5F + thicknesses[i] / 0.04F);
        for (Wall& wall : byHand.building.walls.Bv_Wall) wall.uValue = u;
        EXPECT_EQ(results[i].run->RunResult, calculate(byHand, climate).RunResult);
    }
}

TEST(ParameterStudies, AngleStepsTurnTheFacadesByQuarterTurns) {
    // The angle left over lies within 45° of a quarter turn: 50 is one turn less 40, and 135,
    // midway between two turns, goes to the lower one with 45 left. Past 315 no turn is made and
    // the angle stays, so 320 is not -40. Values outside the circle are brought into it first: -30
    // becomes 330 and 405 becomes 45.
    const struct {
        float value, angle;
        int turns;
    } cases[]{{0, 0, 0},   {45, 45, 0},  {50, -40, 1},  {135, 45, 1},  {180, 0, 2}, {225, 45, 2},
              {270, 0, 3}, {315, 45, 3}, {320, 320, 0}, {-30, 330, 0}, {405, 45, 0}};
    for (const auto& c : cases) {
        const AngleStep step = angleStep(c.value);
        EXPECT_EQ(step.angle, c.angle) << c.value;
        EXPECT_EQ(step.turns, c.turns) << c.value;
    }
    Building building;
    // Each area is the number of its facade, so it tells afterwards where a wall came from. The
    // numbers run south 0, east 1, west 2, north 3, not round the compass, so a quarter turn is no
    // plain shift of the index.
    for (int f = 0; f < 4; ++f) building.walls.Bv_Wall(static_cast<Facade>(f)).area = static_cast<float>(f);
    Building once = building;
    TurnFacades(once, 1);  // south takes east's, east north's, west south's, north west's
    EXPECT_EQ(once.walls.Bv_Wall(Facade::South).area, 1);
    EXPECT_EQ(once.walls.Bv_Wall(Facade::East).area, 3);
    EXPECT_EQ(once.walls.Bv_Wall(Facade::West).area, 0);
    EXPECT_EQ(once.walls.Bv_Wall(Facade::North).area, 2);
    Building twice = building;
    TurnFacades(twice, 2);  // south and north change places, east and west
    EXPECT_EQ(twice.walls.Bv_Wall(Facade::South).area, 3);
    EXPECT_EQ(twice.walls.Bv_Wall(Facade::East).area, 2);

    // The factors of a step are options of its run only.
    const Project project = plainBox();
    // The factor is held between 0.00001 and 100000: a step of 0 becomes the lower bound and
    // 200000 the upper. The project itself stays as it was.
    const Variant u = buildingStudyVariant(project, StudyQuantity::UValue, 0, DayType::Workday);
    EXPECT_EQ(u.options.Bv_UAFactor, 0.00001F);
    EXPECT_EQ(u.project, project);
    EXPECT_EQ(
        buildingStudyVariant(project, StudyQuantity::UValue, 200000, DayType::Workday).options.Bv_UAFactor,
        100000);
    // A factor inside its range passes unchanged. The day type studied must also have Max as its
    // design-flow choice, here the weekend.
    const Variant flow = buildingStudyVariant(project, StudyQuantity::AirFlow, 1.5F, DayType::Weekend);
    EXPECT_EQ(flow.options.Lv_FlowFactor, 1.5F);
    EXPECT_EQ(flow.project.control(DayType::Weekend).flows.Bl_UserFlowSel, DesignFlowChoice::Max);
    // With the flag set, the count is filled into its text; without it another text is used, which
    // takes no number.
    EXPECT_EQ(runCountText(11, true), Strings(32737).arg(11));
    EXPECT_EQ(runCountText(0, false), Strings(32736));
}

// Goes round once: inputRows lists a project's inputs, cellOf turns them into sheet cells, and
// readVariantColumn puts them into a second project. Later parts replace single rows to see where
// the reading ends.
TEST(VariantColumns, AColumnReadBackGivesTheProjectAgain) {
    Project project = ventilatedOffice();
    // These two inputs are changed from the office that the reading starts from, so a reader that
    // took nothing would not pass.
    project.building.walls.Bv_Wall(Facade::East).uValue = 0.3F;
    project.building.Omgivning.ByggnadsVinkel = 12;
    const std::vector<InputRow> rows = inputRows(project, DayType::Workday);
    // Keyed by row number, because the reader asks for cells by number and not by their place in
    // the list.
    std::map<int, InputValue> column;
    for (const InputRow& row : rows) column[row.row] = row.value;
    EXPECT_EQ(rows[1].label, Strings(837));
    EXPECT_EQ(std::get<float>(column[9]), 0.3F);  // the wall U-value of facade 1, exactly in single precision
    EXPECT_EQ(std::get<std::int16_t>(column[108]), 1);
    EXPECT_EQ(std::get<QString>(column[124]), "FILE");
    // Floats and 16-bit whole numbers both become a double, as a sheet holds them, so the reader
    // has to turn each back into its own type. The way from float to double and back is exact. A
    // value of none of the four types gives an empty cell.
    const auto cellOf = [&](int row) {
        const InputValue& value = column[row];
        if (const float* number = std::get_if<float>(&value))
            return InputCell{.kind = InputCell::Kind::Number, .number = *number};
        if (const std::int16_t* whole = std::get_if<std::int16_t>(&value))
            return InputCell{.kind = InputCell::Kind::Number, .number = double(*whole)};
        if (const bool* truth = std::get_if<bool>(&value))
            return InputCell{.kind = InputCell::Kind::Truth, .truth = *truth};
        if (const QString* text = std::get_if<QString>(&value))
            return InputCell{.kind = InputCell::Kind::Text, .text = *text};
        return InputCell{};
    };
    Project read = ventilatedOffice();
    // The reader asks through this callback whether the heat-supply file can be used. Any name but
    // the one in the column is answered as missing, so a wrong name would show in heatFileMissing.
    const VariantReading reading = readVariantColumn(read, DayType::Workday, cellOf, [](const QString& file) {
        return file == "FILE" ? HeatFile::Readable : HeatFile::Missing;
    });
    EXPECT_TRUE(reading.complete);
    EXPECT_FALSE(reading.heatFileMissing);
    EXPECT_EQ(read.building, project.building);
    EXPECT_EQ(read.control, project.control);

    // A heat-supply file that is there but cannot be opened ends the reading at row 124, before the variant
    // is complete; one that is not there is only reported.
    for (const auto& [found, complete] :
         {std::pair{HeatFile::Unreadable, false}, {HeatFile::Missing, true}}) {
        // A new office for each case, since the reader writes into the project it is given.
        Project again = ventilatedOffice();
        const VariantReading r =
            readVariantColumn(again, DayType::Workday, cellOf, [&](const QString&) { return found; });
        EXPECT_EQ(r.complete, complete);
        // A complete reading has 0 as its failed row.
        EXPECT_EQ(r.failedRow, complete ? 0 : 124);
        EXPECT_EQ(r.heatFileMissing, found == HeatFile::Missing);
    }

    // A word in row 20 ends the reading there: rows before it are taken, no later one.
    Project partly = ventilatedOffice();
    const VariantReading broken = readVariantColumn(
        partly, DayType::Workday,
        [&](int row) {
            // Rows 12 and 24 carry marks on either side of the word in row 20: the south window's
            // area, which must arrive, and its U-value, which must not.
            if (row == 20) return InputCell{.kind = InputCell::Kind::Text, .text = "glas"};
            if (row == 12) return InputCell{.kind = InputCell::Kind::Number, .number = 7};
            if (row == 24) return InputCell{.kind = InputCell::Kind::Number, .number = 9};
            return cellOf(row);
        },
        [](const QString&) { return HeatFile::Missing; });
    EXPECT_EQ(broken.failedRow, 20);
    EXPECT_FALSE(broken.complete);
    EXPECT_EQ(partly.building.windows.Bv_Window(Facade::South).area, 7);
    EXPECT_NE(partly.building.windows.Bv_Window(Facade::South).uValue, 9);

    // Whole numbers round half to even; what does not fit, or names no system type, ends the reading.
    for (const auto& [number, kept] :
         {std::pair{2.5, true}, {3.5, true}, {6.0, true}, {7.0, false}, {-1.0, false}, {40000.0, false}}) {
        Project whole = ventilatedOffice();
        const VariantReading r = readVariantColumn(
            whole, DayType::Workday,
            [&](int row) {
                // Only row 63, the system type, is replaced. 2.5 becomes 2 and 3.5 becomes 4,
                // where rounding halves up would make the first 3. 6 is still a type and 7 is not,
                // and 40000 is beyond the 16-bit limit of 32767.
                return row == 63 ? InputCell{.kind = InputCell::Kind::Number, .number = number} : cellOf(row);
            },
            [](const QString&) { return HeatFile::Readable; });
        // Holds both ways: a refused number must fail at this row, and an accepted one must not.
        EXPECT_EQ(r.failedRow == 63, !kept) << number;
        if (number == 2.5) {
            EXPECT_EQ(whole.control(DayType::Workday).Bv_Systemval, SystemType::VariableAirVolume);
        }
        if (number == 3.5) {
            EXPECT_EQ(whole.control(DayType::Workday).Bv_Systemval, SystemType::ExhaustAir);
        }
    }
}

// The letters count in base 26 without a zero, so Z is 26 and AA is 27. AHR is 1 × 676 + 8 × 26 +
// 18 = 902.
TEST(VariantColumns, ColumnLettersAndNumbers) {
    const struct {
        const char* letters;
        int number;
    } cases[]{{"A", 1},    {"Z", 26},    {"AA", 27},   {"AZ", 52},    {"BA", 53},
              {"ZZ", 702}, {"AAA", 703}, {"AHR", 902}, {"ALL", 1000}, {"XFD", 16384}};
    for (const auto& c : cases) {
        EXPECT_EQ(columnNumber(c.letters), c.number);
        EXPECT_EQ(columnLetters(c.number), c.letters);
    }
    // Small letters are read like capitals.
    EXPECT_EQ(columnNumber("b"), 2);
    // Every letter counts: three letters were once read as their first and last.
    EXPECT_EQ(columnNumber("ABC"), 731);
    // 0 means refused, as the columns start at 1. The cases are an empty text, 16385 (one past the
    // last column XFD), a digit among the letters, and letters outside A to Z.
    for (const char* refused : {"", "XFE", "A1", "ÅÄ"}) EXPECT_EQ(columnNumber(refused), 0) << refused;
}

TEST(Scenarios, CountsEstimatesAndTimeTexts) {
    // The number is read from the front until a character that does not belong to it. A point is
    // the decimal sign and a comma is not, blanks are passed over even between digits, and a text
    // that does not start with a number counts as 0.
    EXPECT_EQ(scenarioCount("2.5"), 2.5);
    EXPECT_EQ(scenarioCount("2,5"), 2);
    EXPECT_EQ(scenarioCount(" 1 2x"), 12);
    EXPECT_EQ(scenarioCount("abc"), 0);
    const auto [perType, total] = scenarioRunCounts(defaultScenarioCounts);
    EXPECT_EQ(perType, 5);
    EXPECT_EQ(total, 50);
    const auto [typeText, wholeText] = scenarioEstimateTexts(defaultScenarioCounts);
    // 5 × 0.14 s is 0.7 s, a second to the nearest; the window's texts are the same in every language.
    EXPECT_EQ(typeText, "För varje typbyggnad  behövs 5 st beräkningar. Detta tar ca 1 sekunder ");
    // 50 × 0.14 s is 7 s.
    EXPECT_EQ(wholeText, "För hela scenariot  behövs 50 st beräkningar. Detta tar ca 7 sekunder ");
    EXPECT_EQ(TimSTr(0), "0 sekunder ");
    EXPECT_EQ(TimSTr(59.6F), "60 sekunder ");  // no whole minute, so the seconds round up to 60
    // The whole minute is taken out first and the 59.6 s left are rounded afterwards, so 60 is not
    // carried into a second minute.
    EXPECT_EQ(TimSTr(119.6F), "1 minuter 60 sekunder ");
    // 3725 s is 1 h 2 min 5 s: from an hour up the seconds are dropped and the minutes get two
    // digits.
    EXPECT_EQ(TimSTr(3725), "1 timmar 02 minuter ");
    // 90000 s is 86400 + 3600. From a day up only days and hours are told, without the blank that
    // ends the shorter texts.
    EXPECT_EQ(TimSTr(90000), "1 dagar och 01 timmar");
    // 47 runs are left, and 47 × 0.15 s = 7.05 s is told as 7.
    EXPECT_EQ(scenarioProgressText(3, 50, 0.15F, 0),
              "När är det 3(50) beräkningar gjorda. beräknad återstående tid är 7 sekunder \r\n"
              "total åtgången tid är 0 sekunder ");
    EXPECT_EQ(LargeStr(999), "999");
    EXPECT_EQ(LargeStr(1000), "1 000");
    EXPECT_EQ(LargeStr(1234567), "1 234 567");
    EXPECT_EQ(scenarioSite(1), 37401);
    EXPECT_EQ(scenarioSite(8), 37411);
    EXPECT_EQ(scenarioFile("T", 7), scenarioFile("T", 5));

    // Scenario steps lower the UA factor by a tenth each; a facade count of 2 takes the stored variants.
    ScenarioCounts counts = defaultScenarioCounts;
    ScenarioTable table{};
    // Both variants begin with 0.5 and differ in the second value, so 0.9 or 1.1 tells which of
    // them a step took.
    table(5, 1, 0) = 0.5F, table(5, 1, 1) = 0.9F, table(5, 2, 0) = 0.5F, table(5, 2, 1) = 1.1F;
    counts[5] = "2";
    const std::vector<ScenarioStep> steps = scenarioSteps(counts, table);
    // Five UA steps for each of two facade variants. The UA factor changes fastest: steps 0 to 4
    // belong to the first variant and 5 to 9 to the second.
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].uaFactor, 0.9F * 1);
    // 0.9 × (1 - 0.4) = 0.54, written with the code's own float operations so that equality is
    // exact.
    EXPECT_EQ(steps[4].uaFactor, 0.9F * (1 - 4.0F / 10));
    EXPECT_EQ(steps[5].facadeText, "\tFasadarea(" + numberText(0.5F) + ";" + numberText(1.1F) + ")");
    EXPECT_EQ(scenarioSteps(defaultScenarioCounts, {})[0].facadeText, "");
}

// A backup's name holds its date and time, then parts set off by "&". Two parts are told as file
// and measure, one stands without a label, and with none the line ends in a blank after the time.
// Day and month lose their leading zero, but the time keeps its own.
TEST(EarlierRuns, LinesOfBackupsAndTheDaysTheyStay) {
    EXPECT_EQ(earlierRunLine("QH5_20190212-083005&Skola&Ventilation.qhb"),
              "12/2 2019 - 08:30:05 - Fil : Skola - Åtgärd : Ventilation");
    EXPECT_EQ(earlierRunLine("QH5_20191202-170000&Kontor.qhb"), "2/12 2019 - 17:00:00 - Kontor");
    EXPECT_EQ(earlierRunLine("QH5_20190105-090807&A&B.qhb"), "5/1 2019 - 09:08:07 - Fil : A - Åtgärd : B");
    EXPECT_EQ(earlierRunLine("QH5_20190105-090807.qhb"), "5/1 2019 - 09:08:07 ");
    const QString folder = freshFolder();
    for (const char* name : {"QH5_20190101-000000&A.qhb", "QH5_20200101-000000&B.qhb",
                             "QH5_20210101-000000&C.QHB", "QH5_20220101-000000&D.qhbx"})
        writeFile(folder + "/" + name, "x");
    // The newest comes first. The ending must be exactly .qhb: capitals and a longer ending are
    // both left out.
    EXPECT_EQ(earlierRuns(folder), QStringList({"QH5_20200101-000000&B.qhb", "QH5_20190101-000000&A.qhb"}));
    // A folder where nothing was stored gives no number, which differs from a stored 0.
    EXPECT_EQ(storedBackupDays(folder), std::nullopt);
    storeBackupDays(folder, "14");
    EXPECT_EQ(storedBackupDays(folder), 14);
    EXPECT_EQ(versionEntry(200909), 17);  // the eighteenth of the list
    // An unknown code gives no value, since 0 would be the first entry of the list.
    EXPECT_EQ(versionEntry(201102), std::nullopt);
}

// handleWatchedFiles is called directly, without a watcher, so the results are complete when it
// returns.
TEST(WatchedFolder, NineGoodFilesAndADamagedOneGiveNineResultsAndOneFailure) {
    const QString in = freshFolder();
    const QString out = freshFolder();
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const Project office = NewProject(DefaultBuilding::Office, catalogue);
    QStringList names;
    for (int i = 1; i <= 10; ++i) {
        const QString name = QString("fil %1.qh5").arg(i);
        names << name;
        if (i == 7)
            writeFile(in + "/" + name, "inget projekt");
        else
            WriteProjectFile(office, in + "/" + name);
    }
    const ClimateClass climate = climateAt({-5, 5});
    // The clock is a service, and a fixed time makes the dated folders and file names below
    // predictable.
    const QDateTime start(QDate(2026, 12, 29), QTime(1, 2, 3));
    const WatchedFolderServices services{
        .read = [&](const QString& path) { return ReadProjectFile(path, catalogue); },
        .climateOf = [&](const Project&) { return climate; },
        .now = [&] { return start; }};
    const std::vector<WatchedFile> files = handleWatchedFiles(in, out, names, services, 4);
    int passed = 0;
    for (const WatchedFile& file : files) {
        passed += file.passed;
        // A failed file is moved as well, so that it does not stay behind in the watched folder.
        EXPECT_FALSE(file.movedTo.isEmpty()) << file.result.toStdString();
        if (!file.passed) {
            EXPECT_THAT(file.result.toStdString(), HasSubstr("Failed: "));
        }
    }
    EXPECT_EQ(passed, 9);
    EXPECT_EQ(QDir(out + "/OUTQH5_20261229").entryList(QDir::Files).size(), 9);
    // The moved file has the time as yyyyMMddhhmmss before its own name: 29 December 2026 at
    // 01:02:03 gives 20261229010203.
    EXPECT_TRUE(QFile::exists(out + "/FAILEDQH5_20261229/20261229010203_fil 7.qh5"));
    EXPECT_TRUE(QDir(in).entryList(QDir::Files).isEmpty());
    EXPECT_THAT(watchedLogLine("7", start, "fil 1.qh5", "Passed").toStdString(),
                testing::StartsWith("Calcylation User=7 Time "));
    EXPECT_THAT(watchedLogLine("7", start, "fil 1.qh5", "Passed").toStdString(),
                testing::HasSubstr(" 01:02:03 File:fil 1.qh5 Result:Passed"));  // the time with its seconds
}

// The same services behind a live watcher, which has to notice the files by itself.
TEST(WatchedFolder, TakesFilesDroppedIntoTheFolderOnceTheyStandStill) {
    const QString in = freshFolder();
    const QString out = freshFolder();
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const ClimateClass climate = climateAt({-5, 5});
    WatchedFolder watch({.read = [&](const QString& path) { return ReadProjectFile(path, catalogue); },
                         .climateOf = [&](const Project&) { return climate; }});
    // Shortened so that the test need not wait long for files to count as standing still.
    watch.settleMilliseconds = 50;
    QStringList log;
    watch.onLog = [&](const WatchedFile&, const QString& line) { log << line; };
    // Started on an empty folder, so all ten files arrive while it is being watched.
    watch.start(in, out);
    const Project office = NewProject(DefaultBuilding::Office, catalogue);
    for (int i = 1; i <= 10; ++i) {
        const QString path = in + QString("/fil %1.qh5").arg(i);
        if (i == 4)
            writeFile(path, "skadad");
        else
            WriteProjectFile(office, path);
    }
    QElapsedTimer clock;
    clock.start();
    // What the watcher gets through the event loop reaches it only while this loop pumps events.
    // The minute's limit turns a watcher that hangs into a failed assertion.
    while (log.size() < 10 && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    ASSERT_EQ(log.size(), 10);
    EXPECT_EQ(log.filter("Result:Passed").size(), 9);
    EXPECT_EQ(log.filter("File:fil 4.qh5 Result:Failed: ").size(), 1);
    EXPECT_TRUE(QDir(in).entryList(QDir::Files).isEmpty());
    // `log` is declared after `watch` and is destroyed before it, so the watcher is stopped while
    // the list its callback writes to still exists.
    watch.stop();
}

// A watcher that goes stops its own batch and waits for that alone, not for other work on the program's
// threads; the files it has not calculated stay in the folder.
TEST(WatchedFolder, GoingStopsItsOwnBatchAndWaitsForNothingElse) {
    const QString in = freshFolder();
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const ClimateClass climate = climateAt({-5, 5});
    std::atomic<bool> otherWork = true;
    // Holds a thread of the global pool for up to 1000 × 10 ms = 10 s. That is twice the time
    // allowed below, so a watcher that waited for the whole pool would be found out.
    QThreadPool::globalInstance()->start([&] {
        for (int i = 0; i < 1000 && otherWork; ++i) QThread::msleep(10);
    });
    QElapsedTimer clock;
    {
        // Declared before the watcher and therefore destroyed after it, because the read callback
        // counts here from the batch.
        std::atomic<int> read = 0;
        WatchedFolder watch({.read =
                                 [&](const QString& path) {
                                     ++read;
                                     // Slow reading keeps the batch of 40 files busy long enough
                                     // for the watcher to go in the middle of it.
                                     QThread::msleep(50);
                                     return ReadProjectFile(path, catalogue);
                                 },
                             .climateOf = [&](const Project&) { return climate; }});
        watch.settleMilliseconds = 20;
        const Project office = NewProject(DefaultBuilding::Office, catalogue);
        for (int i = 1; i <= 40; ++i) WriteProjectFile(office, in + QString("/fil %1.qh5").arg(i));
        watch.start(in, freshFolder());
        clock.start();
        // The watcher may go only once its batch has begun; otherwise there would be nothing to
        // stop.
        while (read == 0 && clock.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        ASSERT_GT(read, 0);
        // Restarted as the last step of the block, so the time measured is that of the watcher's
        // destruction.
        clock.restart();
    }
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(QDir(in).entryList(QDir::Files).isEmpty());
    // The job reads this flag by reference. It is lowered first, so that the wait is short, and
    // the wait comes before the flag goes out of scope.
    otherWork = false;
    QThreadPool::globalInstance()->waitForDone();
}

TEST(ScratchCopy, ReadsAProjectBesideTheOpenOneAndRefusesForeignVersionCodes) {
    const QString folder = freshFolder();
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Project office = NewProject(DefaultBuilding::Office, catalogue);
    // The values set here and below are the marks by which the comparisons tell what the scratch
    // copy has read and where it ended.
    office.building.Bv_Totalyta = 812;
    office.control(DayType::Workday).fans.Bv_SFP_SV = {0, 2, 1.5};
    office.control(DayType::Weekend).fans.Bv_SFP_SV = {0, 3, 2.5};
    office.control(DayType::Weekend).fans.Bl_CavChoice = true;
    office.building.Bl_FloorInEnvelope = false;
    WriteProjectFile(office, folder + "/Kontor.qh5");
    const Project copy = readScratchCopy(folder + "/Kontor.qh5", catalogue);
    const Project whole = ReadProjectFile(folder + "/Kontor.qh5", catalogue);
    EXPECT_EQ(copy.building.walls, whole.building.walls);
    EXPECT_EQ(copy.building.Bv_Totalyta, 812);
    EXPECT_EQ(copy.thermalBridges, whole.thermalBridges);
    EXPECT_EQ(copy.groundConstructions, whole.groundConstructions);
    // The copy's stored runs are those of a new project.
    EXPECT_EQ(copy.storedRuns, Project().storedRuns);
    // The reading ends with the constant-flow choices: the working day's curve has a place before them, the
    // weekend's and the base's place in the envelope lie after them.
    EXPECT_TRUE(copy.control(DayType::Weekend).fans.Bl_CavChoice);
    EXPECT_EQ(copy.control(DayType::Workday).fans.Bv_SFP_SV, (FanCurve{0, 2, 1.5}));
    EXPECT_NE(copy.control(DayType::Weekend).fans.Bv_SFP_SV, (FanCurve{0, 3, 2.5}));
    EXPECT_EQ(whole.control(DayType::Weekend).fans.Bv_SFP_SV, (FanCurve{0, 3, 2.5}));
    // The file holds false, but the reading ends before that place, so the copy keeps the true it
    // began with.
    EXPECT_TRUE(copy.building.Bl_FloorInEnvelope);

    // The file begins with its version code as a four-byte float. The zeros after it give the
    // reader more to read than the code alone.
    const float foreign = 199499;
    writeFile(folder + "/Gammal.qh5",
              QByteArray(reinterpret_cast<const char*>(&foreign), 4) + QByteArray(100, 0));
    try {
        readScratchCopy(folder + "/Gammal.qh5", catalogue);
        // Reached only if the foreign code was accepted without an exception.
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_THAT(error.message().toStdString(), HasSubstr("Kan ej tolka "));
        EXPECT_THAT(error.message().toStdString(), HasSubstr("som en QH5 projektfil!"));
    }
}
