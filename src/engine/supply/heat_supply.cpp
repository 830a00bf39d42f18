/*
 * Passes one class's heat need down the system's units, each being offered what the one before it
 * left, and stores the outcome in the results it shares with its caller. Construction clears the
 * day type, and AddEnergy then fills it class by class.
 */
#include "engine/supply/heat_supply.h"

#include "engine/supply/solar_yield.h"
#include "engine/supply/unit_production.h"
#include "project/supply/heating_system.h"

HeatSupply::HeatSupply(const Primärenergi& system, SupplySite site, DayType dayType, SupplyResults& results)
    : system_(system), site_(std::move(site)), dayType_(dayType), results_(results) {
    // Only this day type is emptied, so units that remain after the resize keep their figures for
    // the other one.
    for (UnitResults& unit : results_.units) unit.classes(dayType).fill({});
    results_.units.resize(system.units.size());
    results_.uncovered(dayType).fill({});
}

float HeatSupply::AddEnergy(int c, const ConsumerPowers& need) {
    ConsumerPowers left = need;
    for (std::size_t index = 0; index < system_.units.size(); ++index) {
        const PrimärEnergiUnits& unit = system_.units[index];
        // Solar cells take no heat. Their electricity is booked by the balance, and no unit here draws on it.
        if (!unit.Use || unit.isSolarCells()) continue;
        left = (unitResult(index, c) = CalcForTemp(unit, site_, c, left)).left;
        // Units further down are not calculated; they keep the empty result from construction if
        // the class is offered just once.
        if (totalOf(left) <= 0) break;
    }
    results_.uncovered(dayType_)(c) = left;
    if (isShortfall(left)) hasShortfall_ = true;
    return std::max(totalOf(left), 0.0f);
}

float HeatSupply::SolarProdFast(std::size_t index, int c) const {
    // The leading :: picks the free function; without it the name would find this member.
    return ::SolarProdFast(system_.units.at(index).solar, site_, c);
}
