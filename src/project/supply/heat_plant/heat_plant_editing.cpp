/*
 * Holds the rules behind editing a heat plant: how many units it has, which consumers it serves in
 * which order, and whether its curves and angles fit the choices on offer. Unit counts pass
 * through clampedUnitCount before the list is resized, so a plant keeps at least one unit.
 */
#include "project/supply/heat_plant/heat_plant_editing.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "core/rounding.h"

// The cast depends on the numbering of PlantLayout: 1 unit gives the value 0 and 3 units give 2,
// while 0 or 4 give None.
PlantLayout layoutFor(int unitCount) {
    return unitCount >= 1 && unitCount <= 3 ? static_cast<PlantLayout>(unitCount - 1) : PlantLayout::None;
}

int clampedUnitCount(double typed) {
    // Negated so that a NaN also ends up as 1. Together with the upper test, this keeps huge
    // values away from roundToInt.
    if (!(typed >= 1)) return 1;
    if (typed >= Primärenergi::maxUnits) return Primärenergi::maxUnits;
    return std::clamp(roundToInt(typed), 1, Primärenergi::maxUnits);
}

void fitUnitCount(Primärenergi& system, int unitCount, const PrimärEnergiUnits& blank) {
    // Shrinking drops units from the end; growing appends copies of blank and keeps the existing
    // units.
    system.units.resize(static_cast<std::size_t>(clampedUnitCount(unitCount)), blank);
}

void applyLayout(Primärenergi& system, PlantLayout layout, int& unitCount, const PrimärEnergiUnits& blank) {
    switch (layout) {
        case PlantLayout::OneSource: unitCount = 1; break;
        case PlantLayout::TwoSources: unitCount = 2; break;
        case PlantLayout::AnyNumber: unitCount = clampedUnitCount(unitCount); break;
        // Returns before the resize, so neither the units nor unitCount change.
        case PlantLayout::None: return;
    }
    fitUnitCount(system, unitCount, blank);
}

HeatConsumer PlantPriorities::at(int atLevel) const {
    for (HeatConsumer consumer : heatConsumers)
        if (level(consumer) == atLevel) return consumer;
    return HeatConsumer::Radiators;
}

void PlantPriorities::swapLevels(int upper) {
    if (upper < 1 || upper > 2) return;
    // Both consumers are looked up before either level is written, because at searches the levels
    // that are about to change.
    const HeatConsumer first = at(upper), second = at(upper + 1);
    level(first) = upper + 1;
    level(second) = upper;
}

void PlantPriorities::serve(int atLevel, bool on) {
    if (atLevel < 1 || atLevel > 3) return;
    // The served levels run from 1 up to served without gaps. With 3 served, switching level 2 off
    // leaves 1, so level 3 goes too.
    served = on ? std::max(served, atLevel) : std::min(served, atLevel - 1);
}

bool curveInOrder(const FlowCurve& curve) {
    std::vector<float> outdoor{curve.design.outdoor};
    for (const CircuitPoint& point : curve.breakPoints) outdoor.push_back(point.outdoor);
    outdoor.push_back(curve.warmEnd.outdoor);
    for (std::size_t i = 1; i < outdoor.size(); ++i)
        if (roundToInt(outdoor[i - 1]) > outdoor[i]) return false;
    return true;
}

namespace {

template <std::size_t N>
std::optional<int> optionOf(const std::array<float, N>& angles, float degrees) {
    for (std::size_t i = 0; i < N; ++i)
        if (angles[i] == degrees) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

std::optional<int> directionOption(float degrees) { return optionOf(namedDirections, degrees); }
std::optional<int> inclinationOption(float degrees) { return optionOf(namedInclinations, degrees); }

void sortPowerPoints(UnitCurves& curves) {
    // Bounded before the conversion to size_t, where a negative count would become a huge length.
    const int count = std::clamp<int>(curves.NrOfSetPointP, 0, 255);
    if (count > 0)
        SortPairsAscending({&curves.TempP(1), std::size_t(count)}, {&curves.POwer(1), std::size_t(count)});
}
