#pragma once

#include <QString>
#include <cstdint>

#include "core/indices.h"

/// The key figures of a stored run: whole-day peak powers in W/m² and energies in Wh/m².
enum class StoredFigure {
    HeatPower = 1,
    CoolingPower,
    ElectricPower,
    MachinePower,
    LightingPower,
    CoolFactor,
    HeatEnergy,
    CoolingEnergy,
    ElectricEnergy,
    MachineEnergy,
    LightingEnergy,
    PreviousCoolFactor,  ///< of the run calculated before it; the last that the file holds
    ExtraElectricPower,
    ExtraElectricEnergy,
    SolarCellEnergy,
};
using StoredFigures = Range<StoredFigure::HeatPower, StoredFigure::SolarCellEnergy>;

/// The result terms that a stored run keeps, by the numbers of the stored runs' memory. The first sixteen,
/// and 36, 37, 38 and 40, are also the numbers of the rows of the table of figures and of the exports; there
/// the bought heat has the rows 16 to 19, the collectors' heat 20 and the rule figure 21, while the memory
/// keeps the building's net needs at 16 and 17 and the bought heat from 18 on.
enum class StoredQuantity {
    HeatRad = 0,
    HeatBatt,
    HotWater,
    TotalHeat,
    HeatHX,
    CoolMachWaterEl,
    CoolMachEl,
    LightPart,
    AuxPart,
    FanPart,
    ExtraEl,
    ElTotal,
    CoolMachWater,
    CoolBatt,
    CoolTotal,
    CoolHX,
    BuildingCool,
    BuildingHeat,
    PrimEnergy_Radiator,
    PrimEnergy_Ventilation,
    PrimEnergy_Hotwater,
    PrimEnergy_Total,
    PrimEnergy_SolarCollector,
    PersonPart = 36,
    SolarPart = 37,
    CoolDistrict = 38,
    SolCellPart = 40,
};
using StoredQuantities = Range<StoredQuantity::HeatRad, StoredQuantity::SolCellPart>;
/// The bought energy for radiators, ventilation, hot water and all of them.
using BoughtHeatQuantities = Range<StoredQuantity::PrimEnergy_Radiator, StoredQuantity::PrimEnergy_Total>;

struct StoredTerm {
    DayPartValues MaxEff;  ///< peak power, W/m²
    DayPartValues Ene;     ///< energy, Wh/m²
    bool operator==(const StoredTerm&) const = default;
};

/// An earlier run, kept to be compared with others as a bar in the charts.
struct StoredRun {
    QString name;
    QString fileName;  ///< only carried
    Array<float, StoredFigures> StoredData;
    Array<StoredTerm, StoredQuantities> StoredDataMem;  ///< not in the file
    /// Of the bought energy for heat, what the electric units buy. Not in the file.
    Array<StoredTerm, BoughtHeatQuantities> boughtElectricity;
    bool complete = false;  ///< it has its terms and all key figures, which a run read from a file lacks
    float floorArea = 0;    ///< heated area when it was calculated, m²; not in the file
    bool operator==(const StoredRun&) const = default;
};

using StoredRunSlots = Range<1, 12>;

struct StoredRuns {
    std::int16_t StaplesPropNrOfCol = 1;  ///< the slots 1 to this one are shown
    Array<StoredRun, StoredRunSlots> slot;
    bool operator==(const StoredRuns&) const = default;
};
