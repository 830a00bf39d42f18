/*
 * Turns the control settings and the outdoor air into a supply temperature. The main rule first
 * finds what the air would be without control, then applies the control law or the highest
 * temperature if the settings and the day part allow it. Forced night cooling has its own limits,
 * which callers apply in place of that rule. Nothing is kept between calls.
 */
#include "engine/ventilation/supply_air_rules.h"

#include "core/interpolation.h"
#include "project/hvac/climate_control.h"
#include "project/hvac/night_cooling.h"

bool hasSupplyTempRange(const SupplyAirSettings& supply) { return supply.Bv_SupplyAirTemp_high > -50; }

// A looser bound than the one above: a highest temperature of -100 passes here but gives no range.
bool hasConditionedSupply(const SupplyAirSettings& supply) { return supply.Bv_SupplyAirTemp_high > -900; }

float controlledSupplyTemp(const ClimateControl& control, const OutdoorAir& air) {
    return controlledSupplyTemp(control, air, control.supplyAir.Bv_UteTempMin_inblås,
                                control.supplyAir.Bv_UteTempMax_inblås);
}

float controlledSupplyTemp(const ClimateControl& control, const OutdoorAir& air, float coldEnd,
                           float warmEnd) {
    const SupplyAirSettings& supply = control.supplyAir;
    const CoolingSettings& cooling = control.cooling;
    const float low = supply.Bv_SupplyAirTemp_low;
    const float high = supply.Bv_SupplyAirTemp_high;
    const bool byDay = air.part == DayPart::Day;

    // Left alone, the air is heated to the lowest temperature and otherwise only warmed by the fans.
    const float untreated = air.outdoor + 1 < low ? low : byDay ? air.intake + 1 : air.intake;
    if (!hasSupplyTempRange(supply)) return untreated;

    const bool mayRun = byDay || cooling.Bl_ACnight;
    const bool cooled = cooling.Bl_AC && mayRun;
    if (cooled || supply.temperatureControl) {
        const float reference = supply.intake.Bl_InAirTempRef ? air.intake : air.outdoor;
        // With high 22, low 16 and ends at 0 and 20, a reference of 10 gives 19. Without cooling
        // the air cannot get colder than the intake, hence the maximum below.
        const float wanted = InterpolClamped(reference, coldEnd, warmEnd, high, low);
        return cooled ? wanted : std::max(wanted, air.intake);
    }
    return mayRun ? std::max(high, air.intake) : untreated;
}

float lowestNightCoolingTemp(const SupplyAirSettings& supply, const ActiveNightCooling& settings) {
    return settings.MinInAirTempSet ? supply.Bv_SupplyAirTemp_low : settings.MinInAirTemp;
}

float limitedForNightCooling(const SupplyAirSettings& supply, const ActiveNightCooling& settings,
                             float temp) {
    const float lowest = lowestNightCoolingTemp(supply, settings);
    // Tested first, so the lower limit wins even where the upper one is set beneath it.
    if (temp < lowest) return lowest;
    if (!settings.UseCoolingset) return temp;
    if (!settings.MaxInAirTempSet) return std::min(temp, settings.MaxInAirTemp);
    return hasSupplyTempRange(supply) ? std::min(temp, supply.Bv_SupplyAirTemp_high) : temp;
}
