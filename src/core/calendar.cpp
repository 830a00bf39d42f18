#include "core/calendar.h"

#include "core/indices.h"
#include "core/texts.h"

QString MonthName(int month) {
    static const char* const names[] = {"Januari",   "Februari", "Mars",     "April",
                                        "Maj",       "Juni",     "Juli",     "Augusti",
                                        "September", "Oktober",  "November", "December"};
    if (!Months::contains(month)) return "Periodtyp " + QString::number(month);
    return names[month - 1];
}

QString localMonthName(int month) {
    if (!Months::contains(month)) return Strings(10013).arg(month);  // Period type %1
    return Strings(10000 + month);                                   // January to December
}

QString shortMonthName(int month) {
    if (!Months::contains(month)) return localMonthName(month);
    // Each language shortens the months its own way (Estonian "veebr", "juuni", "sept"), so they are texts.
    return Strings(22000 + month);  // Jan to Dec
}

QString swedishShortMonthName(int month) { return MonthName(month).left(3); }
