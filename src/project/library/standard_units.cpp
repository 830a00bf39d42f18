/*
 * Fills supply units from the catalogue by following the numbers in a heater's entry to its
 * parameter set, temperature set and fuel. SetStandardValues does this for a whole unit, and the
 * functions that make new units and systems build on it. The restore functions repeat just the
 * consumers, the circulation pump and the CO2 factor on units already read. The order inside
 * SetStandardValues matters, as a later step can overwrite a field that an earlier one set.
 */
#include "project/library/standard_units.h"

#include "core/rounding.h"

namespace {

// The number of a set says which parameters it holds.
bool isHeatPumpSet(int number) { return number == 3 || number == 4 || number == 6; }
// No number is in both groups, so a unit gets a heat pump's table or a collector's data, never
// both. Any other number leaves both as they were.
bool isSolarSet(int number) { return number == 5 || number == 7; }

void setCopTable(HeatPumpData& pump, const ParameterSet& set) {
    pump.BrineLowLimit = set.ReadParam("BrineLowLimit");
    pump.BrineHighLimit = set.ReadParam("BrineHighLimit");
    pump.HeatCircLowLimit = set.ReadParam("HeatCircLowLimit");
    pump.HeatCircHighLimit = set.ReadParam("HeatCircHighLimit");
    pump.BrineLow = set.ReadParam("BrineLow");
    pump.BrineHigh = set.ReadParam("BrineHigh");
    pump.HeatCircLow = set.ReadParam("HeatCircLow");
    pump.HeatCircHigh = set.ReadParam("HeatCircHigh");
    pump.COPBrineHighHeatCircHigh = set.ReadParam("COPBrineHighHeatCircHigh");
    pump.COPBrineLowHeatCircHigh = set.ReadParam("COPBrineLowHeatCircHigh");
    pump.COPBrineHighHeatCircLow = set.ReadParam("COPBrineHighHeatCircLow");
    pump.COPBrineLowHeatCircLow = set.ReadParam("COPBrineLowHeatCircLow");
    pump.UMinDt = set.ReadParam("UMinDt");
    pump.NoLoEff = roundToInt16(set.ReadParam("NoLoEff"));
}

// Shared with restoreFromCatalogue, which refills just these two values and so leaves a
// collector's area, direction and slope as they were read.
void setCirculationPump(SolarPanelData& solar, const ParameterSet& set) {
    solar.SolarCirkPumpCap = set.ReadParam("SolarCirkPumpCap");
    solar.SolarCirkPumpEff = set.ReadParam("SolarCirkPumpEff");
}

void setSolarPanel(PrimärEnergiUnits& unit, const ParameterSet& set) {
    SolarPanelData& solar = unit.solar;
    setCirculationPump(solar, set);
    solar.SolarEfficiencyDiffuse = set.ReadParam("SolarEfficiencyDiffuse");
    solar.SolarEfficiencyDirect = set.ReadParam("SolarEfficiencyDirect");
    solar.SolarMediaTemp = set.ReadParam("SolarMediaTemp");
    solar.SolarUValue = set.ReadParam("SolarUValue");
    solar.SolarMediaMass = set.ReadParam("SolarMediaMass");
    solar.SolarOptimation = set.ReadParam("SolarOptimation");
    // From here on the values are fixed starting points and not the catalogue's. The lowest
    // outdoor temperature set below lasts only if the unit's temperature set is outside 1..7,
    // because setSystemTemperatures runs afterwards and replaces it.
    solar.SolarArea = 10;
    solar.SolarDirection = 10;
    solar.SolarInClin = 45;
    unit.retained.SolarModes = 0;
    unit.OutdoorTempMin = -20;
}

/// Set 1 holds a working range, set 2 also the circuits' temperatures, and sets 3 to 7 those of the brine
/// too.
void setSystemTemperatures(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue) {
    // The returns below follow the rising content of the sets: set 1 stops after the working
    // range, set 2 before the brine. Fields that are not reached keep what the unit held.
    const int number = unit.SysTempMenyNr;
    if (number < 1 || number > 7) return;
    const ParameterSet& set = catalogue.SysTemps.Unit(number);
    unit.OutdoorTempMax = set.ReadParam("OutdoorTempMax");
    unit.OutdoorTempMin = set.ReadParam("OutdoorTempMin");
    if (number == 1) return;

    HeatPumpData& pump = unit.heatPump;
    pump.OutdoorTempHigh = set.ReadParam("OutdoorTempHigh");
    pump.OutdoorTempLow = set.ReadParam("OutdoorTempLow");
    for (HeatConsumer consumer : heatConsumers) {
        // The key ends in the consumer's numeric value, so value 1 reads "SysTempHeatCircLow_1".
        // Renumbering HeatConsumer would make the keys miss the catalogue's parameters.
        const QString suffix = QString::number(static_cast<int>(consumer));
        pump.SysTempHeatCircLow(consumer) = set.ReadParam("SysTempHeatCircLow_" + suffix);
        pump.SysTempHeatCircHigh(consumer) = set.ReadParam("SysTempHeatCircHigh_" + suffix);
    }
    if (number == 2) return;

    pump.SysTempBrineLow = set.ReadParam("SysTempBrineLow");
    pump.SysTempBrineHigh = set.ReadParam("SysTempBrineHigh");
}

void setConsumers(PrimärEnergiUnits& unit, const CatalogueHeater& heater) {
    unit.DoRad = heater.DoRad;
    unit.DoVent = heater.DoVent;
    unit.DoWater = heater.DoWater;
    unit.DoEl = heater.DoEl;
}

}  // namespace

