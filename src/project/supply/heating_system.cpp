/*
 * Gives the fixed texts for kinds of heating system, and queries and edits the ordered list of
 * units. The three text functions share one lookup over tables of the same size. The editing
 * methods take places counted from 1 and check them before they touch the list, so a refused call
 * leaves it as it was.
 */
#include "project/supply/heating_system.h"

#include <algorithm>
#include <array>

namespace {

bool isPlace(int place, int count) { return place >= 1 && place <= count; }

constexpr int highestKind = 15;

using KindTexts = std::array<const char*, highestKind + 1>;

constexpr KindTexts kindNames = {"Bergvärmepump", "Elpanna",   "Fjärrvärme",   "Flispanna",
                                 "Luftvärmepump", "Oljepanna", "Pelletspanna", "Solceller",
                                 "Solfångare",    "Vedpanna",  "Pelletspanna", "Flispanna",
                                 "Solfångare",    "Vedpanna",  "Vindkraft",    "Egen typ"};
// Numbered apart from kindNames: 0 is "Egen typ" here and "Bergvärmepump" there, so an index into
// one list does not fit the other.
constexpr KindTexts editorKindNames = {"Egen typ",
                                       "Bergvärmepump",
                                       "Elpanna",
                                       "Fjärrvärme",
                                       "Flispanna",
                                       "Gaspanna",
                                       "Uteluftvärmepump",
                                       "Oljepanna",
                                       "Pelletspanna",
                                       "Solcellsdriven-elpanna",
                                       "Solfångare",
                                       "Vedpanna",
                                       "Frånluftsvärmepump",
                                       "Luftluftsvärmepump",
                                       "-",
                                       "-"};
// Follows the numbering of kindNames: 3 is "Flispanna" there, counted in m³/MWh, while
// editorKindNames has "Fjärrvärme" at 3.
constexpr KindTexts fuelUnits = {"kWh/kWh", "kWh/kWh", "kWh/kWh", "m³/MWh",  "kWh/kWh", "m³/MWh",
                                 "m³/MWh",  "kWh/kWh", "kWh/kWh", "m³/MWh",  "m³/MWh",  "m³/MWh",
                                 "kWh/kWh", "m³/MWh",  "kWh/kWh", "Egen typ"};

/// The texts are indexed by whole numbers only: 2.5 is outside the table as 16 is.
QString kindText(const KindTexts& texts, double index, const char* tableName) {
    if (index == -1) return QString::number(highestKind);
    // The range is tested before the cast, since converting a double that int cannot hold is
    // undefined. NaN fails these comparisons and ends in the bracketed text.
    if (index >= 0 && index <= highestKind && index == static_cast<int>(index))
        return QString::fromUtf8(texts[static_cast<int>(index)]);
    return u'<' + QLatin1String(tableName) + u':' + QString::number(index) + u'>';
}

}  // namespace

QString GetHeatSystemText(double index) { return kindText(kindNames, index, "GetHeatSystemText"); }

QString GetHeatSystemTextX(double index) { return kindText(editorKindNames, index, "GetHeatSystemText"); }

QString GetHeatSystemSortText(double index) { return kindText(fuelUnits, index, "GetHeatSystemSortText"); }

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
    // Without solar cells the search stops at end(), which must not be dereferenced; the answer is
    // then false.
    return first != units.end() && first->solarCellUse.Solceller_Export;
}

bool Primärenergi::Add_SpecItem(PrimärEnergiUnits unit, int place) {
    // One place past the last is allowed and appends: with 3 units, places 1 to 4 pass. With 25
    // units, place 26 passes the first test and the second refuses it.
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
    // Two equal places count as refused, since the swap would change nothing.
    if (!isPlace(place, UnitNr()) || !isPlace(otherPlace, UnitNr()) || place == otherPlace) return false;
    std::swap(units[place - 1], units[otherPlace - 1]);
    return true;
}
