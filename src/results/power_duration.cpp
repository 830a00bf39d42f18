/*
 * Turns a run's powers by temperature class into a duration curve, and the curve into a table and
 * drawing axes. durationCurveOf makes one step for each class, day part and day type chosen, drops
 * those without power and sorts the rest. durationTable and durationAxesOf read only the finished
 * curve, not the run, so its order, hours and maxPower must be right before either is called.
 */
#include "results/power_duration.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "results/run.h"

namespace {

// The whole day becomes two parts, because day and night have their own powers and hours in a
// class and so need separate steps.
std::vector<DayPart> partsOf(DurationDayPart chosen) {
    switch (chosen) {
        case DurationDayPart::Day: return {DayPart::Day};
        case DurationDayPart::Night: return {DayPart::Night};
        case DurationDayPart::WholeDay: break;
    }
    return {DayPart::Day, DayPart::Night};
}

/// The day types whose powers are shown, with the share of the hours that each stands for.
std::vector<std::pair<DayType, float>> dayTypesOf(const Run& run, DurationWeekPart chosen) {
    switch (chosen) {
        case DurationWeekPart::Workdays: return {{DayType::Workday, 1.0F}};
        case DurationWeekPart::Weekends: return {{DayType::Weekend, 1.0F}};
        case DurationWeekPart::AllDays: break;
    }
    // Without a split by day type, the workday tables stand for all hours, hence the share of 1.
    if (!run.Pl_DayTypeSplit) return {{DayType::Workday, 1.0F}};
    return {{DayType::Workday, run.dayTypeShare(DayType::Workday)},
            {DayType::Weekend, run.dayTypeShare(DayType::Weekend)}};
}

std::array<float, durationComponents> componentsOf(const Run& run, DurationPowerKind kind, DayType dayType,
                                                   DayPart part, int c) {
    const BalanceTables& balance = run.day(dayType).balance;
    // Only heating or cooling matters here: the total and the specified kind get the same
    // components.
    if (isCooling(kind)) {
        const ClassCooling& cooling = balance.Lv_ClassCoolTable(part, c);
        return {cooling.battery, cooling.water, 0};
    }
    const ClassHeating& heating = balance.Lv_ClassPowerRecord(part, c);
    return {heating.building + heating.secondary, heating.battery, 0};
}

}  // namespace

bool isCooling(DurationPowerKind kind) {
    return kind == DurationPowerKind::CoolingTotal || kind == DurationPowerKind::CoolingSpecified;
}

bool isSpecified(DurationPowerKind kind) {
    return kind == DurationPowerKind::HeatingSpecified || kind == DurationPowerKind::CoolingSpecified;
}

DurationChoice durationChoiceOf(const PowerDurationSettings& settings) {
    return {.kind = settings.type_of_power,
            .period = settings.part_of_year,
            .dayPart = settings.part_of_day,
            .weekPart = settings.part_of_week,
            .kW = settings.sort};
}

float DurationCurve::totalHours() const {
    // Summed in double, so that many small steps do not lose digits to a large float sum.
    double hours = 0;
    for (const DurationStep& step : steps) hours += step.hours;
    return static_cast<float>(hours);
}

double DurationCurve::energy() const {
    double sum = 0;
    for (const DurationStep& step : steps) sum += static_cast<double>(step.hours) * step.total;
    return sum;
}

DurationCurve durationCurveOf(const Run& run, float floorArea, const DurationChoice& choice) {
    // A floor area of 2000 m² gives the factor 2, so 30 W/m² becomes 60 kW.
    const float unit = choice.kW ? floorArea / 1000 : 1;  // W/m² times m² gives W
    DurationCurve curve;
    for (int c : tempClasses) {
        const float monthShare = choice.period == 0 ? 1 : run.statistics.Kv_ClassMonthHours(choice.period, c);
        for (DayPart part : partsOf(choice.dayPart))
            for (const auto& [dayType, share] : dayTypesOf(run, choice.weekPart)) {
                DurationStep step{.c = c, .part = part, .dayType = dayType};
                // The shares multiply: 200 run hours, a month share of 0.25 and a day-type share
                // of 0.5 leave 25 h.
                step.hours = run.operation.Kv_ClassRunHours(part, c) * monthShare * share;
                step.power = componentsOf(run, choice.kind, dayType, part, c);
                for (float& power : step.power) power *= unit;
                step.total = step.power[0] + step.power[1] + step.power[2];
                // Written as a negation so that a NaN total is dropped too; in the sort below it
                // would break the ordering. A step with power but no hours stays in the curve.
                if (!(step.total > 0)) continue;
                curve.steps.push_back(step);
                // A step without hours takes no width, so it must not stretch the power axis.
                if (step.hours > 0) curve.maxPower = std::max(curve.maxPower, step.total);
            }
    }
    // Rising power; of equal powers the colder class first, as the loop above has put them.
    std::ranges::stable_sort(curve.steps, [](const DurationStep& a, const DurationStep& b) {
        // Steps equal in both power and class keep the loop's order, day before night and workday
        // before weekend, since the sort is stable.
        return a.total < b.total || (a.total == b.total && a.c < b.c);
    });
    return curve;
}

std::vector<DurationRow> durationTable(const DurationCurve& curve) {
    // Sorts a copy, as the curve itself stays in rising order. Reading the curve backwards would
    // not do: among equal powers the warmer class would then come first.
    std::vector<DurationStep> falling = curve.steps;
    std::ranges::stable_sort(falling, [](const DurationStep& a, const DurationStep& b) {
        return a.total > b.total || (a.total == b.total && a.c < b.c);
    });
    std::vector<DurationRow> rows;
    float cumulated = 0;
    for (const DurationStep& step : falling) {
        if (!(step.hours > 0)) continue;
        // Hours of 10 and then 30 give 10 and 40: the time for which at least that row's power is
        // needed.
        cumulated += step.hours;
        rows.push_back({step, cumulated});
    }
    return rows;
}

DurationAxes durationAxesOf(const DurationCurve& curve, const PowerDurationSettings& settings) {
    DurationAxes axes;
    const float hours = curve.totalHours();
    if (settings.show_largest_to_left) {
        const AxisSteps time = RoundUpTo125(hours);
        axes.time = time.maximum;
        axes.timeStep = time.labelStep;
        axes.timeGrid = time.gridStep;
    } else {
        // Here the axis ends exactly where the curve does. An empty curve gets 1 h, which keeps
        // the logarithm below finite.
        axes.time = hours > 0 ? hours : 1;
        // The power of ten within the length: 8760 h has a logarithm of about 3.94, cut to 3, so
        // labels come every 1000 h and grid lines every 500 h.
        axes.timeStep = static_cast<float>(std::pow(10.0, TruncateToInteger(std::log10(axes.time))));
        axes.timeGrid = axes.timeStep / 2;
    }
    const AxisSteps power = RoundUpTo125(curve.maxPower);
    axes.power = power.maximum;
    axes.powerStep = power.labelStep;
    axes.powerGrid = power.gridStep;
    // A fixed length of 0 or less could draw nothing: the automatic axis stands.
    if (settings.fix_timescale && settings.Timescale > 0) {
        // Replaces the automatic axis set above, steps included: 5000 h gives labels every 2500 h
        // and grid lines every 500 h.
        axes.time = settings.Timescale;
        axes.timeStep = axes.time / 2;
        axes.timeGrid = axes.time / 10;
    }
    if (settings.fix_valuescale && settings.Valuescale > 0) {
        axes.power = settings.Valuescale;
        axes.powerStep = axes.power / 2;
        axes.powerGrid = axes.power / 10;
    }
    return axes;
}
