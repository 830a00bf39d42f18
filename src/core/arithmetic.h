#pragma once

// Small helpers for numbers of mixed widths. Floats stay floats unless a double takes part.

#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>

/// The real type in which numbers of the types `T...` are computed.
template <class... T>
using RealOf = std::common_type_t<float, T...>;

template <class A, class B>
constexpr std::common_type_t<A, B> LargerOf(A a, B b) {
    return a < b ? b : a;
}

template <class A, class B>
constexpr std::common_type_t<A, B> SmallerOf(A a, B b) {
    return b < a ? b : a;
}

/// Unlike std::clamp it allows `low` above `high`; `low` is tested first.
template <class L, class V, class H>
constexpr std::common_type_t<L, V, H> ClampBetween(L low, V value, H high) {
    return value < low ? low : value > high ? high : value;
}

inline double tenTo(double exponent) { return std::pow(10.0, exponent); }

/// -1 below zero, otherwise 1.
constexpr int SignOf(double value) { return value < 0 ? -1 : 1; }

/// `a / b`; 0 where `b` is 0, and ±1e25 where the quotient overflows.
template <class A, class B>
RealOf<A, B> SafeDivide(A a, B b) {
    using Real = RealOf<A, B>;
    if (b == 0) return 0;
    const Real quotient = static_cast<Real>(a) / static_cast<Real>(b);
    return std::isinf(quotient) ? static_cast<Real>(SignOf(a) * 1e25 * SignOf(b)) : quotient;
}

/// `a / b`; 0 where `b` is within a millionth of 0 or the quotient overflows.
template <class A, class B>
RealOf<A, B> DivideOrZero(A a, B b) {
    if (std::abs(b) < 1e-6) return 0;
    const auto quotient = static_cast<RealOf<A, B>>(a) / static_cast<RealOf<A, B>>(b);
    return std::isinf(quotient) ? 0 : quotient;
}

/// `a / b`, but 0 for a negative quotient, and ±1e50 ("never") where there is no quotient.
double NonNegativeRatio(double a, double b);

/// Takes whole turns off a value above `modulus`: 725 gives 5 for 360, while 360 and -10 stay.
double ReduceModulo(double value, double modulus);

/// Cuts towards zero. Throws an Error when the result does not fit.
std::int16_t TruncateToInteger(double value);

/// Within 0.01 of a whole number, for codes that are stored as reals.
inline bool IsNear(double value, int whole) { return std::abs(value - whole) < 0.01; }

/// Sorts `keys`, and moves `partners` along with them. Equal keys keep their order.
void SortPairsAscending(std::span<float> keys, std::span<float> partners);

/// Rounds to `digits` significant digits, halves upwards.
double RoundSignificant(double value, int digits);

/// Cuts down to `digits` significant digits, unless the number reads shorter as it is; 0 from 10^25 on.
double CutSignificantDigits(double value, int digits);

/// Cuts a positive value down to `digits` significant digits; others stay.
double TruncateSignificant(double value, int digits);

enum class AxisEnd { Min, Max };

/// One significant digit: towards zero for Min, away from it for Max.
float RoundToLeadingDigit(double value, AxisEnd end);

/// A point of a grid: half a step on, then down above the axis and towards it below; a step of 0 counts as
/// 0.1. Decimal steps round as their decimal text does.
float SnapToStep(float value, float step);

inline double TruncateThousandths(double value) { return std::floor(value * 1000) / 1000; }

/// With the value's sign; 0 beyond ±62000.
float FractionalPart(double value);

/// A value axis from zero.
struct AxisSteps {
    float maximum = 0;    ///< 1, 2 or 5 times a power of ten; 0 for a negative value
    float labelStep = 0;  ///< distance between labelled divisions
    float gridStep = 0;   ///< distance between grid lines
    bool operator==(const AxisSteps&) const = default;
};

/// The axis that holds `value`. Above 1 the maximum is always greater than the value.
AxisSteps RoundUpTo125(double value);
