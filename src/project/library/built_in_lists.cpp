/*
 * Builds each list anew from rows in the code or from default records and returns it by value, so
 * callers share nothing that can change. A heater record is made by SetNew and then SetAllData, in
 * that order because SetNew wipes every field; SendValueTo copies it into a supply unit.
 * Set_Standard goes another way: it starts from a heater of the catalogue it is given and uses
 * none of these records.
 */
#include "project/library/built_in_lists.h"

#include "core/rounding.h"

namespace {

// From 2 to 4 it gives the keys 2, 3 and 4. The number goes into the key alone, so a heater record
// under key 3 still has ID 0. Without a reset function the records keep their default member
// values.
template <class Record>
std::map<int, Record> freshRecords(int first, int last, void (*reset)(Record&) = nullptr) {
    std::map<int, Record> records;
    for (int nr = first; nr <= last; ++nr) {
        Record record;
        if (reset) reset(record);
        records.emplace(nr, record);
    }
    return records;
}

// A plain function, because freshRecords takes a function pointer that a member function does not
// convert to.
void resetHeater(PrimEnergyDataHeater& heater) { heater.SetNew(); }

}  // namespace

void PrimEnergyDataHeater::SetNew() {
    *this = PrimEnergyDataHeater{};
    // Set after the assignment, which would overwrite it with the default name.
    Name = "-PrimEnergyDataHeater-name-";
}

void PrimEnergyDataHeater::SetAllData(const QString& /*name*/, int fuelNr, int /*choice*/,
                                      int /*standardType*/, float efficiency) {
    FuelNr = fuelNr;
    Efficiency = efficiency;
    Limited = 0;
    LimitedPower = noPowerLimit;
}

// Writes only the fields named here: HeaterChoise is not passed on, and the unit's own TypeNr
// stays as it was. A flag counts as true at any value but 0. TypeNr must already hold a UnitKind
// number, since the cast does not check it.
void PrimEnergyDataHeater::SendValueTo(PrimärEnergiUnits& unit) const {
    unit.Heater_TypeNr = static_cast<UnitKind>(TypeNr);
    unit.Heater_Nr = roundToInt16(ID);
    unit.Name = Name;
    unit.retained.Heater_FuelNr = roundToInt16(FuelNr);
    unit.COPMenyNr = roundToInt16(COPNr);
    unit.SysTempMenyNr = roundToInt16(SysTemp);
    unit.Efficiency = Efficiency;
    unit.Limited = Limited != 0;
    unit.LimitedPower = LimitedPower;
    unit.DoRad = DoRad != 0;
    unit.DoVent = DoVent != 0;
    unit.DoWater = DoWater != 0;
    unit.DoEl = DoEl != 0;
}

QStringList builtInUnitsOfQuantity() { return {"egen sort", "kWh", "m³", "ton", "kg", "cuft"}; }

QStringList builtInKinds() { return {"Enkelt system", "Värmepump", "Solfångare"}; }

std::map<int, PrimEnergyDataSort> SetSort() { return {{-1, {"NoFuel"}}, {0, {"StdFuel"}}, {1, {"MyFuel"}}}; }

std::map<int, PrimEnergyDataFuel> SetFuel() {
    struct Row {
        const char* name;
        const char* shortName;
        int sort;      // in builtInUnitsOfQuantity
        float energy;  // kWh per unit of quantity
    };
    // A row's place gives the fuel number, from −1: El, the fifth row, is fuel 3, which
    // SetHeater's rows refer to by number. A row put in between would shift all later fuels away
    // from those references. Sort 3 is "ton", so pellets hold 4800 kWh per ton.
    static const Row rows[] = {
        {"NoFuel", "no fuel", 0, 0},
        {"Eget namn", "eget namn", 0, 1},
        {"Fjärrvärme", "fjärrvärme", 1, 1},
        {"EldningsOlja (E1)", "olja", 2, 9960},
        {"El", "el", 1, 1},
        {"Gasol", "gasol", 3, 12800},
        {"Pellets (Lufttorkad, 1ton=1.5m³)", "pellets", 3, 4800},
        {"NaturGas", "gas", 2, 10},
        {"StadsGas", "gas", 2, 4.64f},
        {"Flis, Stjälpt mått Lufttorkat (30%)", "flis", 2, 860},
        {"Flis, Stjälpt mått Färsk (50%)", "flis", 2, 790},
        {"Torv, Fukthalt 50% (Lufttorkat)", "torv", 3, 2440},
        {"Kärnbränsle", "kärnbränsle", 4, 660000},
        {"EldningsOlja (E3)", "olja", 2, 10530},
        {"EldningsOlja (E4)", "olja", 2, 10620},
        {"EldningsOlja (E5)", "olja", 2, 10720},
        {"Stenkol", "stenkol", 3, 7560},
        {"Koks", "koks", 3, 7800},
    };
    std::map<int, PrimEnergyDataFuel> fuels;
    int nr = -1;
    for (const Row& row : rows) {
        PrimEnergyDataFuel fuel;
        fuel.nr = roundToInt16(nr);
        fuel.Name = QString::fromUtf8(row.name);
        fuel.NameShort = QString::fromUtf8(row.shortName);
        fuel.MenyNr = 0;
        fuel.SortNr = roundToInt16(row.sort);
        fuel.UseEnergy = 0;
        fuel.Energi = row.energy;
        fuel.PriceA.Value = 0;  // a fixed price
        fuel.PriceA.TaxeSystem = false;
        fuels.emplace(nr++, fuel);
    }
    return fuels;
}

