#include <gmock/gmock.h>

#include <atomic>

#include "core/number_format.h"
#include "core/texts.h"
#include "measures/measure_fixtures.h"
#include "measures/measures_analysis.h"
#include "measures/result_rows.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/measures/builtin_packages.h"
#include "results/run.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

namespace {

const PrimEnergyData& catalogue() {
    static const PrimEnergyData shipped = shippedEnergyCatalogue();
    return shipped;
}

/// A measure of every type that changes the building, with the saving that it promises.
struct Promise {
    TotalAnalysÅtgärdClass measure;
    int carrier;  ///< whose energy it lowers, or 0 where it promises nothing
};

std::vector<Promise> everyType() {
    return {
        {measureOf("Stated saving", 1, 1, {"10", "0", "0", "0", "0", "0", "0"}, 20), 2},
        {measureOf("Attic insulation", 4, 5, {"200"}, 150), 2},
        {measureOf("Base insulation", 5, 4, {"50"}, 300), 2},
        {measureOf("Lower fan power", 6, 4, {"0.5"}, 40), 1},
        {measureOf("Lighting", 7, 4, {"30", "30", "30", "30"}, 60), 1},
        {measureOf("New boiler", 8, 1, {"missing.qhh", "", "", "", "0", "0"}, 100), 0},
        {measureOf("Appliances", 9, 1, {"0.8", "0.8", "0.8", "0.8"}, 30), 1},
        {measureOf("Lower indoor temperature", 10, 1, {"0", "0", "0", "0", "-1", "0", "0"}, 5), 2},
        {measureOf("Less hot water", 11, 4, {"20"}, 10), 2},
        {measureOf("Awnings", 12, 3, {"0.3", "0.5", "0.3", "0.5", "10", "15"}, 80), 0},
        {measureOf("Losses", 14, 1, {"2", "2"}, 10), 0},
        {measureOf("Fewer persons", 15, 4, {"20", "20", "20", "20"}, 0), 0},
        {measureOf("Sealing", 16, 4, {"40"}, 40), 2},
        {measureOf("New doors", 17, 1, {"0.8"}, 25), 2},
    };
}

TotalAnalysClass packageOf(const std::vector<Promise>& promises) {
    TotalAnalysClass package;
    package.measures.clear();
    for (const Promise& promise : promises) {
        TotalAnalysÅtgärdClass& measure = package.measures.emplace_back(promise.measure);
        measure.nr = static_cast<std::int16_t>(package.measures.size());
    }
    return package;
}

struct Analysed {
    AnalysisState state;
    TotalAnalysClass package;
    RecordedMessages messages;
};

std::unique_ptr<Analysed> analyse(const Project& building, TotalAnalysClass package, int threads,
                                  bool useAll = false, bool runs = true) {
    auto result = std::make_unique<Analysed>();
    result->package = std::move(package);
    AnalysisEnvironment environment;
    environment.climate = &shippedClimate("Göteborg");
    environment.messages = &result->messages;
    environment.sources.catalogue = &catalogue();
    environment.threads = threads;
    environment.UseAllMeasure = useAll;
    MeasuresAnalysis analysis(result->package, result->state, environment);
    EXPECT_EQ(analysis.AutoAnalys(building), runs);
    return result;
}

class EachMeasureAlone : public testing::TestWithParam<DefaultBuilding> {};

TEST_P(EachMeasureAlone, SavesWhatItPromises) {
    Project office = NewProject(GetParam(), catalogue());
    office.building.doors.Bv_PortArea = {4, 2, 2, 4};
    const std::vector<Promise> promises = everyType();
    TotalAnalysClass package = packageOf(promises);
    AnalysisState state;
    RecordedMessages messages;
    AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg"), .messages = &messages};
    environment.sources.catalogue = &catalogue();
    MeasuresAnalysis analysis(package, state, environment);
    analysis.file(0, 0, 0, analysis.simulate(office, 0));
    std::vector<int> all;
    for (int m = 1; m <= package.AntalÅtgärder(); ++m) all.push_back(m);
    const std::vector<Simulation> simulations = analysis.simulateAll(office, all);
    for (int m = 1; m <= package.AntalÅtgärder(); ++m) {
        analysis.file(m, 0, m, simulations[m - 1]);
        const SlotResults& slot = state.slot(m);
        const int carrier = promises[m - 1].carrier;
        if (carrier != 0) {
            EXPECT_GT(slot.EnergiBesparing(carrier), 0) << package.Åtgärd(m).Namn.toStdString();
        }
        if (state.ÅtgärdGenomförd[m]) {
            EXPECT_NEAR(slot.EnergiBesparing(0), state.slot(0).EnergiResult(0) - slot.EnergiResult(0), 0.5);
        }
    }
    // The stated 10 % off the heat is 10 % of the base case's heat.
    EXPECT_NEAR(state.slot(1).EnergiBesparing(2), state.slot(0).EnergiResult(2) * 0.1, 1);
    EXPECT_EQ(state.slot(1).kostnad, 20000);
    // The boiler's file is missing: the step is failed, not filed with some other year's figures.
    const SlotResults& failed = state.slot(6);
    EXPECT_EQ(failed.kostnad, 999999);
    EXPECT_EQ(failed.IntRänta, -999999);
    EXPECT_EQ(failed.EnergiResult(0), 0);
    EXPECT_EQ(state.ÅtgärdGenomförd[6], 0);
}

// A pellet boiler is the one unit of another fuel: the step names its fuel, unless the catalogue does not
// know what a unit of that fuel holds. A catalogue without the fuel leaves it to the unit's own content.
TEST(MeasuresAnalysis, TheOneOtherFuelIsNamedWhereItsContentIsKnown) {
    constexpr int pelletBoiler = 8, pellets = 5;
    for (const auto& [content, named] : {std::pair{std::optional{4800.0F}, 5.0F},
                                         {std::optional{-1.0F}, -999.0F},
                                         {std::optional<float>{}, 5.0F}}) {
        PrimEnergyData fuels = catalogue();
        if (content)
            fuels.Fuels.entries.at(pellets).FuelsEnergy = *content;
        else
            fuels.Fuels.entries.erase(pellets);
        Project office = NewProject(DefaultBuilding::Office, catalogue());
        office.HeatingSystem.units = {standardUnit(catalogue(), pelletBoiler)};
        TotalAnalysClass package;
        AnalysisState state;
        RecordedMessages messages;
        AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg"), .messages = &messages};
        environment.sources.catalogue = &fuels;
        MeasuresAnalysis analysis(package, state, environment);
        analysis.file(0, 0, 0, analysis.simulate(office, 0));
        EXPECT_GT(state.slot(0).EnergiResult(15), 0);
        EXPECT_EQ(state.slot(0).EnergiResult(16), named) << content.value_or(0);
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultBuildings, EachMeasureAlone,
                         testing::Values(DefaultBuilding::Office, DefaultBuilding::Apartments,
                                         DefaultBuilding::School));

TEST(MeasuresAnalysis, TheRankingIsTheSameOnOneAndOnEightThreads) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    const QString path = freshFolder() + "/office.qh5";
    const QByteArray before = projectFileBytes(office, path);
    std::vector<Promise> promises = everyType();
    promises.resize(7);
    const std::unique_ptr<Analysed> one = analyse(office, packageOf(promises), 1, true);
    const std::unique_ptr<Analysed> eight = analyse(office, packageOf(promises), 8, true);
    EXPECT_EQ(one->state.resultRows, eight->state.resultRows);
    EXPECT_EQ(one->state.AntalÅtgärderValda, eight->state.AntalÅtgärderValda);
    // Every figure filed, to the last bit, and every candidate's row in its step.
    EXPECT_TRUE(one->state.table == eight->state.table);
    EXPECT_TRUE(one->state.lastTrial == eight->state.lastTrial);
    EXPECT_EQ(one->state.ResultatRader, eight->state.ResultatRader);
    EXPECT_EQ(projectFileBytes(office, path), before);

    const AnalysisState& state = eight->state;
    // All but the failed boiler are taken, as all measures are to be added.
    EXPECT_EQ(state.AntalÅtgärderValda, 6);
    for (int s = 1; s <= state.AntalÅtgärderValda; ++s) {
        EXPECT_NE(state.slot(s).ValdÅtgärd, 6);
        EXPECT_EQ(state.resultRows[s - 1][0], QString::number(s) + " - S5");
    }
    // The package's saving against the base case: electricity, heat and cooling, the chillers inside them.
    const SlotResults& base = state.slot(0);
    EXPECT_NE(base.Besparing(4), 0);  // less lighting, less cooling
    EXPECT_FLOAT_EQ(base.Besparing(0), base.Besparing(1) + base.Besparing(2) + base.Besparing(3));
    const int last = state.AntalÅtgärderValda;
    EXPECT_NEAR(state.slot(last).EnergiBesparingTot(0),
                base.EnergiResult(0) - state.slot(last).EnergiResult(0), 0.5);
    EXPECT_THAT(
        state.ResCoop.toStdString(),
        testing::StartsWith(Strings(32140).section("%2", 0, 0).arg(6).toStdString()));  // Measures in all 6
}

TEST(MeasuresAnalysis, ARateBelowTheLimitEndsTheAnalysis) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    std::vector<Promise> promises = everyType();
    promises.resize(5);
    TotalAnalysClass package = packageOf(promises);
    package.LägstaLönsamhetInd = 1000;  // no measure earns 1000 % a year
    const std::unique_ptr<Analysed> result = analyse(office, std::move(package), 0);
    EXPECT_EQ(result->state.AntalÅtgärderValda, 0);
    ASSERT_EQ(result->state.resultRows.size(), 1U);
    EXPECT_EQ(result->state.resultRows[0][0], "1 - Internränta är mindre än kravet");
    const AnalysisState& state = result->state;
    // The stop row is the best candidate's, its name beside its own figures, not those of the one tried last.
    const int best = state.slot(1).ValdÅtgärd;
    ASSERT_TRUE(best >= 1 && best < 5) << best;
    const ResultRow& stop = state.resultRows[0];
    EXPECT_EQ(stop[1], result->package.Åtgärd(best).Namn);
    EXPECT_EQ(stop[18].toStdString(), formatNumber(state.lastTrial[best].IntRänta, u"0.00").toStdString());
    EXPECT_EQ(stop[5].toStdString(),
              formatNumber(state.lastTrial[best].EnergiBesparing(1), u"0").toStdString());
    EXPECT_NE(state.lastTrial[best].IntRänta, state.lastTrial[5].IntRänta);
    // Each measure left out keeps what its trial saved: the stated 10 % of the heat.
    EXPECT_NEAR(state.lastTrial[1].EnergiBesparing(2), state.slot(0).EnergiResult(2) * 0.1, 1);
    EXPECT_GT(state.lastTrial[2].EnergiBesparing(2), 0) << "the attic insulation";
    // The refused step's slot holds the best candidate's figures too, not those of the last one tried.
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(state.slot(1).EnergiResult(k), state.lastTrial[best].EnergiResult(k)) << k;
        EXPECT_EQ(state.slot(1).Besparing(k), state.lastTrial[best].Besparing(k)) << k;
    }
    EXPECT_NE(state.slot(1).Besparing(0), state.lastTrial[5].Besparing(0));
}

}  // namespace

