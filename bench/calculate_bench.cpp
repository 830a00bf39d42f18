#include <benchmark/benchmark.h>

#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "engine/calculate.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/project.h"

namespace {

void timeYear(benchmark::State& state, const Project& project) {
    const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    for (auto _ : state) benchmark::DoNotOptimize(calculate(project, climate));
}

void timeDefault(benchmark::State& state, DefaultBuilding building) {
    timeYear(state, NewProject(building, shippedEnergyCatalogue()));
}

/// Variable flow with fan motors indoors, weekends of their own, and as many supply units as there can be.
/// They are small, so that all of them have work to do.
void timeHeavy(benchmark::State& state) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Project project = NewProject(DefaultBuilding::Office, catalogue);
    project.HVACDAY = project.loads.USERDAY = true;
    for (ClimateControl& control : project.control) {
        control.Bv_Systemval = SystemType::VariableAirVolume;
        control.fans.Bv_Details.supplyFan.motorPlace = MotorPlace::HeatedSpace;
    }
    constexpr std::array heaters{solarCellHeater, solarCollectorHeater, 1, 6, 12, 7};
    for (std::size_t i = 0; project.HeatingSystem.UnitNr() < Primärenergi::maxUnits; ++i) {
        PrimärEnergiUnits unit = standardUnit(catalogue, heaters[i % heaters.size()]);
        unit.Limited = true;
        unit.LimitedPower = 0.1f;
        project.HeatingSystem.Add_SpecItem(std::move(unit), 1);
    }
    timeYear(state, project);
}

}  // namespace

BENCHMARK_CAPTURE(timeDefault, , DefaultBuilding::Office)
    ->Name("calculate/office")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeDefault, , DefaultBuilding::Apartments)
    ->Name("calculate/apartments")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeDefault, , DefaultBuilding::School)
    ->Name("calculate/school")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(timeHeavy)->Name("calculate/heavy")->Unit(benchmark::kMillisecond);
