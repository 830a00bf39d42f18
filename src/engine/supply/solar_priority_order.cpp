/*
 * Sorts the consumers of solar electricity by their priority settings, one field of cells at a
 * time. For each field `SortAll_AfterPrior` raises the level from 0 and calls `SortOnePrior` once
 * a level. The number of consumers still unmarked passes back and forth between the two and ends
 * the search at 0.
 */
#include "engine/supply/solar_priority_order.h"

#include "core/messages.h"
#include "core/texts.h"
#include "project/supply/heating_system.h"
#include "results/solar_cells.h"

namespace {

using namespace SolarConsumer;

/// A setting never met, negative or above the highest level, would keep the search going for ever: the
/// search ends at the highest level the year serves, with such consumers unmarked.
constexpr int highestLevel = 100;

}  // namespace

int SortOnePrior(const PrimärEnergiUnits& cells, const Primärenergi& system, int Prior, int NrLeft,
                 PriorityMarks& marks) {
    const SolarCellUse& use = cells.solarCellUse;
    std::vector<int>& level = marks.levels.emplace_back();
    // The comparison is exact: a setting of 1.5 matches no level and leaves its consumer unmarked.
    const auto mark = [&](int consumer, float setting) {
        if (setting != static_cast<float>(Prior)) return;
        level.push_back(consumer);
        --NrLeft;
    };
    mark(PropertyLighting, use.Solceller_UseForLight_B);
    mark(TenantLighting, use.Solceller_UseForLight_U);
    mark(PropertyEquipment, use.Solceller_UseForAux_B);
    mark(TenantEquipment, use.Solceller_UseForAux_U);
    mark(PropertyExtra, use.Solceller_UseForExtra_B);
    mark(TenantExtra, use.Solceller_UseForExtra_U);
    mark(AirCooling, use.Solceller_UseForCool_A);
    mark(WaterCooling, use.Solceller_UseForCool_W);
    mark(Fans, use.Solceller_UseForFan);
    for (int k = 1; k <= system.UnitNr(); ++k) {
        if (!system.units[static_cast<std::size_t>(k - 1)].isElectric()) continue;
        mark(RadiatorsOf + k, use.Solceller_UseForRad(k));
        mark(VentilationOf + k, use.Solceller_UseForVent(k));
        mark(HotWaterOf + k, use.Solceller_UseForHotWater(k));
    }
    return NrLeft;
}

bool SolarPrioritySorter::SortAll_AfterPrior(const PrimärEnergiUnits& cells, const Primärenergi& system,
                                             Messages& messages, PriorityMarks& marks) {
    // Counted before the test, so refused fields count too, and a second `GetPrioryty` goes on
    // from the same number.
    if (++SortedUnitCount > mostFields) {
        messages.informPlainly(
            Strings(22752));  // Too many solar cells! At most 10; the same in every language
        return false;
    }
    // Must agree with the `mark` calls of `SortOnePrior`: nine fixed consumers and three for each
    // electric unit, so 15 with two such units. A lower count would end the search early.
    int NrLeft = 9;
    for (const PrimärEnergiUnits& unit : system.units)
        if (unit.isElectric()) NrLeft += 3;
    marks.levels.clear();
    for (int Prior = 0; NrLeft > 0 && Prior <= highestLevel; ++Prior)
        NrLeft = SortOnePrior(cells, system, Prior, NrLeft, marks);
    return true;
}

std::vector<PriorityMarks> SolarPrioritySorter::GetPrioryty(const Primärenergi& system, Messages& messages) {
    std::vector<PriorityMarks> fields;
    // The entry is added before the sorting, so a refused field keeps its place in the result,
    // with no levels.
    for (const PrimärEnergiUnits& unit : system.units)
        if (unit.isSolarCells()) SortAll_AfterPrior(unit, system, messages, fields.emplace_back());
    return fields;
}
