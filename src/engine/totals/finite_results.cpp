#include "engine/totals/finite_results.h"

#include <algorithm>
#include <cmath>

#include "core/texts.h"
#include "platform/error.h"
#include "results/run.h"

namespace {

void require(bool finite) {
    if (!finite) throw Error(Strings(12507));  // A result could not be worked out
}

bool isFinite(float value) { return std::isfinite(value); }

template <class Table>
bool isFinite(const Table& table);

bool isFinite(const FysikalClass& term) {
    return isFinite(term.Eff) && isFinite(term.MaxEff) && isFinite(term.Ene);
}

template <class Table>
bool isFinite(const Table& table) {
    return std::ranges::all_of(table, [](const auto& element) { return isFinite(element); });
}

template <class... Tables>
void requireAll(const Tables&... tables) {
    require((isFinite(tables) && ...));
}

void requireSet(const ResultatClass& set) { requireAll(set.terms, set.Transmission, set.Vent, set.OfriVent); }

}  // namespace

void requireFiniteDayType(const DayTypeTables& tables) {
    const SystemTables& system = tables.system;
    requireAll(system.Lv_ClassIndoorTemp, system.highestIndoorTemp, system.lowestIndoorTemp,
               system.Lv_BalansTemp, system.InAirTemp_Room, system.Lv_ClassAirFlow, system.Lv_HXEffective,
               tables.balance.Lv_ClassRadNeed);
}

void requireFiniteRun(const Run& run) {
    requireSet(run.RunResult);
    for (const ResultatClass& month : run.MonthResults) requireSet(month);
    // The classes can fail where the year does not: scaled to an absurd year they overflow.
    requireAll(run.Lv_ClassBalanceTerms, run.means.Lv_MeanIndoorTemp, run.means.Lv_AverageFlow,
               run.supply.Combined.all);
    for (const DayTypeTables& tables : run.dayTypeTables) {
        requireFiniteDayType(tables);
        requireAll(tables.system.Lv_IndoorTempFreq, tables.system.Lv_SortedIndoorTemp);
    }
}
