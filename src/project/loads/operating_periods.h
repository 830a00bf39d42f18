#pragma once

#include <cstdint>

#include "core/indices.h"
#include "core/stored_flag.h"

/// What can be out of operation for part of a month. Nothing is calculated from the last two.
enum class OperatingRow {
    Total = 0,
    Lighting,
    Persons,
    Machines,
    Sun,
    HotWater,
    ExtraElectricity,
    IndoorTemp,
    AirFlow,
};
using OperatingRows = Range<OperatingRow::Total, OperatingRow::AirFlow>;

enum class OperatingInput : std::int16_t { NeverSet = 0, Percent = 1, Days = 2 };

struct OperatingChoices {
    bool inUse = false;                               ///< stored 1
    OperatingInput input = OperatingInput::NeverSet;  ///< stored 2
    /// Stored 3..11. 0: the row has values of its own; k: it repeats row k - 1.
    Array<std::int16_t, OperatingRows> follows;
    bool operator==(const OperatingChoices&) const = default;
};

/// A month's operation as it was last typed.
struct TypedOperation {
    float Percent = 0;  ///< stored 0
    float Days = 0;     ///< stored 1
    bool operator==(const TypedOperation&) const = default;
};

/// How much of each month the building and its loads are in operation. A new value has the periods switched
/// off and never set: every choice, share and typed value 0, and every row in operation for the whole month.
struct OperatingPeriods {
    OperatingPeriods();

    OperatingChoices MonthDistrub_Control;
    Array<TypedOperation, OperatingRows, YearAndMonths> MonthDistrub_FactorsInd;
    Array<float, OperatingRows, YearAndMonths> MonthDistrub_Factors;  ///< share, 0..1; the year has their sum
    Array<float, OperatingRows, YearAndMonths> DaysOnMonth;           ///< days in operation
    /// Only filed: by month, the classes' shares of their hours summed over the classes, times the extra
    /// electricity's share of the month, the same in each of rows 0..6; month 0 the year's sum. As last
    /// derived.
    Array<float, OperatingRows, YearAndMonths> MonthPart_Factors;
    StoredFlag MonthDistrub_Site = false;  ///< the climate has statistics per month
    bool Pl_PartOfYear = false;            ///< results are summed over chosen months only; not in the file
    PerMonth<float> Lv_PartOfYearDays;     ///< the days of each month that then count; not in the file
    bool operator==(const OperatingPeriods&) const = default;
};

/// Switches the periods off and gives every row full operation, entered in percent. The single months' days
/// stay as they are.
void SetDefaultOperatingPeriods(OperatingPeriods& periods);
