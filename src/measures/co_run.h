#pragma once

// The co-run: every zone cell of a layout is calculated as a year of its own, and the cells are combined into
// one building. Within a time zone the area zones add up by their shares of the floor area; the time zones
// then add up by their shares of the week, their energies weighted and their powers the largest.

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "climate/climate_folders.h"
#include "engine/run_options.h"
#include "project/corun/co_run_layout.h"
#include "results/result_set.h"
#include "results/rules/rule_check.h"
#include "results/run.h"
#include "results/run_means.h"
#include "results/supply_results.h"

struct PrimEnergyData;

/// What the combination needs of one zone cell's year.
struct ZoneResult {
    ResultatClass RunResult;                   ///< per m² of the zone file's floor area
    SupplyResults supply;                      ///< whole-building energies of the zone file, kWh
    Array<float, FlowAverages> Lv_BBRFlows{};  ///< the rules' mean flows, l/s·m²
    std::optional<RuleCheck> ruleCheck;
    bool negativeRadiatorNeed = false;       ///< as the run of the zone found it
    float fileArea = 0;                      ///< the zone file's floor area, m²
    QString climateName;                     ///< of the climate that the zone was calculated in
    QString FileId;                          ///< the file's change stamp as a text
    std::shared_ptr<const Project> project;  ///< as it was calculated
};

using TimeZones = Range<1, mostTimeZones>;
using AreaZones = Range<1, mostAreaZones>;
/// The calculated cells, (time zone, area zone). A cell outside the layout's counts stays empty.
using ZoneGrid = Array<std::optional<ZoneResult>, TimeZones, AreaZones>;

/// The co-run's building.
struct CoRunResult {
    ResultatClass RunResult;  ///< per m² of the layout's total area
    SupplyResults supply;     ///< whole-building energies, kWh
    Array<float, FlowAverages> Lv_BBRFlows{};
    std::optional<RuleCheck> ruleCheck;  ///< the zones' checks, combined; none without checks
    /// The area of each area zone, m², and under 0 their sum. Not written with one area zone.
    Array<float, AreaZoneIndex> ZoneAreas{};
    float Bv_Totalyta = 0;  ///< the combined floor area, m²
    QString RunLabel;       ///< names the co-run on printed sheets
    QString climateText;    ///< the climates of the zones
    QStringList warnings;   ///< without repeats
    ZoneGrid zones;         ///< the cells as they were combined
};

/// The co-run's building as a run, for the windows and sheets of a run: the project of the zone cell
/// calculated last with the combined floor area, and the combined results.
Run coRunAsRun(const CoRunResult& result);

/// A backup that the run into the results window makes of a zone as it was calculated.
struct ZoneBackup {
    std::shared_ptr<const Project> project;
    QString path;  ///< the zone file
    QString note;  ///< names the pass among the backups
};

/// The zones' backups in the order the results window's run makes them, time zone by time zone: with several
/// area zones each zone as its area is summed ("Res 2"), then each zone as it is combined ("Res 3") and as it
/// is run once more ("Res 4"), all but the last zone, whose opening makes that one.
std::vector<ZoneBackup> zoneBackups(const CoRunLayout& layout, const CoRunResult& result);

/// Factor that turns an area zone's results per m² of its file into results per m² of the total area.
/// `fileArea` is the floor area of the zone's file.
float areaFactor(const CoRunLayout& layout, int areaZone, float fileArea);
/// The area of an area zone, m².
float zoneArea(const CoRunLayout& layout, int areaZone, float fileArea);
/// Share of the week of a time zone. A zone whose unit is unknown takes the share of the zone before it.
float timeShare(const CoRunLayout& layout, int timeZone);

/// What the building of a co-run is made of: one file (with its name), area zones, time zones or both.
QString coRunHeading(const CoRunLayout& layout);

/// "Co-run:" followed by the start as yyyymmdd-hhmmss.
QString coRunLabel(const QDateTime& start);

/// Combines the cells of `zones`. Throws an Error when a cell of the layout has not been calculated.
CoRunResult combineZones(const CoRunLayout& layout, const ZoneGrid& zones, const QDateTime& start);

/// What the zone runs need besides the layout.
struct CoRunInputs {
    const PrimEnergyData& catalogue;  ///< gives the supply units what a file does not hold of them
    ClimateFolders climateFolders;
    RunOptions options;
    int threads = 0;  ///< at most this many cells at once; 0 for as many as the machine has cores
    /// Tells the user something at once, while the run goes on; where it is not given, what it would have
    /// told goes with the result's warnings.
    std::function<void(const QString&)> tell;
};

/// One zone cell: its file read into a project of its own and calculated in its own climate. Throws an
/// Error that names the file.
ZoneResult calculateZone(const QString& path, const CoRunInputs& inputs);

/// What the cells' climates were.
struct ZoneClimates {
    bool differ = false;  ///< some cell was not calculated in the first cell's climate
    QString names;        ///< the climates' names, for display
};

/// Every cell of the layout, side by side; their climates go to `climateNotes`, if given. Once the files are
/// read and their climates loaded, and before any cell is calculated, each cell whose climate is not the
/// first cell's is told through `inputs.tell`: as each time zone's cells are opened to sum their areas (with
/// several area zones) and again as they are opened to be combined. The results do not depend on the number
/// of threads. Throws the Error of the first cell in the layout's order that failed; then nothing is
/// combined.
ZoneGrid calculateZones(const CoRunLayout& layout, const CoRunInputs& inputs,
                        ZoneClimates* climateNotes = nullptr);

/// Calculates and combines. The layout takes the cells' change stamps.
CoRunResult runCoRun(CoRunLayout& layout, const CoRunInputs& inputs, const QDateTime& start);
