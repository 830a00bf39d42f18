#include "measures/co_run.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "climate/climate_loading.h"
#include "core/number_format.h"
#include "core/side_by_side.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "engine/envelope_check.h"
#include "engine/totals/bought_energy.h"
#include "project/file/project_file.h"
#include "results/rules/rule_zones.h"

namespace {

bool isPercent(const CoRunEntry& zone) {
    return zone.AreaSort == static_cast<std::int16_t>(AreaKind::Percent);
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

float areaFactor(const CoRunLayout& layout, int areaZone, float fileArea) {
    if (layout.areaZones() <= 1) return 1;
    const CoRunEntry& zone = layout.areaZone(areaZone);
    if (isPercent(zone) && zone.Area != 100) return zone.Area / 100;
    return zoneArea(layout, areaZone, fileArea) / layout.totalArea();
}

float zoneArea(const CoRunLayout& layout, int areaZone, float fileArea) {
    const CoRunEntry& zone = layout.areaZone(areaZone);
    if (!isPercent(zone)) return zone.Area;
    if (zone.Area == 100) return fileArea;
    return zone.Area * layout.totalArea() / 100;
}

float timeShare(const CoRunLayout& layout, int timeZone) {
    if (layout.timeZones() <= 1) return 1;
    float share = 0;
    for (int t = 1; t <= timeZone; ++t) {
        const CoRunEntry& zone = layout.timeZone(t);
        if (zone.TimeSort == static_cast<std::int16_t>(TimeKind::DaysPerWeek))
            share = zone.Time / 7;
        else if (zone.TimeSort == static_cast<std::int16_t>(TimeKind::Percent))
            share = zone.Time / 100;
    }
    return share;
}

QString coRunHeading(const CoRunLayout& layout) {
    if (layout.timeZones() == 1 && layout.areaZones() == 1)
        return Strings(3237) + QFileInfo(layout.entry(1, 1).Filname).fileName();  // Results of the file
    if (layout.timeZones() == 1) return Strings(3238);                            // ... in several area zones
    return Strings(layout.areaZones() == 1 ? 3239 : 3240);  // ... in several time zones; in both
}

QString coRunLabel(const QDateTime& start) {
    return Strings(3236) + ":" + start.toString("yyyyMMdd-HHmmss");  // Co-run
}

CoRunResult combineZones(const CoRunLayout& layout, const ZoneGrid& zones, const QDateTime& start) {
    const int T = layout.timeZones();
    const int A = layout.areaZones();
    if (T < 1 || T > mostTimeZones || A < 1 || A > mostAreaZones)
        throw Error(Strings(23303));  // No co-run defined
    if (A > 1 && !(layout.totalArea() >= 0.5f))
        throw Error(Strings(23304).arg(numberText(layout.totalArea())));  // Too small a total area (%1)

    CoRunResult result;
    result.RunLabel = coRunLabel(start);
    std::vector<RulePeriod> periods;
    bool everyZoneChecked = true;
    float areaSum = 0;
    float lastArea = 0;  // of the last cell, as it was combined
    for (int t = 1; t <= T; ++t) {
        ResultatClass timeZone;
        SupplyResults timeZoneSupply;
        PeakTable timeZonePeaks{};
        Array<float, FlowAverages> timeZoneFlows{};
        RulePeriod& period = periods.emplace_back();
        areaSum = 0;
        for (int a = 1; a <= A; ++a) {
            if (!zones(t, a)) throw Error(Strings(23305).arg(t).arg(a));  // Zone %1, %2 is not calculated
            const ZoneResult& zone = *zones(t, a);
            const float factor = areaFactor(layout, a, zone.fileArea);
            const float area = A > 1 ? zoneArea(layout, a, zone.fileArea) : zone.fileArea;
            areaSum += area;
            lastArea = area;
            if (A > 1) result.ZoneAreas(a) = area;
            timeZone.AddArea(zone.RunResult, factor);
            for (FlowAverage k : FlowAverages{}) timeZoneFlows(k) += factor * zone.Lv_BBRFlows(k);
            // The supply's energies are the zone file's whole building; the zone is `area` of it.
            const float fileShare = zone.fileArea > 0 ? area / zone.fileArea : 0;
            timeZoneSupply.addWeighted(zone.supply, fileShare);
            // The bought powers of the zones add up, as the zones' powers do.
            addScaled(timeZonePeaks, zone.supply.MaxPower_Tot, fileShare);
            if (zone.ruleCheck) {
                RuleCheck check = *zone.ruleCheck;
                check.TotalArea = area;
                period.zones.push_back(std::move(check));
            } else {
                everyZoneChecked = false;
            }
        }
        const float share = timeShare(layout, t);
        period.TimePart = share;
        result.RunResult.AddTime(timeZone, share);
        for (FlowAverage k : FlowAverages{}) result.Lv_BBRFlows(k) += share * timeZoneFlows(k);
        result.supply.addWeighted(timeZoneSupply, share);
        // As with the zones' powers, the building's is that of its most demanding time zone.
        if (share != 0)
            for (DayPart part : dayPartsAndWhole)
                for (HeatConsumer consumer : heatConsumersAndAll)
                    result.supply.MaxPower_Tot(part, consumer) =
                        std::max(result.supply.MaxPower_Tot(part, consumer), timeZonePeaks(part, consumer));
    }
    // The zones' areas added up, those of the last time zone. The building's floor area is that sum where it
    // is one (0.001 m² or less is none), else that of the last cell: with one area zone, its file's. The
    // layout keeps its total apart, in (0, 0), with no mark of a total typed by the user, so one area zone
    // leaves the sum at 0; no sheet prints it, the zones' own areas are what the sheet shows.
    if (A > 1) result.ZoneAreas(0) = areaSum;
    result.Bv_Totalyta = A > 1 && areaSum > 0.001f ? areaSum : lastArea;
    // Adding result sets leaves out the energy bought for heat; it follows from the combined supply.
    CalcPrimaryEnergy(result.RunResult, result.supply.Combined, result.Bv_Totalyta);
    if (everyZoneChecked) result.ruleCheck = Distrubute(periods);
    result.zones = zones;
    return result;
}

std::vector<ZoneBackup> zoneBackups(const CoRunLayout& layout, const CoRunResult& result) {
    std::vector<ZoneBackup> backups;
    const auto add = [&](int t, int a, const QString& note) {
        if (const std::optional<ZoneResult>& zone = result.zones(t, a); zone && zone->project)
            backups.push_back({zone->project, layout.entry(t, a).Filname, note});
    };
    for (int t = 1; t <= layout.timeZones(); ++t) {
        if (layout.areaZones() > 1)
            for (int a = 1; a <= layout.areaZones(); ++a) add(t, a, "Res 2");
        for (int a = 1; a <= layout.areaZones(); ++a) {
            add(t, a, "Res 3");
            // The last zone's third run is that of its opening, which makes its own backup.
            if (t < layout.timeZones() || a < layout.areaZones()) add(t, a, "Res 4");
        }
    }
    return backups;
}

Run coRunAsRun(const CoRunResult& result) {
    Run run;
    Project building;
    // The zone cell calculated last, time zone by time zone and area zone by area zone, gives the units of
    // the heating system with their fuels and prices, and the climate-control system.
    for (const std::optional<ZoneResult>& zone : result.zones)
        if (zone && zone->project) building = *zone->project;
    building.building.Bv_Totalyta = result.Bv_Totalyta;
    run.inputs = std::make_shared<const Project>(std::move(building));
    run.RunResult = result.RunResult;
    run.supply = result.supply;
    run.Lv_BBRFlows = result.Lv_BBRFlows;
    run.ruleCheck = result.ruleCheck;
    run.warnings = result.warnings;
    for (const std::optional<ZoneResult>& zone : result.zones)
        if (zone && zone->negativeRadiatorNeed) run.negativeRadiatorNeed = true;
    return run;
}

namespace {

ZoneResult calculateRead(Project project, const ClimateClass& climate, const RunOptions& options) {
    if (const QString problem = envelopeProblem(project); !problem.isEmpty()) throw Error(problem);
    project.site.climate = climate.identity;
    project.site.climateName = climate.Name;
    const Run run = calculate(project, climate, options);
    ZoneResult zone{.RunResult = run.RunResult,
                    .supply = run.supply,
                    .Lv_BBRFlows = run.Lv_BBRFlows,
                    .ruleCheck = run.ruleCheck,
                    .negativeRadiatorNeed = run.negativeRadiatorNeed,
                    .fileArea = project.building.Bv_Totalyta,
                    .climateName = climate.Name,
                    .project = std::make_shared<const Project>(project)};
    // The project has never been changed
    zone.FileId = project.Pv_ChangeTime == neverChanged ? Strings(2470)
                                                        : QString::number(project.Pv_ChangeTime, 'f', 0);
    return zone;
}

/// The error of a zone file, with the file's name in front.
[[noreturn]] void failZone(const QString& path, const std::exception& error) {
    throw Error(Strings(23301).arg(shown(path), QString::fromUtf8(error.what())));  // The zone file %1: %2
}

}  // namespace

ZoneResult calculateZone(const QString& path, const CoRunInputs& inputs) {
    try {
        const Project project = ReadProjectFile(path, inputs.catalogue);
        const ClimateClass climate = LoadClimate(project.site.climate, inputs.climateFolders);
        return calculateRead(project, climate, inputs.options);
    } catch (const std::exception& error) {
        failZone(path, error);
    }
}

ZoneGrid calculateZones(const CoRunLayout& layout, const CoRunInputs& inputs, ZoneClimates* climateNotes) {
    std::vector<std::pair<int, int>> cells;
    for (int t = 1; t <= layout.timeZones(); ++t)
        for (int a = 1; a <= layout.areaZones(); ++a) cells.emplace_back(t, a);
    if (const auto [t, a] = layout.firstCellWithoutFile(); t > 0)
        throw Error(Strings(23306).arg(t).arg(a));  // No file is chosen for time zone %1 and area zone %2

    // Each file is read into a project of its own; zones that share a climate share its loading.
    const int count = static_cast<int>(cells.size());
    std::vector<Project> projects(cells.size());
    forEachSideBySide(count, inputs.threads, [&](int i) {
        const QString& path = layout.entry(cells[i].first, cells[i].second).Filname;
        try {
            projects[i] = ReadProjectFile(path, inputs.catalogue);
        } catch (const std::exception& error) {
            failZone(path, error);
        }
    });
    std::vector<ClimateIdentity> identities;
    std::vector<std::size_t> climateOf(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto found = std::ranges::find(identities, projects[i].site.climate);
        climateOf[i] = static_cast<std::size_t>(found - identities.begin());
        if (found == identities.end()) identities.push_back(projects[i].site.climate);
    }
    std::vector<ClimateClass> climates(identities.size());
    std::vector<std::size_t> firstCellOf(identities.size());
    for (std::size_t i = cells.size(); i-- > 0;) firstCellOf[climateOf[i]] = i;
    forEachSideBySide(static_cast<int>(identities.size()), inputs.threads, [&](int i) {
        try {
            climates[i] = LoadClimate(identities[i], inputs.climateFolders);
        } catch (const std::exception& error) {
            const auto [t, a] = cells[firstCellOf[i]];
            failZone(layout.entry(t, a).Filname, error);
        }
    });

    // The climates are checked as the co-run opens the files: with several area zones each time zone's files
    // are opened once to sum their areas and once more to be combined, and each opening of a file in another
    // climate than the first is told.
    ClimatID_Class noted;
    ZoneClimates found;
    const int A = layout.areaZones();
    const auto check = [&](int t, int a) {
        if (noted.SameClimate(climates[climateOf[static_cast<std::size_t>((t - 1) * A + a - 1)]])) return;
        found.differ = true;
        if (inputs.tell) inputs.tell(Strings(23302));  // Not the same climate file!
    };
    for (int t = 1; t <= layout.timeZones(); ++t) {
        for (int a = 1; a <= A && A > 1; ++a) check(t, a);
        for (int a = 1; a <= A; ++a) check(t, a);
    }
    found.names = noted.ClimateID_Text();
    if (climateNotes) *climateNotes = found;

    ZoneGrid zones;
    forEachSideBySide(count, inputs.threads, [&](int i) {
        const auto [t, a] = cells[i];
        try {
            zones(t, a) = calculateRead(std::move(projects[i]), climates[climateOf[i]], inputs.options);
        } catch (const std::exception& error) {
            failZone(layout.entry(t, a).Filname, error);
        }
    });
    return zones;
}

CoRunResult runCoRun(CoRunLayout& layout, const CoRunInputs& inputs, const QDateTime& start) {
    ZoneClimates climates;
    const ZoneGrid zones = calculateZones(layout, inputs, &climates);
    CoRunResult result = combineZones(layout, zones, start);
    if (climates.differ && !inputs.tell) result.warnings << Strings(23302);  // Not the same climate file!
    result.climateText = climates.names;
    for (int t = 1; t <= layout.timeZones(); ++t)
        for (int a = 1; a <= layout.areaZones(); ++a) layout.entry(t, a).FileId = zones(t, a)->FileId;
    return result;
}
