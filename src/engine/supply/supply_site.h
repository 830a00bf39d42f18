#pragma once

#include <functional>

#include "project/supply/solar_unit.h"
#include "results/class_statistics.h"

/// The weather that supply units work in.
struct SupplySite {
    const ClassStatistics& statistics;  ///< for the classes' outdoor temperatures
    /// Mean radiation on a surface at an outdoor temperature, behind the chosen horizon, W/m². Only solar
    /// units ask for it.
    std::function<float(Direction, Radiation, float outdoor, HorizonChoice)> radiation;
};
