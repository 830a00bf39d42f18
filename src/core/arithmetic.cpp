/*
 * Number helpers for ratios, significant digits, grids and chart axes. The digit functions split a
 * value by its decade, the power of ten of its leading digit, and test for zero first because its
 * logarithm is infinite. RoundUpTo125 picks an axis maximum and has axisOf derive the divisions.
 */
#include "core/arithmetic.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"

namespace {

double decade(double value) { return std::floor(std::log10(std::abs(value))); }

AxisSteps axisOf(int leadingDigit, double power) {
    const double maximum = leadingDigit * power;
    return {static_cast<float>(maximum), static_cast<float>(maximum / (leadingDigit == 2 ? 2 : 5)),
            static_cast<float>(maximum / 10)};
}

}  // namespace

double NonNegativeRatio(double a, double b) {
    // The negated comparison also catches a NaN quotient. Past this test the quotient fits a
    // float.
    if (b == 0 || !(std::abs(a / b) <= std::numeric_limits<float>::max()))
        return SignOf(a) * 1e50 * SignOf(b);
    return std::max(static_cast<float>(a / b), 0.0f);
}

// Nothing calls this at present. A modulus of 0 gives the value back instead of dividing by it.
double ReduceModulo(double value, double modulus) {
    return value <= modulus || modulus == 0 ? value : value - modulus * std::trunc(value / modulus);
}

std::int16_t TruncateToInteger(double value) { return roundToInt16(std::trunc(value)); }

void SortPairsAscending(std::span<float> keys, std::span<float> partners) {
    std::vector<std::pair<float, float>> pairs;
    // Only as many pairs as the shorter span holds are sorted; surplus elements of the longer one
    // stay put.
    for (std::size_t i = 0; i < std::min(keys.size(), partners.size()); ++i)
        pairs.emplace_back(keys[i], partners[i]);
    std::ranges::stable_sort(pairs, {}, &std::pair<float, float>::first);
    for (std::size_t i = 0; i < pairs.size(); ++i) std::tie(keys[i], partners[i]) = pairs[i];
}

double RoundSignificant(double value, int digits) {
    if (value == 0) return 0;
    // For 1250 and 2 digits, `power` is 1000 and `scale` 10: 12.5 + 0.5 is cut to 13, giving 1300.
    const double power = tenTo(decade(value));
    const double scale = tenTo(digits - 1);
    return power * std::floor(scale * (value / power) + 0.5) / scale;
}

double CutSignificantDigits(double value, int digits) {
    if (value == 0 || std::abs(value) >= 1e25) return 0;  // none is cut from so large a figure
    // The limit of -12 keeps the scale from growing without end, so with 3 digits 1e-20 is cut to
    // 0.
    const double scale = tenTo(digits - std::max(decade(value) + 1, -12.0));
    const double cut = std::floor(scale * value) / scale;
    return numberText(cut).size() > numberText(value).size() ? value : cut;
}

double TruncateSignificant(double value, int digits) {
    if (value <= 0) return value;
    const double scale = tenTo(digits - 1 - decade(value));
    return std::floor(scale * value) / scale;
}

float RoundToLeadingDigit(double value, AxisEnd end) {
    if (value == 0) return 0;
    const double power = tenTo(decade(value));
    // The margins forgive a hundredth of a leading digit: for Max 1234 gives 2000 but 1005 stays
    // at 1000, and for Min 1995 gives 2000.
    const double digit = std::floor(std::abs(value) / power + (end == AxisEnd::Max ? 0.99 : 0.01));
    return static_cast<float>(SignOf(value) * power * digit);
}

float SnapToStep(float value, float step) {
    // Decimal steps go through the decimal text, so that 0.3 is the float nearest to 0.3.
    for (int decimals = 0; decimals <= 5; ++decimals)
        if (step == static_cast<float>(tenTo(-decimals)))
            return static_cast<float>(TextToValue(formatFixed(value, decimals)));
    // Half a step added, then cut to the grid: downwards above the axis, towards the axis below it.
    const double grid = step == 0 ? 0.1 : step;
    // With a step of 5, 8 gives 2.1 steps and so 10, while -8 gives -1.1 and so -5.
    const double steps = value / grid + 0.5;
    return static_cast<float>((value > 0 ? std::floor(steps) : std::trunc(steps)) * grid);
}

float FractionalPart(double value) {
    return std::abs(value) > 62000 ? 0 : static_cast<float>(value - std::trunc(value));
}

AxisSteps RoundUpTo125(double value) {
    if (value == 0) return axisOf(1, 1);
    // Negative values and NaN end here with an axis of zeros.
    if (!(value > 1e-20)) return {};
    for (int exponent = -20; exponent <= 20; ++exponent) {
        const double power = tenTo(exponent);
        // Candidates rise from 1e-20, so the first that fits is the smallest: 3 gets maximum 5,
        // labels every 1 and grid lines every 0.5.
        for (const int digit : {1, 2, 5})
            if (value > 1 ? value < digit * power : value <= digit * power) return axisOf(digit, power);
    }
    return {};
}
