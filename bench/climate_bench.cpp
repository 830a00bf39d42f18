/*
 * Times loading a climate from the shipped folder, for one named site and one site number.
 */
#include <benchmark/benchmark.h>

#include "climate/climate_loading.h"
#include "climate/sites.h"

namespace {

/// What the user waits for after choosing another site.
void changeSite(benchmark::State& state, const ClimateIdentity& identity) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadClimate(identity, {shippedClimateFolder()}));
}

}  // namespace

// The captured arguments are evaluated before the timed loop, so finding the site is not measured.
BENCHMARK_CAPTURE(changeSite, sveby, svebyIdentity(findSvebySite("Kiruna")))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(changeSite, standard, ClimateIdentity{.Kl_SiteNr = 37416})->Unit(benchmark::kMillisecond);
