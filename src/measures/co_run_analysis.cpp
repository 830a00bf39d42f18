#include "measures/co_run_analysis.h"

#include <QDir>
#include <algorithm>

#include "climate/climate_loading.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "engine/envelope_check.h"
#include "measures/packages/co_run_step.h"
#include "project/file/project_file.h"
#include "results/run.h"

namespace {

/// The error of a zone file, with the file's name in front.
Error zoneError(const QString& path, const QString& what) {
    return Error(Strings(23301).arg(QDir::toNativeSeparators(path), what));  // The zone file %1: %2
}

/// The share of its file's building that area zone `a` stands for.
float fileShare(const CoRunLayout& layout, int a, float fileArea) {
    if (layout.areaZones() <= 1) return 1;
    return fileArea > 0 ? zoneArea(layout, a, fileArea) / fileArea : 0;
}

/// Adds one cell's year of a supply unit, `weight` of its energies and costs, the largest of its powers.
void addUnitYear(UnitResults& sum, const UnitResults& cell, float weight, float areaShare) {
    // A tariff's bill is not a price per kWh: the unit's share of it goes in as its cost.
    EnergyTable energy = cell.Energy;
    for (const HeatConsumer consumer : HeatConsumersAndAll{})
        energy(DayPart::WholeDay, consumer, EnergyStep::Cost) = cell.cost(consumer);
    addScaled(sum.Energy, energy, weight);
    for (const int month : months) addScaled(sum.EnergyMonth(month), cell.EnergyMonth(month), weight);
    for (const DayPart part : DayPartsAndWhole{})
        for (const HeatConsumer consumer : HeatConsumersAndAll{})
            sum.MaxPower_Tot(part, consumer) =
                std::max(sum.MaxPower_Tot(part, consumer), cell.MaxPower_Tot(part, consumer) * areaShare);
}

/// Measures limited to chosen zones act only there; the others everywhere.
void applyInCell(Project& project, const TotalAnalysClass& package, const std::vector<int>& measures, int t,
                 int a, const MeasureSources& sources,
                 std::vector<std::pair<int, MeasureApplication>>& applications) {
    for (const int m : measures) {
        const TotalAnalysÅtgärdClass& measure = package.Åtgärd(m);
        if (actsInZone(measure, t, a))
            applications.emplace_back(m, SetTotalAnalysFaktorer(project, measure, m, sources));
    }
}

const MeasureApplication* firstFailure(const std::vector<std::pair<int, MeasureApplication>>& applications) {
    for (const auto& [m, application] : applications)
        if (!application.applied) return &application;
    return nullptr;
}

}  // namespace

CoRunBuilding readCoRunBuilding(const CoRunLayout& layout, const PrimEnergyData& catalogue,
                                const ClimateFolders& climateFolders) {
    const int T = layout.timeZones();
    const int A = layout.areaZones();
    if (T < 1 || T > mostTimeZones || A < 1 || A > mostAreaZones) throw Error(Strings(23303));  // No co-run
    if (const auto [t, a] = layout.firstCellWithoutFile(); t > 0)
        throw Error(Strings(23306).arg(t).arg(a));  // No file is chosen for time zone %1 and area zone %2
    CoRunBuilding building{.layout = layout};
    std::vector<std::shared_ptr<const ClimateClass>> loaded;
    for (int t = 1; t <= T; ++t) {
        for (int a = 1; a <= A; ++a) {
            const QString& path = layout.entry(t, a).Filname;
            try {
                Project project = ReadProjectFile(path, catalogue);
                if (const QString problem = envelopeProblem(project); !problem.isEmpty())
                    throw Error(problem);
                const auto same = std::ranges::find_if(
                    loaded, [&](const auto& climate) { return climate->identity == project.site.climate; });
                const std::shared_ptr<const ClimateClass> climate =
                    same != loaded.end() ? *same
                                         : loaded.emplace_back(std::make_shared<const ClimateClass>(
                                               LoadClimate(project.site.climate, climateFolders)));
                // Each zone is calculated in the climate that was found for it, as the co-run does.
                project.site.climate = climate->identity;
                project.site.climateName = climate->Name;
                building.climates(t, a) = climate;
                building.projects(t, a) = std::make_shared<const Project>(std::move(project));
            } catch (const std::exception& error) {
                throw zoneError(path, QString::fromUtf8(error.what()));
            }
        }
    }
    return building;
}

bool actsInZone(const TotalAnalysÅtgärdClass& measure, int t, int a) {
    return measure.PartOfBatch != 1 || measure.ZonVal(a, t) > 0;
}

std::shared_ptr<const CoRunBuilding> applyToCoRun(
    const CoRunBuilding& reference, const TotalAnalysClass& package, const std::vector<int>& measures,
    const MeasureSources& sources, std::vector<std::pair<int, MeasureApplication>>& applications) {
    auto after = std::make_shared<CoRunBuilding>(reference);
    const CoRunLayout& layout = reference.layout;
    for (int t = 1; t <= layout.timeZones(); ++t) {
        for (int a = 1; a <= layout.areaZones(); ++a) {
            Project project = *reference.projects(t, a);
            applyInCell(project, package, measures, t, a, sources, applications);
            after->projects(t, a) = std::make_shared<const Project>(std::move(project));
        }
    }
    return after;
}

