#pragma once

#include <QString>

#include "core/indices.h"

struct CalendarDay {
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
};

/// Month 0 is the whole year.
constexpr int DaysInMonth(int month) {
    if (month == 0) return daysPerYear;
    if (month == 2) return 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

/// "Januari" to "December", the same in every language, as the supply, power, solar-cell and radiation views
/// name their months; "Periodtyp " and the number for any other.
QString MonthName(int month);

/// The month's name in the chosen language, for the windows and exports that are worded in it.
QString localMonthName(int month);

/// "Jan" to "Dec", as the language shortens them.
QString shortMonthName(int month);

/// "Jan" to "Dec" in Swedish ("Maj", "Okt"), for the tables that keep their own words in every language.
QString swedishShortMonthName(int month);
