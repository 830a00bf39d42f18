#pragma once

#include <QTimer>

#include "results/economy/alternatives_comparison.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/dialog.h"

class ChartView;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Workspace;

/// Up to five alternatives of the building, compared by life-cycle cost beside a chart. It works on a copy of
/// the project's comparison, which OK stores. A typed value counts once Enter is pressed.
class AlternativesWindow : public Dialog {
public:
    AlternativesWindow(Workspace& workspace, QWidget* parent);

    MultiCalkyl& Calk() { return Calk_; }
    const AlternativeResults& results() const { return results_; }
    /// The central prices changed: every alternative takes them.
    void takeCentralPrices();
    /// Fills alternative `i` from the last run and the heating system.
    void SetData(int i);

protected:
    /// The dialog shows every part that may come shown while it sizes itself: the model then hides what
    /// it has no use for.
    void showEvent(QShowEvent* event) override;

private:
    struct Cell;
    class BandedTable;
    void addRows(QGridLayout* grid, BandedTable& table);
    QLineEdit* input(int i, float Alternative::*member);
    void confirm(int i, float Alternative::*member, QLineEdit& box);
    void typeCost(int i, float Alternative::*energy, float Alternative::*cost, float value);
    void back(int i, float Alternative::*energy);
    void editOptions();
    /// OK: stores what was changed in the comparison since the opening.
    bool store();
    void calculate();
    /// The heat rows' unit as the window shows it: none where the alternatives count their heat otherwise.
    QString heatUnit(const QString& unit) const;
    /// Shows the model: values, results, which columns and rows are there, and the chart.
    void SetForm();

    Workspace& workspace_;
    MultiCalkyl Calk_;
    Opening opening_;
    AlternativeResults results_;
    Array<std::array<float, 3>, AlternativeSlots> BackEnergy{};  ///< heat, electricity and cooling, MWh
    QList<std::function<void()>> showers_;                       ///< what SetForm runs for each control
    QLabel* Minihelp_;
    QString lastHelp_;  ///< what the last "?" of the window showed
    ChartView* MSChart_;
    QTimer Descripttimer_;
};

/// The options of the comparison, on a copy that OK hands back. `centralPrices`: every alternative takes the
/// central prices, so they are the same anyway.
class AlternativesOptions : public DraftDialog<MultiCalkyl> {
public:
    AlternativesOptions(const MultiCalkyl& model, bool centralPrices, QWidget* parent);
    bool several = true;  ///< more than one alternative
};

/// Opens the window beside the main window, or brings it forward where it is open already.
void showAlternativesWindow(Workspace& workspace, QWidget* parent);
/// Hands central prices that the user changed to the window, where it is open beside `main`.
void passCentralPricesToAlternatives(const QWidget* main);
/// The window open beside `main` waits while `prices`, the dialog of the central prices, is open, and then
/// comes forward.
void holdAlternativesWhile(const QWidget* main, QWidget* prices);
