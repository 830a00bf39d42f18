/*
 * Lays out the energies of a heat selection as a month-by-column table of texts, and reads such
 * texts back as plain numbers. The two split flags settle the layout: which week and day sums are
 * written, which cell each goes to, and which cells and heads are visible. Filling goes through
 * Codex and then GetTable, so placement and visibility must agree on the same cells. The year row
 * adds up the month values themselves, not their formatted texts.
 */
#include "results/heat_table.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"

bool HeatTable::shows(int weekColumn, int dayColumn) const {
    if (weekColumn == 1 && dayColumn == 1) return true;
    if (weekColumn == 1) return weekSplit || daySplit;
    return weekSplit && daySplit;
}

QString HeatTable::groupHead(int group) const {
    static constexpr int texts[]{7578, 7579, 4349};  // Working day, Weekend, Total
    return weekSplit ? Strings(texts[group]) : QString();
}

QString HeatTable::head(int group, int dayColumn) const {
    bool visible = weekSplit && daySplit;
    if (group == 0 && dayColumn == 1) visible = !weekSplit || daySplit;
    if (group == 0 && dayColumn == 2) visible = daySplit;
    if (group == 0 && dayColumn == 3) visible = weekSplit || daySplit;
    if (!visible) return {};
    if (dayColumn == 1) return Strings(group == 0 && !weekSplit && !daySplit ? 4349 : 1022);  // Total, Day
    return Strings(dayColumn == 2 ? 1023 : 2638);  // Night, Whole day
}

// Index 5 gives 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, the weekends' whole-day column.
std::pair<int, int> HeatTable::columnAt(int index) { return {index / 3 + 1, index % 3 + 1}; }

// With one split the varying part moves to the second index and the other argument is ignored; a
// column outside 1 to 3 falls back to 1.
std::pair<int, int> HeatTable::GetTable(int week, int day) const {
    const auto inRange = [](int column) { return column >= 1 && column <= 3; };
    if (weekSplit && daySplit) return inRange(week) && inRange(day) ? std::pair{week, day} : std::pair{1, 1};
    if (weekSplit) return {1, inRange(week) ? week : 1};
    if (daySplit) return {1, inRange(day) ? day : 1};
    return {1, 1};
}

int Codex(int index) { return index == 0 ? 3 : index == 1 || index == 2 ? index : -1; }

HeatTable heatTable(const HeatValueTable& values, bool weekSplit, bool daySplit) {
    HeatTable table{weekSplit, daySplit};
    table.text.fill("-");
    // Without this filter several sums would share a cell: with no split, GetTable sends every
    // pair to (1, 1) and the last one written would win.
    const auto written = [&](int w, int d) {
        if (weekSplit && daySplit) return true;
        if (weekSplit) return d == 0;
        if (daySplit) return w == 0;
        return w == 0 && d == 0;
    };
    Array<float, ViewParts, ViewParts> sums;
    for (int m : months) {
        for (int d = 0; d <= 2; ++d) {
            for (int w = 0; w <= 2; ++w) {
                if (!written(w, d)) continue;
                const auto [i, j] = table.GetTable(Codex(w), Codex(d));
                table.text(m, i, j) = FourDigit(values(0, 0, d, w, m));
                sums(d, w) += static_cast<float>(values(0, 0, d, w, m));
            }
        }
    }
    for (int d = 0; d <= 2; ++d)
        for (int w = 0; w <= 2; ++w)
            if (written(w, d)) {
                const auto [i, j] = table.GetTable(Codex(w), Codex(d));
                table.text(0, i, j) = FourDigit(sums(d, w));
            }
    return table;
}

// Negative values fall through every threshold and take the four-decimal pattern.
QString FourDigit(double value) {
    if (value == 0) return "0";
    if (value > 99) return formatNumber(value, u"0");
    if (value > 9) return formatNumber(value, u"0.0");
    if (value > 0.0099) return formatNumber(value, u"0.00");
    return formatNumber(value, u"0.0000");
}

QString CellValue(const QString& shown, bool visible) {
    if (!visible || shown == "-") return {};
    static const QString allowed = "0123456789+-,. ";
    const bool numeric = !shown.isEmpty() && std::all_of(shown.begin(), shown.end(),
                                                         [](QChar ch) { return allowed.contains(ch); });
    if (!numeric) return shown;
    QString text = shown;
    // "1 234,5" is read as 1234.5; "1,234.5" gets two points, fails to parse and is returned as
    // shown.
    text.replace(',', '.').remove(' ');
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? numberText(number) : shown;
}
