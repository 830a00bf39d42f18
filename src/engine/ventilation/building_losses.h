#pragma once

// The building as one loss coefficient per class and day part, and the balance temperatures that follow.

#include <algorithm>
#include <cmath>

#include "engine/ventilation/system_model.h"
#include "results/envelope_ua.h"

struct Project;
struct RunOptions;

EnvelopeUA envelopeUAOf(const Project& project, const RunOptions& options);

/// Sets the loss coefficients of a class for the given room temperatures, on which the leakage depends.
inline void ClassLossCoeffs(SystemModel& model, int c, const PerDayPart<float>& roomTemp);

/// The same for the room temperatures that the pass assumes at the moment.
inline void SetClassLossCoeffs(SystemModel& model, int c);

/// The room temperatures at which the flow that holds class `c` at its limits is sized: its highest allowed,
/// or its lowest where the day has no upper limit; never above 50 °C nor below the lowest allowed.
PerDayPart<float> designRoomTemps(const ClassSetPoints& setPoints, int c);

/// Sets the loss coefficients of class `c` in `tables` for those temperatures.
void setDesignLossCoeffs(const Project& project, DayType dayType, const EnvelopeUA& ua, DayTypeTables& tables,
                         int c);

/// Sets the balance temperatures of a class from its room temperatures and those that the system aims for, as
/// an operation of its system found them.
void StoreClassBalanceTemps(SystemModel& model, int c, const BalanceBasis& basis);

/// Sets them whether or not the class has them already; `steady` tells that the leakage does not depend on
/// the temperatures. Out of line, so that a class that keeps its coefficients costs little.
void setLossCoeffs(SystemModel& model, int c, const PerDayPart<float>& roomTemp, bool steady);

inline bool leaksSteadily(const SystemModel& model, int c, const PerDayPart<float>& roomTemp) {
    if (!model.steadyLeakage) return false;
    for (DayPart part : dayParts)
        if (!std::isfinite(roomTemp(part) - static_cast<double>(classTemperature(c)))) return false;
    return true;
}

inline void ClassLossCoeffs(SystemModel& model, int c, const PerDayPart<float>& roomTemp) {
    // A class that has the steady coefficients keeps them; nothing else sets them.
    const bool steady = leaksSteadily(model, c, roomTemp);
    if (steady && model.steadyLossClass == c) return;
    setLossCoeffs(model, c, roomTemp, steady);
}

inline void SetClassLossCoeffs(SystemModel& model, int c) {
    PerDayPart<float> roomTemp;
    for (DayPart part : dayParts)
        roomTemp(part) = std::max(std::min(model.pass.Lv_HeatSetPointRef(part), 50.f),
                                  model.setPoints.Lv_InDoorTemp_Min(part, c));
    ClassLossCoeffs(model, c, roomTemp);
}
