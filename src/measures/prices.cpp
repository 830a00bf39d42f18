/*
 * Turns amounts of energy into yearly money. Heat can be priced from the bill of the calculated
 * building's own supply units; otherwise a carrier goes by its tariff through ManCalc or by the
 * package's fixed price. GetPriceOfSaving prices the states before and after with GetPrice and
 * subtracts, except where the supply units price heat.
 */
#include "measures/prices.h"

#include "core/messages.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"

namespace {

std::vector<HeatConsumer> chosen(HeatUses uses) {
    std::vector<HeatConsumer> consumers;
    if (uses.h) consumers.push_back(HeatConsumer::Radiators);
    if (uses.V) consumers.push_back(HeatConsumer::Ventilation);
    if (uses.W) consumers.push_back(HeatConsumer::HotWater);
    return consumers;
}

}  // namespace

float AnalysisPrices::GetPrice(const QString& EnergyType, float power, float energy, int unit, HeatUses uses,
                               const Project& building, const Run& after) const {
    const QString carrier = EnergyType.toUpper();
    if (carrier == "VÄRME") {
        if (package.PrisVärmeVal == 1) {
            const std::vector<PrimärEnergiUnits>& units = building.HeatingSystem.units;
            const std::vector<UnitResults>& results = after.supply.units;
            // The two lists are paired by index, so the shorter one bounds both loops.
            const std::size_t count = std::min(units.size(), results.size());
            float produced = 0;
            for (std::size_t u = 0; u < count; ++u)
                if (units[u].FuelNr != -1)
                    for (const HeatConsumer consumer : chosen(uses))
                        produced += results[u].yearly(EnergyStep::Produced, consumer);
            // Negated so that a NaN sum takes the fixed price too, as a sum near 0 does, before
            // the division below.
            if (!(produced > 1e-6F)) return package.PrisVärme * energy;
            // The units' own bill, fixed price or tariff alike, per kWh of heat they made.
            float cost = 0;
            for (std::size_t u = 0; u < count; ++u) {
                // `unit` counts from 1, and 0 takes them all.
                if (units[u].FuelNr == -1 || (unit != 0 && static_cast<int>(u) + 1 != unit)) continue;
                for (const HeatConsumer consumer : chosen(uses)) cost += results[u].cost(consumer);
            }
            // If 20000 kWh were made for 16000, then 5000 kWh cost 5000 / 20000 * 16000 = 4000.
            return energy / produced * cost;
        }
        if (tariffs.PrisVärmeTaxeUseSystem) return ManCalc(tariffs.PrisVärmeTaxeSystem, power, energy);
        return package.PrisVärme * energy;
    }
    const bool electricity = carrier == "EL";
    if (!electricity && carrier != "KYLA") return 0;
    const bool existing = electricity ? package.PrisElVal == 1 : package.PrisKylaVal == 1;
    const float fixed = electricity ? package.PrisEl : package.PrisKyla;
    if (existing) {
        // The fixed price then applies even where a tariff is switched on, since this branch
        // returns first.
        if (messages) messages->informPlainly(Strings(11719));  // The existing price cannot be used
        return fixed * energy;
    }
    if (electricity ? tariffs.PrisElTaxeUseSystem : tariffs.PrisKylaTaxeUseSystem)
        return ManCalc(electricity ? tariffs.PrisElTaxeSystem : tariffs.PrisKylaTaxeSystem, power, energy);
    return fixed * energy;
}

float AnalysisPrices::GetPriceOfSaving(const QString& EnergyType, float powerBefore, float powerAfter,
                                       float energyBefore, float energyAfter, int unit, HeatUses uses,
                                       float OldPrice, const Project& building, const Run& after) const {
    // GetPrice sees only the units in `after`, so the energy before would be priced at the later
    // building's unit costs.
    const float before = EnergyType.toUpper() == "VÄRME" && package.PrisVärmeVal == 1
                             ? OldPrice
                             : GetPrice(EnergyType, powerBefore, energyBefore, unit, uses, building, after);
    return before - GetPrice(EnergyType, powerAfter, energyAfter, unit, uses, building, after);
}
