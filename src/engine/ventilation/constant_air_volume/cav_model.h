#pragma once

// The functions of the constant-air-volume model. A class is computed by `indoortemp`, then
// `GetIndoorTempWarmNight`, which leaves the curve factors that `GetIndoorTempWarnDay` reads, then
// `GetIndoorTempWarnDay`. Inputs that make no physical sense (no wall area, no storage, a course with no
// rate) raise an Error that names the fault; the model never leaves a NaN behind.

#include <optional>

#include "engine/ventilation/constant_air_volume/cav_records.h"

namespace cav {

// The building record.

/// Heat loss of the uncontrolled air of one class, W/K; stored in the record and given back. Without an
/// outdoor temperature the class's own is taken.
float AirLeakage_Calc(Building& b, DayPart part, int c, float indoorTemp,
                      std::optional<float> outdoorTemp = {});
/// Fills both day parts of the classes -100..100, with the day's set temperature indoors.
void AirLeakage_CalcAll(Building& b);
/// Clears both day parts of the classes -100..100.
void AirLeakage_Clear(Building& b);

// Forced night cooling.

/// Whether forced night cooling runs at an outdoor temperature. Lowers `Starttemp` to that temperature where
/// the start condition holds.
bool Active(Model& model, float outdoorTemp);
/// The same test as the owner of the settings asks it; the model is the host of both.
bool PreActive(Model& model, float outdoorTemp);

// Flows and the preparation of a class.

/// The flow of the unit in a day part at an outdoor temperature, l/s m², or none where no rule gives one.
std::optional<float> GetCavFlow(Model& model, DayPart part, float outdoorTemp, bool schedule);
std::optional<float> GetMAXFlow(Model& model, DayPart part, float outdoorTemp, bool schedule);
/// The reduced flow; the hygiene flow while forced night cooling runs and may go down to it.
float GetMinFlow(Model& model, DayPart part, float outdoorTemp);
/// Balance indoor temperature of the record's building with a flow and supply-air temperature, °C; 0 for a
/// building that loses no heat at all.
float GetTempWithThisFlow(const Building& b, DayPart part, int c, float airFlow, float inairTemp);
/// The flow that holds the room at `temp`, l/s m².
float GetFlowOfTemp(const Model& model, DayPart part, int c, float temp, float inairTemp, float outdoorTemp);
/// Heat loss of the uncontrolled air of the run's building, W/K: its leakage, or its window airing.
float LeakageLossFactor(const RunValues& run, DayPart part, float indoor, float outdoor);
/// Prepares the record's day and night working values for class `c`.
void indoortemp(Model& model, int c);
/// Has no effect; kept where the model calls it.
inline void BalansTemp(Model&, int) {}

// Balance temperatures with the run's tables.

float DD_IndoorTemp(const Model& model, DayPart part, int c, float flow, float inairTemp, float outdoorTemp);
/// The same with the hot-water system's heat counted.
float DD_IndoorTemp2011(const Model& model, DayPart part, int c, float flow, float inairTemp,
                        float outdoorTemp);
/// The lowest room temperature the full flow reaches, °C.
float Df_GetRealLowestTemp(Model& model, DayPart part, int c, float outdoorTemp);
/// The room temperature with the reduced flow, not below `minTemp`, °C.
float Df_GetPassivTemp(Model& model, DayPart part, int c, float minTemp, float outdoorTemp);
/// The share 0..1 of the design flow that the unit runs at over the day part to hold `setTemp`; records the
/// class's flow in the tables.
float CalcAirFlowDiffDuringDay(Model& model, DayPart part, int c, float setTemp, bool controlled,
                               float outdoorTemp);

// Indoor temperatures of a class.

/// The night-led calculation: finds which period is warm and follows the day with their roles swapped when
/// it is the night. Leaves the curve factors that the day calculation reads.
void GetIndoorTempWarmNight(Model& model, int c);
/// The day-led calculation.
void GetIndoorTempWarnDay(Model& model, int c);

/// One class from start to end: preparation, the night-led and then the day-led calculation.
void computeClass(Model& model, int c);

}  // namespace cav
