/*
 * Turns a COP table, a unit's power and efficiency curves and a circuit's flow curve into Chart
 * values with titles, line series and, for the COP chart alone, a fixed x scale. Nothing is drawn
 * here; each builder returns a finished chart for its caller to draw. The power and efficiency
 * charts go through one helper and differ in the points, titles and colour they pass to it. Their
 * x titles come from type codes, and the two sets of codes are not the same.
 */
#include "printing/supply/heat_plant_charts.h"

#include "core/number_format.h"
#include "core/texts.h"

// The eighth curve is grey rather than white, which would not show on the chart's white ground.
QColor copCurveColour(int row) {
    static const std::array<QColor, 8> colours{QColor(255, 0, 0),   QColor(0, 255, 0),    QColor(0, 0, 255),
                                               QColor(0, 255, 255), QColor(255, 0, 255),  QColor(255, 255, 0),
                                               QColor(0, 0, 0),     QColor(160, 160, 160)};
    // Rows 0 to 7 take the fixed colours; any other row, a negative one included, goes to the
    // general series colours, so the array is never read outside its range.
    if (row >= 0 && row < static_cast<int>(colours.size())) return colours[static_cast<std::size_t>(row)];
    return colours::series(row);
}

Chart copCurveChart(const CopFactorTable& table) {
    Chart chart;
    chart.x.title = Strings(29550);  // Brine temperature [°C]
    chart.y.title = "COP";
    const int lastColumn = table.lastColumn();
    chart.x.scale = AxisScale{.min = table.Brine[0],
                              .max = table.Brine[static_cast<std::size_t>(lastColumn)],
                              .divisions = 2,
                              .subdivisions = 5};
    // Brine temperatures typed falling or alike would give an axis with no width: it then scales itself.
    if (chart.x.scale->max <= chart.x.scale->min) chart.x.scale.reset();
    // lastRow() is an index and not a count, so the loop includes it: a last row of 2 gives three
    // curves.
    for (int row = 0; row <= table.lastRow(); ++row) {
        LineSeries line{.name = numberText(table.HeatCarrier[static_cast<std::size_t>(row)]) + " °C"};
        line.stroke.colour = copCurveColour(row);
        line.markers = true;
        for (int column = 0; column <= lastColumn; ++column)
            line.points << QPointF(table.Brine[static_cast<std::size_t>(column)], table.cop(row, column));
        chart.lines << line;
    }
    return chart;
}

QString powerCurveQuantity(int powerType) {
    switch (powerType) {
        case 3: return Strings(29551);   // Flow temperature [°C]
        case 4: return Strings(29552);   // Solar radiation [W/m²]
        default: return Strings(29553);  // Outdoor temperature [°C]
    }
}

QString efficiencyCurveQuantity(int effiType) {
    // Flow temperature is code 2 here but code 3 for the power type, so the two switches cannot be
    // merged.
    switch (effiType) {
        case 2: return Strings(29551);
        case 3: return Strings(29554);  // Power [kW]
        default: return Strings(29553);
    }
}

namespace {

Chart curveChart(const UnitCurves::Points& x, const UnitCurves::Points& y, int count, QString xTitle,
                 QString yTitle, QColor colour) {
    Chart chart;
    chart.legend = false;
    chart.x.title = std::move(xTitle);
    chart.y.title = std::move(yTitle);
    LineSeries line{.stroke = {.colour = colour, .width = 2}, .markers = true};
    // Points are numbered from 1. The count is held to 0 to 255: a count of -1 leaves the line
    // without points, and 300 reads only 255 of them.
    for (int i = 1; i <= std::clamp(count, 0, 255); ++i) line.points << QPointF(x(i), y(i));
    chart.lines << line;
    return chart;
}

}  // namespace

Chart powerCurveChart(const UnitCurves& curves) {
    return curveChart(curves.TempP, curves.POwer, curves.NrOfSetPointP, powerCurveQuantity(curves.PowerType),
                      Strings(29554), colours::heat);
}

Chart efficiencyCurveChart(const UnitCurves& curves) {
    return curveChart(curves.TempE, curves.Effi, curves.NrOfSetPointE,
                      efficiencyCurveQuantity(curves.EffiType), Strings(29555),
                      colours::electricity);  // Efficiency [-]
}

Chart flowCurveChart(const FlowCurve& curve) {
    Chart chart;
    chart.x.title = Strings(29553);
    chart.y.title = Strings(curve.ReturShow ? 29556 : 29551);  // Flow/return temperature [°C]
    LineSeries flow{
        .name = Strings(29557), .stroke = {.colour = QColor(255, 0, 0), .width = 2}, .markers = true};
    LineSeries back{
        .name = Strings(29558), .stroke = {.colour = QColor(0, 0, 255), .width = 2}, .markers = true};
    for (const CircuitPoint& point : curve.chartPoints()) {
        flow.points << QPointF(point.outdoor, point.Fram);
        back.points << QPointF(point.outdoor, point.Retur);
    }
    chart.lines << flow;
    // The return points are gathered either way, but the flag decides whether their line, the
    // legend and the combined y title appear.
    if (curve.ReturShow) chart.lines << back;
    chart.legend = curve.ReturShow;
    return chart;
}
