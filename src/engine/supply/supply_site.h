#pragma once

#include <functional>

#include "project/supply/solar_unit.h"
#include "results/class_statistics.h"

struct ClimateClass;
struct Project;

/// The weather that supply units work in.
struct SupplySite {
    const ClassStatistics& statistics;  ///< for the classes' outdoor temperatures
    /// Mean radiation on a surface at an outdoor temperature, behind the chosen horizon, W/m². Only solar
    /// units ask for it.
    std::function<float(Direction, Radiation, float outdoor, HorizonChoice)> radiation;
};

/// A project's site, with its sun and its two horizons. It refers to its arguments, which must outlive it.
SupplySite supplySite(const Project& project, const ClimateClass& climate, const ClassStatistics& statistics);
