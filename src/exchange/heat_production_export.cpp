/*
 * Collects heat production figures in a grid keyed by line and field, from which both the
 * semicolon-separated text and the workbook sheet are made, so that the two share one arrangement.
 * From top to bottom come the project's lines, the window's table as shown, the values per unit
 * for the year and the months, and a long list with one value per line. A cell holds either a text
 * or a number, and a number stays unformatted until an output takes it. The summing step has to
 * come before the unit block and the list, which read totals.
 */
#include "exchange/heat_production_export.h"

#include "core/number_format.h"
#include "core/texts.h"

namespace {

// The export's own words, the same in every language.
const QStringList consumerNames{"Alla brukare", "Värme", "Ventilation", "Varmvatten"};
// Indexed by consumer like consumerNames. These stand over the four columns of a unit; the names
// above serve a single chosen consumer and the long list.
const QStringList consumerHeads{"All värme", "RadiatorVärme", "Ventilation", "Varmvatten"};
const QStringList dayPartNames{"Hela dagen", "Dagtid", "Nattid"};
// Indexed by period: 0 is the year, 1 to 12 the months.
const QStringList periodNames{"Året", "Januari", "Februari",  "Mars",    "April",    "Maj",     "Juni",
                              "Juli", "Augusti", "September", "Oktober", "November", "December"};
const QString kWh = "kWh";

class Grid {
public:
    explicit Grid(ExportGrid& grid) : grid_(grid) {}
    // An empty text makes no cell, so callers may pass a missing name. For the same reason it
    // cannot clear a cell written earlier.
    void text(int line, int field, const QString& text) {
        if (!text.isEmpty()) grid_[{line, field}] = {text};
    }
    void number(int line, int field, double number) { grid_[{line, field}] = {{}, number}; }
    /// A cell of the window's table: its number, or its text where it is none.
    void shown(int line, int field, const QString& cell) {
        const QString value = CellValue(cell);
        if (value.isEmpty()) return;
        QString reading = value;
        bool isNumber = false;
        const double number = reading.replace(',', '.').toDouble(&isNumber);
        if (isNumber)
            this->number(line, field, number);
        else
            text(line, field, value);
    }

private:
    ExportGrid& grid_;
};

enum class Layout { One, Three, Nine };

Layout layoutOf(const HeatTable& table) {
    if (table.weekSplit && table.daySplit) return Layout::Nine;
    return table.weekSplit || table.daySplit ? Layout::Three : Layout::One;
}

void tableBlock(Grid& grid, const HeatTable& table) {
    const Layout layout = layoutOf(table);
    const auto row = [&](int line, int month) {
        // The field follows from the index, 2 for index 0 up to 10 for index 8. A hidden column
        // passes an empty text and leaves its field without a cell, and the others do not shift.
        for (int index = 0; index < 9; ++index) {
            const auto [week, day] = HeatTable::columnAt(index);
            grid.shown(line, 2 + index, table.shows(week, day) ? table.text(month, week, day) : QString());
        }
    };
    for (int month : months) {
        const int line = month + 3;
        grid.text(line, 1, periodNames[month]);
        row(line, month);
        if (layout == Layout::One) grid.text(line, 3, kWh);
        if (layout == Layout::Nine) grid.text(line, 11, kWh);
    }
    grid.text(3, 1, "Månad");
    switch (layout) {
        case Layout::One: grid.text(3, 2, table.head(0, 1)); break;
        case Layout::Three:
            for (int group = 0; group < 3; ++group) grid.text(3, 2 + group, table.groupHead(group));
            break;
        case Layout::Nine:
            for (int group = 0; group < 3; ++group) {
                // The group's heading stands over the middle one of its three columns: group 1 at
                // field 6, with its day heads at 5, 6 and 7.
                grid.text(2, 3 + 3 * group, table.groupHead(group));
                for (int day = 1; day <= 3; ++day) grid.text(3, 1 + 3 * group + day, table.head(group, day));
            }
            break;
    }
    grid.text(17, 1, periodNames[0]);
    row(17, 0);
    grid.text(17, layout == Layout::One ? 3 : layout == Layout::Three ? 5 : 11, kWh);
}

/// A group of the four consumer columns from `field`, or of one consumer's, with "kWh" after it.
void unitGroup(Grid& grid, const HeatValueTable& values, int field, int unit, int consumer,
               const QString& name) {
    grid.text(19, field, name);
    if (consumer == 0) {
        for (int j = 0; j <= 3; ++j) grid.text(20, field + j, consumerHeads[j]);
    } else {
        grid.text(20, field, consumerNames[consumer]);
    }
    for (int m : yearAndMonths) {
        if (consumer == 0) {
            for (int j = 0; j <= 3; ++j) grid.number(21 + m, field + j, values(j, unit, 0, 0, m));
        } else {
            grid.number(21 + m, field, values(consumer, unit, 0, 0, m));
        }
    }
}

// Sets the units side by side when none is chosen and there are at least two, else writes a single
// group. For three units with four consumer columns each, the groups start at fields 2, 6 and 10,
// and the unit of measure goes in field 2 + 3 * 4 = 14.
void unitBlock(Grid& grid, const HeatProductionView& view) {
    const int N = static_cast<int>(view.unitNames.size());
    const int U = view.selection.unit, K = view.selection.consumer;
    const int width = K == 0 ? 4 : 1;
    int end = 2;  // the field after the last group
    if (U == 0 && N >= 2) {
        for (int i = 1; i <= N; ++i)
            unitGroup(grid, view.values, 2 + (i - 1) * width, i, K, view.unitNames[i - 1]);
        end = 2 + N * width;
    } else if (N <= 1) {
        // With at most one unit the selection is not consulted: unit 1 is read, and its group gets
        // no name.
        unitGroup(grid, view.values, 2, 1, K, {});
        end = 2 + width;
    } else {
        // value() gives an empty name when U - 1 lies outside the list, and an empty name writes
        // no cell.
        unitGroup(grid, view.values, 2, U, K, view.unitNames.value(U - 1));
        end = 2 + width;
    }
    for (int m : yearAndMonths) {
        grid.text(21 + m, 1, periodNames[m]);
        grid.text(21 + m, end, kWh);
    }
}

void longList(Grid& grid, const HeatProductionView& view) {
    const int N = static_cast<int>(view.unitNames.size());
    const QList<int> weekParts = view.dayTypeSplit ? QList<int>{0, 1, 2} : QList<int>{0};
    const QStringList weekNames =
        view.dayTypeSplit ? QStringList{"Hela veckan", "Vardagar", "Helger"} : QStringList{"-"};
    int line = 36;
    for (int c = 0; c <= 3; ++c) {
        // With one consumer chosen, consumer 0 is that consumer again.
        if (c == 0 && view.selection.consumer != 0) continue;
        // Leaves out a consumer whose total for the year, over the units, the whole day and the
        // whole week, is not above 0. The negated comparison also leaves out a NaN.
        if (!(view.values(c, 0, 0, 0, 0) > 0)) continue;
        // The period changes fastest, then the day part, the week part and the unit. A unit takes
        // 3 * 13 = 39 lines for each consumer, or 117 when the day types are split.
        for (int unit = 1; unit <= N; ++unit)
            for (int w = 0; w < weekParts.size(); ++w)
                for (int d = 0; d <= 2; ++d)
                    for (int m : yearAndMonths) {
                        ++line;
                        grid.text(line, 1, consumerNames[c]);
                        grid.text(line, 2, view.unitNames[unit - 1]);
                        grid.text(line, 3, weekNames[w]);
                        grid.text(line, 4, dayPartNames[d]);
                        grid.text(line, 5, periodNames[m]);
                        grid.number(line, 6, view.values(c, unit, d, weekParts[w], m));
                    }
    }
}

QString fieldText(const ExportField& field) { return field.number ? numberText(*field.number) : field.text; }

}  // namespace