CoRunStep calculateCoRunStep(const CoRunBuilding& reference, const TotalAnalysClass& package,
                             const std::vector<int>& measures, const MeasureSources& sources,
                             const RunOptions& options, const std::function<void(int)>& zoneEnded) {
    CoRunStep step;
    int calculatedCells = 0;
    const CoRunLayout& layout = reference.layout;
    const int T = layout.timeZones();
    const int A = layout.areaZones();
    auto after = std::make_shared<CoRunBuilding>(reference);
    ZoneGrid zones;
    for (int t = 1; t <= T; ++t) {
        for (int a = 1; a <= A; ++a) {
            Project project = *reference.projects(t, a);
            applyInCell(project, package, measures, t, a, sources, step.applications);
            if (const MeasureApplication* failed = firstFailure(step.applications)) {
                step.applied = false;
                step.failure = failed->failure;
                return step;
            }
            try {
                // A zone is calculated as a value and nothing of the open project is changed or saved, so the
                // run takes no backup and has no backup note to set.
                const Run run = calculate(project, *reference.climates(t, a), options);
                auto calculated = std::make_shared<const Project>(std::move(project));
                zones(t, a) = ZoneResult{.RunResult = run.RunResult,
                                         .supply = run.supply,
                                         .Lv_BBRFlows = run.Lv_BBRFlows,
                                         .ruleCheck = run.ruleCheck,
                                         .negativeRadiatorNeed = run.negativeRadiatorNeed,
                                         .fileArea = calculated->building.Bv_Totalyta,
                                         .climateName = reference.climates(t, a)->Name,
                                         .FileId = zoneFileId(calculated->Pv_ChangeTime),
                                         .project = calculated};
                after->layout.entry(t, a).FileId = zones(t, a)->FileId;
                after->projects(t, a) = std::move(calculated);
                if (zoneEnded) zoneEnded(++calculatedCells);
            } catch (const std::exception& error) {
                step.applied = false;
                step.failure =
                    zoneError(layout.entry(t, a).Filname, QString::fromUtf8(error.what())).message();
                return step;
            }
        }
    }
    CoRunResult combined;
    try {
        combined = combineZones(layout, zones, QDateTime::currentDateTime());
    } catch (const std::exception& error) {
        step.applied = false;
        step.failure = QString::fromUtf8(error.what());
        return step;
    }
    if (zoneEnded) zoneEnded(0);
    Run run = coRunAsRun(combined);

    // The supply units of each area zone stand side by side in the combined building, each with its own
    // fuel and unit: the area zone's share of its file's year, over the time zones by their shares.
    step.building = *after->projects(1, 1);
    step.building.building.Bv_Totalyta = combined.Bv_Totalyta;
    step.building.HeatingSystem.units.clear();
    run.supply.units.clear();
    for (int a = 1; a <= A; ++a) {
        const Project& zone = *after->projects(1, a);
        const float share = fileShare(layout, a, zone.building.Bv_Totalyta);
        for (std::size_t u = 0; u < zone.HeatingSystem.units.size(); ++u) {
            UnitResults sum;
            for (int t = 1; t <= T; ++t) {
                const std::vector<UnitResults>& cell = zones(t, a)->supply.units;
                if (u < cell.size()) addUnitYear(sum, cell[u], timeShare(layout, t) * share, share);
            }
            step.building.HeatingSystem.units.push_back(zone.HeatingSystem.units[u]);
            run.supply.units.push_back(std::move(sum));
        }
    }
    run.inputs = std::make_shared<const Project>(step.building);
    step.run = std::make_shared<const Run>(std::move(run));
    step.after = std::move(after);
    return step;
}

float coRunCost(const TotalAnalysÅtgärdClass& measure, const CoRunBuilding& building,
                const BuildingCost& cost, bool running) {
    const int basis = running ? measure.DriftKostnadSort : measure.KostnadSort;
    // The bases that are amounts of money, and not amounts per m² or per flat of some area.
    const bool once = running ? basis <= 4 || basis >= 24 : basis <= 2 || basis == 9 || basis > 10;
    const CoRunLayout& layout = building.layout;
    if (once) return cost(measure, *building.projects(1, 1));
    float sum = 0;
    for (int a = 1; a <= layout.areaZones(); ++a) {
        // An area zone is one part of the building whatever its time zones; the first where the measure acts.
        for (int t = 1; t <= layout.timeZones(); ++t) {
            if (!actsInZone(measure, t, a)) continue;
            const Project& zone = *building.projects(t, a);
            sum += cost(measure, zone) * fileShare(layout, a, zone.building.Bv_Totalyta);
            break;
        }
    }
    return sum;
}
