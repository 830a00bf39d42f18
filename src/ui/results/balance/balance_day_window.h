#pragma once

#include <QTimer>

#include "ui/results/balance/balance_window.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

/// The heat balance of every day of the climate year at the outdoor temperature of that day, as a stacked bar
/// per day, with the table of one day beside it.
class EnergyBalanceDay : public BalanceWindow {
public:
    EnergyBalanceDay(Workspace& workspace, QWidget* parent);

    void redraw() override;
    void choose(DayPart part);
    void choose(DayUnit unit);
    /// As a click on the bar of the day, or on one of its pieces with the right button.
    void pickDay(int day);
    void pickSeries(int series);
    void setTableShown(bool shown);

    DayPart dayPart() const { return part_; }
    DayUnit unit() const { return unit_; }
    const Chart& chart() const { return chart_->chart(); }
    QString tableText(DayPart part, int row) const;
    QString headLine() const;
    QString seriesShown() const;
    /// Pending redraws, which come together after a moment.
    bool redrawPending() const { return timer_.isActive(); }
    int drawings() const { return drawings_; }

    /// Draws at once, without waiting for further choices.
    void DrawEnergyBalance();

private:
    void refreshTable();

    DayPart part_;
    DayUnit unit_;
    QTimer timer_;
    int drawings_ = 0;
    ClickableChart* chart_;
    QButtonGroup* parts_;
    QButtonGroup* units_;
    QCheckBox* viewTable_;
    QLineEdit* day_;
    DayTablePanel table_;
    SeriesNameBox* seriesShow_;
};
