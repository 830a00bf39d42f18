#pragma once

#include "ui/results/balance/balance_window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollBar;

/// "Värmebalans vid olika temperaturer": the balance of every outdoor-temperature class of a range as a
/// stacked bar, and the table at one fictitious outdoor temperature. Its choices last while the program runs.
class EnergyBalanceTemp : public BalanceWindow {
public:
    EnergyBalanceTemp(Workspace& workspace, QWidget* parent);

    void redraw() override { DrawEnergyBalance(); }
    /// Draws the chart and its table from the latest run.
    void DrawEnergyBalance();
    /// As "Auto skala": the site's whole range of classes.
    void autoScale();

    const Chart& chart() const { return chart_->chart(); }
    QString tableText(DayPart part, int row) const;
    QString headLine() const;
    QString temperatureText(int index) const;

private:
    void refreshTable();

    bool loaded_ = false;
    TemperatureBalance balance_;
    ChartView* chart_;
    QComboBox* dayPart_;
    QComboBox* sort_;
    QLineEdit* from_;
    QLineEdit* to_;
    QCheckBox* showTable_;
    QWidget* table_;
    QLabel* headLine_;
    QLineEdit* fictTemp_;
    QScrollBar* scroll_;
    QList<QLabel*> temperatures_;
    Array<QLabel*, DayPartsAndWhole, Range<0, 24>> cells_;
};
