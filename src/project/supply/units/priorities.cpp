#include "project/supply/units/priorities.h"

#include <algorithm>

namespace {

using enum HeatConsumer;
using Levels = PerConsumer<int>;

/// The first consumer on the same circuit.
HeatConsumer circuitOf(const PrimärEnergiUnits& unit, HeatConsumer consumer) {
    if (unit.Connect == WorkMode::AllTogether) return Radiators;
    if (unit.Connect == WorkMode::RadiatorsWithVentilation && consumer == Ventilation) return Radiators;
    return consumer;
}

Levels levelsOf(const PrimärEnergiUnits& unit) {
    Levels levels;
    for (HeatConsumer consumer : heatConsumers)
        levels(consumer) = priorityLevel(unit, circuitOf(unit, consumer));
    return levels;
}

Levels servableFirst(const PrimärEnergiUnits& unit) { return {unit.DoRad, unit.DoVent, unit.DoWater}; }

/// Stores the levels without gaps between them.
void store(PrimärEnergiUnits& unit, const Levels& levels) {
    unit.Prior = {};
    int next = 1;
    for (int level : PriorityLevels{}) {
        if (std::ranges::count(levels, level) == 0) continue;
        for (HeatConsumer consumer : heatConsumers) unit.Prior(next, consumer) = levels(consumer) == level;
        ++next;
    }
}

bool isKnown(WorkMode mode) {
    return mode == WorkMode::Off || mode == WorkMode::Separately || mode == WorkMode::AllTogether ||
           mode == WorkMode::RadiatorsWithVentilation;
}

}  // namespace

int servableConsumers(const PrimärEnergiUnits& unit) { return unit.DoRad + unit.DoVent + unit.DoWater; }

std::vector<HeatConsumer> circuitsOf(const PrimärEnergiUnits& unit) {
    std::vector<HeatConsumer> circuits;
    if (unit.Connect == WorkMode::Off) return circuits;
    for (HeatConsumer consumer : heatConsumers) {
        const HeatConsumer circuit = circuitOf(unit, consumer);
        if (unit.canServe(consumer) && std::ranges::count(circuits, circuit) == 0)
            circuits.push_back(circuit);
    }
    return circuits;
}

int priorityLevel(const PrimärEnergiUnits& unit, HeatConsumer consumer) {
    for (int level : PriorityLevels{})
        if (unit.Prior(level, consumer)) return level;
    return notServed;
}

void setPriorityLevel(PrimärEnergiUnits& unit, HeatConsumer consumer, int level) {
    Levels levels = levelsOf(unit);
    for (HeatConsumer other : heatConsumers)
        if (circuitOf(unit, other) == circuitOf(unit, consumer)) levels(other) = level;
    store(unit, levels);
}

bool isLevelOpen(PrimärEnergiUnits unit, HeatConsumer consumer, int level) {
    setPriorityLevel(unit, consumer, level);
    return priorityLevel(unit, consumer) == level;
}

void setWorkMode(PrimärEnergiUnits& unit, WorkMode mode) {
    if (unit.Connect == WorkMode::Off) store(unit, servableFirst(unit));
    unit.Connect = mode;
    PriorSet(unit);
}

bool accumulatesDaily(const PrimärEnergiUnits& unit, HeatConsumer consumer) {
    if (unit.Connect == WorkMode::RadiatorsWithVentilation && consumer != HotWater)
        return unit.DayAcc(Radiators) || unit.DayAcc(Ventilation);
    return unit.DayAcc(circuitOf(unit, consumer));
}

void setDailyAccumulation(PrimärEnergiUnits& unit, HeatConsumer consumer, bool accumulates) {
    for (HeatConsumer other : heatConsumers)
        if (circuitOf(unit, other) == circuitOf(unit, consumer)) unit.DayAcc(other) = accumulates;
}

bool mustAccumulate(const PrimärEnergiUnits& unit) {
    return unit.TypeNr == ProductionType::Solar && servableConsumers(unit) > 1 &&
           unit.Connect != WorkMode::Off && unit.Connect != WorkMode::AllTogether;
}

void PriorSet(PrimärEnergiUnits& unit) {
    if (servableConsumers(unit) < 2 || !isKnown(unit.Connect)) unit.Connect = WorkMode::Separately;
    if (servableConsumers(unit) == 1)
        store(unit, servableFirst(unit));
    else if (unit.Connect == WorkMode::Off)
        store(unit, {});
    else if (unit.Connect == WorkMode::AllTogether)
        store(unit, Levels::filledWith(1));
    else
        store(unit, levelsOf(unit));
    if (mustAccumulate(unit))
        for (auto& accumulates : unit.DayAcc) accumulates = true;
}

PriorityFrames priorityFrames(const PrimärEnergiUnits& unit) {
    PriorityFrames shown;
    const auto ticked = [&unit](int level, int consumer) {
        return unit.Prior(level + 1, static_cast<HeatConsumer>(consumer + 1));
    };
    switch (unit.Connect) {
        case WorkMode::Off: shown.off = true; return shown;
        case WorkMode::AllTogether:
            shown.tank = {true, false, false};
            shown.tankCaption[0] = 5502;  // Daily storage for all consumers
            return shown;
        case WorkMode::Separately:
            shown.tank = {true, true, true};  // one for each consumer
            shown.ventilationBox = true;
            break;
        case WorkMode::RadiatorsWithVentilation:
            shown.tank = {true, false, true};
            shown.tankCaption[0] = 5368;  // Daily storage for radiators and ventilation
            shown.entryCaption = 5432;    // Radiators and ventilation
            break;
    }
    shown.tanksLocked = mustAccumulate(unit);
    shown.frame[0] = true;
    for (auto& level : shown.free) level.fill(true);
    shown.noSplit[0] = true;
    const auto openSecond = [&shown] {
        shown.split[0] = true;
        shown.noSplit[0] = false;
        shown.frame[1] = true;
        shown.noSplit[1] = true;
    };
    const bool together = unit.Connect == WorkMode::RadiatorsWithVentilation;
    // The entries of a level: radiators and ventilation count as one when they share a circuit.
    const std::vector<int> entries = together ? std::vector{0, 2} : std::vector{0, 1, 2};
    const auto first = std::ranges::count_if(entries, [&](int entry) { return ticked(0, entry); });
    if (first == 1) {
        const int entry = *std::ranges::find_if(entries, [&](int each) { return ticked(0, each); });
        shown.free[0][entry] = shown.free[1][entry] = false;
        openSecond();
        if (together) return shown;
    } else if (first == 2) {
        if (together) return shown;
        for (int consumer : entries) shown.free[1][consumer] = !ticked(0, consumer);
        openSecond();
        return shown;
    } else
        return shown;
    // One consumer first: a third level is there while one of the others is on neither of the two.
    const auto settled = [&](int consumer) { return ticked(1, consumer) || !shown.free[1][consumer]; };
    if (std::ranges::all_of(entries, settled)) return shown;
    for (int consumer : entries) shown.free[2][consumer] = !ticked(0, consumer) && !ticked(1, consumer);
    shown.frame[2] = true;
    const bool anySecond = std::ranges::any_of(entries, [&](int consumer) { return ticked(1, consumer); });
    shown.split[1] = anySecond;
    shown.noSplit[1] = !anySecond;
    shown.noSplit[2] = anySecond;
    return shown;
}
