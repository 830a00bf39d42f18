#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "project/supply/units/solar_unit.h"
#include "results/class_statistics.h"

struct ClimateClass;
struct Project;

/// What the panels asked about at a site yield in each class, W for the whole panel: the same panel in the
/// same class yields the same, so each is worked out once.
struct SolarYields {
    std::vector<std::pair<SolarPanelData, PerClass<std::optional<float>>>> panels;
};

/// The weather that supply units work in.
struct SupplySite {
    const ClassStatistics& statistics;  ///< for the classes' outdoor temperatures
    /// Mean radiation on a surface at an outdoor temperature, behind the chosen horizon, W/m². Only solar
    /// units ask for it.
    std::function<float(Direction, Radiation, float outdoor, HorizonChoice)> radiation;
    /// Shared by the copies of a site, and by no other site.
    std::shared_ptr<SolarYields> yields = std::make_shared<SolarYields>();
};

/// A project's site, with its sun and its two horizons. It refers to its arguments, which must outlive it.
SupplySite supplySite(const Project& project, const ClimateClass& climate, const ClassStatistics& statistics);
