/*
 * Does the arithmetic on an alternative's figures by passing each operation down from energy use
 * to day part to single figure, where the numbers are worked and CalcDiff asks for the internal
 * rate. The order matters: the parts are filled and summed over day and night, SumEnergyTotals
 * builds the combined uses, and CalcDiff comes last because it reads the finished ActValue of both
 * alternatives. Copying, clearing and adding leave the rates of an earlier CalcDiff standing.
 */
#include "results/measures/comparison_status.h"

#include <algorithm>

#include "results/measures/comparison_rates.h"

namespace {

/// The eight figures of a day part, in their fixed order.
template <class Part>
auto figures(Part& part) {
    // Add, Subtract and CalcDiff pair two of these arrays by index, so the order must be the same
    // for both operands. Internal_Rent and Rouel are absent, which keeps them out of sums and
    // clearing.
    return std::array{&part.Energy_m2, &part.Energy_tot, &part.EnergyCost_m2, &part.EnergyCost_tot,
                      &part.Power_m2,  &part.Power_tot,  &part.PowerCost_m2,  &part.PowerCost_tot};
}

}  // namespace

void Total_Status_3_Class::CopyOf(const Total_Status_3_Class& other) {
    // The assignment below overwrites the whole object, so the rate is set aside and put back;
    // Rouel does come across from other.
    const float rate = Internal_Rent;
    *this = other;
    Internal_Rent = rate;
}

void Total_Status_3_Class::Zero() {
    for (float* figure : figures(*this)) *figure = 0;
}

void Total_Status_3_Class::GetMaxPower(const Total_Status_3_Class& a, const Total_Status_3_Class& b) {
    Power_m2 = std::max(a.Power_m2, b.Power_m2);
    Power_tot = std::max(a.Power_tot, b.Power_tot);
    PowerCost_m2 = std::max(a.PowerCost_m2, b.PowerCost_m2);
    PowerCost_tot = std::max(a.PowerCost_tot, b.PowerCost_tot);
}

void Total_Status_3_Class::Add(const Total_Status_3_Class& other) {
    const auto theirs = figures(other);
    for (int i = 0; float* figure : figures(*this)) *figure += *theirs[i++];
}

void Total_Status_3_Class::Subtract(const Total_Status_3_Class& other) {
    const auto theirs = figures(other);
    for (int i = 0; float* figure : figures(*this)) *figure -= *theirs[i++];
}

// With 5 in total and 200 m², 5 / 200 * 1000 gives 25 per m², which Calc_Tot_from_M2 turns back
// into 5.
void Total_Status_3_Class::Calc_M2_from_Tot(float Bv_Totalyta) {
    // A building without area has nothing per m².
    const auto perM2 = [&](float whole) { return Bv_Totalyta > 0 ? whole / Bv_Totalyta * 1000 : 0.0F; };
    Energy_m2 = perM2(Energy_tot);
    EnergyCost_m2 = perM2(EnergyCost_tot);
    Power_m2 = perM2(Power_tot);
    PowerCost_m2 = perM2(PowerCost_tot);
}

void Total_Status_3_Class::Calc_Tot_from_M2(float Bv_Totalyta) {
    const auto whole = [&](float perM2) { return Bv_Totalyta * perM2 / 1000; };
    Energy_tot = whole(Energy_m2);
    EnergyCost_tot = whole(EnergyCost_m2);
    Power_tot = whole(Power_m2);
    PowerCost_tot = whole(PowerCost_m2);
}

void Total_Status_3_Class::CalcDiff(const Total_Status_3_Class& P, const Total_Status_3_Class* Q,
                                    const MeasureEconomy& economy) {
    // Each of Q's figures is read just before the same figure here is written, so Q may be this object.
    const Total_Status_3_Class& q = Q ? *Q : *this;
    const auto ps = figures(P);
    const auto qs = figures(q);
    const auto own = figures(*this);
    for (std::size_t i = 0; i < own.size(); ++i) *own[i] = *ps[i] - *qs[i];
    // Must follow the loop, since EnergyCost_tot is by now the difference. The result can be the
    // marker rateNotFound, so rates are not to be added or averaged unchecked.
    Internal_Rent = InternalRateOfReturn(economy.Cost, EnergyCost_tot, economy.CalcylTime, economy.LifeTime,
                                         economy.ReinvestRent, economy.UseReinvestRent, economy.UseReinvest,
                                         economy.UseRestvalue);
}

void Total_Status_2_Class::CopyOf(const Total_Status_2_Class& other) {
    Day.CopyOf(other.Day);
    Night.CopyOf(other.Night);
    Total.CopyOf(other.Total);
}

void Total_Status_2_Class::Sum() {
    Total.Zero();
    Total.Add(Day);
    Total.Add(Night);
    // Has to come after the adding, which summed the powers too: day 30 and night 20 stand at 50
    // here and become 30, while energies and their costs keep their sums.
    Total.GetMaxPower(Day, Night);
}

void Total_Status_2_Class::Zero() {
    Total.Zero();
    Day.Zero();
    Night.Zero();
}

