#pragma once

// The supply-air temperature that the control settings ask for. Temperatures are °C.

#include "core/indices.h"

struct ActiveNightCooling;
struct ClimateControl;
struct SupplyAirSettings;

/// There is a highest supply temperature, and with it a control law and cooling of the supply air.
bool hasSupplyTempRange(const SupplyAirSettings& supply);

/// The highest supply temperature is not marked as "none", so the air flow can be sized to hold a
/// temperature.
bool hasConditionedSupply(const SupplyAirSettings& supply);

/// The air outside the unit.
struct OutdoorAir {
    DayPart part;
    float outdoor;
    float intake;  ///< differs from `outdoor` when the air is drawn through the ground, say
};

/// The supply temperature of an air-handling unit, apart from night cooling and the room's own temperature.
float controlledSupplyTemp(const ClimateControl& control, const OutdoorAir& air);

/// The same with other ends of the law: the supply air is warmest up to `coldEnd` outdoors and coldest from
/// `warmEnd`.
float controlledSupplyTemp(const ClimateControl& control, const OutdoorAir& air, float coldEnd,
                           float warmEnd);

/// The coldest supply air that forced night cooling may use.
float lowestNightCoolingTemp(const SupplyAirSettings& supply, const ActiveNightCooling& settings);

/// `temp` within the limits of forced night cooling. The upper one holds only if the chiller may run.
float limitedForNightCooling(const SupplyAirSettings& supply, const ActiveNightCooling& settings, float temp);