namespace {

TEST(CombinationAnalysis, AStatedSavingCountsAloneAndInEveryCombinationThatHoldsIt) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    TotalAnalysClass package =
        packageOf({everyType()[0],  // 10 % of the heat
                   {measureOf("Stated electricity", 1, 1, {"0", "10", "0", "0", "0", "0", "0"}, 30), 1}});
    AnalysisState state;
    AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
    environment.sources.catalogue = &catalogue();
    MeasuresAnalysis analysis(package, state, environment);
    ASSERT_TRUE(analysis.Analys(office));
    const SlotResults& base = state.slot(0);
    EXPECT_NEAR(state.slot(1).EnergiBesparing(2), base.EnergiResult(2) * 0.1, 1);
    EXPECT_NEAR(state.slot(2).EnergiBesparing(1), base.EnergiResult(1) * 0.1, 1);
    EXPECT_GT(state.slot(2).Besparing(0), 0);
    // The one combination holds both.
    EXPECT_NEAR(state.slot(3).EnergiResult(2), base.EnergiResult(2) * 0.9, 1);
    EXPECT_NEAR(state.slot(3).EnergiResult(1), base.EnergiResult(1) * 0.9, 1);
}

TEST(CombinationAnalysis, AMeasureOfAGroupIsTriedAloneWithItsOwnInvestment) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    const std::vector<Promise> promises = everyType();
    // The attic, 150 000 kr, saves heat; the lighting, 60 000 kr, electricity. The two are one group.
    TotalAnalysClass package = packageOf({promises[1], promises[4]});
    package.Åtgärd(1).KombinationsIndex = package.Åtgärd(2).KombinationsIndex = 2;
    AnalysisState state;
    AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
    environment.sources.catalogue = &catalogue();
    MeasuresAnalysis analysis(package, state, environment);
    ASSERT_TRUE(analysis.Analys(office));
    const SlotResults& attic = state.slot(1);
    const SlotResults& lighting = state.slot(2);
    EXPECT_EQ(attic.kostnad, 150'000);
    EXPECT_GT(attic.EnergiBesparing(2), 0);
    EXPECT_GT(lighting.EnergiBesparing(1), 0);
    // Better insulation alone leaves the lighting's electricity as it was.
    EXPECT_LT(std::abs(attic.EnergiBesparing(1)), 0.05F * lighting.EnergiBesparing(1));
    // The one combination holds both: each saves there what it saves alone, give or take their interplay.
    const SlotResults& both = state.slot(3);
    EXPECT_NEAR(both.EnergiBesparing(1), lighting.EnergiBesparing(1) + attic.EnergiBesparing(1),
                0.05F * lighting.EnergiBesparing(1));
}

