#include "project/supply/heating_system.h"

#include <algorithm>

namespace {

bool isPlace(int place, int count) { return place >= 1 && place <= count; }

}  // namespace

void forgetTariffFiles(Primärenergi& system) {
    for (PrimärEnergiUnits& unit : system.units) unit.Price.Taxa.FileName.clear();
}

bool Primärenergi::SolarcellExist() const {
    return std::ranges::any_of(units, &PrimärEnergiUnits::isSolarCells);
}

bool Primärenergi::ElectricHeatExist() const {
    return std::ranges::any_of(units, &PrimärEnergiUnits::isElectric);
}

bool Primärenergi::Solceller_Export() const {
    const auto first = std::ranges::find_if(units, &PrimärEnergiUnits::isSolarCells);
    return first != units.end() && first->solarCellUse.Solceller_Export;
}

bool Primärenergi::Add_SpecItem(PrimärEnergiUnits unit, int place) {
    if (!isPlace(place, UnitNr() + 1) || UnitNr() >= maxUnits) return false;
    units.insert(units.begin() + (place - 1), std::move(unit));
    return true;
}

bool Primärenergi::Replace_SpecItem(PrimärEnergiUnits unit, int place) {
    if (!isPlace(place, UnitNr())) return false;
    units[place - 1] = std::move(unit);
    return true;
}

bool Primärenergi::Remove_SpecItem(int place) {
    if (!isPlace(place, UnitNr())) return false;
    units.erase(units.begin() + (place - 1));
    return true;
}

bool Primärenergi::SwitchUnit(int place, int otherPlace) {
    if (!isPlace(place, UnitNr()) || !isPlace(otherPlace, UnitNr()) || place == otherPlace) return false;
    std::swap(units[place - 1], units[otherPlace - 1]);
    return true;
}
