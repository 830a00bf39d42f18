#pragma once

// How heavy a construction or a building is, in three classes.

#include <QString>

/// "Light", "Medium" or "Heavy" for the codes 0, 1 and 2; any other value as a number.
QString HeavinessText(double codeOrValue);

/// 0 light, 1 medium or 2 heavy. The less of a temperature swing a wall lets through, the heavier it is.
constexpr int HeavinessFromWall(float wall) { return wall > 0.035f ? 0 : wall < 0.01375f ? 2 : 1; }

/// 1 light, 2 medium or 3 heavy, from the building's heat storage.
constexpr int StorageClassOfBuilding(double storage) {
    return storage > 1250000 ? 3 : storage < 300000 ? 1 : 2;
}