TEST(CombinationAnalysis, LevelsTakeTheMostProfitable) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    std::vector<Promise> promises = everyType();
    // Lighting, the most profitable; the roof; the lower indoor temperature, which costs next to nothing.
    TotalAnalysClass package = packageOf({promises[4], promises[1], promises[7]});
    AnalysisState state;
    AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
    environment.sources.catalogue = &catalogue();
    MeasuresAnalysis analysis(package, state, environment);
    ASSERT_TRUE(analysis.Analys(office));
    EXPECT_EQ(state.AntalSimulations, 6);  // 3 + 2 + 1
    EXPECT_THAT(
        std::vector({state.slot(1).NollStällning, state.slot(4).NollStällning, state.slot(6).NollStällning}),
        testing::ElementsAre(0, 1, 1));
    int best = 1;
    for (int slot = 2; slot <= 3; ++slot)
        if (state.slot(slot).Lönsamhet > state.slot(best).Lönsamhet) best = slot;
    const QString level2 = "Kombination " + QString::number(best) + " ,";
    EXPECT_THAT(state.slot(4).Beskrivning.toStdString(), testing::StartsWith(level2.toStdString()));
    // A combination's investment holds those of the measures chosen before it.
    const int added = state.slot(4).ProcessSimulationText.toInt();
    EXPECT_EQ(state.slot(4).kostnad,
              package.Åtgärd(best).kostnad * 1000 + package.Åtgärd(added).kostnad * 1000);
    EXPECT_NEAR(state.TotalBesparing,
                state.slot(1).Besparing(0) + state.slot(2).Besparing(0) + state.slot(3).Besparing(0), 1);

    AnalysisState alone;
    environment.threads = 1;
    MeasuresAnalysis one(package, alone, environment);
    ASSERT_TRUE(one.Analys(office));
    for (int slot = 0; slot <= 6; ++slot) EXPECT_EQ(alone.slot(slot), state.slot(slot)) << slot;
}

}  // namespace

