#pragma once

// Up to five alternatives of the building, A to E, to be compared by life-cycle cost.

#include <QString>
#include <cstdint>

#include "core/indices.h"

/// An energy of this value means that the yearly cost of its kind was typed as it stands.
inline constexpr float typedCost = -99999;

struct Alternative {
    QString Descript;
    float InvestCost = 1;    ///< kr
    float Kalkylränta = 5;   ///< interest rate, %
    float Kalkylperiod = 5;  ///< years
    float energivh = 1;      ///< heat, MWh a year; see EnergyCostHPrim, or typedCost
    /// 0: the heat is priced by EnergyCostH. Above 0: the price of the first supply unit's fuel, which
    /// multiplies energivh as it stands. Below 0: energivh is the heat's yearly cost already.
    float EnergyCostHPrim = 0;
    float EnergyCostH = 1;        ///< kr/kWh
    float EnergiprisökningF = 0;  ///< real change of the maintenance cost, % a year
    float EnergiprisökningH = 0;  ///< real change of the heat price, % a year
    float kostnadh = 1;           ///< heat, kr a year
    float energivE = 0;           ///< electricity, MWh a year, or typedCost
    float EnergyCostE = 1;        ///< kr/kWh
    float EnergiprisökningE = 0;  ///< % a year
    float kostnadE = 0;           ///< kr a year
    float energivC = 0;           ///< cooling, MWh a year, or typedCost
    float EnergyCostC = 1;        ///< kr/kWh
    float EnergiprisökningC = 0;  ///< % a year
    float kostnadC = 0;           ///< kr a year
    float kostnadt = 0;           ///< maintenance, kr a year
    bool operator==(const Alternative&) const = default;
};

/// Alternatives A to E are 0 to 4; 5 is carried along and never shown.
using AlternativeSlots = Range<0, 5>;
inline constexpr int alternativeCount = 5;

enum class AlternativesChart : std::int16_t {
    None = 0,
    TotalPresentValues = 1,
    RunningPresentValues = 2,
    YearlyRunningCosts = 3,
};

struct MultiCalkyl {
    MultiCalkyl();

    bool IndataEnabled = true;
    std::int16_t NrCol = 2;        ///< alternatives compared, 1 to 5
    std::int16_t ShowGraph = 1;    ///< an AlternativesChart
    std::int16_t Reference = 0;    ///< the alternative that the others are compared with
    std::int16_t FetchOption = 1;  ///< 0: heat from the net use; 1: from the heat production
    // The same value for every alternative, that of A, when 1.
    float EqualEnergyprice = 1;
    float EqualRealPriceAlternation = 1;
    float EqualRänta = 1;
    float EqualPeriod = 1;
    QString LastDiskFileDir, LastDiskFileFileName, LastDiskFileExportDir, LastDiskFileExportName;
    Array<Alternative, AlternativeSlots> alternatives;

    // Copy a value of alternative `index` to the other four.
    void SetSameEqualRealPriceAlternation(int index);
    void SetSameEnergyCost(int index);
    void SetSameEqualPeriod(int index);
    void SetSameEqualRänta(int index);

    /// Takes the inputs and options of `other`, not its file names.
    void SetEqual(const MultiCalkyl& other);

    bool operator==(const MultiCalkyl&) const = default;
};