ExportGrid heatProductionGrid(HeatProductionView& view) {
    ExportGrid result;
    Grid grid(result);
    const QString path = view.projectPath.isEmpty() ? Strings(2893) : view.projectPath;  // (not saved)
    grid.text(1, 1, Strings(2913) + path);                                               // Project file:
    grid.text(1, 2, Strings(2914) + numberText(view.changeTime));                        // Changed:
    tableBlock(grid, view.table);
    // Must stay ahead of the next two calls: both read period 0, the year, and longList also reads
    // unit 0 to decide which consumers to list. The window's table above does not use these
    // values.
    sumYearAndUnits(view.values, static_cast<int>(view.unitNames.size()));
    unitBlock(grid, view);
    longList(grid, view);
    return result;
}

QStringList heatProductionLines(const ExportGrid& grid) {
    std::map<int, std::map<int, QString>> fields;
    for (const auto& [place, field] : grid) {
        QString text = fieldText(field);
        // A semicolon inside a field would split it, so such a text is put in quotes and its own
        // quotes are doubled: a;"b" becomes "a;""b""".
        if (text.contains(';') || text.contains('"')) text = '"' + text.replace('"', "\"\"") + '"';
        fields[place.first][place.second] = text;
    }
    QStringList lines;
    const int last = fields.empty() ? 0 : fields.rbegin()->first;
    for (int line = 1; line <= last; ++line) {
        // Indexing adds an empty row for a line without cells, which comes out as an empty string.
        // That keeps the line numbers equal to the sheet's rows.
        const std::map<int, QString>& row = fields[line];
        QString text;
        // Each line ends at its own last filled field, so lengths differ. A gap before that leaves
        // nothing between two semicolons, as in a;;c.
        const int width = row.empty() ? 0 : row.rbegin()->first;
        for (int field = 1; field <= width; ++field) {
            if (field > 1) text += ';';
            if (const auto found = row.find(field); found != row.end()) text += found->second;
        }
        lines << text;
    }
    return lines;
}

Sheet heatProductionSheet(const ExportGrid& grid) {
    Sheet sheet;  // named by the workbook, as a new one names its first sheet
    // Line and field serve unchanged as row and column, and numbers are handed over as numbers,
    // not as formatted text.
    for (const auto& [place, field] : grid) {
        if (field.number)
            sheet.setNumber(place.first, place.second, *field.number);
        else
            sheet.setText(place.first, place.second, field.text);
    }
    return sheet;
}
