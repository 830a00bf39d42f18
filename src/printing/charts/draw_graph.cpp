/*
 * Turns a chart description into the chart that a control shows. DrawGraph first has SetData
 * rebuild the table of labels and values, then fills a fresh chart by one of three routes (pies,
 * x-y pairs or category series), adds axes, font, plot area and place, and stores it in the
 * control. The helpers read the table through Datatograph, where row 0 and column 0 hold labels
 * and values start at 1, so they depend on SetData having run. The control's kind and label
 * orientation outlive a drawing and serve as fallbacks for codes outside their lists.
 */
#include <QColor>

#include "core/messages.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/charts/graph.h"
#include "printing/charts/legend_templates.h"

// A description becomes the program's chart: files are the categories, series the report variables.

namespace {

double valueAt(const Graph& graph, int file, int series) {
    return graph.Datatograph(file, series).toDouble();
}

// A cell holding a double is written by numberText, any other by QVariant's own conversion, so an
// empty cell gives an empty label.
QString labelAt(const Graph& graph, int file, int series) {
    const QVariant cell = graph.Datatograph(file, series);
    if (cell.typeId() == QMetaType::Double) return numberText(cell.toDouble());
    return cell.toString();
}

// Slot 1 is the maximum and slot 2 the minimum, the reverse of the order in AxisScale. {0, 100,
// 20, 4, 2} gives an axis from 20 to 100 with 4 divisions and 2 subdivisions.
std::optional<AxisScale> scaleOf(const std::array<float, 5>& values) {
    return AxisScale{.min = values[2],
                     .max = values[1],
                     .divisions = roundToInt(values[3]),
                     .subdivisions = roundToInt(values[4])};
}

/// The values of each series, stacked on those before when the chart stacks.
QList<QList<double>> seriesValues(const Graph& graph, bool stacked) {
    // The table counts files from 1 and these lists from 0, hence f - 1. Stacked values 3, 4 and 2
    // of one file become 3, 7 and 9.
    QList<QList<double>> all;
    for (int s = 1; s <= graph.SerieCount; ++s) {
        QList<double> values;
        for (int f = 1; f <= graph.FileCount; ++f)
            values << valueAt(graph, f, s) + (stacked && s > 1 ? all.last().value(f - 1) : 0);
        all << values;
    }
    return all;
}

// x is the position in the list, so the first file stands at 0, matching its index in
// chart.categories.
QList<QPointF> pointsOf(const QList<double>& values) {
    QList<QPointF> points;
    for (int index = 0; index < values.size(); ++index) points << QPointF(index, values[index]);
    return points;
}

void addCategoryChart(Chart& chart, Graph& graph, GraphKind kind) {
    using enum GraphKind;
    const bool stacked = graph.Stacking != 0;
    const int count = graph.SerieCount;
    // A combination gives the larger half of its series to bars: of 5 series, 1 to 3 are bars, 4
    // and 5 lines. Line, area and step charts get 0 here, so the loop makes lines of all their
    // series.
    const int bars = kind == Bar2D || kind == Bar3D                   ? count
                     : kind == Combination2D || kind == Combination3D ? (count + 1) / 2
                                                                      : 0;
    const QList<QList<double>> heaped = seriesValues(graph, stacked);
    for (int s = 1; s <= count; ++s) {
        const QString name = labelAt(graph, 0, s);
        const QColor colour = colourOfRgb(graph.SerieFillColor(s));
        if (s <= bars) {
            // The values are the series' own, not the running sums that lines take from `heaped`.
            // Stacked series share the number 0, others carry their own.
            BarSeries bar{name, {}, Fill{colour}, stacked ? 0 : s, {Qt::black, 0.7}};  // edged in black
            for (int f = 1; f <= graph.FileCount; ++f) bar.values << valueAt(graph, f, s);
            chart.bars << bar;
            continue;
        }
        const bool area = kind == Area2D || kind == Area3D;
        // Lines of a combination stack among themselves, on the bars' axis or the second one.
        const int firstLine = bars + 1;
        QList<double> values = heaped[s - 1];
        // `heaped` runs on through the bars, so the sum up to the last bar is taken off. With bars
        // of 1, 2 and 3 and lines of 4 and 5, the heaped 10 and 15 less 6 leave 4 and 9.
        if (stacked && bars > 0)
            for (int f = 0; f < values.size(); ++f) values[f] -= heaped[bars - 1].value(f);
        LineSeries line{
            .name = name, .points = pointsOf(values), .stroke = {area ? QColor(Qt::black) : colour, 2}};
        if (area) {
            line.area = colour;
            line.stroke.width = 0.8;
            // Each area after the first rests on the top of the series before it, which is
            // heaped[s - 2] because that list counts from 0. The sums are still whole here, as
            // area charts have no bars to take off.
            if (stacked && s > firstLine) line.base = pointsOf(heaped[s - 2]);
        }
        line.steps = kind == Step2D || kind == Step3D;
        line.markers = kind == Combination2D || kind == Combination3D;
        line.onSecondAxis = bars > 0 && graph.UseSecAxis != 0;
        chart.lines << line;
    }
}

/// Series in pairs: x from the first, y from the second. A last one alone stands over the row numbers.
void addXyChart(Chart& chart, Graph& graph) {
    for (int s = 1; s <= graph.SerieCount; s += 2) {
        // Of 5 series, 1 and 2 make one line, 3 and 4 another, and 5 stands alone over x = 1, 2, 3
        // and so on.
        const bool alone = s == graph.SerieCount;
        const int ySeries = alone ? s : s + 1;
        LineSeries line{.name = labelAt(graph, 0, ySeries),
                        .stroke = {colourOfRgb(graph.SerieFillColor(ySeries)), 2},
                        .markers = true};
        for (int f = 1; f <= graph.FileCount; ++f)
            line.points << QPointF(alone ? f : valueAt(graph, f, s), valueAt(graph, f, ySeries));
        // The line then runs from left to right whatever the order of the files. Points with equal
        // x may change places, as this sort is not stable.
        std::ranges::sort(line.points, {}, &QPointF::x);
        chart.lines << line;
    }
}

void addPies(Chart& chart, Graph& graph) {
    for (int f = 1; f <= graph.FileCount; ++f) {
        // Each file is a pie of its own and the series are its slices, so a series keeps its
        // colour from pie to pie.
        Pie pie{labelAt(graph, f, 0), {}};
        for (int s = 1; s <= graph.SerieCount; ++s)
            pie.slices << PieSlice{labelAt(graph, 0, s), valueAt(graph, f, s),
                                   colourOfRgb(graph.SerieFillColor(s)), QColor(Qt::black)};
        chart.pies << pie;
    }
}

LabelOrientation orientationOf(int code, LabelOrientation before) {
    switch (code) {
        case 0: return LabelOrientation::Down;
        case 1: return LabelOrientation::Horizontal;
        case 2: return LabelOrientation::Up;
        case 3: return LabelOrientation::Vertical;
        default: return before;
    }
}

}  // namespace

