#pragma once

#include <QString>
#include <optional>

#include "core/indices.h"
#include "project/economy/alternatives.h"
#include "project/envelope/facade/facade_tree.h"
#include "project/envelope/solar_load_table.h"
#include "project/hvac/air_handler_units.h"
#include "project/supply/circuit_temperatures.h"

struct PrimEnergyData;
struct Project;

/// What no project file holds and the program keeps for as long as it runs, through New and Open: the facades
/// in detail, the temperatures of the heating circuits, the reference object's maintenance and investment,
/// the storage factors of the solar load and the air-handling units of the unit list.
struct UnfiledInputs {
    W_Facades facadeTree;
    CircuitTemperatures circuits;
    bool SamePrimEnergi = false;
    float Pv_EkoRefMaintenance = 0;
    float Pv_EkoRefInvestment = 0;
    MultiCalkyl MultiCalc;  ///< the alternatives, kept for as long as the program runs
    Array<float, StorageClasses, SolarSurfaces> Kv_SolarStorageFactor;
    Aggregate_All_Class AirHandlerUnits;
    std::optional<PerDayType<float>>
        comfortCooling;  ///< Bv_KomCool, W/m², where it is kept through the change
};
UnfiledInputs unfiledInputsOf(const Project& project);
void restoreUnfiledInputs(Project& project, UnfiledInputs kept);

/// Works the air flows out from their typed texts, which the file holds with the decimal sign that its
/// `lead` begins with. For files that hold such texts.
void applyTypedFlows(Project& project, const QString& lead);

/// Restores the inputs that a file has no place for, and mends those that no calculation could use.
void deriveUnstoredInputs(Project& project, const PrimEnergyData& catalogue);