namespace {

/// Five cheap measures of different kinds, each of which saves something on the office.
TotalAnalysClass fiveMeasures() {
    const std::vector<Promise> promises = everyType();
    return packageOf({promises[1], promises[3], promises[4], promises[8], promises[12]});
}

std::vector<int> chosenSteps(const AnalysisState& state) {
    std::vector<int> chosen;
    for (int s = 1; s <= state.AntalÅtgärderValda; ++s) chosen.push_back(state.slot(s).ValdÅtgärd);
    return chosen;
}

TEST(MeasuresAnalysis, FixedPlaces) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    TotalAnalysClass package = fiveMeasures();
    package.Åtgärd(1).prioritet = package.Åtgärd(2).prioritet = 1;  // first
    package.Åtgärd(3).prioritet = package.Åtgärd(4).prioritet = 2;  // last
    const std::unique_ptr<Analysed> result = analyse(office, std::move(package), 0, true);
    const AnalysisState& state = result->state;
    EXPECT_THAT(std::vector(state.PlatsAvÅtgärd.begin() + 1, state.PlatsAvÅtgärd.begin() + 6),
                testing::ElementsAre(1, 2, 5, 4, 0));
    EXPECT_THAT(chosenSteps(state), testing::ElementsAre(1, 2, 5, 4, 3));
    EXPECT_EQ(state.SimuleringsAntal(0), 2 + 5 * 8 / 2);

    // Of five, the editor's "Plats 3 från slutet" and "Plats 2 från slutet" are places 3 and 4.
    TotalAnalysClass fromTheEnd = fiveMeasures();
    fromTheEnd.Åtgärd(1).prioritet = 7;
    fromTheEnd.Åtgärd(5).prioritet = 6;
    const std::unique_ptr<Analysed> ended = analyse(office, std::move(fromTheEnd), 0, true);
    EXPECT_THAT(std::vector(ended->state.PlatsAvÅtgärd.begin() + 1, ended->state.PlatsAvÅtgärd.begin() + 6),
                testing::ElementsAre(3, 0, 0, 0, 4));

    // A measure taken at its place is the step's best as well.
    TotalAnalysClass allFixed = fiveMeasures();
    for (int m = 1; m <= 5; ++m) allFixed.Åtgärd(m).prioritet = 1;
    const std::unique_ptr<Analysed> fixed = analyse(office, std::move(allFixed), 0, true);
    const SlotResults& last = fixed->state.slot(5);
    EXPECT_THAT(fixed->state.BästaVärden,
                testing::ElementsAre(0, last.Lönsamhet, last.Besparing(0), last.EnergiLönsamhet,
                                     last.EnergiBesparing(0), last.IntRänta));
}

