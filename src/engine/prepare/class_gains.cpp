/*
 * Turns solar radiation and internal loads into the heat gains of each class for one day type.
 * Dd_PowerSet first lays plain seasonal powers in the tables and sets the design loads.
 * CalcClassGains then overwrites the classes of the statistics with loads blended between the
 * seasons and scaled by the operating times, and adds sun and hot water to the total. Both need
 * the exchanged loads in RunResult beforehand. The yearly sums of person and solar heat come last,
 * since they can read the gains just set.
 */
#include "engine/prepare/class_gains.h"

#include <cmath>

#include "climate/climate.h"
#include "core/interpolation.h"
#include "core/rounding.h"
#include "engine/day_type_pass.h"
#include "engine/prepare/operating_times.h"
#include "project/project.h"

namespace {

using enum DayPart;

void setSolarGains(DayTypePass& pass) {
    for (DayPart part : dayParts)
        for (int c : tempClasses) {
            // Filled for the whole table and not just the classes of the statistics, because
            // ClassTableInterpol also reads neighbouring classes.
            float gain = 0;
            for (Direction direction : directions)
                gain += pass.run.solar.Lv_ClassSolar(direction, part, c).gain;
            pass.tables.Lv_ClassGains.solar(part, c) =
                gain / pass.project.building.Bv_Totalyta * pass.options.ParamStudySolarFactor;
        }
}

/// The share of a gain that its monthly operating times leave in the hours of a class that the run counts.
/// The hours in which the whole building stands still are already gone from those.
float operatedShare(const DayTypePass& pass, OperatingRow row, int c) {
    const OperatingPeriods& periods = pass.project.operatingPeriods;
    if (!periods.MonthDistrub_Control.inUse) return 1;
    if (pass.climate.Kl_MonthClassHours(0, c) == 0) return periods.MonthDistrub_Factors(row, 0);

    const float counted = pass.run.operation.OpClassShare(c);
    float share = 0;
    // Weighs the row's monthly factors by the hours that the run counts in each month. Take a
    // class split evenly over two months with total factors 1 and 0.5, so 0.75 counted: row
    // factors 1 and 0.4 give 0.5 / 0.75 + 0.4 · 0.25 / 0.75 = 0.8. Row factors of 1 throughout
    // give 1.
    for (int month : months)
        share += periods.MonthDistrub_Factors(row, month) * pass.statistics.Kv_ClassMonthHours(month, c) *
                 divideOr(periods.MonthDistrub_Factors(OperatingRow::Total, month), counted, 1);
    return share;
}

float solarGain(const DayTypePass& pass, DayPart part, int c) {
    return std::max(0.0f, ClassTableInterpol(pass, part, c)) * operatedShare(pass, OperatingRow::Sun, c);
}

float exchangedLoad(const DayTypePass& pass, LoadKind kind, DayPart part, int c) {
    const auto& loads = pass.tables.RunResult.Exch;
    return seasonalValue(pass.statistics, part, c, loads(kind, Season::Winter).Ene(part),
                         loads(kind, Season::Summer).Ene(part));
}

void sumMonthLoads(DayTypePass& pass) {
    const OperatingPeriods& periods = pass.project.operatingPeriods;
    auto& energy = pass.tables.Lv_ClassGains.Lv_MonthLoadEnergy;
    // Cleared first, as CalcClassGains can run twice in a cycle and the loop adds to what is
    // there.
    energy = {};
    for (DayPart part : dayParts)
        for (int c : pass.statistics.classes())
            for (int month : months) {
                // Where the periods close part of the year, the month's own total factor cuts the
                // class hours; otherwise the hours that the run counts are shared out over the
                // months.
                const float hours = closesPartOfYear(periods)
                                        ? pass.statistics.Kv_ClassHours(part, c) *
                                              periods.MonthDistrub_Factors(OperatingRow::Total, month)
                                        : pass.run.operation.Kv_ClassRunHours(part, c);
                for (LoadKind kind : loadKinds)
                    energy(part, kind, month) += exchangedLoad(pass, kind, part, c) * hours *
                                                 pass.statistics.Kv_ClassMonthHours(month, c);
            }
}

void setClassGains(DayTypePass& pass, DayPart part, int c, float solar) {
    ClassGains& gains = pass.tables.Lv_ClassGains;
    float total = pass.run.hotWater.Lv_HotWaterToHouse(part, c) + solar;
    for (LoadKind kind : loadKinds) {
        gains.load(kind)(part, c) =
            exchangedLoad(pass, kind, part, c) * operatedShare(pass, operatingRowOf(kind), c);
        total += gains.load(kind)(part, c);
    }
    // The factor acts on the whole sum, sun and hot water included. The tables of single loads and
    // the exported gains stay without it.
    gains.total(part, c) = total * pass.options.ParamStudyIntLoadFactor;

    using enum ClassVariable;
    auto& exported = pass.tables.system.Pv_ExportVar;
    exported(part == Day ? DayOutdoorTemp : NightOutdoorTemp, c) = pass.statistics.Kv_ClassTemp(part, c);
    exported(part == Day ? DayGains : NightGains, c) = total;
}

float bookedPersonHeat(const DayTypePass& pass, DayPart part, int c) {
    // Stored heat shown means the exchanged load after operating times, as the balance gets it;
    // otherwise the users' own load is blended between the seasons.
    if (pass.options.Pl_ShowStoredHeat) return pass.tables.Lv_ClassGains.load(LoadKind::Persons)(part, c);
    const auto& loads = pass.tables.RunResult.user;
    return seasonalValue(pass.statistics, part, c, loads(LoadKind::Persons, Season::Winter).Eff(part),
                         loads(LoadKind::Persons, Season::Summer).Eff(part));
}

/// `solar` holds solarGain of each class the site has.
float bookedSolarHeat(const DayTypePass& pass, const ClassTable& solar, DayPart part, int c) {
    if (pass.options.Pl_ShowStoredHeat) return solar(part, c);
    const float day = solar(Day, c), night = solar(Night, c);
    // With a shift share of 0.3, 10 by day and 3 by night, `stored` is 2.1: the day is booked with
    // 12.1 and the night with 3 - 1.5 = 1.5.
    const float stored = pass.run.Lv_ShiftShare * (day - night);
    return part == Day ? day + stored : night - stored / 1.4f;
}

template <class PowerOf>
GainSum sumOverYear(const DayTypePass& pass, PowerOf powerOf) {
    GainSum sum;
    for (DayPart part : dayParts) {
        double energy = 0, hours = 0;
        for (int c : pass.statistics.classes()) {
            const float power = powerOf(part, c);
            // Taken over the classes whatever their run hours, so hours weigh in the energy but
            // not in the peak.
            sum.peak(part) = std::max(sum.peak(part), power);
            energy += power * pass.run.operation.Kv_ClassRunHours(part, c);
            hours += pass.run.operation.Kv_ClassRunHours(part, c);
        }
        // Stretches the energy to all hours of the day part: 4000 h counted out of 5000 h gives a
        // factor of 1.25. Where the periods close part of the year, the closed hours must stay
        // out, so the factor is 1.
        const double toFullYear =
            closesPartOfYear(pass.project.operatingPeriods) ? 1 : divideOr(hoursPerYear(part), hours, 1);
        sum.energy(part) = static_cast<float>(energy * toFullYear);
    }
    return sum;
}

}  // namespace

