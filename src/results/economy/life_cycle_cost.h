#pragma once

// Yearly costs and their present values, for the building and for the object that it is compared with.

#include "project/economy.h"

struct ResultatClass;

struct CostLine {
    float Energy = 0;      ///< kWh a year; 0 for maintenance
    float Price = 0;       ///< per kWh
    float Alteration = 0;  ///< real price change, % a year
    float Cost = 0;        ///< a year
    float NuValue = 0;     ///< present value of the costs over the period
};

struct EconomiClass {
    Array<CostLine, CostRows> lines;
    float InterestRate = 0;  ///< % a year
    float LifeTime = 0;      ///< the period, years
    float Investment = 0;    ///< at the start of the period

    /// The yearly costs together.
    float OpCost() const;
    float TotalCost() const { return OpCost() + Investment; }
    /// Their present values together.
    float OpNuvalue() const;
    float TotalNuvalue() const { return OpNuvalue() + Investment; }
    /// What this object gains over `Ref` in total present value, per unit of its own investment.
    float PayBackTime(const EconomiClass& Ref) const;
};

/// The present value, in whole currency units, of a yearly cost that changes by `change` % a year and is
/// discounted at `interest` %. Throws an Error for rates at which it has none.
float presentValue(float cost, float change, float interest, float years);

/// The building as a run leaves it. `floorArea` in m².
EconomiClass SetPrecent(const EconomyInputs& inputs, const ResultatClass& year, float floorArea);
/// The reference object. What it has not locked follows `Precent`.
EconomiClass SetRef(const EconomyReferenceInputs& inputs, const EconomiClass& Precent);
