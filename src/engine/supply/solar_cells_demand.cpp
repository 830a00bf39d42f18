/*
 * Tells how much power a numbered consumer draws in a given hour, from tables built once out of a
 * finished run. The constructor works out cooling, fan, heater and load tables by day type and
 * lets sources_ point at those read by temperature class. GetPowerValue then picks day type, day
 * part and class and looks the power up. As sources_ points into the object's own members,
 * heaters_ must not be resized later, and a memberwise copy would still read the first object's
 * tables.
 */
#include "engine/supply/solar_cells_demand.h"

#include "core/rounding.h"
#include "engine/totals/composite_terms.h"
#include "project/project.h"
#include "results/rules/property_shares.h"
#include "results/run.h"

namespace {

using namespace SolarConsumer;

/// The lighting, equipment and extra electricity that property and tenants share.
enum SharedLoad { Lighting = 1, Equipment = 2, Extra = 3 };

// Finds the row of monthly factors that a consumer follows. Total stands for having no row of its
// own, and runsThatDay then applies the total factor alone.
OperatingRow operatingRowOf(int consumer) {
    switch (consumer) {
        case PropertyLighting:
        case TenantLighting: return OperatingRow::Lighting;
        case PropertyEquipment:
        case TenantEquipment: return OperatingRow::Machines;
        case PropertyExtra:
        case TenantExtra: return OperatingRow::ExtraElectricity;
        default: return consumer > HotWaterOf ? OperatingRow::HotWater : OperatingRow::Total;
    }
}

}  // namespace

InternalUser_Class::InternalUser_Class(const Project& project, const Run& run)
    : project_(project), split_(run.Pl_DayTypeSplit) {
    const float area = project.building.Bv_Totalyta;
    const FysikalClass extra = yearlyExtraElectricity(project);
    for (DayType dayType : dayTypes) {
        const DayTypeTables& tables = run.day(dayType);
        const BalanceTables& balance = tables.balance;
        fans_(dayType) = balance.Lv_ClassFanPower;
        for (DayPart part : dayParts)
            for (int c : tempClasses) {
                const ClassCooling& cooling = balance.Lv_ClassCoolTable(part, c);
                // Both kinds are bought at the one cooling factor, so sharing the bought electricity by what
                // each kind made gives each its own.
                const float made = cooling.battery + cooling.water;
                // With 30 made by the battery, 10 by the water and 12 of electricity bought, the
                // air cooling gets 12 * 30 / 40 = 9 and the water cooling 3.
                const float electricity = balance.coolingElectricity(part, c);
                airCooling_(dayType)(part, c) = divideOr(electricity * cooling.battery, made);
                waterCooling_(dayType)(part, c) = divideOr(electricity * cooling.water, made);
            }
        auto& heaters = heaters_(dayType);
        heaters.resize(project.HeatingSystem.units.size());
        for (std::size_t index = 0; index < heaters.size(); ++index) {
            // A heater passed over here keeps the tables that resize gave it. The index test
            // covers a run with fewer supply units than the project.
            if (!project.HeatingSystem.units[index].isElectric() || index >= run.supply.units.size())
                continue;
            const auto& classes =
                run.supply.units[index].classes(run.Pl_DayTypeSplit ? dayType : DayType::Workday);
            for (HeatConsumer consumer : heatConsumers)
                for (DayPart part : dayParts)
                    for (int c : tempClasses)
                        heaters[index](consumer)(part, c) = classes(c).bought(part, consumer) * 1000 / area;
        }
        const auto& exchanged = tables.RunResult.Exch;
        for (DayPart part : dayParts)
            for (Season season : seasons) {
                loads_(dayType)(Lighting, part, season) = exchanged(LoadKind::Lighting, season).Ene(part);
                loads_(dayType)(Equipment, part, season) = exchanged(LoadKind::Machines, season).Ene(part);
                // The extra electricity users are given by the year; they draw it evenly over its hours.
                // Left at 0 they would be missing from what the cells can cover, which would go as export.
                loads_(dayType)(Extra, part, season) =
                    extra.Ene(part) / static_cast<float>(hoursPerYear(part));
            }
    }
    propertyShare_(Lighting) = Andelskvot(project.rules, run.RunResult, SharedUse::Lighting);
    propertyShare_(Equipment) = Andelskvot(project.rules, run.RunResult, SharedUse::Equipment);
    propertyShare_(Extra) = Andelskvot(project.rules, run.RunResult, SharedUse::Extra);
    // Needs the fan tables of both day types in place, as it fills classes in them from their
    // neighbours.
    ClearUnAware(run);
    const auto& units = project.HeatingSystem.units;
    for (DayType dayType : dayTypes) {
        auto& sources = sources_(dayType);
        const auto at = [&](int consumer) -> const ClassTable*& {
            return sources[static_cast<std::size_t>(consumer - AirCooling)];
        };
        // A slot left null makes GetPowerValue answer 0, as for a heater that is not electric.
        sources.fill(nullptr);
        at(AirCooling) = &airCooling_(dayType);
        at(WaterCooling) = &waterCooling_(dayType);
        at(Fans) = &fans_(dayType);
        for (std::size_t index = 0; index < units.size() && index < 25; ++index)
            if (units[index].isElectric()) {
                // Units count from 1 here, so the first heater's radiators are RadiatorsOf + 1.
                // The limit of 25 units makes HotWaterOf + 25 the last slot of the array.
                const int unit = static_cast<int>(index) + 1;
                at(RadiatorsOf + unit) = &heaters_(dayType)[index](HeatConsumer::Radiators);
                at(VentilationOf + unit) = &heaters_(dayType)[index](HeatConsumer::Ventilation);
                at(HotWaterOf + unit) = &heaters_(dayType)[index](HeatConsumer::HotWater);
            }
    }
}

