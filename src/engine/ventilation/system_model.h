#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/day_type_pass.h"
#include "engine/ventilation/day_cycle.h"
#include "engine/ventilation/leakage.h"
#include "engine/ventilation/system_operation.h"
#include "project/project.h"

/// How fast the room nears its equilibrium at one flow in one day part, and how far it gets in the whole
/// part. Most classes share their flows, so the last one found is kept.
struct StorageAtFlow {
    bool known = false;
    float flow = 0;       ///< l/s·m²
    float storage = 0;    ///< the building's storage figure it was found with
    float rate = 0;       ///< 1/h
    double progress = 0;  ///< share of the way to the equilibrium
};

inline bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

/// A room's exchange with all its surroundings but the air supplied, as last found in a day part. Only the
/// leakage and the temperature of the leaking air can differ between two visits to one class.
struct KeptExchange {
    bool known = false;
    int c = 0;
    double leakage = 0;       ///< W/K
    float leakTemp = 0;       ///< °C
    double conductance = 0;   ///< W/K
    double weightedTemp = 0;  ///< W
};

/// A room in steady exchange with its surroundings.
struct SteadyRoom {
    double gain = 0;          ///< W
    double conductance = 0;   ///< to all surroundings together, W/K
    double weightedTemp = 0;  ///< each conductance times the temperature behind it, W

    void add(double ua, double temp) {
        conductance += ua;
        weightedTemp += ua * temp;
    }
    /// Heat that is left over with the room at `temp`, W.
    double surplusAt(double temp) const { return gain + weightedTemp - conductance * temp; }
    /// The temperature without surplus. A room that exchanges no heat has none, and is given 1 °C.
    double equilibrium() const {
        return std::abs(conductance) < 0.0001 ? 1 : (gain + weightedTemp) / conductance;
    }
};

/// A phase's room with the air supplied but without its gains, for the leakage and supply temperature it was
/// found with. Where the leakage does not depend on the temperatures, only the gains change between visits.
struct SuppliedRooms {
    bool known = false;
    double leakage = 0;        ///< W/K
    float supplyTemp = 0;      ///< °C
    SteadyRoom atMaxFlow;      ///< or with the water cooling where it runs
    SteadyRoom atHygieneFlow;  ///< where the system varies its flow to cool
};

/// What a day part of a class takes from the class alone, the same in every visit to it.
struct PhaseBasis {
    bool known = false;
    int c = 0;
    float leakTemp = 0;           ///< of the air that leaks in, °C
    float lowerLimit = 0;         ///< °C
    bool waterCooled = false;     ///< water-borne cooling runs
    bool flowsKept = false;       ///< the base flow does not follow the room
    float baseFlow = 0;           ///< l/s·m²
    float maxFlow = 0;            ///< l/s·m²
    float baseFlowRate = 0;       ///< how fast the room nears its equilibrium at the base flow, 1/h
    double baseFlowProgress = 0;  ///< how far it gets in the whole part
    float maxFlowRate = 0;        ///< the same at the largest flow, 1/h
    double maxFlowProgress = 0;   ///< and how far it gets with it in the whole part
    double baseFlowUA = 0;        ///< the air's conductance at the base flow, W/K
    double maxFlowUA = 0;         ///< the same at the largest flow, or of the water cooling where it runs
    SuppliedRooms supplied{};     ///< as last found with these flows
};

/// A class's loss coefficient in one day part, and the leakage in it.
struct LossCoefficient {
    bool withLeakage = false;  ///< the building loses heat to the outdoor air at all
    float leakage = 0;         ///< W/K
    float coefficient = 0;     ///< W/m²K
    float inverse = 0;         ///< m²K/W
};

/// What a class's balance temperatures follow from in one operation of its system: its room temperatures,
/// those that the system aims for, and the loss coefficients in effect.
struct BalanceBasis {
    PerDayPart<float> room;          ///< °C
    PerDayPart<float> systemTemp;    ///< °C
    PerDayPart<float> lossCoeff;     ///< W/m²K
    PerDayPart<float> invLossCoeff;  ///< m²K/W
};

/// What the climate-control model and the heat balance read and write for one day type.
struct SystemModel {
    DayTypePass& pass;
    const Project& project = pass.project;
    const Building& building = project.building;
    ClimateControl& control = pass.project.control(pass.dayType);
    const SystemType type = control.Bv_Systemval;
    const double area = building.Bv_Totalyta;  ///< heated floor area, m²

    const ClassStatistics& statistics = pass.statistics;
    const ClassTable& outdoorTemp = statistics.Kv_ClassTemp;
    const ClassTable& intakeTemp = pass.tables.intake.Kv_IntakeTemp;
    const ClassTable& baseTemp = pass.run.base.Lv_BaseTemp;
    const ClassSetPoints& setPoints = pass.tables.setPoints;
    ClassGains& gains = pass.tables.Lv_ClassGains;

    SystemTables& system = pass.tables.system;
    const EnvelopeUA& ua = system.Rv_UAvalue;
    DesignFlows& design = system.design;

    /// The day type's fan schedule, if it has one.
    Shema* const fanSchedule = pass.project.schedules.LShema({.dayType = pass.dayType});
    /// The surfaces through which the rooms store heat, m².
    const double innerSurface = Bv_InternalSurfaceArea(building);
    /// The hot water's exchange with the rooms, taken as a conductance to its temperature, W/K.
    const double hotWaterUA = project.hotWaterModel.HeatBalance / area / 100;
    /// The loss with the leaking air where it does not depend on the temperatures, W/K.
    const std::optional<float> steadyLeakage = steadyLeakageLossFactor(project, pass.dayType);
    /// Loss through the base per kelvin, W/m²K.
    const double baseLossCoeff = static_cast<double>(building.Bv_Base.uValue) * building.Bv_Base.area / area;
    /// The loss coefficient of every class where the leakage does not depend on the temperatures, once found.
    std::optional<LossCoefficient> steadyLoss;
    /// The class whose coefficients are the steady ones in both day parts, as last set.
    std::optional<int> steadyLossClass;
    mutable PerDayPart<KeptExchange> keptExchange{};
    /// Of the class visited last.
    PerDayPart<PhaseBasis> phaseBasis{};
    /// At the base and at the largest flow, as found last.
    PerDayPart<StorageAtFlow> atBaseFlow{}, atMaxFlow{};
    /// The day cycle of the class visited, made afresh at every visit.
    DayCycle cycle{};
    /// Of the class's last operation.
    BalanceBasis balanceBasis{};
};

/// LeakageLossFactor of the day type, with the room at `roomTemp` and class `c` outdoors, W/K.
inline double leakageUA(const SystemModel& model, DayPart part, int c, double roomTemp) {
    const double outdoor = classTemperature(c);
    if (model.steadyLeakage && std::isfinite(roomTemp - outdoor)) return *model.steadyLeakage;
    return LeakageLossFactor(model.project, model.pass.dayType, part, roomTemp, outdoor);
}
