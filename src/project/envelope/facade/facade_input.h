#pragma once

// One, two or four values for the four facades.

#include <algorithm>

#include "project/envelope/building.h"

/// The facade whose typed value `facade` has: south stands for all or for the north too, east for the west.
constexpr Facade leadingFacade(FacadeInputMode mode, Facade facade) {
    if (mode == FacadeInputMode::SameForAll) return Facade::South;
    if (mode != FacadeInputMode::SameOpposite) return facade;
    return facade == Facade::South || facade == Facade::North ? Facade::South : Facade::East;
}

/// Gives every facade the value of its leading facade. `value(facade)` is a reference to a facade's value.
template <class Value>
void spreadOverFacades(FacadeInputMode mode, Value value) {
    for (Facade facade : facades) value(facade) = value(leadingFacade(mode, facade));
}

/// `mode`, or one value per facade where `mode` is no mode.
constexpr FacadeInputMode knownMode(FacadeInputMode mode) {
    const bool shares = mode == FacadeInputMode::SameForAll || mode == FacadeInputMode::SameOpposite;
    return shares ? mode : FacadeInputMode::PerFacade;
}

/// `mode`, or one value per facade where the values differ more than `mode` can show.
template <class Value>
FacadeInputMode modeThatFits(FacadeInputMode mode, Value value) {
    for (Facade facade : facades)
        if (value(facade) != value(leadingFacade(mode, facade))) return FacadeInputMode::PerFacade;
    return knownMode(mode);
}

/// Whether `test(facade)` holds for one facade or more.
template <class Test>
bool anyFacade(Test test) {
    for (Facade facade : facades)
        if (test(facade)) return true;
    return false;
}
