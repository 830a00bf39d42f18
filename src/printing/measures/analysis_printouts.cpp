#include "printing/measures/analysis_printouts.h"

#include <algorithm>

#include "core/messages.h"
#include "core/texts.h"
#include "printing/measures/measure_description_printout.h"
#include "project/project.h"

namespace {

/// The page is laid out in twips, 17,475 by 11,790, and reduced to the landscape page's body at one scale
/// both ways.
constexpr double pageWidth = 17475, pageHeight = 11790;
constexpr double rowHeight = 200;
constexpr double pointsPerCm = 72 / 2.54;

struct Column {
    double left, width;
    int heading = 0;         ///< the text over the column, or 0 for none of its own
    const char* unit = "";   ///< after the heading, in brackets
    double headingLeft = 0;  ///< where a heading over two columns begins
    int sub = 0;             ///< the text under the heading, or 0 for none
};

// The headings' texts: measures, cost of measures, electricity, heat, direct cooling, total energy, total
// cost, discount rate and measures that do not pay; under them use, saving, single and in all.
constexpr int measures = 32036, cost = 31625, electricity = 32040, heat = 32039, cooling = 31628,
              energy = 31629, totalCost = 31630, rate = 32037, notPaying = 31631;
constexpr int use = 31626, saving = 31627, single = 32115, inAll = 32038;

// Steps taken: row text, investment, then pairs of consumption and saving.
const std::array<Column, 14> stepColumns{{
    {120, 4815, measures},
    {5040, 1455, cost, "kkr", 5040},
    {6600, 735, electricity, "kWh", 6600, use},
    {7320, 735, 0, "", 0, saving},
    {8160, 735, heat, "kWh", 8160, use},
    {8880, 735, 0, "", 0, saving},
    {9720, 735, cooling, "kWh", 9720, use},
    {10440, 735, 0, "", 0, saving},
    {11280, 735, energy, "kWh", 11280, use},
    {12000, 735, 0, "", 0, saving},
    {12960, 855, totalCost, "kkr", 12960, use},
    {13920, 855, 0, "", 0, saving},
    {14880, 855, rate, "", 14880, single},
    {15840, 855, 0, "", 0, inAll},
}};

// Measures left out: the savings of each.
const std::array<Column, 8> leftOutColumns{{
    {120, 4815, notPaying},
    {5040, 1455, cost, "kkr", 5040},
    {7320, 735, electricity, "kWh", 6600, saving},
    {8880, 735, heat, "kWh", 8160, saving},
    {10440, 735, cooling, "kWh", 9720, saving},
    {12000, 735, energy, "kWh", 11280, saving},
    {13920, 855, totalCost, "kkr", 12960, saving},
    {14880, 855, rate, "", 14880, use},
}};

/// A column's heading with its unit.
QString headingOf(const Column& column) {
    const QString unit = *column.unit ? QString(" [%1]").arg(column.unit) : QString();
    return (column.heading == electricity ? " " : "") + Strings(column.heading) + unit;
}

struct Sheet {
    const Page& page;
    double scale;  ///< cm per twip
    QPointF origin;
    /// The size of the texts, points: 6, or less where a long table makes the rows lower than 0.3 cm.
    double points = std::min(6.0, 0.7 * rowHeight * scale * pointsPerCm);

    QRectF at(double left, double top, double width, double height) const {
        return {origin.x() + left * scale, origin.y() + top * scale, width * scale, height * scale};
    }
    void text(const QString& text, const QRectF& cell, bool bold = false) const {
        page.PrintTextBox(text, cell, {.size = points, .bold = bold, .frame = Frame::None});
    }

    /// Headings at `top`, then `valueRows` rows of values; the row texts run on to `textRows`.
    template <std::size_t N>
    void table(const std::array<Column, N>& columns, const std::vector<std::array<QString, N>>& rows,
               double top, int valueRows, int textRows) const {
        for (const Column& column : columns) {
            if (column.heading && column.width > 1455)
                text(headingOf(column), at(column.left, top + 360, column.width, rowHeight), true);
            else if (column.heading)
                text(headingOf(column), at(column.headingLeft, top, 1455, rowHeight), true);
            if (column.sub) text(Strings(column.sub), at(column.left, top + 240, 735, rowHeight));
        }
        for (std::size_t c = 0; c < N; ++c) {
            const int shown = std::min(c == 0 ? textRows : valueRows, static_cast<int>(rows.size()));
            const auto cell = [&](int r) {
                return at(columns[c].left, top + 600 + r * rowHeight, columns[c].width, rowHeight);
            };
            // The figures of a column share one size, that of the widest, so that none stands out smaller.
            double size = points;
            if (c > 0)
                for (int r = 0; r < shown; ++r)
                    size = std::min(size, page.fittingSize(rows[r][c], cell(r), {.size = points}));
            for (int r = 0; r < shown; ++r)
                page.PrintTextBox(rows[r][c], cell(r), {.size = size, .frame = Frame::None});
        }
    }
};

}  // namespace

