#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <span>

#include "printing/canvas/style.h"
#include "printing/pages/print_job.h"
#include "results/balance_diagrams.h"
#include "results/day_balance.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/run_view.h"

class BalanceLegend;
class QGridLayout;
class QLabel;
class Workspace;
struct Run;

/// The four views of the heat balance, which lead to one another.
enum class BalanceViewKind { Year, Month, Day, Temperature };

/// Opens a view of the latest run's balance. A modal one is shown until it closes; any other stays beside
/// the main window. Nothing opens without a run, and the daily view not without daily temperatures.
void showBalanceView(BalanceViewKind kind, Workspace& workspace, QWidget* parent, bool modal);

/// A window that shows the latest run. It changes nothing; it draws again when a run ends.
class BalanceWindow : public QDialog, public RunView {
public:
    BalanceWindow(Workspace& workspace, QWidget* parent);

    /// Draws from the latest run. Without one the window keeps what it shows.
    virtual void redraw() = 0;
    void showRun(ProjectChange) override { redraw(); }

protected:
    /// Closes this window and opens the other view in its place.
    void switchTo(BalanceViewKind kind, bool modal = true);
    /// The view buttons under "Uppdelat på": each is offered as the climate allows.
    QWidget* viewButtons(std::initializer_list<std::pair<QString, BalanceViewKind>> buttons);
    /// Lays out a window of bars: the chart with its table beside it, and under them Print, which prints what
    /// `printout` makes of the latest run, Close and the view buttons.
    void layOutBars(ChartView* chart, BalanceLegend* legend, std::function<Printout(const Run&)> printout,
                    std::initializer_list<std::pair<QString, BalanceViewKind>> views);

    Workspace& workspace_;
};

/// The size of a term's swatch in the table beside a balance chart.
inline constexpr QSize termSwatchSize{33, 17};

/// The table beside a balance chart, which is also its legend: a row for each term with its swatch, a column
/// for each bar, and the two totals on silver.
class BalanceLegend : public QWidget {
public:
    BalanceLegend();
    void show(std::span<const BalanceBar> bars);
    /// The text of a cell: row 0 the heads, rows 1..23 as the legend counts them; column 0 the names.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    /// Gives each cell of `row` the back colour of the cell of `model` in its column.
    void takeGroundOf(int row, int model);

private:
    QGridLayout* grid_;
    std::vector<std::vector<QLabel*>> cells_;  ///< by legend row, then column
};

/// A chart view that tells which bar a click hit: a left click picks the bar, a right click its series.
class ClickableChart : public ChartView {
public:
    using ChartView::ChartView;
    std::function<void(const BarPiece&, bool wholeSeries)> onBar;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// The text box that names the series chosen in a day chart. A click in it hides it until a series is chosen
/// again.
class SeriesNameBox : public QLineEdit {
public:
    SeriesNameBox();
    /// Shows the box holding `name`.
    void showName(const QString& name);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// The panel of a day's table: a head line over three columns Dag, Natt, Totalt of rows 0..21, each row in
/// the colour of its series. Row 20 holds "Frekvens i timmar", row 21 the hours of the class.
struct DayTablePanel {
    QWidget* panel;
    QLabel* headLine;
    Array<QLabel*, DayPartsAndWhole, Range<0, 21>> cells;
};
DayTablePanel makeDayTablePanel();
/// Fills the panel with a table of `dayTable`.
void showDayTable(DayTablePanel& panel, const DayBalanceTable& table);