TEST(MeasuresAnalysis, GroupsOfMeasures) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    TotalAnalysClass excluding = fiveMeasures();
    excluding.Åtgärd(2).EjKombinationsIndex = excluding.Åtgärd(3).EjKombinationsIndex = 1;
    const std::unique_ptr<Analysed> exclusion = analyse(office, std::move(excluding), 0, true);
    const std::vector<int> taken = chosenSteps(exclusion->state);
    EXPECT_EQ(taken.size(), 4U);
    EXPECT_NE(std::ranges::count(taken, 2) + std::ranges::count(taken, 3), 2);
    EXPECT_EQ(exclusion->state.TotalAnalysOrdning[std::ranges::count(taken, 2) ? 3 : 2], 999);

    TotalAnalysClass combining = fiveMeasures();
    combining.Combine = 0;
    combining.Åtgärd(1).KombinationsIndex = combining.Åtgärd(4).KombinationsIndex = 2;
    const std::unique_ptr<Analysed> combination = analyse(office, std::move(combining), 0, true);
    const AnalysisState& state = combination->state;
    EXPECT_EQ(state.AntalÅtgärderValda, 4);  // the two go as one
    EXPECT_EQ(state.TotalAnalysOrdning[1], state.TotalAnalysOrdning[4]);
    EXPECT_EQ(state.ÅtgärdLåst[4], 1);
    const int step = state.TotalAnalysOrdning[1];
    // The group's investment is that of both: 150 and 10 thousand kronor.
    EXPECT_EQ(state.slot(step).kostnad, 160000);
    EXPECT_EQ(state.TotalInvestering, 300000) << "the whole package, both members of the group among it";
    EXPECT_EQ(combination->package.Åtgärd(4).OrdningsPlats, step);

    // A negative index names no group: the step is calculated and charged with its own measure alone.
    TotalAnalysClass ungrouped = fiveMeasures();
    ungrouped.Combine = 0;
    ungrouped.Åtgärd(1).KombinationsIndex = ungrouped.Åtgärd(4).KombinationsIndex = -2;
    const std::unique_ptr<Analysed> alone = analyse(office, std::move(ungrouped), 0, true);
    const SlotResults& own = alone->state.slot(alone->state.TotalAnalysOrdning[1]);
    EXPECT_EQ(own.kostnad, own.ValdÅtgärd == 1 ? 150000 : 10000);
}

TEST(MeasuresAnalysis, HeatingMeasuresLast) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    ASSERT_GE(office.HeatingSystem.UnitNr(), 1);
    TotalAnalysClass package = fiveMeasures();
    TotalAnalysÅtgärdClass& heating = package.measures.emplace_back(
        measureOf("Without the last unit", 8, 3,
                  {"", "", "", "", "0", QString::number(office.HeatingSystem.UnitNr())}, 1));
    heating.nr = 6;
    package.TaVärmeSist = 1;
    const std::unique_ptr<Analysed> result = analyse(office, std::move(package), 0, true);
    const std::vector<int> taken = chosenSteps(result->state);
    ASSERT_EQ(taken.size(), 6U);
    EXPECT_EQ(taken.back(), 6);
    EXPECT_EQ(result->state.slot(6).CalcPart, 2);
    EXPECT_EQ(result->state.slot(5).CalcPart, 1);

    // A heating measure cannot go in a combination while heating goes last: no analysis, and the reason
    // stands in Swedish whatever the language.
    TotalAnalysClass combined = fiveMeasures();
    TotalAnalysÅtgärdClass& grouped = combined.measures.emplace_back(heating);
    grouped.KombinationsIndex = combined.Åtgärd(1).KombinationsIndex = 1;
    combined.TaVärmeSist = 1;
    const InEnglish english;
    const std::unique_ptr<Analysed> refused = analyse(office, std::move(combined), 0, true, false);
    EXPECT_EQ(refused->state.AntalÅtgärderValda, 0);
    EXPECT_THAT(refused->messages.told,
                testing::ElementsAre("Du kan inte ha en uppvärmningsåtgärd i en kombination "
                                     "samtidigt som du har valt att ha "
                                     "uppvärmningsenheterna sist."));
}

// Of a group of which one measure must be done, the step takes the member that ranks best, not the one tried
// last, also where the measure numbered as the step is in the group.
TEST(MeasuresAnalysis, AMustGroupsStepTakesItsBestMember) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    bool firstTaken = false;
    for (int j = 2; j <= 5; ++j) {
        TotalAnalysClass package = fiveMeasures();
        package.ValKod = MeasureRanking::SavingPerKrona;
        package.Åtgärd(1).SkallGrupp = package.Åtgärd(j).SkallGrupp = 1;
        const std::unique_ptr<Analysed> result = analyse(office, std::move(package), 1, true);
        const AnalysisState& state = result->state;
        const float first = state.lastTrial[1].Lönsamhet;
        const float other = state.lastTrial[j].Lönsamhet;
        ASSERT_NE(first, other) << j;
        EXPECT_EQ(state.slot(1).ValdÅtgärd, first > other ? 1 : j) << j;
        firstTaken |= state.slot(1).ValdÅtgärd == 1;
    }
    EXPECT_TRUE(firstTaken);  // the earlier member wins at least once
}

// Under a criterion that the analysis does not know, no candidate is compared or shown, and none is taken.
TEST(MeasuresAnalysis, AnUnknownCriterionTakesNoMeasure) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    TotalAnalysClass package = fiveMeasures();
    package.ValKod = static_cast<MeasureRanking>(7);
    const std::unique_ptr<Analysed> result = analyse(office, std::move(package), 1, true);
    EXPECT_EQ(result->state.AntalÅtgärderValda, 0);
    EXPECT_TRUE(result->state.ResultatRader[1].empty());
}

