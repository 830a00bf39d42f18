#include "ui/hvac/ventilation_charts.h"

#include <limits>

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

LineSeries level(const QString& name, double night, double day, const QColor& colour = colours::text) {
    return {.name = name, .points = dayAndNightSteps(night, day), .stroke = {colour, 2}};
}

/// The range between the hygiene flow and the most that cooling may use.
QList<LineSeries> variableLevels(const ClimateControl& control) {
    const PerDayPart<float>& hygiene = control.flows.Bv_HygienFlow;
    const float full = control.flows.Bv_SupplyAirFlow_Max;
    const float night = control.fans.Bv_NightFan ? std::max(full, hygiene(Night)) : hygiene(Night);
    LineSeries highest = level(Strings(14000), night, std::max(full, hygiene(Day)));  // Highest flow
    highest.area = QColor(205, 236, 205);
    highest.base = dayAndNightSteps(hygiene(Night), hygiene(Day));
    return {highest, level(Strings(14001), hygiene(Night), hygiene(Day), colours::cooling)};  // Hygiene flow
}

QList<LineSeries> constantLevels(const ClimateControl& control) {
    const AirFlowSettings& flows = control.flows;
    const bool runsAtNight = control.fans.Bv_NightFan;
    const float full = flows.Bv_SupplyAirFlow_Max;
    const float low = std::min(flows.Bv_MinFlow, full);
    const float day = control.fans.Bl_CavChoice ? 0 : full;
    const float night = !runsAtNight ? flows.Bv_HygienFlow(Night) : flows.Bv_NightOnlyLowFlow ? low : full;
    QList<LineSeries> lines;
    // Active night cooling
    if (control.cooling.Bl_ForcedNightCool && night < full)
        lines << level(Strings(3483), full, day, colours::cooling);
    if (flowControlOf(control) != FlowControl::Constant && !flows.Bv_NightOnlyLowFlow)
        // Flow at low speed
        lines << level(Strings(2584), runsAtNight ? low : night, std::min(low, day), colours::heat);
    return lines << level(Strings(14002), night, day);  // Air flow
}

QList<LineSeries> hygieneLevels(const ClimateControl& control) {
    const AirFlowSettings& flows = control.flows;
    // Air flow
    QList<LineSeries> lines{level(Strings(14002), flows.Bv_HygienFlow(Night), flows.Bv_HygienFlow(Day))};
    // High level flow
    if (isTemperatureControlled(control))
        lines << level(Strings(14003), flows.Bv_MinFlow, flows.Bv_MinFlow, colours::heat);
    return lines;
}

void scaleToPercent(QList<LineSeries>& lines) {
    double top = 0;
    for (const LineSeries& line : lines)
        for (QPointF point : line.points) top = std::max(top, point.y());
    for (LineSeries& line : lines)
        for (QList<QPointF>* points : {&line.points, &line.base})
            for (QPointF& point : *points) point.setY(100 * DivideOrZero(point.y(), top));
}

}  // namespace

Chart fanOperationChart(const ClimateControl& control) {
    Chart chart{.x = {Strings(14004), AxisScale{0, 24, 6}}};    // Time of day [h]
    chart.y = {Strings(14002) + " [%]", AxisScale{0, 120, 6}};  // Air flow
    chart.lines = control.Bv_Systemval == SystemType::VariableAirVolume   ? variableLevels(control)
                  : control.Bv_Systemval == SystemType::ConstantAirVolume ? constantLevels(control)
                                                                          : hygieneLevels(control);
    scaleToPercent(chart.lines);
    chart.legend = chart.lines.size() > 1;
    return chart;
}

QList<Chart> fanOperationExamples() {
    ClimateControl control{.Bv_Systemval = SystemType::ConstantAirVolume};
    control.flows.Bv_MinFlow = 2;
    control.flows.Bv_HygienFlow = {1.2F, 0.6F};
    QList<Chart> charts;
    const auto add = [&](const QString& title) {
        charts << fanOperationChart(control);
        charts.last().title = title;
    };
    add(Strings(3243));  // CAV with night operation
    control.flows.Bl_TwoFlow = true;
    add(Strings(3244));  // Two-speed fan
    control.flows.Bv_NightOnlyLowFlow = true;
    add(Strings(3484));  // Only the low flow at night
    control.flows.Bl_TwoFlow = control.flows.Bv_NightOnlyLowFlow = control.fans.Bv_NightFan = false;
    add(Strings(3245));  // CAV without night operation
    control.cooling.Bl_ForcedNightCool = true;
    add(Strings(3246));  // CAV with active night cooling
    control.Bv_Systemval = SystemType::VariableAirVolume;
    add(Strings(3247));  // VAV without night operation
    return charts;
}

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
        chart.lines << sampledLine(Strings(14196), colours::heat, 0, 100, byDemand);
        if (const float error = air.Bv_DiffrentInAirTempValue; error != 0)
            // With the mean error
            chart.lines << sampledLine(Strings(14006), colours::text, 0, 100,
                                       [&](double need) { return byDemand(need) + error; });
    } else {
        // Demand control gives up the outdoor law's break points when the dialog is confirmed.
        ClimateControl shown = control;
        if (air.Bv_DiffrentInAirTemp.DemandTemp)
            shown.supplyAir.Bv_UteTempMin_inblås = shown.supplyAir.Bv_UteTempMax_inblås =
                std::numeric_limits<float>::lowest();
        chart.lines << sampledLine({}, colours::heat, -20, 30, [&](float outdoor) {
            return controlledSupplyTemp(shown, {Day, outdoor, outdoor});
        });
    }
    double low = 1e9, high = -1e9;
    for (const LineSeries& line : chart.lines)
        for (QPointF point : line.points) low = std::min(low, point.y()), high = std::max(high, point.y());
    chart.y.scale = automaticScale(low - 2, high + 2);
    chart.legend = chart.lines.size() > 1;
    return chart;
}

Chart fanPowerChart(const FanSettings& fans, SystemType type, float designFlow) {
    const FanLaw law = fanLawOf(fans, type, designFlow);
    Chart chart{.x = {Strings(14002) + " [%]", AxisScale{0, 100, 5}}, .legend = false};  // Air flow
    chart.y = {.title = Strings(14007) + " [W/m²]", .fromZero = true};                   // Fan power
    if (designFlow > 0)
        chart.lines << sampledLine({}, colours::electricity, 0.5, 100, [&](double share) {
            return fans.Bv_Fantal * CalcFanFlowEquivalent(law, designFlow * share / 100);
        });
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
