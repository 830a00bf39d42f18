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

// The losses of the loss diagram, per m².
float GetLoss_1(float hotWaterTemp, float outdoorTemp, float UA, float floorArea);
float GetLoss_2(float hotWaterTemp, int c, float UA, float floorArea, const HotWaterSite& site);
float GetLoss_3(float energy, float share1, float share2, float UA, float floorArea);
float GetLoss_4(float UA, float floorArea);
