#pragma once

#include <QString>

#include "core/indices.h"
#include "core/stored_flag.h"
#include "project/economy/alternatives.h"
#include "project/supply/prices/tariff.h"

enum class CostRow { Heat = 0, Electricity, Cooling, Maintenance };
using CostRows = Range<CostRow::Heat, CostRow::Maintenance>;
using EnergyCostRows = Range<CostRow::Heat, CostRow::Cooling>;

/// A locked group keeps the reference object's own values; an open one follows the project's.
struct EconomyLocks {
    StoredFlag prisfix = false;     ///< energy prices
    StoredFlag Ökningsfix = false;  ///< price changes
    StoredFlag rentfix = false;     ///< interest rate
    StoredFlag periodfix = false;   ///< period
    bool operator==(const EconomyLocks&) const = default;
};

/// The inputs of the project's life-cycle cost.
struct EconomyInputs {
    Array<float, EnergyCostRows> EnergyCost{0.5F, 0.5F, 0.5F};  ///< price per kWh
    Array<float, CostRows> Energiprisökning;                    ///< real price change, % a year
    float kostnadt = 0;                                         ///< other maintenance, cost a year
    float InvestCost = 0;                                       ///< investment
    float Kalkylränta = 5;                                      ///< interest rate, %
    float Kalkylperiod = 5;                                     ///< years
    EconomyLocks locks;                                         ///< as the window last showed them
    QString Comment;
    bool operator==(const EconomyInputs&) const = default;
};

/// The object that the project's costs are compared with.
struct EconomyReferenceInputs {
    float värmemängd = 0;                                 ///< heat, MWh a year
    float elmängd = 0;                                    ///< electricity, MWh a year
    float kylmängd = 0;                                   ///< cooling, MWh a year
    StoredFlag Cool = false;                              ///< it has a cooling row
    Array<float, EnergyCostRows> pris{0.5F, 0.5F, 0.5F};  ///< price per kWh
    Array<float, CostRows> ökning;                        ///< real price change, % a year
    Array<float, CostRows> Kost;                          ///< costs a year, as adopted
    float Ränta = 5;                                      ///< interest rate, %
    float Period = 5;                                     ///< years
    EconomyLocks locks;
    QString Comment;
    float Pv_EkoRefMaintenance = 0;  ///< other maintenance, cost a year; not in the file
    float Pv_EkoRefInvestment = 0;   ///< investment; not in the file
    bool operator==(const EconomyReferenceInputs&) const = default;
};

struct Economy {
    EconomyInputs KalkylInst;
    EconomyReferenceInputs RefKalkyl;
    /// The electricity tariff, price per Wh. Not in the file.
    Array<float, DayParts, TariffSeasons> Pv_ElPrice{0.00036F,  0.000174F, 0.000108F,
                                                     0.000192F, 0.000144F, 0.000096F};
    /// The alternatives that the building is compared with. Not in the file.
    MultiCalkyl MultiCalc;
    bool operator==(const Economy&) const = default;
};
