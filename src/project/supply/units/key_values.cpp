#include "project/supply/units/key_values.h"

#include "core/texts.h"
#include "project/supply/units/supply_unit.h"

namespace {

bool hasKeyValues(const PrimärEnergiUnits& unit) {
    return unit.TypeNr >= ProductionType::NotChosen && unit.TypeNr <= ProductionType::LimitedPower;
}

template <class Unit>
auto& fieldOf(Unit& unit, KeyValue key) {
    switch (key) {
        case KeyValue::LimitedPower: return unit.LimitedPower;
        case KeyValue::CapitalCost: return unit.CapitalCost;
        case KeyValue::LifeTime: return unit.LifeTime;
        case KeyValue::Efficiency: return unit.Efficiency;
        case KeyValue::EnergyContent: return unit.Energy;
        case KeyValue::Price: break;
    }
    return unit.Price.Value;
}

}  // namespace

std::optional<float> ValueOf(const PrimärEnergiUnits& unit, KeyValue key) {
    if (!hasKeyValues(unit)) return std::nullopt;
    return fieldOf(unit, key);
}

void setValueOf(PrimärEnergiUnits& unit, KeyValue key, float value) {
    if (hasKeyValues(unit)) fieldOf(unit, key) = value;
}

QString PreText(KeyValue key) {
    switch (key) {
        case KeyValue::LimitedPower: return Strings(1820);   // Maximum power
        case KeyValue::CapitalCost: return Strings(5398);    // Capital cost
        case KeyValue::LifeTime: return Strings(5405);       // Service life
        case KeyValue::Efficiency: return Strings(7503);     // Efficiency
        case KeyValue::EnergyContent: return Strings(5506);  // Energy content
        case KeyValue::Price: break;
    }
    return Strings(7502);  // Energy price
}

QString PostText(const PrimärEnergiUnits& unit, KeyValue key, const QString& currency) {
    switch (key) {
        case KeyValue::LimitedPower: return "kW";
        case KeyValue::CapitalCost: return currency;
        case KeyValue::LifeTime: return Strings(5329);  // years
        case KeyValue::Efficiency: return "-";
        case KeyValue::EnergyContent: return "kWh/" + unit.sort;
        case KeyValue::Price: break;
    }
    return currency + "/" + unit.sort;
}
