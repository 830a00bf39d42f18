/*
 * Builds two gallery windows of charts side by side: one with a chart of every type, one with
 * charts that ask for a second value axis. Each chart comes from a Graph filled with the same
 * made-up report and drawn into a ChartControl; only the finished Chart is kept, and mosaic paints
 * the list in a grid of cells.
 */
#include "support/gui/gallery.h"

#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/charts/graph.h"
#include "printing/charts/legend_templates.h"
#include "support/common/recorded_messages.h"
#include "ui/kit/canvas_view.h"

namespace {

/// A report of four results in three files, as the report generator hands it in.
Graph reportChart(int type) {
    Graph graph;
    graph.GraphType = type;
    graph.FileCount = 3;
    for (int v = 1; v <= 4; ++v) {
        graph.SetVariablelistData(v, "V" + QString::number(v));
        graph.SetNameVariable(v, QStringList{"Värme", "Kyla", "El", "Varmvatten"}[v - 1]);
        graph.SerieRefText(v) = "V" + QString::number(v);
        graph.SerieInfoIndex(v) = 3;
        // Odd variables rise by 9 from file to file and even ones fall by 4.5: the first goes 34,
        // 43, 52 and the second 28, 23.5, 19.
        for (int file = 0; file < 3; ++file)
            graph.SetVariableValue(v, file, QString::number(40 - 6 * v + 9 * file * (v % 2 ? 1 : -0.5)));
    }
    for (int file = 0; file < 3; ++file) {
        graph.SetFilelistData(file, QStringList{"Före", "Ekonomi", "Efter"}[file]);
        graph.FileRefIndex(file + 1) = static_cast<std::int16_t>(file + 1);
        graph.FileInfoIndex(file + 1) = 2;
    }
    graph.LegendName = "Standard";
    graph.CatAxLabOrient = 1;
    return graph;
}

Chart chartOf(Graph graph) {
    Legends legends;
    RecordedMessages messages;
    ChartControl control;
    graph.DrawGraph(control, legends, messages);
    control.chart.title = graphTypeNames().value(graph.GraphType);
    return control.chart;
}

QWidget* mosaic(const QList<Chart>& charts, int columns) {
    // Rounded up, so that a last row that is not full gets its place: 10 charts in 4 columns make
    // 3 rows.
    const int rows = (static_cast<int>(charts.size()) + columns - 1) / columns;
    // The callback keeps its own copies of the charts and the number of columns, since the view
    // paints after this function has returned.
    return new CanvasView(
        [=](const Canvas& canvas) {
            for (int index = 0; index < charts.size(); ++index)
                drawZoomed(canvas.scaled({0, double(columns), 0, double(rows)})
                               .part(QRectF(index % columns, index / columns, 1, 1)),
                           0.7, [&](const Canvas& part) { drawChart(part, charts[index]); });
        },
        {1360, 720});
}

QWidget* everyType() {
    QList<Chart> charts;
    for (int type = 0; type < graphKindCount; ++type) charts << chartOf(reportChart(type));
    return mosaic(charts, 4);
}

/// Bars on the left axis and lines on a right axis of their own, with a legend at the right.
QWidget* twoValueAxes() {
    Graph graph = reportChart(9);
    graph.UseSecAxis = 1;
    graph.SecAxisValue = {0, 80, 0, 4, 2};
    graph.UsePrimAxis = 1;
    graph.PrimAxisValue = {0, 60, 0, 6, 2};
    Legends legends;
    legends.LocationType(1) = 5;
    legends.Orientation(1) = 3;
    legends.Background(1) = 1;
    legends.BackgroundColor(1) = 0xF0F0F0;
    RecordedMessages messages;
    ChartControl control;
    graph.CatAxLabOrient = 0;  // down
    graph.DrawGraph(control, legends, messages);
    // Copied out before the same control and graph are changed and drawn again for the second
    // chart.
    QList<Chart> charts{control.chart};
    graph.GraphType = 8;
    graph.CatAxLabOrient = 2;  // up
    graph.StoreFont("DejaVu Serif", 11, 0, 0, 2);
    graph.DrawGraph(control, legends, messages);
    charts << control.chart;
    return mosaic(charts, 2);
}

}  // namespace

GALLERY_WINDOW(ChartTypes, everyType())
GALLERY_WINDOW(ChartTwoValueAxes, twoValueAxes())
