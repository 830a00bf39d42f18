#pragma once

// Which choices each type of ventilation system offers, and how they bear on each other.

#include "project/hvac/climate_control_draft.h"

class Messages;

/// The ways to vary the air flow. They exclude each other.
enum class FlowControl { Constant, TwoSpeed, ByOutdoorTemp, ByIndoorTemp };

bool offersFlowControl(SystemType type, FlowControl kind);
FlowControl flowControlOf(const ClimateControl& control);
struct KeptBreakPoints;
/// A temperature-controlled flow switches a demand-controlled supply temperature off, which puts `kept` back.
void setFlowControl(ClimateControl& control, FlowControl kind, KeptBreakPoints& kept);
bool isTemperatureControlled(const ClimateControl& control);

bool offersFanSchedule(SystemType type);
bool offersSupplyAirChoices(SystemType type);

/// Whether the user gives the hygiene flow of a day part. A CAV system has one only for when it is turned
/// down.
bool offersHygieneFlow(const ClimateControlDraft& draft, DayType dayType, DayPart part);

/// Whether the supply air has a highest temperature as well as a lowest: with a chiller, or temperature
/// control.
bool hasSupplyAirLaw(const ClimateControl& control);
/// Where the supply-air temperature follows the demand, both outdoor break points stand here, °C.
constexpr float demandBreakPoint = -99;
/// The outdoor break points that switching a demand-controlled supply temperature off puts back, °C.
struct KeptBreakPoints {
    float cold = 18;  ///< `Bv_UteTempMin_inblås`
    float warm = 18;  ///< `Bv_UteTempMax_inblås`
};
/// What a window on the supply air keeps as it opens: the break points it shows, or 18 °C for both where the
/// temperature follows the demand already.
KeptBreakPoints breakPointsToKeep(const SupplyAirSettings& supplyAir);
/// Switched on, both outdoor break points go to -99 °C and those they had are kept; switched off, the kept
/// ones are put back.
void setDemandTemp(SupplyAirSettings& supplyAir, bool on, KeptBreakPoints& kept);

/// Switching them off discards the advanced settings.
void useAdvancedRecovery(HeatRecoverySettings& recovery, bool on);
/// Gives the advanced settings that are switched off the values that have no effect. While they are edited
/// (`flattenCurve` false) the efficiency curve keeps what the dialog shows; it becomes flat when they are
/// taken.
void completeAdvancedRecovery(HeatRecoverySettings& recovery, bool flattenCurve = true);

void chooseFanExponent(FanSettings& fans, FanExponentKind kind);

/// The option that the stored choice selects: one beyond the four, which the project file keeps, at the
/// nearer end.
FanExponentKind exponentOption(const FanSettings& fans);

/// `stored` is the curve that the settings had before this round of choices: a typical curve chosen in place
/// of another starts from ten times the design SFP as its highest, every time it is chosen.
void chooseFanCurve(FanSettings& fans, FanCurveKind kind, FanCurveKind stored, float designFlow);
/// The SFP at the break point, or for the typical curves the highest, kW/(m³/s).
float limitSfp(const FanSettings& fans);
void setLimitSfp(FanSettings& fans, float sfp);

/// Puts the marker in place of the night-cooling temperatures that are taken from the system.
void completeNightCooling(ActiveNightCooling& night);

/// Brings a day type's choices in line with its system type and with each other. Do it before they are shown
/// and after every change. `coolingDemanded` is the climate-control window's demand on the highest indoor
/// temperature for the day type: without it nothing but chilled beams has a chiller.
void settleVentilation(ClimateControlDraft& draft, DayType dayType, bool coolingDemanded);

/// What OK does: asks about doubtful values and derives those that the user has no field for.
void finishVentilation(ClimateControlDraft& draft, DayType dayType, bool coolingDemanded, Messages& messages);
