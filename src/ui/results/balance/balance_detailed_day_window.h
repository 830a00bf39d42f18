#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "ui/results/balance/balance_window.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

/// A matrix that its caller fills, drawn as bars side by side for each column, by day, by night, both or
/// their sum, with the table of one day beside it. Minimising it closes it.
class ShowDetailedDay : public QDialog {
public:
    ShowDetailedDay(Workspace& workspace, QWidget* parent);

    /// What the caller fills before it shows the window.
    DetailedDayMatrix& matrix() { return *matrix_; }
    /// Names what the day box holds: "Vald temperatur", "Vald dagnr".
    void setPlaceCaption(const QString& caption);
    /// Under the chart: "Hela året" and the like.
    void setFootnote(const QString& text);

    void choose(DayPeriodOption option);
    void setTableShown(bool shown);
    void DrawEnergyBalance();
    const Chart& chart() const { return chart_->chart(); }
    bool redrawPending() const { return timer_.isActive(); }
    int drawings() const { return drawings_; }
    QString headLine() const { return table_.headLine->text(); }

protected:
    void changeEvent(QEvent* event) override;
    /// The caller fills the matrix between making the window and showing it.
    void showEvent(QShowEvent* event) override;

private:
    void refreshTable();

    Workspace& workspace_;
    std::unique_ptr<DetailedDayMatrix> matrix_;
    QTimer timer_;
    int drawings_ = 0;
    QButtonGroup* options_;
    QCheckBox* viewTable_;
    QLabel* place_;
    QLineEdit* day_;
    QLabel* footnote_;
    ClickableChart* chart_;
    DayTablePanel table_;
    SeriesNameBox* seriesShow_;
};

/// The run's class balance over the site's classes, day and night, as the preview by outdoor temperature
/// hands it to the window.
void fillWithClassBalance(ShowDetailedDay& window, const Run& run);
