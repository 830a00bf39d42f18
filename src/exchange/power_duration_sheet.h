#pragma once

#include "exchange/workbook.h"
#include "results/power_duration.h"

/// The words of the sheet, in the user's language.
struct DurationSheetTexts {
    QString kind;  ///< the kind of power
    QString partOfYear, year, partOfDay, day, partOfWeek, week;
    QString timeTotal, time, total, temperature, hourUnit, powerUnit;
    std::array<QString, durationComponents> components;
};

/// The duration table as a sheet: the choices in rows 1 and 2, the heads in rows 5 and 6 and every row of the
/// table from row 7 on.
Sheet powerDurationSheet(const DurationCurve& curve, const DurationSheetTexts& texts);