// Winter's value up to 20 % of the year, summer's from 70 %, straight between: at 45 %, 10 and 6
// give 8.
float seasonalValue(const ClassStatistics& statistics, DayPart part, int c, float winter, float summer) {
    return InterpolClamped(statistics.Kv_FikPartOfYear(part, c), 20, 70, winter, summer);
}

float ClassTableInterpol(const DayTypePass& pass, DayPart part, int c) {
    const ClassTable& solar = pass.tables.Lv_ClassGains.solar;
    const float position = 2 * pass.statistics.Kv_ClassTemp(part, c);
    // Rounded down also below zero, so that the weight stays between 0 and 1: 3.3 °C lies 0.6 of
    // the way from class 6 to 7, and -3.3 °C lies 0.4 of the way from -7 to -6. Just the upper
    // neighbour is held within the table.
    const int below = static_cast<int>(std::floor(position));
    return std::lerp(solar(part, below), solar(part, std::min(below + 1, TempClasses::last)),
                     position - static_cast<float>(below));
}

void Dd_PowerSet(DayTypePass& pass) {
    ClassGains& gains = pass.tables.Lv_ClassGains;
    const auto& loads = pass.tables.RunResult.Exch;
    const float shareIndoors = std::max(pass.project.hotWaterModel.HeatBalance, 0.0f) / 100;
    for (Season season : seasons) {
        for (DayPart part : dayParts) {
            // Makes a mean power of the part's yearly hot-water energy: 20 at a share of 0.5 over
            // 5000 h gives 20 · 0.5 · 1000 / 5000 = 2. A negative percentage counts as zero.
            float total = shareIndoors * pass.project.hotWaterRecord.Ene(part) * 1000 /
                          static_cast<float>(hoursPerYear(part));
            for (LoadKind kind : loadKinds) total += loads(kind, season).Eff(part);
            gains.Lv_DesignIntLoad(part, season) = total;

            // Classes below 0 °C take winter's loads, the others summer's, without any blending;
            // the two ranges do not overlap.
            for (int c : season == Season::Winter ? ClassRange{-100, -1} : ClassRange{0, 100}) {
                gains.total(part, c) = total;
                for (LoadKind kind : loadKinds) gains.load(kind)(part, c) = loads(kind, season).Eff(part);
            }
        }
        // The whole day is designed for the larger of its two parts, not for their mean.
        gains.Lv_DesignIntLoad(WholeDay, season) =
            std::max(gains.Lv_DesignIntLoad(Day, season), gains.Lv_DesignIntLoad(Night, season));
    }
}

void CalcClassGains(DayTypePass& pass) {
    setSolarGains(pass);
    if (pass.project.operatingPeriods.MonthDistrub_Control.inUse) sumMonthLoads(pass);
    ClassTable solar;
    // Kept in a table of its own because bookedSolarHeat needs day and night of a class together,
    // and the class gains use the same values.
    for (DayPart part : dayParts)
        for (int c : pass.statistics.classes()) solar(part, c) = solarGain(pass, part, c);
    for (DayPart part : dayParts)
        for (int c : pass.statistics.classes()) setClassGains(pass, part, c, solar(part, c));
    pass.tables.Lv_ClassGains.personSum =
        sumOverYear(pass, [&](DayPart part, int c) { return bookedPersonHeat(pass, part, c); });
    pass.tables.Lv_ClassGains.solarSum =
        sumOverYear(pass, [&](DayPart part, int c) { return bookedSolarHeat(pass, solar, part, c); });
}
