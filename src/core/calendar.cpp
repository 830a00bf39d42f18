#include "core/calendar.h"

#include "core/indices.h"
#include "core/texts.h"

QString MonthName(int month) {
    if (!Months::contains(month)) return Strings(10013).arg(month);  // Period type %1
    return Strings(10000 + month);                                   // January to December
}

QString shortMonthName(int month) {
    const QString name = MonthName(month);
    if (!Months::contains(month)) return name;
    // Three letters, or as many more as tell it from another month that begins alike (Estonian juuni, juuli).
    qsizetype length = 3;
    for (int other : months)
        while (other != month && length < name.size() &&
               MonthName(other).startsWith(name.left(length), Qt::CaseInsensitive))
            ++length;
    return name.left(length);
}