// The years of a step are worked out ahead while the step before still runs; whatever the package makes of
// the steps, the analysis on eight threads files what it files on one, to the last bit.
TEST(MeasuresAnalysis, EveryKindOfStepFilesTheSameOnOneAndOnEightThreads) {
    Project office = NewProject(DefaultBuilding::Office, catalogue());
    const std::vector<std::pair<const char*, std::function<void(TotalAnalysClass&)>>> packages = {
        {"fixed places",
         [](TotalAnalysClass& p) {
             p.Åtgärd(2).prioritet = 1;
             p.Åtgärd(4).prioritet = 2;
         }},
        {"one excludes another",
         [](TotalAnalysClass& p) { p.Åtgärd(2).EjKombinationsIndex = p.Åtgärd(3).EjKombinationsIndex = 1; }},
        {"two go as one",
         [](TotalAnalysClass& p) {
             p.Combine = 0;
             p.Åtgärd(1).KombinationsIndex = p.Åtgärd(4).KombinationsIndex = 2;
         }},
        {"two must go first together",
         [](TotalAnalysClass& p) { p.Åtgärd(3).SkallGrupp = p.Åtgärd(5).SkallGrupp = 1; }},
        {"heating last",
         [&](TotalAnalysClass& p) {
             TotalAnalysÅtgärdClass& heating = p.measures.emplace_back(
                 measureOf("Without the last unit", 8, 3,
                           {"", "", "", "", "0", QString::number(office.HeatingSystem.UnitNr())}, 1));
             heating.nr = 6;
             p.TaVärmeSist = 1;
         }},
    };
    for (const auto& [name, change] : packages)
        for (const bool useAll : {true, false}) {
            TotalAnalysClass package = fiveMeasures();
            change(package);
            if (!useAll) package.LägstaLönsamhet = 8;  // the package must earn 8 % a year
            const std::unique_ptr<Analysed> one = analyse(office, package, 1, useAll);
            const std::unique_ptr<Analysed> eight = analyse(office, package, 8, useAll);
            const AnalysisState& a = one->state;
            const AnalysisState& b = eight->state;
            EXPECT_EQ(chosenSteps(a), chosenSteps(b)) << name << useAll;
            EXPECT_TRUE(a.table == b.table) << name << useAll;
            EXPECT_TRUE(a.lastTrial == b.lastTrial) << name << useAll;
            EXPECT_EQ(a.resultRows, b.resultRows) << name << useAll;
            EXPECT_EQ(a.ResultatRader, b.ResultatRader) << name << useAll;
            EXPECT_EQ(a.ActualSimulations, b.ActualSimulations) << name << useAll;
            EXPECT_EQ(one->messages.told, eight->messages.told) << name << useAll;
        }
}

TEST(MeasuresAnalysis, TheUserCanStopBetweenSimulations) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    for (const int threads : {1, 8}) {
        std::atomic<int> asked = 0;  // asked from every thread
        int stopAt = 1 << 30;
        AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
        environment.stopRequested = [&] { return ++asked > stopAt; };
        environment.UseAllMeasure = 1;
        environment.threads = threads;
        TotalAnalysClass package = fiveMeasures();
        AnalysisState whole;
        ASSERT_TRUE(MeasuresAnalysis(package, whole, environment).AutoAnalys(office));
        stopAt = asked / 2;
        asked = 0;
        AnalysisState stopped;
        EXPECT_FALSE(MeasuresAnalysis(package, stopped, environment).AutoAnalys(office));
        EXPECT_LT(stopped.ActualSimulations, whole.ActualSimulations) << threads;
        EXPECT_GT(stopped.ActualSimulations, 1) << threads;
        // The year broken off is not filed as a measure that failed.
        for (int m = 1; m <= package.AntalÅtgärder(); ++m) {
            EXPECT_EQ(whole.ÅtgärdGenomförd[m], 1) << m;
            EXPECT_EQ(stopped.ÅtgärdGenomförd[m], 1) << threads << " " << m;
            EXPECT_EQ(stopped.ÅtgärdFelText[m], "") << threads << " " << m;
        }
    }
}

}  // namespace

namespace {

class StandardPackage : public testing::TestWithParam<DefaultBuilding> {};

/// A new package's own measures, its facade and window measures by their own detailed definitions.
TEST_P(StandardPackage, RunsOnEachDefaultBuilding) {
    const Project building = NewProject(GetParam(), catalogue());
    const std::unique_ptr<Analysed> result = analyse(building, TotalAnalysClass{}, 0, true);
    const AnalysisState& state = result->state;
    EXPECT_EQ(state.ÅtgärdGenomförd[1], 1) << "the facade measure";
    EXPECT_EQ(state.ÅtgärdGenomförd[2], 1) << "the window measure";
    EXPECT_GE(state.AntalÅtgärderValda, 3);
    // Hot water saved is heat saved.
    for (int s = 1; s <= state.AntalÅtgärderValda; ++s)
        if (state.slot(s).ValdÅtgärd == 3) {
            EXPECT_GT(state.slot(s).EnergiBesparing(2), 0);
        }
}

INSTANTIATE_TEST_SUITE_P(DefaultBuildings, StandardPackage,
                         testing::Values(DefaultBuilding::Office, DefaultBuilding::Apartments,
                                         DefaultBuilding::School));

}  // namespace

