#include "core/calendar.h"

#include "core/indices.h"
#include "core/texts.h"

QString MonthName(int month) {
    if (!Months::contains(month)) return Strings(10013).arg(month);  // Period type %1
    return Strings(10000 + month);                                   // January to December
}

QString shortMonthName(int month) {
    return Months::contains(month) ? MonthName(month).left(3) : MonthName(month);
}
