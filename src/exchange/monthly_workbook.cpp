#include "exchange/monthly_workbook.h"

#include "core/number_input.h"
#include "core/texts.h"
#include "results/monthly/month_table.h"

Sheet monthTableSheet(const MonthTable& table) {
    Sheet sheet{.name = "Sheet1"};  // a new workbook's first sheet, left for the user to name and save
    constexpr int firstFigure = 3, unitColumn = 16, kindColumn = 17;
    for (int column = 0; column < monthTableColumns; ++column)
        sheet.setText(1, firstFigure + column, table.heads[column]);
    int row = 2;
    std::optional<MonthRowGroup> group;
    for (const MonthTableRow& line : table.rows) {
        if (line.group != group) {
            group = line.group;
            if (const QString caption = groupCaption(line.group); !caption.isEmpty())
                sheet.setText(row, 1, caption);
            if (line.group == MonthRowGroup::Production) sheet.setText(row, kindColumn, table.production);
        }
        if (line.shown) {
            sheet.setText(row, 2, line.caption);
            // A figure goes in as the number that the window shows, read from its leading digits; a cell
            // that shows none gives 0.
            for (int column = 0; column < monthTableColumns; ++column)
                sheet.setNumber(row, firstFigure + column, TextToValue(line.texts[column]));
            if (line.group == MonthRowGroup::Production) sheet.setText(row, unitColumn, line.unit);
        }
        ++row;
    }
    return sheet;
}
