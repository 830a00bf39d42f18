#include "ui/hvac/ventilation/ventilation_charts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "core/arithmetic.h"
#include "core/index_names.h"
#include "core/interpolation.h"
#include "core/texts.h"
#include "engine/ventilation/fan_power.h"
#include "engine/ventilation/flow_rules.h"
#include "engine/ventilation/supply_air_rules.h"
#include "printing/charts/lines.h"
#include "project/hvac/ventilation_rules.h"
#include "ui/hvac/shared_fields.h"

namespace {

using enum DayPart;

const QColor supplyRed(255, 0, 0);

}  // namespace

Chart supplyAirChart(const ClimateControl& control) {
    const SupplyAirSettings& air = control.supplyAir;
    Chart chart{.x = outdoorTempAxis(), .y = {Strings(2591) + " [°C]"}};  // Supply-air temperature
    // Demand control gives up the outdoor law's break points when the dialog is confirmed.
    ClimateControl shown = control;
    const bool byDemand = air.Bv_DiffrentInAirTemp.DemandTemp;
    if (byDemand)
        shown.supplyAir.Bv_UteTempMin_inblås = shown.supplyAir.Bv_UteTempMax_inblås =
            std::numeric_limits<float>::lowest();
    const auto supplyAt = [&](float outdoor) { return controlledSupplyTemp(shown, {Day, outdoor, outdoor}); };
    chart.lines << sampledLine({}, supplyRed, -20, 30, supplyAt);
    // Under demand control a mean error shifts the curve by itself, drawn in black.
    if (const float error = air.Bv_DiffrentInAirTempValue; byDemand && error != 0)
        chart.lines << sampledLine({}, Qt::black, -20, 30,
                                   [&](float outdoor) { return supplyAt(outdoor) + error; });
    double low = 1e9, high = -1e9;
    for (const LineSeries& line : chart.lines)
        for (QPointF point : line.points) low = std::min(low, point.y()), high = std::max(high, point.y());
    chart.y.scale = automaticScale(low - 2, high + 2);
    // Thick lines on light yellow.
    for (LineSeries& line : chart.lines) line.stroke.width = 3;
    const AxisScale across = horizontalScale(chart);
    chart.xBands = {{across.min, across.max}};
    chart.bandColour = QColor(255, 255, 192);
    chart.legend = false;
    return chart;
}

Chart fanPowerChart(const FanSettings& fans, SystemType type, float designFlow, const QString& flowTitle) {
    const FanLaw law = fanLawOf(fans, type, designFlow);
    // The flow's axis, in per cent of the full flow, is titled with the needed flow; the power's unit
    // follows its top value.
    Chart chart{.x = {flowTitle, AxisScale{0, 100, 10}}, .legend = false};
    LineSeries curve{.stroke = {Qt::black, 1}};
    for (int share = 0; share <= 100; ++share)
        curve.points << QPointF(share,
                                fans.Bv_Fantal * CalcFanFlowEquivalent(law, designFlow * share / 100.0));
    // The axis spans the curve, each end rounded outwards to one significant digit; a flat curve is given
    // a tenth above and below. Without a span nothing is drawn.
    const auto [low, high] = std::ranges::minmax(curve.points | std::views::transform(&QPointF::y));
    const bool flat = std::abs(high - low) < 1e-6;
    const double top = RoundToLeadingDigit(flat ? 1.1 * high : high, AxisEnd::Max);
    const double bottom = RoundToLeadingDigit(flat ? 0.9 * low : low, AxisEnd::Min);
    if (top - bottom <= 0) return chart;
    chart.y.scale = AxisScale{bottom, top, 2};
    chart.y.scale->topSuffix = " [W/m²]";
    chart.lines << curve;
    return chart;
}

Chart naturalAiringChart(const NaturalAiring& airing) {
    const double from = std::min({airing.difference1, airing.difference2, 5.0F}) - 5;
    const double to = std::max({airing.difference1, airing.difference2, 25.0F}) + 5;
    Chart chart{.x = {Strings(14008) + " [K]", automaticScale(from, to)}};  // Indoor less outdoor temperature
    chart.y = {.title = Strings(14009), .fromZero = true};                  // Air change [1/h]
    for (DayPart part : dayParts)
        chart.lines << sampledLine(
            nameOf(part), part == Day ? colours::sun : colours::cooling, from, to, [&](float difference) {
                return InterpolCappedSorted(difference, airing.difference1, airing.difference2,
                                            airing.airChange1(part), airing.airChange2(part));
            });
    return chart;
}
