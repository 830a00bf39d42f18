#include "engine/totals/closing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/totals/composite_terms.h"
#include "results/energy_balance.h"

namespace {

using enum DayPart;

/// Adds `surplus` (Wh/m²) to the heat that flows out, each loss by its share of all. In the year a loss of a
/// thousandth or less takes no share, and the others keep theirs.
void addToLosses(ResultatClass& set, float surplus, bool spareTinyLosses = false) {
    float losses = 0;
    for (BalanceRow item : HeatLossItems{}) losses += BalanceTermByNr(set, item).Ene(WholeDay);
    if (std::abs(losses) <= 0.001f) return;
    for (BalanceRow item : HeatLossItems{}) {
        FysikalClass& loss = BalanceTermByNr(set, item);
        if (spareTinyLosses && std::abs(loss.Ene(WholeDay)) <= 0.001f) continue;
        loss.MultiplyEnergy(1 + surplus / losses);
    }
}

/// Makes the months of the term that `select` picks add up to its year.
template <class Select>
void fitMonthsToYear(MonthSets& sets, const ResultatClass& year, Select select) {
    PerMonth<FysikalClass*> terms;
    for (int month : months) terms(month) = &select(sets(month));
    for (DayPart part : dayParts) {
        float sum = 0;
        for (const FysikalClass* term : terms) sum += term->Ene(part);
        const float wanted = select(year).Ene(part);
        if (std::abs(sum - wanted) <= 0.001f) continue;
        for (FysikalClass* term : terms) {
            float& energy = term->Ene(part);
            energy = sum > 0.001f ? energy * wanted / sum : wanted / 12;
        }
    }
    for (FysikalClass* term : terms) term->SumEne();
}

/// The places, counted from the coldest class, of the first and of one past the last class with hours.
struct ClassesWithHours {
    std::size_t first = 0, end = 0;
};

ClassesWithHours classesWithHours(const float* hours) {
    ClassesWithHours with{0, TempClasses::size};
    while (with.first < with.end && hours[with.first] == 0) ++with.first;
    while (with.end > with.first && hours[with.end - 1] == 0) --with.end;
    return with;
}

/// The sums over the classes of rows `item` to `item + count - 1` counted from `first`, each class's value
/// times its hours. The rows are summed side by side, each in the order of the classes. A class without hours
/// adds ±0, which leaves a sum that starts at +0 as it was; unless its value is not finite, and then the run
/// fails on it whatever the sums.
template <int count>
void sumRowsByHours(const float* first, int item, const float* hours, ClassesWithHours with,
                    std::span<double> sums) {
    std::array<double, count> sum{};
    const float* rows = first + static_cast<std::ptrdiff_t>(item) * TempClasses::size;
    for (std::size_t c = with.first; c < with.end; ++c)
        for (int k = 0; k < count; ++k) sum[k] += rows[k * TempClasses::size + c] * hours[c];
    std::ranges::copy(sum, sums.begin() + item);
}

}  // namespace

float CloseYearBalance(ResultatClass& year, UncooledNeed uncooled) {
    const float surplus = balanceGains(year, WholeDay) + YearBalanceLosses(year, WholeDay) - uncooled.year;
    if (std::abs(surplus) > 0.001f) addToLosses(year, surplus, true);
    return surplus;
}

void CloseMonthBalances(MonthSets& sets, const ResultatClass& year, UncooledNeed uncooled) {
    using enum Term;
    for (Term term : {BuildingHeat, SecHeat, HeatBatt, HeatHX, SolarPart, PersonPart, FanPart, AuxPart,
                      LightPart, CoolBatt, CoolHX, CoolMach, CoolMachEl, CoolMachDi, CoolMachWater,
                      CoolMachWaterEl, CoolMachWaterDi, CoolMachWaterFree, CoolDistrict})
        fitMonthsToYear(
            sets, year, [term](auto& set) -> auto& { return set[term]; });
    for (HeatFlow flow : heatFlows)
        for (BalanceRow item : HeatLossItems{})
            fitMonthsToYear(
                sets, year, [=](auto& set) -> auto& { return BalanceTermByNr(set, item, flow); });

    for (int month : months) {
        ResultatClass& set = sets(month);
        sumCompositeEnergies(set);
        const float surplus =
            (balanceGains(set, WholeDay) + MonthBalanceLosses(set, WholeDay)) * (1 - uncooled.shareOfSurplus);
        if (std::abs(surplus) > 0.01f) addToLosses(set, surplus);
    }
}

void CloseClassBalances(ClassBalanceTable& table, const WholeDayClassTable& hours,
                        const ResultatClass& year) {
    constexpr int items = BalanceItems::size;
    for (DayPart part : dayPartsAndWhole) {
        const float* first = &table(part, BalanceItems::first, tempClasses.first);
        const float* hoursOfClass = &hours(part, tempClasses.first);
        const ClassesWithHours with = classesWithHours(hoursOfClass);
        std::array<double, items> sums;
        int item = 0;
        for (; item + 4 <= items; item += 4) sumRowsByHours<4>(first, item, hoursOfClass, with, sums);
        for (; item < items; ++item) sumRowsByHours<1>(first, item, hoursOfClass, with, sums);

        for (BalanceRow row : BalanceItems{}) {
            const double sum = sums[static_cast<int>(row) - static_cast<int>(BalanceItems::first)];
            const double signedTerm = BalanceTermSign(row) * double(BalanceTermByNr(year, row).Ene(part));
            if (std::abs(sum) <= 0.01 || std::abs(sum - signedTerm) <= 0.0001) continue;
            const auto factor = static_cast<float>(signedTerm / sum);
            for (int c : tempClasses) table(part, row, c) *= factor;
        }
    }
}
