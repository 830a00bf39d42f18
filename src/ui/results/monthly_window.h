#pragma once

#include <QMap>
#include <array>

#include "results/monthly/month_table.h"
#include "results/monthly/term_values.h"
#include "ui/kit/dialog.h"
#include "ui/kit/run_view.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Workspace;

/// The latest run's results month by month: a row for each term, the year and the twelve months, for the
/// whole day, the day or the night. It changes nothing, and shows each new run as it comes.
class MonthlyWindow : public Dialog, public RunView {
public:
    MonthlyWindow(Workspace& workspace, QWidget* parent);

    /// Shows the latest run with the choices made.
    void refresh();
    /// Another project, or an earlier state of this one, shows all its heating units again: those left out
    /// were another state's.
    void showRun(ProjectChange change) override;
    void setVisible(bool visible) override;
    const MonthTableChoice& choice() const { return choice_; }
    /// The table on show; empty before the first run.
    const std::optional<MonthTable>& table() const { return table_; }
    /// The operating days of the months, and what they make of each: days in operation / days.
    const std::array<float, 13>& dayFactors() const { return dayFactors_; }
    /// The single figures of the table's rows for a caller, with the period and the operating days chosen
    /// now, from the working day's sets, the day type that a run leaves shown.
    MonthTermValues termValues(const Run& run) const;

private:
    QGroupBox* radios(const QString& title, const QStringList& captions, const QString& name, int checked,
                      const std::function<void(int)>& chosen);
    QWidget* makeOptions();
    QWidget* makeDaysPanel();
    QWidget* makeGrid();
    void presetFromProject();
    void showTable(const MonthTable& table);
    void keepRoom();
    void operatingDaysEdited();
    void exportTable();

    struct RowWidgets {
        QLabel* caption;
        QWidget* help;
        std::array<QLabel*, monthTableColumns> cells;
        QLabel* unit = nullptr;
    };

    Workspace& workspace_;
    MonthTableChoice choice_;
    std::optional<MonthTable> table_;
    std::array<float, 13> dayFactors_;

    QGroupBox* unitsFrame_;
    QGroupBox* productionFrame_;
    QList<QCheckBox*> unitBoxes_;  ///< 0 the totals of each unit, 1 to 9 the units
    QPushButton* daysButton_;
    QGroupBox* daysPanel_;
    bool daysOpen_ = false;       ///< the operating days are on show
    QList<QLineEdit*> dayBoxes_;  ///< 0 the year, 1 to 12 the months
    QLabel* heading_;
    std::array<QLabel*, monthTableColumns> heads_;
    QMap<int, RowWidgets> rows_;
    QList<QLabel*> groupLabels_;
    std::array<QCheckBox*, 5> electricity_;
};

/// The monthly window that is open over `parent`, or null.
MonthlyWindow* openMonthlyWindow(const QWidget* parent);

/// Shows the one monthly window, made when there is none.
void showMonthlyTable(QWidget* parent, Workspace& workspace);
