/*
 * Writes powers and flows with fewer decimals the larger they are, and changes the unit at both
 * ends of the scale. The limits are tested in turn and the first that fits decides, so their order
 * matters. Reading back takes the figure alone: the text "250 W" gives 250, whatever the unit.
 */
#include "project/loads/hot_water/hot_water_numbers.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"

// Takes kW: 0.05 is shown as 50 W and 12000 as 12 MW. Anything below 0.0001, negative powers
// included, becomes a bare 0 without a unit.
QString ShowPower(double power) {
    if (power < 0.0001) return "0";
    if (power < 0.001) return formatNumber(1000 * power, u"0.0") + " W";
    if (power < 0.1) return formatNumber(1000 * power, u"0") + " W";
    if (power < 1) return formatNumber(power, u"0.00") + " kW";
    if (power < 9) return formatNumber(power, u"0.0") + " kW";
    if (power > 9999) return formatNumber(power / 1000, u"0") + " MW";
    return formatNumber(power, u"0") + " kW";
}

namespace {

/// A figure with fewer decimals the larger it is: three below 0.1, two below 1, one below 9, none from 9 up.
QString byMagnitude(double figure) {
    if (figure < 0.1) return formatNumber(figure, u"0.000");
    if (figure < 1) return formatNumber(figure, u"0.00");
    if (figure < 9) return formatNumber(figure, u"0.0");
    return formatNumber(figure, u"0");
}

}  // namespace

QString PowerC(double power) {
    if (power < 0.0001) return "0";
    if (power < 0.001) return formatNumber(power, u"0.0000");
    return byMagnitude(power);
}

QString WaterFlow(double flow) {
    if (flow < 0.001) return "0 l/m";
    // From l/min to m³/h: 1200 l/min is 72 m³/h.
    if (flow > 999) return formatNumber(flow / 1000 * 60, u"0") + " m3/h";
    return byMagnitude(flow) + " l/m";
}

QString FlowC(double flow) { return flow < 0.001 ? "0" : byMagnitude(flow); }

QString FormatSignificantDecimals(double value, int digits) {
    const float magnitude = static_cast<float>(std::abs(value));
    // The logarithm below has no finite value at zero.
    if (magnitude < 1e-10f) return formatFixed(0, std::max(digits, 0));
    // 12.3 with 3 digits gets 3 - 2 = 1 decimal. Digits before the decimal sign are not cut: 1234
    // with 2 digits stays 1234.
    const int decimals = digits + static_cast<int>(std::trunc(-std::log10(magnitude) - 0.9999));
    return formatFixed(value, std::max(decimals, 0));
}

QString MyFormat(double value, int NS) {
    if (NS <= -2) return formatNumber(value, u"0.00");
    if (NS == -1) return formatNumber(value, u"0.0");
    if (NS <= 1) return formatNumber(value, u"0");
    // NS 4 gives steps of 100, and the value is taken down to the step below: 1234 becomes 1200.
    const double step = std::max(std::round(std::pow(10.0, NS - 2)), 1.0);
    return formatNumber(step * std::floor(value / step), u"0");
}

float shownNumber(const QString& text) {
    QString plain = text;
    // toFloat reads a decimal point, whatever sign the formatters wrote.
    plain.replace(decimalSign(), '.');
    bool ok = false;
    const float value = plain.trimmed().section(' ', 0, 0).toFloat(&ok);
    return ok ? value : 0;
}
