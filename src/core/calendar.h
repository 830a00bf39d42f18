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

/// "Januari" to "December" in the chosen language.
QString MonthName(int month);

/// "Jan" to "Dec", as the language shortens them.
QString shortMonthName(int month);
