#pragma once

// A building and its reference side by side in one set of values, compared in one step.

#include "results/economy/life_cycle_cost.h"

struct Economi {
    float HeatEnergy = 0, RefHeatEnergy = 0;  ///< the reference's MWh a year; the building's from the run
    float HeatPrice = 0, RefHeatPrice = 0;    ///< per kWh
    float HeatAlteration = 0, RefHeatAlteration = 0;  ///< % a year
    float HeatCost = 0, RefHeatCost = 0;
    float ElectricalEnergy = 0, RefElectricalEnergy = 0;
    float ElectricalPrice = 0, RefElectricalPrice = 0;
    float ElectricalAlteration = 0, RefElectricalAlteration = 0;
    float ElectricalCost = 0, RefElectricalCost = 0;
    float CoolingEnergy = 0, RefCoolingEnergy = 0;
    float CoolingPrice = 0, RefCoolingPrice = 0;
    float CoolingAlteration = 0, RefCoolingAlteration = 0;
    float CoolingCost = 0, RefCoolingCost = 0;
    float Mantinence = 0, RefMantinence = 0;
    float MantinencePrice = 0, RefMantinencePrice = 0;  ///< the reference's is its maintenance cost a year
    float MantinenceAlteration = 0, RefMantinenceAlteration = 0;
    float MantinenceCost = 0, RefMantinenceCost = 0;
    float InterestRate = 0, RefInterestRate = 0;  ///< %
    float LifeTime = 0, RefLifeTime = 0;          ///< years
    float Investment = 0, RefInvestment = 0;
    float TotalCost = 0, RefTotalCost = 0;
    float Rent = 0, RefRent = 0;

    float PayBackTime = 0;        ///< years
    float NuValues = 0;           ///< present value of the building's running costs
    float RefNuValues = 0;        ///< present value of the reference's running costs
    float NuValueTotalt = 0;      ///< the building's running costs and investment, present value
    float DiffOperatingCost = 0;  ///< running costs a year, reference less building
    float PresentValueOperatingCost = 0, TotalPrecentValue = 0, TotalOperationCost = 0;

    float Ränta = 0, Refränta = 0;                ///< the rates that the comparison used, %
    float Kalkylperiod = 0, Refkalkylperiod = 0;  ///< the periods, years

    float PriceFix = 0, IncreaseFix = 0, rentfix = 0, periodfix = 0;  ///< locked when not 0

    EconomiClass PresentRecord, ReferenceRecord;

    /// Fills the two records as a refresh after a run does.
    void SetStandard(const Economy& economy, const ResultatClass& year, float floorArea);
    /// Compares the building of the run with the reference held here. `refInvestment` is the reference
    /// object's investment.
    void Calc(const ResultatClass& year, float floorArea, float refInvestment);
};
