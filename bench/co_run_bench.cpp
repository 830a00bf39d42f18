#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "climate/climate_folders.h"
#include "measures/co_run.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue_file.h"

namespace {

/// Eight zone files, two area zones by four time zones, each read and calculated at every co-run.
void timeEightZones(benchmark::State& state) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const Project school = NewProject(DefaultBuilding::School, catalogue);
    const QTemporaryDir folder;
    CoRunLayout layout;
    layout.Bv_ZonAntalArea = 2;
    layout.Bv_ZonAntalTime = 4;
    layout.entry(0, 0).TotArea = 2000;
    layout.areaZone(1) = {.AreaSort = 0, .Area = 60};
    layout.areaZone(2) = {.AreaSort = 0, .Area = 40};
    for (int t = 1; t <= 4; ++t) {
        layout.timeZone(t) = {.TimeSort = 1, .Time = 25};
        for (int a = 1; a <= 2; ++a) {
            const QString path = folder.filePath(QString("zon%1%2.qh5").arg(t).arg(a));
            WriteProjectFile(school, path);
            layout.entry(t, a).Filname = path;
        }
    }
    const CoRunInputs inputs{.catalogue = catalogue, .climateFolders = {shippedClimateFolder()}};
    for (auto _ : state) benchmark::DoNotOptimize(runCoRun(layout, inputs, {}));
}

}  // namespace

BENCHMARK(timeEightZones)->Name("co_run/eight_zone_files")->Unit(benchmark::kMillisecond)->UseRealTime();
