/*
 * Compares an analysis of energy-saving measures on a school split into zones with the same
 * analysis on the undivided school. schoolAsCoRun puts one project and one climate in each cell,
 * and the caller then sets the areas and times that make the cells add up to the school.
 * MeasuresAnalysis works on the package and state of an Analysed, so the tests read results back
 * from the slots of that state. Some tests run a whole analysis with AutoAnalys or Analys; others
 * call simulate and file themselves, with the base case in slot 0 before any step. The last tests
 * read the zones from project files.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "measures/co_run_analysis.h"
#include "measures/measure_fixtures.h"
#include "measures/measures_analysis.h"
#include "measures/packages/co_run_step.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue_file.h"
#include "results/run.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"

namespace {

const PrimEnergyData& catalogue() {
    static const PrimEnergyData shipped = shippedEnergyCatalogue();
    return shipped;
}

const Project& school() {
    static const Project project = NewProject(DefaultBuilding::School, catalogue());
    return project;
}

// Takes the measures by value so that they can be moved into the package. The package is emptied
// first, so that it holds these measures and no others.
TotalAnalysClass packageOf(std::vector<TotalAnalysÅtgärdClass> measures) {
    TotalAnalysClass package;
    package.measures.clear();
    for (TotalAnalysÅtgärdClass& measure : measures) {
        // Numbers follow position and start at 1, because the size is read before the push: the
        // first measure gets 0 + 1 = 1, the fifth 4 + 1 = 5. Number 0 stays free for the base
        // case, which the tests simulate as step 0.
        measure.nr = static_cast<std::int16_t>(package.measures.size() + 1);
        package.measures.push_back(std::move(measure));
    }
    return package;
}

/// Measures of several kinds, one of them priced per m² of roof and one per m² of floor.
TotalAnalysClass schoolPackage() {
    return packageOf({
        measureOf("Attic insulation", 4, 5, {"200"}, 250, 5),
        measureOf("Lighting", 7, 4, {"30", "30", "30", "30"}, 60),
        measureOf("Lower indoor temperature", 10, 1, {"0", "0", "0", "0", "-1", "0", "0"}, 5),
        measureOf("Sealing", 16, 4, {"40"}, 40),
        measureOf("Appliances", 9, 1, {"0.8", "0.8", "0.8", "0.8"}, 100, 3),
    });
}

// The deleter does nothing because the pointer does not own the climate; it only lends the object
// behind shippedClimate, which must outlive each building that holds the pointer.
std::shared_ptr<const ClimateClass> göteborg() {
    return {&shippedClimate("Göteborg"), [](const ClimateClass*) {}};
}

/// The school in every cell of a layout with `T` time zones and `A` area zones.
CoRunBuilding schoolAsCoRun(int T, int A) {
    // Cells count from 1 in both directions, while entry (0, 0) carries the total floor area of
    // the building. Zone areas and times keep their defaults, so a caller with several zones has
    // to set them. The file names are only labels here, since projects and climates are handed
    // over in memory.
    CoRunBuilding building;
    CoRunLayout& layout = building.layout;
    layout.Bv_ZonAntalTime = static_cast<std::int16_t>(T);
    layout.Bv_ZonAntalArea = static_cast<float>(A);
    layout.entry(0, 0).TotArea = school().building.Bv_Totalyta;
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a) {
            layout.entry(t, a).Filname = QString("zone_%1_%2.qh5").arg(t).arg(a);
            building.projects(t, a) = std::make_shared<const Project>(school());
            building.climates(t, a) = göteborg();
        }
    return building;
}

// Owns what an analysis writes to. It has to be declared before the MeasuresAnalysis that uses it
// and outlive it, as the results are read from here afterwards.
struct Analysed {
    TotalAnalysClass package = schoolPackage();
    AnalysisState state;
    RecordedMessages messages;
};

// Stores the address of the messages, so the Analysed they belong to must live as long as the
// environment. Tests that compare two analyses give both the same environment, and so the same
// message list.
AnalysisEnvironment environmentOf(RecordedMessages& messages) {
    AnalysisEnvironment environment;
    environment.climate = &shippedClimate("Göteborg");
    environment.messages = &messages;
    environment.sources.catalogue = &catalogue();
    environment.UseAllMeasure = 1;
    return environment;
}

struct Layout {
    const char* name;
    CoRunBuilding building;
};

std::vector<Layout> halves() {
    // Two area zones, each half of the school's area, as a share and in m²
    CoRunBuilding shares = schoolAsCoRun(1, 2);
    // The area kind keeps its default, under which 50 is a percentage: 50 % + 50 % gives the whole
    // school. The time zone needs no value, since a single one counts as the whole week.
    shares.layout.areaZone(1).Area = shares.layout.areaZone(2).Area = 50;
    CoRunBuilding metres = schoolAsCoRun(1, 2);
    for (int a = 1; a <= 2; ++a) {
        metres.layout.areaZone(a).AreaSort = static_cast<std::int16_t>(AreaKind::SquareMetres);
        metres.layout.areaZone(a).Area = school().building.Bv_Totalyta / 2;
    }
    // Two time zones of five and two days a week
    CoRunBuilding week = schoolAsCoRun(2, 1);
    // Time zones weigh by days, 5/7 and 2/7, and both hold the same school, so the weighted year
    // is again the school's own. With a single area zone the area factor is 1 and no area has to
    // be given.
    week.layout.timeZone(1).Time = 5;
    week.layout.timeZone(2).Time = 2;
    return {{"halves by share", shares}, {"halves in m²", metres}, {"working days and weekend", week}};
}

// Allows half a percent plus a fixed 0.01. At 200 the margin is 1.01; at 0 the fixed part alone
// remains, without which rounding noise around zero would fail. The absolute value keeps the
// margin positive for negative results.
void expectWithin(float coRun, float alone, const std::string& what) {
    EXPECT_NEAR(coRun, alone, std::abs(alone) * 0.005F + 0.01F) << what;
}

}  // namespace

TEST(CoRunAnalysis, TheSchoolInZonesRanksAndSavesAsTheSchoolItself) {
    Analysed alone;
    const AnalysisEnvironment environment = environmentOf(alone.messages);
    ASSERT_TRUE(MeasuresAnalysis(alone.package, alone.state, environment).AutoAnalys(school()));
    ASSERT_EQ(alone.state.AntalÅtgärderValda, 5);
    for (const Layout& layout : halves()) {
        SCOPED_TRACE(layout.name);
        Analysed zoned;
        ASSERT_TRUE(MeasuresAnalysis(zoned.package, zoned.state, environment).AutoAnalys(layout.building));
        EXPECT_TRUE(zoned.package.CombinedBuilding);
        // Stops here if the numbers of chosen measures differ, since the loop below reads the same
        // slots from both states.
        ASSERT_EQ(zoned.state.AntalÅtgärderValda, alone.state.AntalÅtgärderValda);
        // Slot 0 is the base case and slots 1 to 5 the chosen steps, hence the inclusive bound.
        for (int s = 0; s <= alone.state.AntalÅtgärderValda; ++s) {
            const SlotResults& mine = zoned.state.slot(s);
            const SlotResults& theirs = alone.state.slot(s);
            const std::string step = "step " + std::to_string(s);
            EXPECT_EQ(mine.ValdÅtgärd, theirs.ValdÅtgärd) << step;
            for (const int k : {0, 1, 2, 3, 5, 11, 12, 14, 15})
                expectWithin(mine.EnergiResult(k), theirs.EnergiResult(k),
                             step + " carrier " + std::to_string(k));
            expectWithin(mine.EnergiBesparing(0), theirs.EnergiBesparing(0), step + " energy saved");
            expectWithin(mine.Besparing(0), theirs.Besparing(0), step + " money saved");
            expectWithin(mine.kostnad, theirs.kostnad, step + " investment");
            expectWithin(mine.IntRänta, theirs.IntRänta, step + " rate");
        }
        expectWithin(zoned.state.TotalInvestering, alone.state.TotalInvestering, "total investment");
        EXPECT_THAT(zoned.state.RunindicSiffX.toStdString(), testing::HasSubstr("st. zoner)"));
    }
}

// Each zone cell that a simulation calculates moves the zone bar on by its share of the analysis, and the bar
// is empty again once the cells are combined. With five measures the step-wise analysis plans
// 2 + 5 · (5 + 3) / 2 = 22 simulations, and two area zones in one time zone count as (2 + 1) · 1 = 3 zones
// each: a zone is 1/66 of the analysis.
TEST(CoRunAnalysis, EachZoneCalculatedMovesTheZoneBarOnAndTheCombinedYearEmptiesIt) {
    Analysed zoned;
    AnalysisEnvironment environment = environmentOf(zoned.messages);
    // One thread keeps the reports in a fixed order, which the checks in groups of three depend
    // on, and lets the callback append to the vector without a lock.
    environment.threads = 1;
    std::vector<float> shares;
    environment.zonesProgressed = [&shares](float share) { shares.push_back(share); };
    ASSERT_TRUE(MeasuresAnalysis(zoned.package, zoned.state, environment).AutoAnalys(halves()[0].building));
    // Three reports for each simulation made.
    ASSERT_EQ(shares.size(), 3 * static_cast<std::size_t>(zoned.state.ActualSimulations));
    // The reported share is a running sum within one simulation, not the size of each move: 1/66
    // after the first zone, 2/66 after the second, then 0 when the zones have been combined.
    for (std::size_t i = 0; i < shares.size(); i += 3) {
        EXPECT_FLOAT_EQ(shares[i], 1.0F / 66) << i;
        EXPECT_FLOAT_EQ(shares[i + 1], 2.0F / 66) << i;
        EXPECT_EQ(shares[i + 2], 0) << i;
    }
}

TEST(CoRunAnalysis, TheCombinationsOfTheSchoolInZonesAreThoseOfTheSchool) {
    Analysed alone, zoned;
    const AnalysisEnvironment environment = environmentOf(alone.messages);
    ASSERT_TRUE(MeasuresAnalysis(alone.package, alone.state, environment).Analys(school()));
    ASSERT_TRUE(MeasuresAnalysis(zoned.package, zoned.state, environment).Analys(halves().front().building));
    ASSERT_EQ(zoned.state.AntalSimulations, alone.state.AntalSimulations);
    for (int slot = 0; slot <= alone.state.AntalSimulations; ++slot) {
        const SlotResults& mine = zoned.state.slot(slot);
        const SlotResults& theirs = alone.state.slot(slot);
        const std::string what = "slot " + std::to_string(slot);
        // Descriptions must match exactly, which also shows that both analyses put the same
        // combination in the same slot; only then do the tolerant comparisons below compare like
        // with like.
        EXPECT_EQ(mine.Beskrivning, theirs.Beskrivning) << what;
        expectWithin(mine.EnergiBesparing(0), theirs.EnergiBesparing(0), what + " energy saved");
        expectWithin(mine.Besparing(0), theirs.Besparing(0), what + " money saved");
        expectWithin(mine.kostnad, theirs.kostnad, what + " investment");
    }
}

TEST(CoRunAnalysis, ZonesOfTheirOwnAreaAddUpTheirWholeYears) {
    // Two zones that each take their file's own floor area: twice the school.
    CoRunBuilding twice = schoolAsCoRun(1, 2);
    // At 100 % a zone counts with its file's own area. The total has to be doubled along with it:
    // each zone's factor is then its area over the total, A / 2A = 0.5.
    twice.layout.areaZone(1).Area = twice.layout.areaZone(2).Area = 100;
    twice.layout.entry(0, 0).TotArea = 2 * school().building.Bv_Totalyta;
    Analysed alone, zoned;
    const AnalysisEnvironment environment = environmentOf(alone.messages);
    MeasuresAnalysis one(alone.package, alone.state, environment);
    one.file(0, 0, 0, one.simulate(school(), 0));
    MeasuresAnalysis both(zoned.package, zoned.state, environment);
    const Simulation base = both.simulate(school(), 0, &twice);
    both.file(0, 0, 0, base);
    EXPECT_EQ(base.building.building.Bv_Totalyta, 2 * school().building.Bv_Totalyta);
    EXPECT_EQ(base.coRun->layout.entry(1, 2).FileId, zoneFileId(school().Pv_ChangeTime));
    for (const int k : {0, 1, 2, 11, 12, 14, 15}) {
        const float single = alone.state.slot(0).EnergiResult(k);
        // The margin is taken from the single school, so it is a quarter of a percent of the
        // doubled value: for 1000 the result must be within 5.01 of 2000.
        EXPECT_NEAR(zoned.state.slot(0).EnergiResult(k), 2 * single, single * 0.005F + 0.01F) << k;
    }
    // Guards the loop above, which would also pass if all the energies were zero.
    EXPECT_GT(alone.state.slot(0).EnergiResult(2), 0);
    // Per m² of roof, both roofs.
    EXPECT_NEAR(both.TotalKostnad(1, base.building, base.coRun.get()),
                2 * 250 * school().building.Bv_Roof.area, 1);
}

TEST(CoRunAnalysis, AMeasureLimitedToChosenZonesActsAndCostsOnlyThere) {
    CoRunBuilding halves = schoolAsCoRun(1, 2);
    halves.layout.areaZone(1).Area = halves.layout.areaZone(2).Area = 50;
    Analysed analysed;
    const AnalysisEnvironment environment = environmentOf(analysed.messages);
    MeasuresAnalysis analysis(analysed.package, analysed.state, environment);
    const Simulation base = analysis.simulate(school(), 0, &halves);
    ASSERT_TRUE(base.applied);
    analysis.file(0, 0, 0, base);
    analysis.file(1, 0, 1, analysis.simulate(school(), 1, &halves));
    // A copy, not a reference: slot 1 is filed again below for the limited measure, and a
    // reference would then compare the new result with itself.
    const SlotResults everywhere = analysed.state.slot(1);

    // The analysis refers to this package, so changes made through the reference take effect in
    // the next simulate without building a new analysis.
    TotalAnalysÅtgärdClass& attic = analysed.package.Åtgärd(1);
    attic.PartOfBatch = 1;
    // ZonVal takes the area zone first and the time zone second, the reverse of entry, projects
    // and climates. The cell chosen here is therefore projects(1, 2) below.
    attic.ZonVal(2, 1) = 1;  // area zone 2 of time zone 1
    const Simulation limited = analysis.simulate(school(), 1, &halves);
    ASSERT_TRUE(limited.applied);
    EXPECT_EQ(*limited.coRun->projects(1, 1), school());
    EXPECT_NE(*limited.coRun->projects(1, 2), school());
    analysis.file(1, 0, 1, limited);
    const SlotResults& half = analysed.state.slot(1);
    // The roof of half the building: half the heat saved, half the investment of 250 kr/m² of roof.
    EXPECT_NEAR(half.EnergiBesparing(2), everywhere.EnergiBesparing(2) / 2,
                everywhere.EnergiBesparing(2) * 0.005);
    EXPECT_NEAR(everywhere.kostnad, 250 * school().building.Bv_Roof.area, 1);
    EXPECT_NEAR(half.kostnad, everywhere.kostnad / 2, 1);
}

TEST(CoRunAnalysis, AStepThatFailsInOneZoneFailsWhole) {
    CoRunBuilding halves = schoolAsCoRun(1, 2);
    halves.layout.areaZone(1).Area = halves.layout.areaZone(2).Area = 50;
    Analysed analysed;
    analysed.package.measures.push_back(
        measureOf("New boiler", 8, 1, {"missing.qhh", "", "", "", "0", "0"}, 100));
    // The measure is appended past packageOf, so its number must be set by hand: five measures are
    // there already, which makes it 6.
    analysed.package.measures.back().nr = 6;
    const AnalysisEnvironment environment = environmentOf(analysed.messages);
    MeasuresAnalysis analysis(analysed.package, analysed.state, environment);
    analysis.file(0, 0, 0, analysis.simulate(school(), 0, &halves));
    const Simulation boiler = analysis.simulate(school(), 6, &halves);
    EXPECT_FALSE(boiler.applied);
    analysis.file(6, 0, 6, boiler);
    // A failed step is still filed, with a prohibitive cost and no energy, and is not marked as
    // carried out.
    EXPECT_EQ(analysed.state.slot(6).kostnad, 999999);
    EXPECT_EQ(analysed.state.slot(6).EnergiResult(0), 0);
    EXPECT_EQ(analysed.state.ÅtgärdGenomförd[6], 0);

    // Limited to the second zone it fails there, and the first zone's year is not filed as the step's.
    analysed.package.Åtgärd(6).PartOfBatch = 1;
    analysed.package.Åtgärd(6).ZonVal(2, 1) = 1;
    const Simulation second = analysis.simulate(school(), 6, &halves);
    EXPECT_FALSE(second.applied);
    EXPECT_EQ(second.run, nullptr);
}

TEST(CoRunAnalysis, TheZoneFilesAreReadOnceWithTheirClimates) {
    QTemporaryDir folder;
    // Only the layout is kept, so the projects and climates checked below must come from the
    // files.
    CoRunLayout layout = schoolAsCoRun(1, 2).layout;
    layout.areaZone(1).Area = layout.areaZone(2).Area = 50;
    for (int a = 1; a <= 2; ++a) {
        layout.entry(1, a).Filname = folder.filePath(QString("zone_%1.qh5").arg(a));
        WriteProjectFile(school(), layout.entry(1, a).Filname);
    }
    const CoRunBuilding read = readCoRunBuilding(layout, catalogue(), {shippedClimateFolder()});
    // Compares pointers, not contents: both cells must share one loaded climate.
    EXPECT_EQ(read.climates(1, 1), read.climates(1, 2));
    EXPECT_EQ(read.projects(1, 2)->building, school().building);
    Analysed analysed;
    const AnalysisEnvironment environment = environmentOf(analysed.messages);
    EXPECT_TRUE(MeasuresAnalysis(analysed.package, analysed.state, environment).AutoAnalys(read));
    EXPECT_GT(analysed.state.AntalÅtgärderValda, 0);
}

TEST(CoRunAnalysis, AZoneFileThatCannotBeReadStopsTheAnalysisBeforeItBegins) {
    CoRunLayout layout = schoolAsCoRun(1, 2).layout;
    layout.entry(1, 1).Filname = "/nowhere/zone.qh5";
    try {
        readCoRunBuilding(layout, catalogue(), {});
        FAIL() << "read a missing zone file";
    } catch (const Error& error) {
        // The second cell's file, zone_1_2.qh5, does not exist either, but its name lacks this
        // text, so the match shows that the error names cell (1, 1).
        EXPECT_THAT(error.message().toStdString(), testing::HasSubstr("zone.qh5"));
    }
    layout.entry(1, 1).Filname.clear();
    EXPECT_THROW(readCoRunBuilding(layout, catalogue(), {}), Error);
}