Printout analysisResultPrintout(const TotalAnalysClass& package, const AnalysisState& state,
                                const Project& building, AnalysisChart chart, const AnalysisCharts& charts,
                                Messages* messages) {
    // The tables are filled once, as the page is made. A failure is told then, and the page prints what was
    // filled before it.
    AnalysisTables tables;
    try {
        fillAnalysisTables(tables, package, state, building, TableForm::Printout);
    } catch (const Error& error) {
        if (messages) messages->informPlainly(error.message());  // as the window tells it
    }
    return [=](PrintJob& job) {
        const QString title = Strings(31620);  // Results of the total analysis
        const Page page = job.newPage(
            {.title = title, .layout = PageHead::Layout::Bare, .orientation = PageOrientation::Landscape});
        // Every measure left out is printed, as the window lists it, with the footnotes below: a signed page
        // must not drop measures that the screen shows. A long list makes the whole page smaller.
        const bool leftOut = !tables.leftOut.empty();
        const int leftOutRows = static_cast<int>(tables.leftOut.size());
        // The footnotes: three lines under the table of measures left out, else twelve in its place, then a
        // second column.
        const int limit = leftOut ? 3 : 12;
        const double top = leftOut ? 9960 + std::max(3, leftOutRows) * rowHeight + 480 : 9480;
        const int lines = std::min(static_cast<int>(tables.comments.size()), limit);
        const double height = std::max(pageHeight, top + lines * rowHeight);
        const QRectF body = page.body();
        const Sheet sheet{page, std::min(body.width() / pageWidth, body.height() / height), body.topLeft()};
        sheet.text(title, sheet.at(480, 0, 2175, 495), true);
        // The chart fills its box.
        const QRectF place = sheet.at(120, 360, 16455, 6015);
        if (charts) page.PrintPictureBox(charts(chart, tables.simulationPoints), analysisChartSize, place);
        sheet.table(stepColumns, tables.steps, 6360, 12, 12);
        if (leftOut) {
            sheet.table(leftOutColumns, tables.leftOut, 9360, leftOutRows, leftOutRows);
            // The pairs of the step table stand over these columns too, each with one half left empty.
            sheet.text(Strings(use), sheet.at(12960, 9360 + 240, 735, rowHeight));
            sheet.text(Strings(saving), sheet.at(15600, 9360 + 240, 735, rowHeight));
        }
        const bool twoColumns = tables.comments.size() > limit;
        for (int i = 0; i < tables.comments.size() && i < 2 * limit; ++i) {
            const double left = i < limit ? 120 : 8520;
            const double width = twoColumns ? 8055 : 16575;
            sheet.text(tables.comments[i], sheet.at(left, top + (i % limit) * rowHeight, width, rowHeight));
        }
    };
}

Printout analysisReport(const TotalAnalysClass& package, const AnalysisState& state, const Project& building,
                        const AnalysisCharts& charts) {
    // The total diagram shows the steps up to the last that chose a measure, as in the result window.
    const int simulationPoints = lastChosenStep(state);
    Project described = building;
    described.measurePackage = package;
    const Printout descriptions = measurePackagePrintout(described);
    return [=](PrintJob& job) {
        descriptions(job);
        // The wide title with the date and time, as on the pages of the measures' descriptions.
        const Page page = job.newPage({.title = "Vizarudoruda", .layout = PageHead::Layout::Plain});
        const struct {
            AnalysisChart chart;
            int caption;
        } figures[]{{AnalysisChart::Total, 32116},         // Figure: total analysis
                    {AnalysisChart::BoughtEnergy, 32117},  // Figure: energy use before and after
                    {AnalysisChart::RunningCost, 32118}};  // Figure: running costs before and after
        // Rows of 0.4 cm from the top of the body, lower where the frame leaves less than 64 of them: the
        // figures at rows 1, 22 and 43, 18 cm wide at the body's left edge and as high as the chart box's
        // 17 115 × 7 155 twips make them, their captions 0.4 cm in, 19 rows below.
        const QRectF body = page.body();
        const double pitch = std::min(0.4, body.height() / 64);
        const double width = 18 * pitch / 0.4;
        const double height = width * 7155 / 17115;
        int row = 1;
        for (const auto& figure : figures) {
            const QRectF place(body.left(), body.top() + pitch * row, width, height);
            if (charts)
                page.PrintPictureBox(charts(figure.chart, simulationPoints), analysisChartSize, place);
            row += 19;
            page.canvas().text({body.left() + 0.4, body.top() + pitch * row + pitch / 2},
                               Strings(figure.caption), {.size = 9});
            row += 2;
        }
    };
}
