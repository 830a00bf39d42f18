#pragma once

#include <functional>

// A measures analysis over a co-run. A building state is then one project for each zone cell: a step applies
// its measures to every cell where they act, calculates each cell in its own climate, and combines the cells
// as the co-run itself does. The combined building is handed to the analysis as one project and one year, so
// that a step is filed, priced and ranked as for a single building.

#include <memory>
#include <vector>

#include "climate/climate.h"
#include "climate/climate_folders.h"
#include "measures/co_run.h"
#include "measures/measure_application.h"
#include "project/corun/co_run_layout.h"
#include "project/project.h"

struct PrimEnergyData;
struct RunOptions;

/// A co-run's building as the analysis keeps it: the layout, and each zone cell's project and climate.
struct CoRunBuilding {
    CoRunLayout layout;
    Array<std::shared_ptr<const Project>, TimeZones, AreaZones> projects;
    Array<std::shared_ptr<const ClimateClass>, TimeZones, AreaZones> climates;
};

/// Reads every zone file of `layout` and its climate; cells that share a climate share its loading. Throws
/// an Error that names the file at fault, so that an analysis never runs a zone on some other zone's data.
CoRunBuilding readCoRunBuilding(const CoRunLayout& layout, const PrimEnergyData& catalogue,
                                const ClimateFolders& climateFolders);

/// True when `measure` acts in zone cell (t, a): everywhere, or where it is limited to chosen zones, in
/// those.
bool actsInZone(const TotalAnalysÅtgärdClass& measure, int t, int a);

/// One step over a co-run.
struct CoRunStep {
    std::shared_ptr<const CoRunBuilding> after;  ///< the zone projects with the step's measures
    /// The combined building: the first cell's project with the combined floor area and the supply units of
    /// every area zone, one after the other.
    Project building;
    std::shared_ptr<const Run> run;  ///< its year; null where the step failed
    bool applied = true;
    QString failure;
    std::vector<std::pair<int, MeasureApplication>> applications;  ///< one for each measure and cell
};

/// Applies `measures` of `package` (place numbers, in their order) to each zone cell of `reference` where
/// they act, calculates every cell and combines them. A measure that cannot be applied in a cell, and a cell
/// that cannot be calculated, fail the whole step. `zoneEnded` is told the number of cells calculated so far
/// after each, and 0 once they are combined; after a failure it is told nothing more.
CoRunStep calculateCoRunStep(const CoRunBuilding& reference, const TotalAnalysClass& package,
                             const std::vector<int>& measures, const MeasureSources& sources,
                             const RunOptions& options, const std::function<void(int)>& zoneEnded = {});

/// The combined building without calculating it, after `measures`: for a state that the combination
/// analysis builds on.
std::shared_ptr<const CoRunBuilding> applyToCoRun(
    const CoRunBuilding& reference, const TotalAnalysClass& package, const std::vector<int>& measures,
    const MeasureSources& sources, std::vector<std::pair<int, MeasureApplication>>& applications);

/// What a measure costs on a single building, kr.
using BuildingCost = std::function<float(const TotalAnalysÅtgärdClass&, const Project&)>;

/// The investment (`running` false) or running cost of `measure` on the whole co-run. An amount given per
/// m² of some area is reckoned on each area zone where the measure acts, by the zone's share of its file,
/// and added up; an amount in kronor is counted once.
float coRunCost(const TotalAnalysÅtgärdClass& measure, const CoRunBuilding& building,
                const BuildingCost& cost, bool running);
