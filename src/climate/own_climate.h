#pragma once

// Climates that the user makes: from twelve monthly values, from a short description of the year, or by
// moving a climate's mean temperature. Each gives the class hours of series 1 to 5 and the extremes.

#include <optional>

#include "climate/class_hours.h"

/// The four columns of the monthly grid, by (column 1..4, month).
using MonthInputs = Array<float, Range<1, 4>, Months>;

/// What the four columns of the monthly grid hold.
enum class MonthInputMode : std::int16_t {
    MeanOnly = 0,       ///< day mean, night mean
    CommonSpread = 1,   ///< day mean, night mean, half-width of both
    OwnSpreads = 2,     ///< day mean, day half-width, night mean, night half-width
    HighestLowest = 3,  ///< day highest, day lowest, night highest, night lowest
};

/// Days of the months of the calculated year.
inline constexpr int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// The shape that a part of a month spreads over the classes, by class: |sin|³ over one half period.
using BumpWeights = PerClass<float>;

/// A made climate: its hours and the extremes they reach.
struct MadeClimate {
    HeavinessClassHours hours;              ///< day and night; the five series alike
    PerDayPart<float> lowest{999, 999};     ///< °C; 999 where the part has no hours
    PerDayPart<float> highest{-999, -999};  ///< °C; -999 where the part has no hours
    PerDayPart<long> total;                 ///< hours of series 1
    /// The last bump of each month (1..12) and part, for the month chart.
    Array<PerDayPart<BumpWeights>, Months> weights;

    /// The extremes in the form of a climate file, for every fine series.
    HeavyTempLimits limits() const;
};

/// Adds `hours` spread over mean ± halfWidth (°C) to series 1 to 5 of `part`, class by class rounded, and
/// gives the weights. Samples outside the classes are passed over; with no sample inside, nothing is added.
BumpWeights addBump(HeavinessClassHours& table, DayPart part, double mean, double halfWidth, double hours);

MadeClimate monthlyClimate(const MonthInputs& inputs, MonthInputMode mode);

/// The short description of the year: a mean and a half-width, and the hours, of each day part.
struct YearDescription {
    PerDayPart<double> mean;
    PerDayPart<double> halfWidth;
    PerDayPart<double> hours{3650, 5110};
};

MadeClimate describedClimate(const YearDescription& year);

/// Throws an Error unless the climate has hours in both day parts, none negative.
void checkMadeClimate(const MadeClimate& climate);

/// Moving a climate's mean temperature by `shift` K. The hours move by whole classes, and a sine over the
/// range of temperatures then corrects the mean to `annualMean` + `shift`. Throws an Error when the
/// extremes would leave the range that the table can hold.
struct ShiftedClimate {
    HeavinessClassHours hours;
    HeavyTempLimits limits;
};
ShiftedClimate shiftedClimate(const HeavinessClassHours& original, const HeavyTempLimits& originalLimits,
                              float shift, float annualMean);

/// Hour-weighted mean of series 1, day and night together, °C; none without hours.
std::optional<double> meanOfSeries1(const HeavinessClassHours& hours);
