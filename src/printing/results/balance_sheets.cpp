#include "printing/results/balance_sheets.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/results/balance_charts.h"

namespace {

/// Where the parts of the sheet stand, cm from the page's top left corner.
struct SheetLayout {
    QPointF chart;               ///< upper left corner of the chart
    double swatch;               ///< x of the swatches
    double name;                 ///< x of the terms' names
    std::vector<double> values;  ///< x of each bar's column
    double valueWidth;
    double unit;  ///< x of the unit column
    double fontSize;
};

// The head line; legend row r stands r / 2 cm below it. At 15.8 cm the last row, at 27.3 cm, ends where the
// page's body does, clear of the page's foot.
constexpr double tableTop = 15.8;
constexpr double rowHeight = 0.45;  // a swatch is as high as it is wide
const QSizeF chartSize(15.9, 10.6);

void printBalance(PrintJob& job, std::span<const BalanceBar> bars, const SheetLayout& layout) {
    // The sheet's own title, in every language, on the upper line over an empty second one.
    Page page = job.newPage({"Värmebalans", QString()});
    const Canvas& paper = page.canvas();
    const Chart chart = balanceChart(bars);
    const QRectF place(layout.chart, chartSize);
    page.PrintPictureBox([&](const Canvas& canvas) { drawChart(canvas, chart); }, {600, 400}, place);

    const auto cell = [&](double x, int row, double width) {
        return QRectF(x, tableTop + row / 2.0, width, rowHeight);
    };
    // The figures stand at the right of their cells, which reach into the gap before them so that the
    // widest total keeps the size of the others.
    constexpr double reach = 0.2;
    const auto valueCell = [&](std::size_t bar, int row) {
        return cell(layout.values[bar] - reach, row, layout.valueWidth + reach);
    };
    const CellStyle head{
        .size = layout.fontSize, .bold = true, .frame = Frame::None, .align = Qt::AlignRight};
    for (std::size_t i = 0; i < bars.size(); ++i) page.PrintTextBox(bars[i].name, valueCell(i, 0), head);

    const double nameWidth = layout.values.front() - layout.name - 0.1;
    const auto printRow = [&](int row, const QString& name, const auto& valueOf, bool total) {
        const CellStyle text{.size = layout.fontSize, .bold = total, .frame = Frame::None};
        CellStyle number = text;
        number.align = Qt::AlignRight;
        page.PrintTextBox(name, cell(layout.name, row, nameWidth), text);
        for (std::size_t i = 0; i < bars.size(); ++i)
            page.PrintTextBox(formatNumber(valueOf(bars[i]), u"0.00"), valueCell(i, row), number);
        page.PrintTextBox("kWh/m²", cell(layout.unit, row, 1.5), text);
    };
    const auto& order = legendOrder();
    for (int row = 1; row <= 23; ++row) {
        if (row == 10) {
            printRow(
                row, "Värme till byggnaden", [](const BalanceBar& bar) { return bar.toBuilding; }, true);
        } else if (row == 23) {
            printRow(
                row, "Värme från byggnaden", [](const BalanceBar& bar) { return bar.fromBuilding; }, true);
        } else {
            const BalanceRow series = order[row < 10 ? row - 1 : row - 2];
            drawSwatch(paper, cell(layout.swatch, row, rowHeight), balanceFill(series));
            printRow(
                row, balanceLabel(series), [series](const BalanceBar& bar) { return bar[series]; }, false);
        }
    }
}

}  // namespace

void printYearBalance(PrintJob& job, const std::array<BalanceBar, 3>& bars) {
    printBalance(job, bars,
                 {.chart = {2.0, 5.0},
                  .swatch = 3.0,
                  .name = 4.0,
                  .values = {10.0, 12.0, 14.0},
                  .valueWidth = 1.8,
                  .unit = 16.0,
                  .fontSize = 9});
}

void printMonthBalance(PrintJob& job, const std::array<BalanceBar, 12>& bars) {
    std::vector<double> columns;
    for (int month = 1; month <= 12; ++month) columns.push_back(5 + 1.01 * month);
    printBalance(job, bars,
                 {.chart = {2.0, 4.5},
                  .swatch = 1.5,
                  .name = 2.0,
                  .values = columns,
                  .valueWidth = 0.98,
                  .unit = 18.0,
                  // At 10 points the bold totals of the months stand 0.04 cm apart and run together, and the
                  // name of their row runs 0.4 cm into January's.
                  .fontSize = 9});
}