namespace {

/// Every built-in package on every default building: the analysis runs, and no measure on the facades,
/// windows, roof or tightness makes the heat rise. The base measure is left out: it sets the base's U-value
/// to 0.10 W/m²K, which is worse than the 0.05 of the default buildings, so there it rightly costs heat.
TEST(BuiltInPackages, RunOnEachDefaultBuildingAndInsulationNeverRaisesTheHeat) {
    using Fill = void (*)(TotalAnalysClass&, const Building&);
    for (const Fill fill :
         {Set_Kontor_Nybyggnation, Set_Kontor_Ombyggnad, Set_Skola_Nybyggnation, Set_Skola_Ombyggnad,
          Set_Flerbostadshus_Nybyggnation, Set_Flerbostadshus_Ombyggnad})
        for (DefaultBuilding kind :
             {DefaultBuilding::Office, DefaultBuilding::Apartments, DefaultBuilding::School}) {
            const Project building = NewProject(kind, catalogue());
            TotalAnalysClass package;
            fill(package, building.building);
            const std::unique_ptr<Analysed> result = analyse(building, package, 0, true);
            const AnalysisState& state = result->state;
            EXPECT_GT(state.AntalÅtgärderValda, 0);
            for (int s = 1; s <= state.AntalÅtgärderValda; ++s) {
                const int measure = state.slot(s).ValdÅtgärd;
                const int typ = result->package.Åtgärd(measure).typ;
                if (typ == 2 || typ == 3 || typ == 4 || typ == 16) {
                    EXPECT_GE(state.slot(s).EnergiBesparing(2), -1e-3) << "type " << typ << " in step " << s;
                }
            }
        }
}

}  // namespace

namespace {

TEST(MeasuresAnalysis, AStepWiseAnalysisNotesHeatThatTheHeatingSystemLeavesUncovered) {
    Project office = NewProject(DefaultBuilding::Office, catalogue());
    const TotalAnalysClass package = packageOf({everyType()[1]});  // attic insulation
    EXPECT_FALSE(analyse(office, package, 1)->state.VÄRMESAKNAS);

    for (PrimärEnergiUnits& unit : office.HeatingSystem.units) unit.Use = false;
    const auto stepWise = analyse(office, package, 1);
    EXPECT_TRUE(stepWise->state.VÄRMESAKNAS);
    EXPECT_FALSE(stepWise->state.negativeRadiatorEnergy);

    // The combination analysis tells nothing of it.
    TotalAnalysClass combined = package;
    AnalysisState state;
    AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
    environment.sources.catalogue = &catalogue();
    ASSERT_TRUE(MeasuresAnalysis(combined, state, environment).Analys(office));
    EXPECT_FALSE(state.VÄRMESAKNAS);
}

}  // namespace

namespace {

// A stated saving takes, for each carrier, a percentage, MWh a year or kWh per m² a year off the slot's
// energy, never below 0; another unit leaves it as it is.
TEST(MeasuresAnalysis, AStatedSavingTakesItsAmountOffInItsUnit) {
    Project office = NewProject(DefaultBuilding::Office, catalogue());
    office.building.Bv_Totalyta = 1000;
    struct Case {
        int k;             // 1 electricity, 2 heat, 3 cooling
        int amount, unit;  // the measure's data holding them
        const char* value;
        const char* code;
        float expected;  // from 50 000 kWh
    };
    for (const Case& c : {Case{1, 2, 6, "10", "0", 45000},   // 10 % off
                          Case{1, 2, 6, "2", "1", 48000},    // 2 MWh
                          Case{2, 1, 5, "5", "2", 45000},    // 5 kWh/m² on 1000 m²
                          Case{2, 1, 5, "200", "1", 0},      // more than there is
                          Case{3, 3, 7, "10", "3", 50000}})  // no such unit
    {
        TotalAnalysClass package;
        package.measures = {measureOf("Stated", 1, 1, {"0", "0", "0", "", "", "", ""}, 0)};
        TotalAnalysÅtgärdClass& stated = package.Åtgärd(1);
        stated.nr = 1;
        stated.setData(c.amount, c.value);
        stated.setData(c.unit, c.code);
        AnalysisState state;
        AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
        MeasuresAnalysis analysis(package, state, environment);
        for (int k = 1; k <= 3; ++k) state.slot(1).EnergiResult(k) = 50000;
        analysis.SättManuellBesparing(1, 1, office);
        EXPECT_FLOAT_EQ(state.slot(1).EnergiResult(c.k), c.expected)
            << c.k << " " << c.value << " " << c.code;
    }
}

}  // namespace

