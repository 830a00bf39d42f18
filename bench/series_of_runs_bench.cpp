#include <benchmark/benchmark.h>

#include <malloc.h>

#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "runs/variant_runs.h"

namespace {

/// Variants of the default office, their walls from 0.10 W/m²K up by 0.01 W/m²K each.
std::vector<Variant> officeVariants(int count) {
    const Project office = NewProject(DefaultBuilding::Office, shippedEnergyCatalogue());
    std::vector<Variant> variants;
    for (int i = 0; i < count; ++i) {
        Variant variant{office, {}, {}};
        for (Wall& wall : variant.project.building.walls.Bv_Wall)
            wall.uValue = 0.1F + 0.01F * static_cast<float>(i);
        variants.push_back(std::move(variant));
    }
    return variants;
}

/// A hundred variants of the default office on 1 to 8 threads.
void hundredOfficeVariants(benchmark::State& state) {
    const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    const std::vector<Variant> variants = officeVariants(100);
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<VariantResult> results = runVariants(variants, climate, {.threads = threads});
        if (!results.back().run) state.SkipWithError(results.back().failure.toStdString().c_str());
        benchmark::DoNotOptimize(results);
    }
    state.counters["variants"] = 100;
}

/// The memory in use, MB, whether or not it has been given back to the system.
double megabytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

/// What the results of a thousand variants hold once the series is done.
void thousandOfficeVariants(benchmark::State& state) {
    const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    const std::vector<Variant> variants = officeVariants(1000);
    for (auto _ : state) {
        const double before = megabytesInUse();
        const std::vector<VariantResult> results = runVariants(variants, climate);
        if (!results.back().run) state.SkipWithError(results.back().failure.toStdString().c_str());
        state.counters["held_MB"] = megabytesInUse() - before;
        benchmark::DoNotOptimize(results);
    }
}

}  // namespace

BENCHMARK(hundredOfficeVariants)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(thousandOfficeVariants)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
