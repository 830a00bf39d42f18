#include "engine/totals/finite_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/texts.h"
#include "platform/error.h"
#include "project/rules/stored_rule_figures.h"
#include "results/run.h"

namespace {

void require(bool finite) {
    if (!finite) throw Error(Strings(12507));  // A result could not be worked out
}

bool isFinite(float value) { return std::isfinite(value); }

/// Whether a value is floats only, laid end to end, so that a table of them can be looked at as one row.
template <class T>
constexpr bool floatsOnly = std::same_as<T, float>;
template <class T, class... Ranges>
constexpr bool floatsOnly<Array<T, Ranges...>> = floatsOnly<T> &&
                                                 sizeof(Array<T, Ranges...>) == Array<T, Ranges...>::size() *
                                                                                    sizeof(T);
template <>
constexpr bool floatsOnly<FysikalClass> =
    sizeof(FysikalClass) == 5 * sizeof(DayPartValues) && floatsOnly<DayPartValues>;

/// A float is finite unless its exponent has every bit set; adding one to such an exponent carries into the
/// sign bit, which no other exponent reaches. The values are taken sixteen at a time.
bool allFinite(const void* first, std::size_t count) {
    constexpr std::uint32_t exponent = 0x7f800000u, lowestExponentBit = 0x00800000u;
    const auto* bytes = static_cast<const unsigned char*>(first);
    const auto carried = [&](std::size_t i) {
        std::uint32_t bits;
        std::memcpy(&bits, bytes + i * sizeof bits, sizeof bits);
        return (bits & exponent) + lowestExponentBit;
    };
    constexpr std::size_t lanes = 16;
    std::array<std::uint32_t, lanes> any{};
    std::size_t i = 0;
    for (; i + lanes <= count; i += lanes)
        for (std::size_t lane = 0; lane < lanes; ++lane) any[lane] |= carried(i + lane);
    for (; i < count; ++i) any[0] |= carried(i);
    std::uint32_t all = 0;
    for (std::uint32_t lane : any) all |= lane;
    return (all & 0x80000000u) == 0;
}

template <class Table>
bool isFinite(const Table& table);

// Every element is looked at, without a branch for each: almost every table is finite, and a loop without
// an early way out runs several elements at a time.
template <class Table>
bool isFinite(const Table& table) {
    using Element = std::remove_cvref_t<decltype(*table.begin())>;
    if constexpr (floatsOnly<Element>) {
        return allFinite(table.begin(), table.size() * (sizeof(Element) / sizeof(float)));
    } else {
        bool finite = true;
        for (const auto& element : table) finite &= isFinite(element);
        return finite;
    }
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

void requireFiniteRuleFigures(const StoredRuleFigures& figures) {
    for (float StoredRuleFigures::*figure : {&StoredRuleFigures::Värme_ÄrVärde,
                                             &StoredRuleFigures::Värme_Radiator_ÄrVärde,
                                             &StoredRuleFigures::Värme_Ventilation_ÄrVärde,
                                             &StoredRuleFigures::Värme_Varmvatten_ÄrVärde,
                                             &StoredRuleFigures::Kylenergi_ÄrVärde,
                                             &StoredRuleFigures::Fjärrkyla_ÄrVärde,
                                             &StoredRuleFigures::Kyla_Kylmask_Air_ÄrVärde,
                                             &StoredRuleFigures::Kyla_Kylmask_Water_ÄrVärde,
                                             &StoredRuleFigures::Fastighetsel_ÄrVärde,
                                             &StoredRuleFigures::Brukarel_ÄrVärde,
                                             &StoredRuleFigures::Solceller_ÄrVärde,
                                             &StoredRuleFigures::Solfångare_ÄrVärde,
                                             &StoredRuleFigures::Primärenergifaktor_Kyla,
                                             &StoredRuleFigures::Primärenergifaktor_FastEl,
                                             &StoredRuleFigures::Byggnadens_primärenergital,
                                             &StoredRuleFigures::SpecifikEnergi_ÄrVärde,
                                             &StoredRuleFigures::SpecifikEnergi_Max,
                                             &StoredRuleFigures::SpecifikEnergi_Max_UtanTillägg,
                                             &StoredRuleFigures::Luftflöde_ÄrVärde,
                                             &StoredRuleFigures::Luftflöde_Tillskott,
                                             &StoredRuleFigures::Effekt_ÄrVärde,
                                             &StoredRuleFigures::Effekt_MaxInstallerad,
                                             &StoredRuleFigures::Effekt_MaxInstallerad_UtanTillägg,
                                             &StoredRuleFigures::UM_Ärvärde,
                                             &StoredRuleFigures::UM_Max})
        require(isFinite(figures.*figure));
    requireAll(figures.Primärenergifaktor_Värme_PE, figures.Primärenergifaktor_Värme_TOT);
}

void requireFiniteRun(const Run& run) {
    requireSet(run.RunResult);
    for (const ResultatClass& month : run.MonthResults) requireSet(month);
    // The classes can fail where the year does not: scaled to an absurd year they overflow.
    requireAll(run.Lv_ClassBalanceTerms, run.means.Lv_MeanIndoorTemp, run.means.Lv_AverageFlow,
               run.supply.Combined.all);
    // The rest of each day type's tables were looked at as its last pass ended, and nothing has changed them
    // since.
    for (const DayTypeTables& tables : run.dayTypeTables)
        requireAll(tables.system.Lv_IndoorTempFreq, tables.system.Lv_SortedIndoorTemp);
}