void InternalUser_Class::ClearUnAware(const Run& run) {
    const ClassStatistics& statistics = run.statistics;
    for (DayType dayType : dayTypes) {
        ClassTable& fans = fans_(dayType);
        for (DayPart part : dayParts) {
            const int low = statistics.Kl_LowClass(part), high = statistics.Kl_HighClass(part);
            for (int c = TempClasses::first; c < low; ++c) fans(part, c) = fans(part, low);
            for (int c = high + 1; c <= TempClasses::last; ++c) fans(part, c) = fans(part, high);
        }
        // Going upwards lets one value cross a gap of several classes: if class 3 has hours and 4
        // and 5 have none, 4 copies 3 and 5 then copies 4. Starting no lower than first + 1 keeps
        // c - 1 inside the table.
        for (int c = std::max(statistics.Kl_LowClass(DayPart::WholeDay), TempClasses::first + 1);
             c <= statistics.Kl_HighClass(DayPart::WholeDay); ++c)
            for (DayPart part : dayParts)
                if (statistics.Kv_ClassHours(part, c) == 0) fans(part, c) = fans(part, c - 1);
    }
}

DayType InternalUser_Class::dayTypeOf(const SolarHour& hour) const {
    return split_ && (hour.weekday == 1 || hour.weekday == 7) ? DayType::Weekend : DayType::Workday;
}

// The monthly factor becomes whole days at full power from the first of the month, not a lower
// power throughout. A total factor of 0.5 and a lighting factor of 0.8 give 0.4, so in a 30-day
// month the lighting runs on days 1 to 12.
bool InternalUser_Class::runsThatDay(const SolarHour& hour, int consumer) const {
    const OperatingPeriods& periods = project_.operatingPeriods;
    if (!periods.MonthDistrub_Control.inUse) return true;
    float share = periods.MonthDistrub_Factors(OperatingRow::Total, hour.month);
    const OperatingRow row = operatingRowOf(consumer);
    if (row != OperatingRow::Total) share *= periods.MonthDistrub_Factors(row, hour.month);
    // A share that rounding has left at 0.999995 would give slightly less than 31 in a 31-day
    // month and so lose the last day.
    if (share > 0.99999f) return true;
    return static_cast<float>(hour.day) <= share * static_cast<float>(hour.daysInMonth);
}

float InternalUser_Class::GetPowerValueIndex(int roomType, DayType dayType, Season season, int hour) const {
    const RoomLoad& load = project_.loads.roomType(roomType).load(dayType, LoadKind::Lighting);
    return load.Lv_Load(SolarCalendar::HourDayPart(hour), season);
}

float InternalUser_Class::GetPowerValue(const SolarHour& hour, int consumer) const {
    // Tested before the lookup, since a higher number would index past the end of sources_.
    if (consumer > HotWaterOf + 25) return -1;
    if (consumer < PropertyLighting || consumer == RadiatorsOf) return 0;
    if (!runsThatDay(hour, consumer)) return 0;
    const DayType d = dayTypeOf(hour);
    const int c = std::clamp(hour.c, TempClasses::first, TempClasses::last);
    if (consumer <= TenantExtra) {
        const int load = consumer / 2;  // 2, 3 lighting; 4, 5 equipment; 6, 7 extra
        const auto& loads = loads_(d);
        // With summer at 0.25, a winter load of 8 and a summer load of 4, L is 0.75 * 8 + 0.25 * 4
        // = 7. A property share of 0.6 then gives the property 4.2 and the tenants 2.8.
        const float L = (1 - hour.summer) * loads(load, hour.part, Season::Winter) +
                        hour.summer * loads(load, hour.part, Season::Summer);
        const float share = propertyShare_(load);
        return consumer % 2 == 0 ? L * share : L * (1 - share);
    }
    // The cooling machines, the fans and the electric heaters; other heaters draw none.
    const ClassTable* source = sources_(d)[static_cast<std::size_t>(consumer - AirCooling)];
    return source ? (*source)(hour.part, c) : 0;
}