void Graph::DrawGraph(ChartControl& Chart, Legends& Legend, Messages& messages) {
    // Must come first: it brings SerieCount and FileCount into range and fills the table that
    // labels and values are read from below.
    SetData();
    ::Chart chart;
    chart.legend = false;
    // Without series the control gets an empty chart in place of its last one, while its kind,
    // label orientation and place stay.
    if (SerieCount <= 0) {
        Chart.chart = chart;
        return;
    }
    if (GraphType >= 0 && GraphType < graphKindCount)
        Chart.kind = static_cast<GraphKind>(GraphType);
    else
        messages.informPlainly(Strings(30131));  // Error! code 2004-389-12

    using enum GraphKind;
    // Read back from the control rather than from GraphType, so that an unlisted type is drawn
    // with the kind used before.
    const GraphKind kind = Chart.kind;
    chart.threeD =
        kind == Bar3D || kind == Line3D || kind == Area3D || kind == Step3D || kind == Combination3D;
    if (kind == Pie2D) {
        addPies(chart, *this);
    } else if (kind == XY2D) {
        addXyChart(chart, *this);
    } else {
        for (int f = 1; f <= FileCount; ++f) chart.categories << labelAt(*this, f, 0);
        addCategoryChart(chart, *this, kind);
    }
    chart.y.fromZero = true;
    chart.secondY.fromZero = true;

    ChartFont font{
        .family = FontName, .size = FontSize, .bold = (FontStyle & 1) != 0, .italic = (FontStyle & 2) != 0};
    chart.labelFont = font;
    // The control remembers this orientation even when CatAxLabAuto makes the labels horizontal
    // for the present drawing.
    Chart.categoryLabels = orientationOf(CatAxLabOrient, Chart.categoryLabels);
    chart.categoryLabels = CatAxLabAuto != 0 ? LabelOrientation::Horizontal : Chart.categoryLabels;

    // At least 1, because the plot's edges are divided by these.
    const double width = std::max(1.0f, Sizes[3]), height = std::max(1.0f, Sizes[4]);
    if (ScaleAuto == 0) {
        // The corners become shares of the chart, and y is flipped, since Scales counts it from
        // the foot and the rectangle from the top. For a size of 9000 by 6000, scales of 0, 0,
        // 8000, 5000 span 0 to 0.89 across and 0.17 to 1 down.
        const QRectF plot(QPointF(Scales[1] / width, 1 - Scales[4] / height),
                          QPointF(Scales[3] / width, 1 - Scales[2] / height));
        // A plot area wholly off the chart would leave nothing to see; one partly off is kept to the chart.
        if (plot.normalized().intersected({0, 0, 1, 1}).isValid())
            chart.plotRect = plot.normalized() & QRectF(0, 0, 1, 1);
    }
    Chart.place = QRectF(Sizes[1], Sizes[2], Sizes[3], Sizes[4]).normalized();
    // 9000 by 6000 units become 600 by 400 pixels.
    Chart.place = {Chart.place.topLeft() / chartUnitsPerPixel, Chart.place.size() / chartUnitsPerPixel};

    // Without a scale of its own the value axis scales itself to its series; a flat chart has no further axes
    // whose units could differ from it, so there is nothing more to keep uniform.
    if (UsePrimAxis != 0) chart.y.scale = scaleOf(PrimAxisValue);
    if (UseSecAxis != 0) {
        chart.secondY.scale = scaleOf(SecAxisValue);
        chart.showSecondAxis = true;
    }
    // The legend has to follow this assignment, which replaces the whole chart and would wipe out
    // anything set in it earlier.
    Chart.chart = chart;
    if (!LegendName.isEmpty()) Legend.SetToChart(Chart);
}
