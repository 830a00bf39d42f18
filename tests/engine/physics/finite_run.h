/*
 * Searches a run for NaN and infinity through overloads of one name: the call for a run hands its
 * tables to everyFinite, which descends through tables, result sets and terms to single floats.
 * Only the fields listed in the overloads are looked at, so a table added to Run goes unchecked
 * until it is named here.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "results/run.h"

// Must stand before the table template: a float has no namespace for argument-dependent lookup, so
// the template finds this overload only if it is already declared.
inline bool allFinite(float value) { return std::isfinite(value); }
inline bool allFinite(const FysikalClass& term);
inline bool allFinite(const ResultatClass& set);

template <class T, class... Ranges>
bool allFinite(const Array<T, Ranges...>& table) {
    // An empty table counts as finite.
    return std::ranges::all_of(table, [](const T& element) { return allFinite(element); });
}

template <class... Tables>
bool everyFinite(const Tables&... tables) {
    return (allFinite(tables) && ...);
}

inline bool allFinite(const FysikalClass& term) { return everyFinite(term.Eff, term.MaxEff, term.Ene); }
inline bool allFinite(const ResultatClass& set) {
    return everyFinite(set.terms, set.Transmission, set.Vent, set.OfriVent);
}

/// The result sets, the bought energy and the curves that diagrams draw.
inline bool allFinite(const Run& run) {
    const auto finiteTables = [](const DayTypeTables& tables) {
        const SystemTables& system = tables.system;
        return everyFinite(system.Lv_ClassIndoorTemp, system.highestIndoorTemp, system.lowestIndoorTemp,
                           system.Lv_BalansTemp, system.InAirTemp_Room, system.Lv_ClassAirFlow,
                           system.Lv_HXEffective, system.Lv_IndoorTempFreq, system.Lv_SortedIndoorTemp,
                           tables.balance.Lv_ClassRadNeed);
    };
    return everyFinite(run.RunResult, run.MonthResults, run.Lv_ClassBalanceTerms, run.means.Lv_MeanIndoorTemp,
                       run.means.Lv_AverageFlow, run.supply.Combined.all) &&
           std::ranges::all_of(run.dayTypeTables, finiteTables);
}