std::map<int, PrimEnergyDataHeater> SetHeater() {
    struct Row {
        const char* name;
        int fuel;
        int choice;
        int standardType;
        float efficiency;
    };
    // Efficiency is a percentage for the boilers but a COP for the heat pumps: Oljepanna at 85
    // gives 85 kWh of heat from 100 kWh of oil, Bergvärmepump at 3 gives 3 kWh per kWh of
    // electricity. Fuel −1 is NoFuel.
    static const Row rows[] = {
        {"Egen typ ", 0, 1, 0, 100},         {"Bergvärmepump", 3, 2, 1, 3},        {"Elpanna", 3, 2, 0, 98},
        {"Fjärrvärme", 1, 2, 0, 98},         {"Flispanna", 8, 1, 0, 80},           {"Gaspanna", 4, 1, 0, 85},
        {"Luftvärmepump", 3, 2, 1, 2.5f},    {"Oljepanna", 2, 1, 0, 85},           {"Pellets", 5, 1, 0, 80},
        {"Solceller", -1, 2, 2, 1000},       {"Solfångare", -1, 2, 2, 1000},       {"Vedpanna", 3, 1, 0, 98},
        {"Frånuftvärmepump", 3, 2, 1, 2.5f}, {"Luftluftvärmepump", 3, 2, 1, 2.5f},
    };
    std::map<int, PrimEnergyDataHeater> heaters;
    int nr = 0;
    for (const Row& row : rows) {
        PrimEnergyDataHeater heater;
        heater.SetNew();
        heater.SetAllData(QString::fromUtf8(row.name), row.fuel, row.choice, row.standardType,
                          row.efficiency);
        heaters.emplace(nr++, heater);
    }
    return heaters;
}

std::map<int, PrimEnergyDataSort> ReSetSort(int first, int last) {
    return freshRecords<PrimEnergyDataSort>(first, last);
}

std::map<int, PrimEnergyDataFuel> ReSetFuel(int first, int last) {
    return freshRecords<PrimEnergyDataFuel>(first, last);
}

std::map<int, PrimEnergyDataHeater> ReSetHeater(int first, int last) {
    return freshRecords<PrimEnergyDataHeater>(first, last, resetHeater);
}

std::map<int, PrimEnergyDataHeater> ReSetHeaterTexts(int first, int last) {
    return freshRecords<PrimEnergyDataHeater>(first, last, resetHeater);
}

EmptyList ReSetCOP(int first, int last) { return {first, last}; }
EmptyList ReSetSysTemp(int first, int last) { return {first, last}; }
EmptyList ReSetOption(int first, int last) { return {first, last}; }

std::array<EmptyList, 5> Seta() {
    std::array<EmptyList, 5> lists;
    lists.fill({-1, 12});
    return lists;
}

// The values are dropped; the calls are made for their checks, which also refuse numbers outside
// −32768 to 32767.
void ReadDataHeaterTexts(const CatalogueLine& line) {
    line.whole(0);
    line.whole(1);
}

// Only the COP set and the efficiency come from the catalogue heater. Its name and fuel are not
// copied, and the unit's kind follows `typesId`, not the heater's HeatersChoise.
PrimärEnergiUnits Set_Standard(const PrimEnergyData& catalogue, int typesId) {
    const CatalogueHeater& heater = catalogue.Heaters.Unit(catalogue.Heaters.StandardNr);
    PrimärEnergiUnits unit;
    unit.Heater_TypeNr = static_cast<UnitKind>(typesId);
    unit.TypeNr = static_cast<ProductionType>(typesId);
    unit.LimitedPower = noPowerLimit;
    unit.CapitalCost = 0;
    unit.LifeTime = 20;
    // Has to come after the general LimitedPower above, which would undo it.
    if (unit.Heater_TypeNr == UnitKind::HeatPump) unit.LimitedPower = 20;
    if (unit.Heater_TypeNr == UnitKind::Solar) {
        unit.solar.SolarDirection = 10;
        unit.solar.SolarInClin = 45;
        unit.solar.SolarArea = 10;
    }
    unit.COPMenyNr = roundToInt16(heater.HeatersCOP);
    unit.Efficiency = heater.HeatersEfficiency;
    for (int level = 1; level <= 3; ++level)
        for (HeatConsumer consumer : heatConsumers) unit.Prior(level, consumer) = false;
    return unit;
}
