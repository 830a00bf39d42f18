#pragma once

// Heat balances of a water flow through a pipe or a tank, and the losses of the hot water's loss diagram.

struct HotWaterSite;

struct BalanceSide {
    float ambient = 0;  ///< °C
    float UA = 0;       ///< W/K
    float given = 0;    ///< heat given off, W
};
/// Mode 1: the set temperature is the inlet's; otherwise the outlet's. `flow` in l/min.
void SetBalans(int mode, float setTemp, float& inlet, float& outlet, BalanceSide& first, BalanceSide& second,
               float flow);
/// The outlet temperature of a flow (l/s) that loses heat through UA (W/K) to the ambient.
float GetBalans_2(float inlet, float ambient, float UA, float flow);

// The pipes' losses in the loss diagram, per m²: to the unheated surroundings at the outdoor temperature, and
// to the heated zone at the class's indoor temperatures. The diagram's other two layers, the circulation's
// and the accumulator's losses, follow from their powers alone.
float GetLoss_1(float hotWaterTemp, float outdoorTemp, float UA, float floorArea);
float GetLoss_2(float hotWaterTemp, int c, float UA, float floorArea, const HotWaterSite& site);
