/*
 * Ranks analysis steps and holds the text columns of results and details. Detail lines go both to
 * the shown columns and to a store keyed by selection, line and column, from which a selection's
 * details are shown again. End marks in the store bound what is read back.
 */
#include "measures/packages/result_columns.h"

#include <algorithm>
#include <numeric>

#include "core/array.h"

std::vector<int> Sortera(const std::vector<float>& profitability, int count, bool byProfitability) {
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 1);
    if (byProfitability) {
        const auto of = [&](int step) {
            return step < std::ssize(profitability) ? profitability[step] : 0.0F;
        };
        // Stable, so equal values keep step order: 5, 9, 5 for steps 1 to 3 give 2, 1, 3.
        std::stable_sort(places.begin(), places.end(), [&](int a, int b) { return of(a) > of(b); });
    }
    return places;
}

int ResultColumns::check(int column) {
    if (column < 0 || column >= columns) throwRangeError(column, 0, columns - 1);
    return column;
}

void ResultColumns::Print_Col(int selection, int mode, int column, const QString& text) {
    check(column);
    if (selection < 0 || selection >= selections) throwRangeError(selection, 0, selections - 1);
    if (mode == 1) {
        results_[column] << text;
    } else if (mode == 2) {
        details_[column] << text;
        // A column keeps the detail lines of its first 99 result lines, each with the end mark after it.
        const auto line = static_cast<int>(results_[column].size());
        if (line + 1 >= keptLines) return;
        // The line is the count of results already in this column, so a second detail before the
        // next result replaces the first here.
        kept_[key(selection, line, column)] = text;
        kept_[key(selection, line + 1, column)] = endMark;
    }
}

void ResultColumns::Print_Selection(int selection) {
    if (selection < 0 || selection >= selections) throwRangeError(selection, 0, selections - 1);
    for (QStringList& column : details_) column.clear();
    // Only column 0 is tested for the end mark, so its lines decide how many the other columns
    // show.
    for (int line = 0; line < keptLines && kept(selection, line, 0) != endMark; ++line)
        for (int column = 0; column < columns; ++column) details_[column] << kept(selection, line, column);
}

void ResultColumns::endEverySelection() {
    for (int selection = 0; selection < selections; ++selection)
        for (const int line : {0, 1}) kept_[key(selection, line, 0)] = endMark;
}

QString ResultColumns::kept(int selection, int line, int column) const {
    return kept_.value(key(selection, line, column));
}
