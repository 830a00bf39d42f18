#pragma once

// Small numeric helpers of the horizon: interpolation, angles, colour scales and typed factors.

#include <QString>
#include <array>
#include <cstdint>

#include "project/envelope/horizon/horizon.h"

/// The straight line through (XLow, YLow) and (XHigh, YHigh) at `Xvalue`, also beyond the two points. YLow
/// where the points lie on one level or one abscissa.
float LineRegression(double Xvalue, double XLow, double XHigh, double YLow, double YHigh);
/// From YLow to YHigh over `XInterval` above XLow; below XLow the line is mirrored, so that it jumps back to
/// YHigh at XLow. YLow where the interval or the rise is nil.
float PartOB(double Xvalue, double XLow, double XInterval, double YLow, double YHigh);

/// Limits a temperature to 0..500 °C, in place.
void checktemp(float& Temp);

/// The angle moved by whole turns, first below `maxv`, then above `minv`, degrees.
float vink(float InAngle, double minv, double maxv);
/// The highest top elevation of the horizon's parts at an azimuth, degrees; 0 where no part stands.
float HAngle(const ShadingFactor& horizon, float Direction);

/// Three components packed with weights 65536, 256 and 1, in the order given.
std::int32_t SetColor(double RED, double BLUE, double GREEN);
/// A colour, red + 256 · green + 65536 · blue, on a scale of eight rising levels: black, red, yellow, white,
/// blue, black, green, cyan, and green above the last level.
std::int32_t GetColor(double value, const std::array<float, 8>& levels);

/// A typed number in the user's way of writing; 0 for an empty text or one that is no number. (The other
/// reader of a typed box, which marked it red and asked about the decimal sign, is not offered: no window
/// ever called it, and every box reads its number through the number field.)
double NumValue(const QString& Datas);

/// The typed summer and winter factors of directions 0..4 (as the horizon editor shows them): diffuse and
/// direct in winter, then diffuse and direct in summer. A text that is no number gives 0.
void SetFactor(ShadingFactor& horizon, const std::array<std::array<QString, 5>, 4>& boxes);

/// Adds to a running sum.
inline void SumIt(float& SumValue, float SumAdd) { SumValue = SumValue + SumAdd; }
