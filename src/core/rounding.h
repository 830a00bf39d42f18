#pragma once

#include <cstdint>

/// The nearest whole number, halves going to the even one. Throws an Error when it does not fit.
int roundToInt(double value);
std::int16_t roundToInt16(double value);

/// `numerator / denominator`, or `fallback` where the denominator is 0. For quotients whose denominator may
/// legally be 0, such as a mean over no area.
template <class N, class D>
constexpr auto divideOr(N numerator, D denominator, decltype(numerator / denominator) fallback = 0) {
    return denominator == 0 ? fallback : numerator / denominator;
}
