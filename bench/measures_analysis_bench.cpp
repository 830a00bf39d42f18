/*
 * Times the automatic analysis of a fixed package of measures on the default office, at several
 * thread counts. The building, catalogue and climate are prepared once, while the package and the
 * analysis state are made anew in each pass. Two counters report the simulations done and planned
 * beside the time.
 */
#include <benchmark/benchmark.h>

#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "measures/measures_analysis.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"

namespace {

// Builds one measure, narrowing both type numbers to 16 bits. Its number is left for the caller to
// set.
TotalAnalysÅtgärdClass measureOf(int typ, int UnderTyp, std::vector<QString> data, float kkr) {
    TotalAnalysÅtgärdClass measure;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(UnderTyp);
    measure.data = std::move(data);
    measure.kostnad = kkr;
    return measure;
}

/// Twenty measures of the kinds that change the building, each different.
TotalAnalysClass twentyMeasures() {
    // Several measures share both type numbers and differ in data and cost: 4 and 5 come with 100
    // at a cost of 80, and with 250 at 180.
    TotalAnalysClass package;
    package.measures = {
        measureOf(4, 5, {"100"}, 80),
        measureOf(4, 5, {"250"}, 180),
        measureOf(5, 4, {"30"}, 200),
        measureOf(6, 2, {"85", "0"}, 120),
        measureOf(6, 4, {"0.4"}, 40),
        measureOf(6, 5, {"1.5"}, 90),
        measureOf(7, 4, {"20", "20", "20", "20"}, 50),
        measureOf(7, 4, {"40", "40", "40", "40"}, 120),
        measureOf(9, 1, {"0.9", "0.9", "0.9", "0.9"}, 30),
        measureOf(10, 1, {"0", "0", "0", "0", "-1", "0", "0"}, 5),
        measureOf(10, 1, {"0", "0", "0", "0", "-2", "0", "0"}, 8),
        measureOf(11, 4, {"15"}, 10),
        measureOf(11, 4, {"30"}, 25),
        measureOf(12, 3, {"0.3", "0.5", "0.3", "0.5", "10", "15"}, 70),
        measureOf(14, 1, {"1", "1"}, 5),
        measureOf(15, 4, {"10", "10", "10", "10"}, 0),
        measureOf(16, 4, {"30"}, 35),
        measureOf(16, 4, {"60"}, 90),
        measureOf(17, 1, {"0.9"}, 20),
        measureOf(1, 1, {"5", "0", "0", "0", "0", "0", "0"}, 15),
    };
    // Numbers follow the order of the list from 1, so index 0 gets 1 and index 19 gets 20.
    for (std::size_t i = 0; i < package.measures.size(); ++i)
        package.measures[i].nr = static_cast<std::int16_t>(i + 1);
    return package;
}

/// The automatic analysis of twenty measures on the office, all of them taken: 2 + 20 · 23 / 2 = 232 years.
void analyseOffice(benchmark::State& state) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const Project office = NewProject(DefaultBuilding::Office, catalogue);
    const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    // The environment holds plain pointers to the climate and the catalogue, so both must outlive
    // every analysis made with it.
    AnalysisEnvironment environment{.climate = &climate};
    environment.sources.catalogue = &catalogue;
    environment.UseAllMeasure = 1;
    environment.threads = static_cast<int>(state.range(0));
    int years = 0;
    int planned = 0;
    for (auto _ : state) {
        // A new package and state keep a pass from starting with the results of the one before.
        // Building them is timed as well.
        TotalAnalysClass package = twentyMeasures();
        AnalysisState analysed;
        MeasuresAnalysis analysis(package, analysed, environment);
        benchmark::DoNotOptimize(analysis.AutoAnalys(office));
        // Overwritten in each pass, so the counters show the last one.
        years = analysed.ActualSimulations;
        planned = analysed.SimuleringsAntal(0);
    }
    state.counters["years"] = years;
    state.counters["planned"] = planned;
}

}  // namespace

// Each argument is a thread count, read through `state.range(0)`. Real time is used because the
// CPU time of the main thread would leave out work done on other threads.
BENCHMARK(analyseOffice)
    ->Name("measures/office20")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