namespace {

// A measure calculated on a building state and filed against that same state saves nothing.
TEST(MeasuresAnalysis, AMeasureFiledAgainstItsOwnStateSavesNothing) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    TotalAnalysClass package = fiveMeasures();
    AnalysisState state;
    AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
    environment.sources.catalogue = &catalogue();
    environment.UseAllMeasure = 1;
    MeasuresAnalysis analysis(package, state, environment);
    ASSERT_TRUE(analysis.AutoAnalys(office));
    ASSERT_GE(state.AntalÅtgärderValda, 3);
    analysis.Calculate(3, state.slot(5).ValdÅtgärd);
    EXPECT_GT(state.slot(3).EnergiResult(0), 0);
    for (int k = 0; k <= 25; ++k) EXPECT_EQ(state.slot(3).EnergiBesparing(k), 0) << k;
    // Once the analysis has closed, a year read alone no longer marks the analysis' own lack of heat.
    ::Run lacking;
    lacking.negativeRadiatorNeed = true;
    state.VÄRMESAKNAS = false;
    analysis.HämtaEnergiResultat(3, 0, office, lacking);
    EXPECT_FALSE(state.VÄRMESAKNAS);

    // A heating measure in the combination while heating goes last: told, and nothing filed or counted.
    TotalAnalysÅtgärdClass& heating = package.measures.emplace_back(
        measureOf("Without the last unit", 8, 3, {"", "", "", "", "0", "1"}, 1));
    heating.nr = static_cast<std::int16_t>(package.measures.size());
    heating.KombinationsIndex = package.Åtgärd(1).KombinationsIndex = 4;
    package.TaVärmeSist = 1;
    RecordedMessages messages;
    environment.messages = &messages;
    const SlotResults before = state.slot(3);
    const int simulations = state.ActualSimulations;
    analysis.Calculate(3, 1);
    EXPECT_EQ(messages.told, QStringList{Strings(11722)});
    EXPECT_EQ(state.ActualSimulations, simulations);
    EXPECT_EQ(state.slot(3).kostnad, before.kostnad);
}

// The air-flow measure sets the design flow. With water-borne cooling the fans move the hygiene flows
// whatever the design flow (0.5 and 0.25 l/s·m² in the default office), so it saves nothing there; on
// constant air volume (the default school, 2.5 l/s·m²) it lowers the fans' flow and their electricity.
TEST(MeasuresAnalysis, LoweringTheDesignFlowSavesOnlyWhereTheFansMoveIt) {
    for (const auto& [building, saves] :
         {std::pair{DefaultBuilding::Office, false}, {DefaultBuilding::School, true}}) {
        const Project project = NewProject(building, catalogue());
        TotalAnalysClass package = packageOf({{measureOf("Lower air flow", 6, 3, {"0,3"}, 100), 1}});
        AnalysisState state;
        AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
        environment.sources.catalogue = &catalogue();
        MeasuresAnalysis analysis(package, state, environment);
        analysis.file(0, 0, 0, analysis.simulate(project, 0));
        analysis.file(1, 0, 1, analysis.simulate(project, 1));
        ASSERT_EQ(state.ÅtgärdGenomförd[1], 1);
        if (saves)
            EXPECT_GT(state.slot(1).EnergiBesparing(1), 0.2 * state.slot(0).EnergiResult(1));
        else
            EXPECT_EQ(state.slot(1).EnergiResult, state.slot(0).EnergiResult);
    }
}

}  // namespace

// An analysis keeps of each year only what its filing reads: filed from what is kept, a step comes out as it
// does from the whole year, also where the heat is priced by the heating system's own units.
TEST(MeasuresAnalysis, AYearKeptForFilingFilesAsTheWholeYear) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    for (const std::int16_t ownUnits : {0, 1}) {
        TotalAnalysClass package = fiveMeasures();
        package.PrisVärmeVal = ownUnits;
        AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
        environment.sources.catalogue = &catalogue();
        AnalysisState whole, kept;
        MeasuresAnalysis fromWhole(package, whole, environment);
        MeasuresAnalysis fromKept(package, kept, environment);
        fromWhole.file(0, 0, 0, fromWhole.simulate(office, 0));
        fromKept.file(0, 0, 0, fromKept.simulate(office, 0, nullptr, YearKept::Filed));
        for (int m = 1; m <= package.AntalÅtgärder(); ++m) {
            const Simulation year = fromKept.simulate(office, m, nullptr, YearKept::Filed);
            ASSERT_TRUE(year.run);
            EXPECT_TRUE(year.run->dayTypeTables.empty() && !year.run->inputs);
            fromWhole.file(m, 0, m, fromWhole.simulate(office, m));
            fromKept.file(m, 0, m, year);
            EXPECT_TRUE(whole.slot(m) == kept.slot(m)) << m << " " << ownUnits;
        }
    }
}
