#pragma once

// The rules of the older heat-plant editor, apart from its windows. It edits a copy of the heating system
// with one, two or any number of primary heat sources, each unit in a simple or a detailed form.

#include <optional>

#include "project/supply/heating_system.h"

/// How many primary heat sources the editor shows. None until the user picks one for four units or more.
enum class PlantLayout { None = -1, OneSource = 0, TwoSources = 1, AnyNumber = 2 };

/// The layout that fits a number of units: one, two or three units mark their option; more mark none.
PlantLayout layoutFor(int unitCount);

/// A typed unit count, which the list's size bounds: 0 or nothing gives 1, 30 gives 25.
int clampedUnitCount(double typed);

/// Puts the system in a layout. One source keeps the first unit only, two keep the first two, and any number
/// fills the places up to `unitCount` with `blank`. `unitCount` follows. Gives the count of the layout.
void applyLayout(Primärenergi& system, PlantLayout layout, int& unitCount, const PrimärEnergiUnits& blank);

/// The list as OK hands it on: `unitCount` units, a place without one taking `blank`.
void fitUnitCount(Primärenergi& system, int unitCount, const PrimärEnergiUnits& blank);

/// The order in which the editor's unit panels list the three consumers. Each level holds one consumer;
/// the first `served` levels are served.
struct PlantPriorities {
    PerConsumer<int> level{1, 2, 3};
    int served = 1;  ///< 0 to 3; 0 when the unit serves none of them. The first level alone to begin with

    HeatConsumer at(int atLevel) const;
    bool serves(int atLevel) const { return atLevel <= served; }
    /// Swaps the consumers of two neighbouring levels, `upper` and `upper` + 1. The levels keep their ticks.
    void swapLevels(int upper);
    /// Serving a level serves those before it; leaving one leaves those after it.
    void serve(int atLevel, bool on);
    /// A level can be served once the one before it is.
    bool canServe(int atLevel) const { return atLevel <= served + 1; }
    bool operator==(const PlantPriorities&) const = default;
};

/// The flow curve's outdoor temperatures run from the cold end through the break points to the warm end. A
/// point compares with the whole number of the one before, halves to the even one; equal ones pass.
bool curveInOrder(const FlowCurve& curve);

/// Solar directions and inclinations that have an option of their own: south, east, west, north; then
/// horizontal and vertical. Degrees from south, west positive, and from the horizontal.
inline constexpr std::array<float, 4> namedDirections{0, -90, 90, 180};
inline constexpr std::array<float, 2> namedInclinations{0, 90};
/// The option of an angle, or nothing for one of the user's own.
std::optional<int> directionOption(float degrees);
std::optional<int> inclinationOption(float degrees);

/// Orders the first `count` points of the power curve by their temperature.
void sortPowerPoints(UnitCurves& curves);