// Total is added as it stands, not remade from Day and Night. Powers of 30 by day and 20 by night
// plus 10 and 25 give a Total of 30 + 25 = 55, where a later Sum would make it max(40, 45) = 45.
void Total_Status_2_Class::Add(const Total_Status_2_Class& other) {
    Day.Add(other.Day);
    Night.Add(other.Night);
    Total.Add(other.Total);
}

void Total_Status_2_Class::Subtract(const Total_Status_2_Class& other) {
    Day.Subtract(other.Day);
    Night.Subtract(other.Night);
    Total.Subtract(other.Total);
}

void Total_Status_2_Class::CalcDiff(const Total_Status_2_Class& A, const Total_Status_2_Class* B,
                                    const MeasureEconomy& economy) {
    // A null B is passed on as null, so each day part then subtracts its own former figures.
    Day.CalcDiff(A.Day, B ? &B->Day : nullptr, economy);
    Night.CalcDiff(A.Night, B ? &B->Night : nullptr, economy);
    Total.CalcDiff(A.Total, B ? &B->Total : nullptr, economy);
}

void Total_Status_1_Class::CopyOf(const Total_Status_1_Class& other) {
    ActValue.CopyOf(other.ActValue);
    ActDifferans.CopyOf(other.ActDifferans);
}

void Total_Status_1_Class::Sum() {
    ActValue.Sum();
    // Replaces the whole-day power differences of CalcDiff, which are differences of maxima, with
    // the larger of the day and night differences; the rate stays as it was.
    ActDifferans.Sum();
}

void Total_Status_1_Class::Zero() {
    ActValue.Zero();
    ActDifferans.Zero();
}

void Total_Status_1_Class::Add(const Total_Status_1_Class& other) {
    ActValue.Add(other.ActValue);
    ActDifferans.Add(other.ActDifferans);
}

void Total_Status_1_Class::Subtract(const Total_Status_1_Class& other) {
    ActValue.Subtract(other.ActValue);
    ActDifferans.Subtract(other.ActDifferans);
}

void Total_Status_1_Class::CalcDiff(const Total_Status_1_Class& other, const MeasureEconomy& economy) {
    ActDifferans.CalcDiff(ActValue, &other.ActValue, economy);
}

void Total_Status_0_Class::CopyOf(const Total_Status_0_Class& other) {
    Heating.CopyOf(other.Heating);
    HotWater.CopyOf(other.HotWater);
    Electric.CopyOf(other.Electric);
    Energy.CopyOf(other.Energy);
    HeatingElectic.CopyOf(other.HeatingElectic);
    HotwaterElectic.CopyOf(other.HotwaterElectic);
    CoolingElectic.CopyOf(other.CoolingElectic);
    BuildingElectic.CopyOf(other.BuildingElectic);
    UserElectic.CopyOf(other.UserElectic);
    HeatingEnergy.CopyOf(other.HeatingEnergy);
    HotWaterEnergy.CopyOf(other.HotWaterEnergy);
}

void Total_Status_0_Class::Sum() {
    forEachGroup([](Total_Status_1_Class& group) { group.Sum(); });
}

void Total_Status_0_Class::SumEnergyTotals() {
    const auto rebuild = [](Total_Status_1_Class& total,
                            std::initializer_list<const Total_Status_1_Class*> parts) {
        // Clearing first lets the totals be rebuilt repeatedly without piling up.
        total.Zero();
        for (const Total_Status_1_Class* part : parts) total.Add(*part);
    };
    rebuild(Electric, {&HeatingElectic, &HotwaterElectic, &UserElectic, &BuildingElectic});
    rebuild(HotWater, {&HotwaterElectic, &HotWaterEnergy});
    rebuild(Heating, {&HeatingElectic, &HeatingEnergy});
    // Comes last because it reads Heating and HotWater as just rebuilt. Their electricity is
    // already inside them, so adding Electric would count it twice: heating 10 + 50, hot water 5 +
    // 15, tenant 20 and property 8 give 108.
    rebuild(Energy, {&Heating, &HotWater, &UserElectic, &BuildingElectic});
}

// The combined uses are differenced from their own ActValue, so both alternatives need
// SumEnergyTotals beforehand. Each group's rate sets its own cost difference against the full
// investment.
void Total_Status_0_Class::CalcDiff(const Total_Status_0_Class& other, const MeasureEconomy& economy) {
    Heating.CalcDiff(other.Heating, economy);
    HotWater.CalcDiff(other.HotWater, economy);
    Electric.CalcDiff(other.Electric, economy);
    Energy.CalcDiff(other.Energy, economy);
    HeatingElectic.CalcDiff(other.HeatingElectic, economy);
    HotwaterElectic.CalcDiff(other.HotwaterElectic, economy);
    CoolingElectic.CalcDiff(other.CoolingElectic, economy);
    BuildingElectic.CalcDiff(other.BuildingElectic, economy);
    UserElectic.CalcDiff(other.UserElectic, economy);
    HeatingEnergy.CalcDiff(other.HeatingEnergy, economy);
    HotWaterEnergy.CalcDiff(other.HotWaterEnergy, economy);
}
