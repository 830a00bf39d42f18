#pragma once

// Single figures of the monthly table's rows, for whoever asks for one: the year, a month, or the months of
// the part of the year in operation. They are energies in Wh per m² of heated area.

#include <array>

#include "results/monthly/month_sets.h"
#include "results/monthly/month_values.h"

struct FysikalClass;

/// Besides the rows, code 2000 is the fifth supply unit's year and code 20000 its month, for all consumers.
class MonthTermValues {
public:
    /// `style` says whose copies of the month sets the figures read, the window's or the printout's;
    /// `dayType` is the day type shown.
    MonthTermValues(const Run& run, MonthSetsStyle style, DayType dayType);

    std::array<float, 13> DayFactor;  ///< days in operation / days, by month; 0 the year
    bool wholeYear = true;            ///< the whole year counts, not the operating days of the months
    std::int16_t HeatStep = 3;        ///< the heating system's step: bought energy

    /// The row's year: for some rows the run's, for the others that of the copies' year set. Not a row: 0.
    float EValTotal_xx(int code, DayPart part) const;
    /// The value set's year of the row.
    float EValTotal_2_vv(int code, DayPart part) const { return values_.EValTotal(code, part); }
    /// The year, or the sum of the months of the part of the year. Not a row: -999.
    float EValTotal_VV(int code, DayPart part) const;
    /// Month 1 to 12, in part of the year times its factor. Not a row: -999.
    float EVal1(int code, int month, DayPart part) const;
    /// The term of the row in the copies' set of the month (0 the year), or null.
    const FysikalClass* GetObject(int code, int month) const;

private:
    const ResultatClass& yearSet() const;
    float heatingValue(int code, int month, DayPart part) const;

    const Run& run_;
    MonthSetsStyle style_;
    int dayType_;
    MonthWindowSets MonthRes;
    MonthValueToShow_Class values_;
};
