/*
 * Changes the list of units first and, once that has succeeded, makes the same move in the
 * per-position priorities of the solar-cell units, so that a priority stays with its heater. A
 * refused change leaves the priorities untouched.
 */
#include "project/supply/units/unit_order.h"

#include <algorithm>

namespace {

using PerPosition = SolarCellUse::PerPosition;

template <class Change>
void changeHeaterPriorities(Primärenergi& system, Change change) {
    for (PrimärEnergiUnits& unit : system.units) {
        SolarCellUse& use = unit.solarCellUse;
        if (!unit.isSolarCells()) continue;
        change(use.Solceller_UseForRad);
        change(use.Solceller_UseForVent);
        change(use.Solceller_UseForHotWater);
    }
}

}  // namespace

bool insertUnit(Primärenergi& system, PrimärEnergiUnits unit, int place) {
    if (!system.Add_SpecItem(std::move(unit), place)) return false;
    // Entry 0 stands for all heaters and stays put. With place 2, the entries from 2 on move up
    // one and the last falls off; entry 2 then starts with the priority of entry 0.
    changeHeaterPriorities(system, [place](PerPosition& priorities) {
        std::shift_right(priorities.begin() + place, priorities.end(), 1);
        priorities(place) = priorities(0);
    });
    return true;
}

bool removeUnit(Primärenergi& system, int place) {
    if (system.UnitNr() < 2 || !system.Remove_SpecItem(place)) return false;
    changeHeaterPriorities(system, [place](PerPosition& priorities) {
        std::shift_left(priorities.begin() + place, priorities.end(), 1);
    });
    return true;
}

bool swapUnits(Primärenergi& system, int place, int otherPlace) {
    if (!system.SwitchUnit(place, otherPlace)) return false;
    changeHeaterPriorities(
        system, [=](PerPosition& priorities) { std::swap(priorities(place), priorities(otherPlace)); });
    return true;
}
