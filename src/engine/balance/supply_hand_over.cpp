#include "engine/balance/supply_hand_over.h"

#include <optional>

#include "climate/climate.h"
#include "core/rounding.h"
#include "engine/day_type_pass.h"
#include "engine/prepare/class_gains.h"
#include "project/project.h"

namespace {

/// The heater types whose electricity solar cells can cover: electric heating and heat pumps.
bool usesOwnElectricity(const PrimärEnergiUnits& unit) {
    constexpr std::array heaters{1, 2, 6, 12, 13};
    return std::ranges::find(heaters, unit.Heater_Nr) != heaters.end();
}

/// The electricity that the building uses in the hours of a class, Wh/m².
double ownElectricity(const DayTypePass& pass, HeatSupply& supply, DayPart part, int c) {
    const BalanceTables& tables = pass.tables.balance;
    const auto& units = pass.project.HeatingSystem.units;
    double power = tables.coolingElectricity(part, c);
    for (std::size_t index = 0; index < units.size(); ++index)
        if (usesOwnElectricity(units[index]))
            power +=
                sumOf(supply.unitResult(index, c).bought, part) * 1000.0 / pass.project.building.Bv_Totalyta;
    return tables.Lv_ClassElLoad(part, c) + power * pass.statistics.Kv_ClassHours(part, c);
}

/// The share of a class's sun that falls in a day part.
float SolarCellClassShare(const DayTypePass& pass, DayPart part, int c) {
    if (pass.climate.Kl_SolarDaySplitSet) return pass.climate.Kv_SolarDaySplit(part, c);
    return divideOr(ClassTableInterpol(pass, part, c),
                    ClassTableInterpol(pass, DayPart::Day, c) + ClassTableInterpol(pass, DayPart::Night, c));
}

/// What a field of cells makes in the hours of a class, Wh/m².
double solarCellYield(const DayTypePass& pass, HeatSupply& supply, std::size_t index, int c) {
    return supply.SolarProdFast(index, c) / pass.project.building.Bv_Totalyta *
           pass.statistics.Kv_ClassHours(DayPart::WholeDay, c);
}

/// Of `yield`, the day part's share, and of that what the building's own use `own` (Wh/m²) takes.
SolarCellShare shareOf(const DayTypePass& pass, double yield, double own, DayPart part, int c) {
    const double made = yield * SolarCellClassShare(pass, part, c);
    return {static_cast<float>(made), static_cast<float>(std::min(made, std::max(own, 0.0)))};
}

}  // namespace

SolarCellShare solarCellShare(const DayTypePass& pass, HeatSupply& supply, std::size_t index, DayPart part,
                              int c) {
    return shareOf(pass, solarCellYield(pass, supply, index, c), ownElectricity(pass, supply, part, c), part,
                   c);
}

void supplyClass(DayTypePass& pass, HeatSupply& supply, int c) {
    // Only the demand goes to the heat supply. A second table with the class's hot-water energy (its hours
    // times the power, weighted by the month profile or the cold-water line) would be handed along with it,
    // but neither the units nor the solar cells read it, so it is not formed. Nor is a yearly sum of the heat
    // that the units report kept beside it: nothing reads one.
    supply.AddEnergy(c, classNeed(pass.tables.balance, c));

    // The building's own use is the same for every field: the cells are not among its users.
    const auto& units = pass.project.HeatingSystem.units;
    const bool exports = pass.project.HeatingSystem.Solceller_Export();
    std::optional<PerDayPart<double>> own;
    for (std::size_t index = 0; index < units.size(); ++index) {
        if (!units[index].Use || !units[index].isSolarCells()) continue;
        if (!own) {
            own.emplace();
            for (DayPart part : dayParts) (*own)(part) = ownElectricity(pass, supply, part, c);
        }
        const double yield = solarCellYield(pass, supply, index, c);
        UnitClassResult& result = supply.unitResult(index, c);
        for (DayPart part : dayParts) {
            const SolarCellShare share = shareOf(pass, yield, (*own)(part), part, c);
            result.SolCellEnergysVärme(part) = share.used;
            result.SolCellEnergy(part) = exports ? share.made : share.used;
            pass.tables.RunResult[Term::SolCellPart].Ene_Add(part, result.SolCellEnergy(part));
        }
    }
}
