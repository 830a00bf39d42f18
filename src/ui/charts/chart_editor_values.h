#pragma once

// What the chart editor's tabs share in reading and showing values.

#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdint>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"

/// A count as typed: the leading number, rounded, within the description's limits.
inline std::int16_t countOf(const QString& text, int most) {
    return static_cast<std::int16_t>(
        std::clamp(roundToInt(std::clamp(TextToValue(text), -1e6, 1e6)), 0, most));
}

inline QString general(double value) { return numberText(static_cast<float>(value)); }

/// The widest a chart can stand in the window, in pixels.
constexpr QSize largestChart{720, 540};
