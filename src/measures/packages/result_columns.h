#pragma once

// The result columns of the analysis window, and the order in which its steps are shown.

#include <QHash>
#include <QStringList>
#include <vector>

/// Places 1..count: the step shown at each place. In step order, or by falling profitability with the
/// lowest step first among equals. `profitability` is indexed by step from 0.
std::vector<int> Sortera(const std::vector<float>& profitability, int count, bool byProfitability);

/// The columns of the analysis's result lines, and for each chosen step the detail lines that clicking a
/// result line brings back.
class ResultColumns {
public:
    static constexpr int columns = 22;
    static constexpr int selections = 100;
    static constexpr int keptLines = 100;
    /// Ends the kept lines of a selection.
    static inline const QString endMark = "¤¤¤¤";

    /// Mode 1: a result line; mode 2: a detail line, kept for selection `selection`; any other does nothing.
    void Print_Col(int selection, int mode, int column, const QString& text);
    /// The detail lines become those kept for `selection`.
    void Print_Selection(int selection);
    /// What an automatic analysis starts from: every selection without kept lines.
    void endEverySelection();

    const QStringList& results(int column) const { return results_[check(column)]; }
    const QStringList& details(int column) const { return details_[check(column)]; }
    QString kept(int selection, int line, int column) const;

private:
    static int check(int column);
    static int key(int selection, int line, int column) {
        return (selection * keptLines + line) * columns + column;
    }

    std::vector<QStringList> results_ = std::vector<QStringList>(columns);
    std::vector<QStringList> details_ = std::vector<QStringList>(columns);
    QHash<int, QString> kept_;
};
