#include "ui/hvac/ventilation_charts.h"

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
    // Uncooled supply air is as warm as the need of cooling allows.
    if (air.Bv_DiffrentInAirTemp.NoSupplyCooling && hasSupplyTempRange(air)) {
        const auto byDemand = [&](double need) {
            return InterpolClamped(need, 20, 80, air.Bv_SupplyAirTemp_high, air.Bv_SupplyAirTemp_low);
        };
        chart.x = {Strings(14005), AxisScale{0, 100, 5}};  // Need of cooling, schematic [%]
        // Do not cool the supply air
        chart.lines << sampledLine(Strings(14196), supplyRed, 0, 100, byDemand);
        if (const float error = air.Bv_DiffrentInAirTempValue; error != 0)
            // With the mean error
            chart.lines << sampledLine(Strings(14006), Qt::black, 0, 100,
                                       [&](double need) { return byDemand(need) + error; });
    } else {
        // Demand control gives up the outdoor law's break points when the dialog is confirmed.
        ClimateControl shown = control;
        if (air.Bv_DiffrentInAirTemp.DemandTemp)
            shown.supplyAir.Bv_UteTempMin_inblås = shown.supplyAir.Bv_UteTempMax_inblås =
                std::numeric_limits<float>::lowest();
        chart.lines << sampledLine({}, supplyRed, -20, 30, [&](float outdoor) {
            return controlledSupplyTemp(shown, {Day, outdoor, outdoor});
        });
    }
    double low = 1e9, high = -1e9;
    for (const LineSeries& line : chart.lines)
        for (QPointF point : line.points) low = std::min(low, point.y()), high = std::max(high, point.y());
    chart.y.scale = automaticScale(low - 2, high + 2);
    // Thick lines on light yellow.
    for (LineSeries& line : chart.lines) line.stroke.width = 3;
    const AxisScale across = horizontalScale(chart);
    chart.xBands = {{across.min, across.max}};
    chart.bandColour = QColor(255, 255, 192);
    chart.legend = chart.lines.size() > 1;
    return chart;
}

Chart fanPowerChart(const FanSettings& fans, SystemType type, float designFlow) {
    const FanLaw law = fanLawOf(fans, type, designFlow);
    Chart chart{.x = {Strings(14002) + " [%]", AxisScale{0, 100, 10}}, .legend = false};  // Air flow
    chart.y = {.title = Strings(14007) + " [W/m²]"};                                      // Fan power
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
