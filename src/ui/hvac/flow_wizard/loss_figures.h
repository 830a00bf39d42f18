#pragma once

// The figures of the air-handling unit's losses: how much of the fans' work warms the air, and where; and
// what a duct loses through its walls.

#include <array>

/// The fans and the shares of their friction work, as typed, %.
struct FanLossInputs {
    bool exhaustAirOnly = false;  ///< one fan, on the exhaust side
    float supplyMotorEff = 90;
    float supplyFanEff = 90;
    float exhaustMotorEff = 90;
    float exhaustFanEff = 90;
    bool supplyMotorInDuct = true;
    bool exhaustMotorInDuct = true;
    bool supplyFanAfterExchanger = true;
    /// 0..2 supply side, 3..5 exhaust side, 6 the remainder, 7 after the supply-air sensor, %; 8 the specific
    /// fan power, kW/(m³/s).
    std::array<float, 9> shares{};
};

struct FanLossFigures {
    float remainder = 0;  ///< the share that no duct takes, %
    /// Temperature rises, K: 0..5 the duct sections, 6 at the supply fan, 7 at the exhaust fan.
    std::array<double, 8> rises{};
    double afterSensor = 0;      ///< the supply air after its sensor, °C
    double supplyMotorHeat = 0;  ///< released outside the duct, kW/(m³/s)
    double exhaustMotorHeat = 0;
};

/// Supply air at the sensor, °C.
inline constexpr double sensorTemp = 16;

FanLossFigures fanLossFigures(const FanLossInputs& in);

/// Change of the air temperature in a duct at `ductTemp` that loses through its walls (UA, W/K) to
/// `surroundingTemp`, for an air flow of `flow` l/s·m² over `area` m², K. No flow and no wall: no change.
double ductWallChange(double ductTemp, double surroundingTemp, double ua, double flow, double area);

/// The outdoor-temperature class of the run figures that a typed temperature shows.
int shownClass(double outdoorTemp);
