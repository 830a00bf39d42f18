/*
 * Lays out a duration curve as one sheet, with fixed head rows and then one row for each entry
 * that durationTable gives, in that order.
 */
#include "exchange/power_duration_sheet.h"

Sheet powerDurationSheet(const DurationCurve& curve, const DurationSheetTexts& texts) {
    // Spreadsheet programs allow at most 31 characters in a sheet name; the cell below keeps the
    // full text.
    Sheet sheet{.name = texts.kind.left(31)};
    sheet.setText(1, 1, texts.kind, true);
    const QStringList choices{texts.partOfYear, texts.year,       texts.partOfDay,
                              texts.day,        texts.partOfWeek, texts.week};
    for (int column = 1; column <= choices.size(); ++column) sheet.setText(2, column, choices[column - 1]);

    // Heads, units and the figures below are matched by position alone, so a new column must go
    // into all three.
    const QStringList heads{texts.timeTotal,     texts.time,  texts.components[0], texts.components[1],
                            texts.components[2], texts.total, texts.temperature};
    const QStringList units{texts.hourUnit,
                            texts.hourUnit,
                            texts.powerUnit,
                            texts.powerUnit,
                            texts.powerUnit,
                            texts.powerUnit,
                            "°C"};
    for (int column = 1; column <= heads.size(); ++column) {
        sheet.setText(5, column, heads[column - 1], true);
        sheet.setText(6, column, units[column - 1]);
    }
    int row = 7;
    for (const DurationRow& line : durationTable(curve)) {
        sheet.setNumber(row, 1, line.cumulatedHours);
        sheet.setNumber(row, 2, line.step.hours);
        // The components fill columns 3 to 5, and the total is fixed at column 6, so this layout
        // holds for exactly three components.
        for (int k = 0; k < durationComponents; ++k) sheet.setNumber(row, 3 + k, line.step.power[k]);
        sheet.setNumber(row, 6, line.step.total);
        sheet.setNumber(row, 7, static_cast<double>(line.step.temperature()));
        ++row;
    }
    return sheet;
}
