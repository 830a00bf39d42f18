/*
 * Gives operating periods their starting values. The constructor fills in only the days in
 * operation, while the reset to defaults also writes the input form, the following, the shares and
 * the typed percentages.
 */
#include "project/loads/operating_periods.h"

OperatingPeriods::OperatingPeriods() {
    constexpr PerMonth<float> monthLength{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (OperatingRow row : OperatingRows{}) {
        DaysOnMonth(row, 0) = daysPerYear;
        for (int month : months) DaysOnMonth(row, month) = monthLength(month);
    }
}

void SetDefaultOperatingPeriods(OperatingPeriods& periods) {
    constexpr std::int16_t asLighting = 2;
    // `inUse` is left out and so becomes false, which is what switches the periods off.
    periods.MonthDistrub_Control = {.input = OperatingInput::Percent,
                                    .follows = {0, 0, asLighting, asLighting, 0, asLighting, asLighting}};
    periods.MonthPart_Factors = {};
    for (OperatingRow row : OperatingRows{}) {
        periods.DaysOnMonth(row, 0) = daysPerYear;
        periods.MonthDistrub_Factors(row, 0) = 12;
        for (int month : months) {
            periods.MonthDistrub_FactorsInd(row, month).Percent = 100;
            periods.MonthDistrub_Factors(row, month) = 1;
        }
    }
}