PrimärEnergiUnits standardUnit(const PrimEnergyData& catalogue, int heaterNr) {
    // Starts from a default unit, so whatever SetStandardValues leaves alone keeps its default.
    PrimärEnergiUnits unit;
    SetStandardValues(unit, catalogue, heaterNr);
    return unit;
}

Primärenergi standardHeatingSystem(const PrimEnergyData& catalogue) {
    Primärenergi system;
    system.units.push_back(standardUnit(catalogue, catalogue.Heaters.StandardNr));
    return system;
}

void SetStandardValues(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, int heaterNr) {
    // A heater number that the catalogue lacks throws here, before anything in the unit has
    // changed.
    const CatalogueHeater& heater = catalogue.Heaters.Unit(heaterNr);
    unit.Name = heater.Name;
    unit.Heater_Nr = roundToInt16(heaterNr);  // the same as every caller has set
    unit.Heater_TypeNr = heater.HeatersChoise;
    // A boiler starts out unlimited and a heat pump limited, so the two codes coincide.
    unit.TypeNr = static_cast<ProductionType>(heater.HeatersChoise);

    unit.COPMenyNr = roundToInt16(heater.HeatersCOP);
    if (isHeatPumpSet(unit.COPMenyNr)) setCopTable(unit.heatPump, catalogue.COPs.Unit(unit.COPMenyNr));
    if (isSolarSet(unit.COPMenyNr)) setSolarPanel(unit, catalogue.COPs.Unit(unit.COPMenyNr));
    unit.SysTempMenyNr = roundToInt16(heater.HeatersSysTemp);
    setSystemTemperatures(unit, catalogue);

    setConsumers(unit, heater);
    setFuel(unit, catalogue, heater.HeatersFuelNr);
    // Whether the unit buys fuel at all comes with its type; another fuel chosen later leaves that as it is.
    unit.FuelsMenyNr = unit.Fuel.MenyNr =
        roundToInt16(catalogue.Fuels.Unit(heater.HeatersFuelNr).FuelsMenyNr);
    unit.Efficiency = heater.HeatersEfficiency;
    unit.Limited = heater.HeatersLimited;
    unit.LimitedPower = heater.HeatersPower;
    unit.LimitedPowerType = PowerRating::HeatAtCop;
    unit.LimitedPowerTypeData = 3;
    unit.solarCellUse.NoLimitSolarCell = false;
}

// Reads unit.ID, so the number must be in place first: with ID 3 the name begins "Standard enhet
// nr 3".
void StndValue(const PrimEnergyData& catalogue, int heaterNr, PrimärEnergiUnits& unit) {
    unit.DispName =
        "Standard enhet nr " + QString::number(unit.ID) + " " + catalogue.Heaters.Unit(heaterNr).Name;
}

void setFuel(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, int fuelNr) {
    const CatalogueFuel& entry = catalogue.Fuels.Unit(fuelNr);
    PrimEnergyDataFuel& fuel = unit.Fuel;
    // Both catalogue lookups are done before the first field is written, so a missing fuel or sort
    // leaves the unit as it was.
    unit.sort = catalogue.Sorts.Unit(entry.FuelsSortNr).Name;
    fuel.Name = entry.Name;
    fuel.NameShort = entry.FuelsShortName;
    // The unit repeats several of the fuel's values beside its Fuel. Each pair is written in one
    // statement and has to stay equal.
    unit.FuelNr = fuel.nr = roundToInt16(fuelNr);
    unit.SortNr = fuel.SortNr = roundToInt16(entry.FuelsSortNr);
    unit.Energy = fuel.Energi = entry.FuelsEnergy;
    unit.FuelCO2 = fuel.Co2 = entry.FuelsCO2;
    unit.Price.Value = fuel.PriceA.Value = entry.FuelsPrice;
    // The factor is now known, so a later restoreFromCatalogue leaves it alone.
    unit.lacksFuelCO2 = false;
}

void restoreFromCatalogue(Primärenergi& system, const PrimEnergyData& catalogue) {
    for (PrimärEnergiUnits& unit : system.units) restoreFromCatalogue(unit, catalogue);
}

void restoreFromCatalogue(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue) {
    // Unit() throws on an unknown number, so contains() is asked first. Heater and fuel are tested
    // apart, and one that is missing does not stop the other from being restored.
    if (catalogue.Heaters.contains(unit.Heater_Nr)) {
        const CatalogueHeater& heater = catalogue.Heaters.Unit(unit.Heater_Nr);
        setConsumers(unit, heater);
        if (isSolarSet(heater.HeatersCOP))
            setCirculationPump(unit.solar, catalogue.COPs.Unit(heater.HeatersCOP));
    }
    if (unit.lacksFuelCO2 && catalogue.Fuels.contains(unit.FuelNr))
        unit.FuelCO2 = catalogue.Fuels.Unit(unit.FuelNr).FuelsCO2;
    // Cleared even when the catalogue lacks the fuel, so a second call does not touch the factor.
    unit.lacksFuelCO2 = false;
}
