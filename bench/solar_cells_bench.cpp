#include <benchmark/benchmark.h>

#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "engine/calculate.h"
#include "project/project.h"
#include "support/buildings/buildings.h"

namespace {

/// The standard office in Göteborg with an electric boiler, with 60 m² of solar cells or without.
void timeOffice(benchmark::State& state, bool cells) {
    const Project project = officeWithBoiler(cells ? 60 : 0);
    const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    for (auto _ : state) benchmark::DoNotOptimize(calculate(project, climate));
}

}  // namespace

BENCHMARK_CAPTURE(timeOffice, , false)->Name("solar cells/office without")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeOffice, , true)->Name("solar cells/office with 60 m²")->Unit(benchmark::kMillisecond);
