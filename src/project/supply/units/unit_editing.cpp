#include "project/supply/units/unit_editing.h"

#include "project/library/standard_units.h"
#include "project/supply/units/priorities.h"

namespace {

constexpr int groundSourceHeater = 1;
constexpr int exhaustAirHeater = 12;
constexpr int airToAirHeater = 13;
constexpr int ownSort = 0;

template <class Use>
auto& heaterPriorities(Use& use, HeatConsumer consumer) {
    if (consumer == HeatConsumer::Radiators) return use.Solceller_UseForRad;
    return consumer == HeatConsumer::Ventilation ? use.Solceller_UseForVent : use.Solceller_UseForHotWater;
}

}  // namespace

EfficiencyModel efficiencyModelOf(const PrimärEnergiUnits& unit) {
    switch (unit.COPMenyNr) {
        case 0: return EfficiencyModel::Constant;
        case 1:
        case 2: return EfficiencyModel::WithinRange;
        case 3:
        case 4:
        case 6: return EfficiencyModel::CopTable;
        case 5: return EfficiencyModel::Collector;
        case 7: return EfficiencyModel::Cells;
        default: return EfficiencyModel::Unknown;
    }
}

bool hasSystemTemperatures(const PrimärEnergiUnits& unit) {
    return unit.SysTempMenyNr >= 3 && unit.SysTempMenyNr <= 6;
}

bool hasSourceInputs(const PrimärEnergiUnits& unit) {
    return unit.Heater_Nr == groundSourceHeater || unit.Heater_Nr == exhaustAirHeater ||
           unit.Heater_Nr == airToAirHeater;
}

void normalise(PrimärEnergiUnits& unit) {
    if (unit.TypeNr == ProductionType::NotChosen) unit.TypeNr = ProductionType::Unlimited;
    unit.Limited = unit.TypeNr == ProductionType::LimitedPower;
    // The collector's and the cells' parameters are stored without the optimisation.
    const EfficiencyModel model = efficiencyModelOf(unit);
    if (model == EfficiencyModel::Collector || model == EfficiencyModel::Cells)
        unit.solar.SolarOptimation = 0;
    if (unit.FuelsMenyNr == 0) unit.Price.TaxeSystem = false;  // No fixed charge where nothing is bought.
    PriorSet(unit);
}

void changeHeater(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, int heaterNr) {
    const PrimärEnergiUnits fresh;
    if (servableConsumers(unit) < 2) {  // These were the old type's doing, not the user's.
        unit.Connect = fresh.Connect;
        unit.Prior = fresh.Prior;
    }
    if (unit.TypeNr == ProductionType::Solar) unit.DayAcc = fresh.DayAcc;
    // The standard COP table is one of temperatures, and the old source is no longer there.
    unit.heatPump.EfficencyMode = CopMode::Temperature;
    unit.heatPump.LimetedSourcePower = unit.heatPump.LimetedPowerOfAir = false;
    unit.UseOwnFuel = false;
    SetStandardValues(unit, catalogue, heaterNr);
    normalise(unit);
}

void setProductionType(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, ProductionType type) {
    unit.TypeNr = type;
    const bool lacksLimit = unit.LimitedPower >= unlimitedPower;
    if (type == ProductionType::LimitedPower && lacksLimit && catalogue.Heaters.contains(unit.Heater_Nr))
        unit.LimitedPower = catalogue.Heaters.Unit(unit.Heater_Nr).HeatersPower;
    normalise(unit);
}

void storeEdits(PrimärEnergiUnits& unit) {
    normalise(unit);
    if (!unit.Limited) unit.LimitedPower = noPowerLimit;
    if (unit.TypeNr == ProductionType::Solar) return;
    unit.solar.SolarDirection = unit.solar.SolarInClin = 0;
    unit.solar.SolarArea = 0;
    unit.solar.UseHorisont = HorizonChoice::None;
}

std::optional<float> kwhPerEnergyUnit(const QString& sort) {
    const QString name = sort.toLower();
    if (name == "wh") return 0.001f;
    if (name == "kwh") return 1.0f;
    if (name == "mwh") return 1000.0f;
    if (name == "gwh") return 1'000'000.0f;
    return std::nullopt;
}

void setFuelSort(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, const QString& name) {
    unit.sort = name;
    unit.SortNr = ownSort;
    for (const auto& [number, sort] : catalogue.Sorts.entries)
        if (number != noFuelSort && sort.Name == name) unit.SortNr = static_cast<std::int16_t>(number);
    unit.Fuel.SortNr = unit.SortNr;
}

void setHeaterPriority(SolarCellUse& use, HeatConsumer consumer, int position, std::int16_t priority) {
    heaterPriorities(use, consumer)(position) = priority;
}

void takeHeaterChoice(SolarCellUse& use, int position, int heaterCount) {
    use.Solceller_UseAllHeater = position == 0;
    if (position != 0) return;
    for (HeatConsumer each : heatConsumers) {
        SolarCellUse::PerPosition& priorities = heaterPriorities(use, each);
        for (int place = 1; place <= heaterCount; ++place) priorities(place) = priorities(0);
    }
}

std::int16_t heaterPriority(const SolarCellUse& use, HeatConsumer consumer, int position) {
    return heaterPriorities(use, consumer)(position);
}
