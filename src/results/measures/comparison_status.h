#pragma once

// The figures of one alternative of the simple measure comparison: by energy use and carrier, by day part,
// and as the difference against another alternative with the internal rate that the difference earns.
//
// The figures hold no pointers up to the alternative, the top object, the group or the set that own them.
// They are plain values, copied and moved whole with their alternative (the list moves its entries when one
// is removed), so a pointer taken at construction would be left pointing at the entry they were copied from,
// or at one that is gone. The one thing a day part needs from its alternative, the economy that the
// rate of a difference is figured with, is handed to CalcDiff instead: the comparison hands it the economy of
// the alternative whose figures it is, which is the alternative an owner pointer would name. CopyOf therefore
// takes figures only, and a difference figured on a copy uses the economy it is handed; nothing in the
// program figures a difference on a copy.

#include <cstdint>

/// What the internal rate of a difference is worked out with: the alternative's own economy.
struct MeasureEconomy {
    float Cost = 0;        ///< investment
    float CalcylTime = 0;  ///< calculation period, years
    float LifeTime = 0;    ///< service life, years
    float ReinvestRent = 0;
    int UseReinvestRent = 0, UseReinvest = 0, UseRestvalue = 0;
};

/// Eight figures of one day part. `_m2` is per m² of heated floor area, `_tot` the whole building in the unit
/// a thousand times larger: whole building = per m² × Bv_Totalyta / 1000.
struct Total_Status_3_Class {
    float Internal_Rent = 0;  ///< the rate that the difference earns, %; set by CalcDiff
    float Energy_m2 = 0, Energy_tot = 0;
    float EnergyCost_m2 = 0, EnergyCost_tot = 0;
    float Power_m2 = 0, Power_tot = 0;
    float PowerCost_m2 = 0, PowerCost_tot = 0;
    std::int16_t Rouel = 0;  ///< 0 day, 1 night, 2 whole day

    /// The figures, without the rate, as a copy of `other`'s.
    void CopyOf(const Total_Status_3_Class& other);
    void Zero();
    /// The four power figures become the larger of `a`'s and `b`'s.
    void GetMaxPower(const Total_Status_3_Class& a, const Total_Status_3_Class& b);
    void Add(const Total_Status_3_Class& other);
    void Subtract(const Total_Status_3_Class& other);
    void Calc_M2_from_Tot(float Bv_Totalyta);
    void Calc_Tot_from_M2(float Bv_Totalyta);
    /// The figures become `P`'s less `Q`'s (less their own where `Q` is absent), and the rate is that which
    /// the energy cost difference, taken as a yearly saving, earns on the alternative's investment.
    void CalcDiff(const Total_Status_3_Class& P, const Total_Status_3_Class* Q,
                  const MeasureEconomy& economy);
};

/// Day, night and the whole day.
struct Total_Status_2_Class {
    Total_Status_3_Class Day{.Rouel = 0}, Night{.Rouel = 1}, Total{.Rouel = 2};

    void CopyOf(const Total_Status_2_Class& other);
    /// The whole day from day and night: energies and costs added, powers the larger of the two.
    void Sum();
    void Zero();
    void Add(const Total_Status_2_Class& other);
    void Subtract(const Total_Status_2_Class& other);
    void CalcDiff(const Total_Status_2_Class& A, const Total_Status_2_Class* B,
                  const MeasureEconomy& economy);
};

/// One energy use or carrier: what the alternative has, and its difference against another.
struct Total_Status_1_Class {
    Total_Status_2_Class ActValue, ActDifferans;

    void CopyOf(const Total_Status_1_Class& other);
    void Sum();
    void Zero();
    void Add(const Total_Status_1_Class& other);
    void Subtract(const Total_Status_1_Class& other);
    /// ActDifferans becomes ActValue less `other`'s ActValue.
    void CalcDiff(const Total_Status_1_Class& other, const MeasureEconomy& economy);
};

/// All figures of one alternative.
struct Total_Status_0_Class {
    Total_Status_1_Class Heating;          ///< heating, all carriers; built by SumEnergyTotals
    Total_Status_1_Class HotWater;         ///< domestic hot water, all carriers; built by SumEnergyTotals
    Total_Status_1_Class Electric;         ///< all electricity; built by SumEnergyTotals
    Total_Status_1_Class Energy;           ///< all bought energy; built by SumEnergyTotals
    Total_Status_1_Class HeatingElectic;   ///< electricity for heating
    Total_Status_1_Class HotwaterElectic;  ///< electricity for hot water
    Total_Status_1_Class CoolingElectic;   ///< electricity for cooling; in no sum
    Total_Status_1_Class BuildingElectic;  ///< property electricity
    Total_Status_1_Class UserElectic;      ///< tenant electricity
    Total_Status_1_Class HeatingEnergy;   ///< other energy for heating, weighted by the fuel's energy content
    Total_Status_1_Class HotWaterEnergy;  ///< other energy for hot water, weighted likewise
    float Calcylrent = 0;                 ///< calculation interest rate, %; kept, not used
    float Saving = 0;                     ///< kept, not used

    void CopyOf(const Total_Status_0_Class& other);
    void Sum();
    /// Electric, HotWater, Heating and Energy from the parts, in that order.
    void SumEnergyTotals();
    /// Every group's ActDifferans becomes this alternative's ActValue less `other`'s, with the rates that
    /// the differences earn on the investment of `economy`.
    void CalcDiff(const Total_Status_0_Class& other, const MeasureEconomy& economy);

    template <class F>
    void forEachGroup(F&& f) {
        for (Total_Status_1_Class* group :
             {&Heating, &HotWater, &Electric, &Energy, &HeatingElectic, &HotwaterElectic, &CoolingElectic,
              &BuildingElectic, &UserElectic, &HeatingEnergy, &HotWaterEnergy})
            f(*group);
    }
};
