#include "printing/supply/heat_plant_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/supply/heat_plant_charts.h"
#include "project/supply/circuit_temperatures.h"

namespace {

constexpr double rowHeight = 0.5;  // cm

/// One circuit: its flags, its points from the cold end to the warm one, and its chart beside them.
void circuitPanel(const Page& page, const QString& heading, const FlowCurve& curve, QRectF box) {
    const Canvas& canvas = page.canvas();
    canvas.text({box.left(), box.top() + 0.3}, heading, {.size = 11, .bold = true});
    const double left = box.left(), columns[]{left + 4.3, left + 6.6, left + 8.6};
    double y = box.top() + 0.9;
    const TextStyle plain{.size = 8.5}, right{.size = 8.5, .align = Qt::AlignRight | Qt::AlignVCenter};
    page.PrintCheckBox(curve.ReturShow, Strings(29751), {}, QRectF(left, y, 8.5, 0.4),
                       {.size = 8.5, .frame = Frame::None});
    y += rowHeight;
    page.PrintCheckBox(curve.LowConst, Strings(29752), {}, QRectF(left, y, 8.5, 0.4),
                       {.size = 8.5, .frame = Frame::None});
    y += rowHeight + 0.1;
    // Outdoor, flow and return temperature
    const int heads[]{29753, 29754, 29755};
    const TextStyle head{.size = 7.5, .align = Qt::AlignRight | Qt::AlignVCenter};
    for (int c = 0; c < 3; ++c) {
        canvas.text({columns[c], y + 0.2}, Strings(heads[c]), head);
        canvas.text({columns[c], y + 0.55}, "[°C]", head);
    }
    y += rowHeight + 0.35;
    const auto row = [&](const QString& label, const CircuitPoint& point) {
        canvas.text({left, y + 0.2}, label, plain);
        const float values[]{point.outdoor, point.Fram, point.Retur};
        for (int c = 0; c < 3; ++c)
            if (c < 2 || curve.ReturShow) canvas.text({columns[c], y + 0.2}, numberText(values[c]), right);
        y += rowHeight;
    };
    row(Strings(29756), curve.design);  // Lowest outdoor temperature
    for (std::size_t i = 0; i < curve.breakPoints.size(); ++i)
        row(Strings(29758).arg(i + 1), curve.breakPoints[i]);  // Break point %1
    row(Strings(29759), curve.warmEnd);                        // Highest outdoor temperature
    canvas.text({left, y + 0.2}, Strings(29757) + ": " + QString::number(curve.breakPoints.size()),
                plain);  // Break points
    y += rowHeight;
    page.PrintCheckBox(curve.HighConst, Strings(29760), {}, QRectF(left, y, 8.5, 0.4),
                       {.size = 8.5, .frame = Frame::None});
    drawChart(canvas.part(QRectF(left + 8.8, box.top() + 0.7, box.width() - 8.8, box.height() - 0.8)),
              flowCurveChart(curve));
}

}  // namespace

void printCircuitTemperatures(PrintJob& job, const CircuitTemperatures& circuits) {
    const Page page = job.newPage({Strings(29990)});  // Building data
    const QRectF body = page.body();
    const double footer = 1.2, half = (body.height() - footer) / 2;
    circuitPanel(page, Strings(29869), circuits.FrRadCurv,
                 QRectF(body.left(), body.top(), body.width(), half - 0.2));
    circuitPanel(page, Strings(29870), circuits.FrVentCurv,
                 QRectF(body.left(), body.top() + half, body.width(), half - 0.2));
    // Flow and return temperatures for hot water; flow temperature
    const double y = body.bottom() - footer;
    page.canvas().text({body.left(), y + 0.3}, Strings(29762), {.size = 11, .bold = true});
    page.canvas().text({body.left(), y + 0.9},
                       Strings(29763) + ": " + numberText(circuits.FrWaterFram) + " °C", {.size = 8.5});
}
