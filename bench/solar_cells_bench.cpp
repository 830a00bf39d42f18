#include <benchmark/benchmark.h>

#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "engine/calculate.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/project.h"

namespace {

/// The standard office in Göteborg, with 60 m² of solar cells or without, and an electric boiler beside its
/// own heating so that the cells have heat to serve too.
void timeOffice(benchmark::State& state, bool cells) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Project project = NewProject(DefaultBuilding::Office, catalogue);
    PrimärEnergiUnits boiler = standardUnit(catalogue, 2);
    boiler.Limited = true;
    boiler.LimitedPower = 5;
    project.HeatingSystem.Add_SpecItem(std::move(boiler), 1);
    if (cells) {
        PrimärEnergiUnits field = standardUnit(catalogue, solarCellHeater);
        field.solar.SolarArea = 60;
        project.HeatingSystem.Add_SpecItem(std::move(field), project.HeatingSystem.UnitNr() + 1);
    }
    const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    for (auto _ : state) benchmark::DoNotOptimize(calculate(project, climate));
}

}  // namespace

BENCHMARK_CAPTURE(timeOffice, , false)->Name("solar cells/office without")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeOffice, , true)->Name("solar cells/office with 60 m²")->Unit(benchmark::kMillisecond);
