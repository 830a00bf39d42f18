#include "ui/hvac/ventilation/ventilation_charts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "core/arithmetic.h"
#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "engine/ventilation/fan_power.h"
#include "engine/ventilation/flow_rules.h"
#include "engine/ventilation/supply_air_rules.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/ventilation_rules.h"
#include "ui/hvac/shared_fields.h"

namespace {

using enum DayPart;

}  // namespace

SupplyAirPicture supplyAirPicture(const ClimateControl& control) {
    SupplyAirPicture picture;
    if (control.Bv_Systemval > SystemType::WaterBorneCooling) return picture;
    const SupplyAirSettings& air = control.supplyAir;
    const auto show = [&picture](std::initializer_list<const char*> names) {
        for (const char* name : names) picture.shown.insert(name);
    };
    const auto label = [&picture](const char* name, const QString& text) {
        picture.shown.insert(name);
        picture.captions[name] = text;
    };
    const float L = air.Bv_SupplyAirTemp_low, H = air.Bv_SupplyAirTemp_high;
    const float A = air.Bv_UteTempMin_inblås, U = air.Bv_UteTempMax_inblås;
    if (air.Bv_DiffrentInAirTemp.DemandTemp) {
        // The highest and the lowest temperature are the two rows' temperatures; a highest less than 0.01
        // above the lowest draws a flat line. These captions carry no unit.
        const bool falls = H >= L + 0.01F;
        if (falls) label("T_n0", fieldText(H));
        label("T_n2", fieldText(falls ? L : H));
        show({"Lin2"});
        if (falls)
            show({"Lin0", "Lin3"});
        else
            show({"Lin7"});
        if (air.Bv_DiffrentInAirTempValue != 0) {  // shifted by the mean error, in black
            show({"Lin10"});
            if (falls)
                show({"Lin8", "Lin9"});
            else
                show({"Lin11"});
        }
        return picture;
    }
    const auto degrees = [](float value) { return fieldText(value) + " [°C]"; };
    const bool lawInForce = hasSupplyAirLaw(control);
    if (H == notSet) {
        // Up to the upper break point, then following the warmer outdoor air.
        show({"Lin6", "Lin7", "Vv0", "Vv1", "Vv2"});
        label("T_g1", degrees(lawInForce ? U : L));
        label("T_n3", degrees(lawInForce ? A : L));
    } else if (H == L) {
        show({"Lin2", "Lin7"});
        label("T_n3", degrees(L));
    } else {
        const bool oneBreak = U == A;
        if (oneBreak) {
            show({"Lm2"});
            label("T_g2", degrees(U));
        } else {
            show({"Lin5", "Lin6"});
            label("T_g0", degrees(lawInForce ? A : L));
            label("T_g1", degrees(U));
        }
        show({"Lin2"});
        label("T_n2", degrees(L));
        // The supply air cooler as it gets warmer outdoors, in a step down or a ramp; or warmer, in a step up
        // or a ramp. The cold side's level is labelled on the left, high or low.
        const bool falls = L < H;
        show({falls ? "Lin0" : "Lin1"});
        if (oneBreak)
            show(falls ? std::initializer_list<const char*>{"Lm0", "Lm3", "Lm4"}
                       : std::initializer_list<const char*>{"Lm1", "Lm5", "Lm3"});
        else
            show({falls ? "Lin3" : "Lin4"});
        label(falls ? "T_n0" : "T_n1", degrees(H));
    }
    return picture;
}

void drawSupplyAirPicture(const Canvas& area, const SupplyAirPicture& picture) {
    const Canvas canvas = area.fitted(supplyAirPictureSize)
                              .scaled({0, supplyAirPictureSize.width(), 0, supplyAirPictureSize.height()});
    canvas.box({QPointF(), supplyAirPictureSize}, {QColor(255, 255, 192)});
    struct Line {
        const char* name;
        QPointF from, to;
        bool red;
    };
    static const Line lines[] = {
        {"Lin0", {525, 405}, {1725, 405}, true},    {"Lin1", {525, 1080}, {1725, 1080}, true},
        {"Lin2", {3360, 750}, {4680, 750}, true},   {"Lin3", {1755, 420}, {3330, 720}, true},
        {"Lin4", {1695, 1065}, {3285, 765}, true},  {"Lin5", {1725, 345}, {1725, 2145}, false},
        {"Lin6", {3345, 360}, {3345, 2160}, false}, {"Lin7", {570, 765}, {3330, 765}, true},
        {"Lin8", {480, 480}, {1680, 480}, false},   {"Lin9", {1680, 480}, {3360, 840}, false},
        {"Lin10", {3360, 840}, {4680, 840}, false}, {"Lin11", {600, 840}, {3360, 840}, false},
        {"Lm0", {1770, 405}, {2490, 405}, true},    {"Lm1", {1785, 1080}, {2505, 1080}, true},
        {"Lm2", {2520, 330}, {2520, 2130}, false},  {"Lm3", {2490, 765}, {3330, 765}, true},
        {"Lm4", {2505, 405}, {2505, 735}, true},    {"Lm5", {2520, 750}, {2520, 1050}, true},
        {"Vv0", {3375, 735}, {4110, 600}, true},    {"Vv1", {4125, 600}, {4530, 480}, true},
        {"Vv2", {4575, 480}, {4815, 330}, true}};
    // The markers of the break points are thin and black, the curve thick and red; the curve shifted by the
    // mean error is thick and black.
    const auto thick = [](const QString& name) {
        return !(name == "Lin5" || name == "Lin6" || name == "Lm2");
    };
    for (const Line& line : lines) {
        if (!picture.shown.contains(line.name)) continue;
        canvas.line(line.from, line.to,
                    {.colour = line.red ? QColor(255, 0, 0) : QColor(Qt::black),
                     .width = thick(line.name) ? 3.0 : 1.0});
    }
    static const std::pair<const char*, QPointF> labels[] = {
        {"T_n0", {120, 135}},  {"T_n1", {150, 780}},  {"T_n3", {150, 450}}, {"T_n2", {3450, 840}},
        {"T_g0", {1200, 120}}, {"T_g1", {2775, 120}}, {"T_g2", {2040, 120}}};
    for (const auto& [name, corner] : labels) {
        const auto caption = picture.captions.find(name);
        if (picture.shown.contains(name) && caption != picture.captions.end())
            canvas.text(corner + QPointF(0, 255.0 / 2), caption->second, {.size = 8});
    }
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
