#pragma once

// Yearly costs and their present values, for the building and for the object that it is compared with.

#include "project/economy.h"

struct ResultatClass;

struct CostLine {
    float Energy = 0;      ///< kWh a year; 0 for maintenance
    float Price = 0;       ///< per kWh; for maintenance a figure that only the differences compare
    float Alteration = 0;  ///< real price change, % a year
    float Cost = 0;        ///< a year
    float NuValue = 0;     ///< present value of the costs over the period
    bool operator==(const CostLine&) const = default;
};

struct EconomiClass {
    Array<CostLine, CostRows> lines;
    float InterestRate = 0;  ///< % a year
    float LifeTime = 0;      ///< the period, years
    float Investment = 0;    ///< at the start of the period
    float Rent = 0;          ///< interest over price change, as a ratio, of the row calculated last

    /// The yearly costs together.
    float OpCost() const;
    float TotalCost() const { return OpCost() + Investment; }
    /// Their present values together.
    float OpNuvalue() const;
    float TotalNuvalue() const { return OpNuvalue() + Investment; }
    /// What this object gains over `Ref` in total present value, per unit of its own investment.
    float PayBackTime(const EconomiClass& Ref) const;
    /// Every value of `Ref` less this one's; the sums follow from the differences of the rows.
    EconomiClass Diff(const EconomiClass& Ref) const;
    /// Present values from the yearly costs, changes, rate, period and investment already held.
    void Calc();
    bool operator==(const EconomiClass&) const = default;
};

/// What a period shorter than a year is worth, where interest and price change differ.
enum class ShortPeriod {
    Nothing,     ///< no present value
    YearlyCost,  ///< the cost of one year
};

/// Interest over real price change, as the ratio of one year, rounded to single precision.
float discountRatio(float change, float interest);

/// The present value, in whole currency units, of a yearly cost that changes by `change` % a year and is
/// discounted at `interest` %. Throws an Error for rates at which it has none.
float presentValue(float cost, float change, float interest, float years,
                   ShortPeriod shortPeriod = ShortPeriod::Nothing);

/// The building as a run leaves it. `floorArea` in m².
EconomiClass SetPrecent(const EconomyInputs& inputs, const ResultatClass& year, float floorArea);
/// The reference object. What it has not locked follows `Precent`.
EconomiClass SetRef(const EconomyReferenceInputs& inputs, const EconomiClass& Precent);

/// The building and the object that it is compared with, as the economy window and the reports read them.
struct EconomyRecords {
    EconomiClass EconomyCurrent;
    EconomiClass EconomyReference;
};
/// The records of a project after its run: the building's first, then the reference that follows it.
EconomyRecords refreshEconomy(const Economy& economy, const ResultatClass& year, float floorArea);
