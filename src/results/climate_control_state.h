#pragma once

// The state of the air-handling unit, its ducts and the heat pump's circuits at one outdoor temperature, read
// from the classes of a run on either side of it.

#include <array>
#include <optional>

#include "core/indices.h"

struct Run;

/// Where a temperature lies among the classes: a value of the classes is (1 − weight) × V(c + 1) + weight ×
/// V(c).
struct ClassBracket {
    int lower = 0;     ///< c
    float weight = 1;  ///< of the lower class, 0..1
};

/// The classes on either side of `temp` in a day part, or nothing outside -99..99.
std::optional<ClassBracket> bracketOf(const Run& run, DayPart part, float temp);

/// The largest heat that the first two supply units deliver to each circuit in any class, kW.
struct HeatSupplyMaxima {
    /// `selector` 0: the two units together; 1 the first; 2 the second; -1 per circuit the larger of the two.
    Array<float, DayPartsAndWhole, Range<-1, 2>> maximum;
};
HeatSupplyMaxima heatSupplyMaxima(const Run& run, DayType dayType);

/// The air-handling unit at the temperature. Powers in kW for the building, shares of the year's largest.
struct AirHandlingState {
    /// Along the air: outdoors, into the unit, after its batteries, at its outlet, into the room; then the
    /// room, the exhaust before and after the heat exchanger, and leaving the building. °C.
    std::array<float, 9> temps{};
    float flow = 0;  ///< l/s·m²
    float flowShare = 0;
    float efficiency = 0;  ///< of the heat exchanger, 0..1
    float efficiencyShare = 0;
    float recoveredHeat = 0;
    float recoveredCooling = 0;
    float heatingBattery = 0;
    float heatingBatteryShare = 0;
    float radiators = 0;  ///< of the first two supply units
    float radiatorShare = 0;
    float coolingBattery = 0;
    float coolingBatteryShare = 0;
    float coolingCoil = 0;  ///< water-borne cooling
    float coolingCoilShare = 0;
};

/// One circuit of the heat pump, or their sum. kW, and shares of the full scale of the bars.
struct HeatPumpCircuit {
    float free = 0;  ///< heat taken from the source: heat less bought energy; may be negative
    float electricity = 0;
    float supplement = 0;  ///< from the second unit
    float total = 0;
    float freeShare = 0, electricityShare = 0, supplementShare = 0, totalShare = 0;
    float carrierTemp = 0;  ///< heat carrier, °C; for the sum the brine
};

struct HeatPumpState {
    float scale = 0;                          ///< full scale of the bars, kW
    std::optional<float> cop;                 ///< none where the heat came without bought energy
    float copBar = 0;                         ///< share of a heat factor of 5, 0..1
    std::array<HeatPumpCircuit, 3> circuits;  ///< radiators, ventilation, hot water
    HeatPumpCircuit sum;                      ///< its carrier temperature is the brine's
};

struct ClimateControlState {
    DayType dayType = DayType::Workday;
    DayPart part = DayPart::Day;
    bool daySplit = false;        ///< the project treats working days and weekends apart
    bool noAirTreatment = false;  ///< exhaust air or natural draught
    float highestTemp = 0;        ///< of the day part's classes, °C
    float lowestTemp = 0;
    float TempShown = 0;  ///< the one shown: the typed, within those
    int weather = 0;      ///< 0 at the warm end to 9 at the cold end
    std::optional<ClassBracket> bracket;
    std::optional<AirHandlingState> air;  ///< none outside the classes
    std::optional<HeatPumpState> heatPump;
};

/// The state at a typed temperature, °C. The maxima give the heat pump's full scale.
ClimateControlState climateControlState(const Run& run, DayType dayType, DayPart part, float typed,
                                        const HeatSupplyMaxima& maxima);

/// The temperature drops of the supply air, K, through its duct's walls after the unit: to the outdoor air,
/// to the ground and to a fixed temperature, for each loss that the project has switched on.
std::array<std::optional<float>, 3> supplyDuctDrops(const Run& run, DayType dayType, float flow,
                                                    float outletTemp, float outdoorTemp);

/// The air chain's values of one class as the run holds them, for the plain table. Rows: flow l/s·m², then
/// °C of the supply air before and after the heat exchanger and after the batteries, a point that the run
/// does not keep, the supply air into the room, the room, a point that the run does not keep, the exhaust
/// before and after the heat exchanger and leaving the building.
std::array<std::optional<float>, 11> airChainAt(const Run& run, DayType dayType, DayPart part, int c);
