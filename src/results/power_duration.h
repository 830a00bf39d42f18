#pragma once

// Power duration curves: for how many hours of the year or of a month the building needs each level of
// heating or cooling power. Each outdoor-temperature class of each day part is one step of the curve, as wide
// as its hours and as high as its power.

#include <array>
#include <vector>

#include "core/settings/power_duration_settings.h"

struct Run;

/// What a curve is drawn for.
struct DurationChoice {
    DurationPowerKind kind = DurationPowerKind::HeatingTotal;
    int period = 0;  ///< 0 the year, 1..12 a month
    DurationDayPart dayPart = DurationDayPart::WholeDay;
    DurationWeekPart weekPart = DurationWeekPart::AllDays;
    bool kW = false;  ///< for the whole building; else W/m²
};

DurationChoice durationChoiceOf(const PowerDurationSettings& settings);

/// The three components that a power is split into: for heating the radiators, the heating battery and local
/// heaters; for cooling the cooling battery, the water circuit and local coolers. The last is always 0.
inline constexpr int durationComponents = 3;

/// One step of the curve.
struct DurationStep {
    int c = 0;  ///< the outdoor-temperature class, twice the temperature in °C
    DayPart part = DayPart::Day;
    DayType dayType = DayType::Workday;
    float hours = 0;  ///< of the period
    std::array<float, durationComponents> power{};
    float total = 0;  ///< of the components
    float temperature() const { return classTemperature(c); }
};

/// The steps with power, by rising total; of equal totals the colder class comes first.
struct DurationCurve {
    std::vector<DurationStep> steps;
    float maxPower = 0;  ///< the largest total of a step with hours
    /// The hours of all steps.
    float totalHours() const;
    /// Σ hours × total: the period's energy, Wh/m² or kWh.
    double energy() const;
    bool empty() const { return steps.empty(); }
};

DurationCurve durationCurveOf(const Run& run, float floorArea, const DurationChoice& choice);

/// A row of the duration table: the steps with hours, by falling total, the colder class first among equal
/// totals, with the hours summed from the top.
struct DurationRow {
    DurationStep step;
    float cumulatedHours = 0;
};
std::vector<DurationRow> durationTable(const DurationCurve& curve);

/// The axes of a drawing: lengths, and the steps of labelled and of finer grid lines.
struct DurationAxes {
    float time = 1, timeStep = 0, timeGrid = 0;  ///< h
    float power = 1, powerStep = 0, powerGrid = 0;
};

/// The automatic axes, or the fixed lengths where the settings fix them.
DurationAxes durationAxesOf(const DurationCurve& curve, const PowerDurationSettings& settings);

/// Texts of the components, by the kind of power.
bool isCooling(DurationPowerKind kind);
bool isSpecified(DurationPowerKind kind);
