#pragma once

// How heavy a construction is, in three classes.

#include <QString>

/// "Light", "Medium" or "Heavy" for the codes 0, 1 and 2; any other value as a number.
QString HeavinessText(double codeOrValue);

/// 0 light, 1 medium or 2 heavy. The less of a temperature swing a wall lets through, the heavier it is.
constexpr int HeavinessFromWall(float wall) { return wall > 0.035f ? 0 : wall < 0.01375f ? 2 : 1; }
