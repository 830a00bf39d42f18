#pragma once

#include <QString>

/// Month 0 is the whole year. The calculated year has no leap day.
constexpr int DaysInMonth(int month) {
    if (month == 0) return 365;
    if (month == 2) return 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

/// "Januari" to "December" in the chosen language.
QString MonthName(int month);

/// "Jan" to "Dec".
QString shortMonthName(int month);
