#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "climate/climate_folders.h"
#include "measures/co_run.h"
#include "project/defaults/new_project.h"
#include "project/envelope/building_input.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue_file.h"

namespace {

/// Two area zones of `areas` over `timeZones` time zones that share the week alike.
CoRunLayout twoAreaZones(AreaKind kind, std::pair<float, float> areas, float total, int timeZones) {
    CoRunLayout layout;
    layout.Bv_ZonAntalArea = 2;
    layout.Bv_ZonAntalTime = static_cast<std::int16_t>(timeZones);
    layout.entry(0, 0).TotArea = total;
    layout.areaZone(1) = {.AreaSort = static_cast<std::int16_t>(kind), .Area = areas.first};
    layout.areaZone(2) = {.AreaSort = static_cast<std::int16_t>(kind), .Area = areas.second};
    for (int t = 1; t <= timeZones; ++t)
        layout.timeZone(t) = {.TimeSort = static_cast<std::int16_t>(TimeKind::Percent),
                              .Time = 100.0f / timeZones};
    return layout;
}

/// Eight zone files, two area zones by four time zones, each read and calculated at every co-run.
void timeEightZones(benchmark::State& state) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const Project school = NewProject(DefaultBuilding::School, catalogue);
    const QTemporaryDir folder;
    CoRunLayout layout = twoAreaZones(AreaKind::Percent, {60, 40}, 2000, 4);
    for (int t = 1; t <= 4; ++t) {
        for (int a = 1; a <= 2; ++a) {
            const QString path = folder.filePath(QString("zon%1%2.qh5").arg(t).arg(a));
            WriteProjectFile(school, path);
            layout.entry(t, a).Filname = path;
        }
    }
    const CoRunInputs inputs{.catalogue = catalogue, .climateFolders = {shippedClimateFolder()}};
    for (auto _ : state) benchmark::DoNotOptimize(runCoRun(layout, inputs, {}));
}

/// A project of the given floor area, m², with its volume at its room height.
Project sized(DefaultBuilding kind, float area, const PrimEnergyData& catalogue) {
    Project project = NewProject(kind, catalogue);
    Building& building = project.building;
    double roomHeight = roomHeightOf(building).value_or(2.7);
    building.Bv_NrFloor = false;
    building.Bv_Totalyta = area;
    deriveSize(building, roomHeight);
    return project;
}

/// A building of two area zones, each a file of its own: a dwelling of 1000 m² in Stockholm and an office of
/// 600 m² in the default climate, from the files to the combined building.
void timeDwellingAndOffice(benchmark::State& state) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Project dwelling = sized(DefaultBuilding::Apartments, 1000, catalogue);
    dwelling.site.climate.Kl_SiteNr = 37416;
    const QTemporaryDir folder;
    CoRunLayout layout = twoAreaZones(AreaKind::SquareMetres, {1000, 600}, 1600, 1);
    layout.entry(1, 1).Filname = folder.filePath("bostad.qh5");
    layout.entry(1, 2).Filname = folder.filePath("kontor.qh5");
    WriteProjectFile(dwelling, layout.entry(1, 1).Filname);
    WriteProjectFile(sized(DefaultBuilding::Office, 600, catalogue), layout.entry(1, 2).Filname);
    int told = 0;
    const CoRunInputs inputs{.catalogue = catalogue,
                             .climateFolders = {shippedClimateFolder()},
                             .tell = [&told](const QString&) { ++told; }};
    for (auto _ : state) benchmark::DoNotOptimize(runCoRun(layout, inputs, {}));
    // The two climates differ: told as the areas are summed and as the office is combined.
    if (told != 2 * static_cast<int>(state.iterations()))
        state.SkipWithError("the other climate was not told");
}

}  // namespace

BENCHMARK(timeDwellingAndOffice)
    ->Name("co_run/dwelling_and_office")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(timeEightZones)->Name("co_run/eight_zone_files")->Unit(benchmark::kMillisecond)->UseRealTime();
