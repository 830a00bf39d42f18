#include <benchmark/benchmark.h>

#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "runs/variant_runs.h"

namespace {

/// A hundred variants of the default office, its walls from 0.10 to 1.09 W/m²K, on 1 to 8 threads.
void hundredOfficeVariants(benchmark::State& state) {
    const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    const Project office = NewProject(DefaultBuilding::Office, shippedEnergyCatalogue());
    std::vector<Variant> variants;
    for (int i = 0; i < 100; ++i) {
        Variant variant{office, {}, {}};
        for (Wall& wall : variant.project.building.walls.Bv_Wall)
            wall.uValue = 0.1F + 0.01F * static_cast<float>(i);
        variants.push_back(std::move(variant));
    }
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<VariantResult> results = runVariants(variants, climate, {.threads = threads});
        if (!results.back().run) state.SkipWithError(results.back().failure.toStdString().c_str());
        benchmark::DoNotOptimize(results);
    }
    state.counters["variants"] = 100;
}

}  // namespace

BENCHMARK(hundredOfficeVariants)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
