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

// The layers of the loss diagram, per m²: the pipes' losses to the unheated surroundings at the outdoor
// temperature and to the heated zone at the class's indoor temperatures; then the accumulator's and the
// circulation's, which follow from their powers alone.
float GetLoss_1(float hotWaterTemp, float outdoorTemp, float UA, float floorArea);
float GetLoss_2(float hotWaterTemp, int c, float UA, float floorArea, const HotWaterSite& site);
/// An energy shared out by the shares a and b over two splits of the time, put together again and scaled by
/// `heatBalance` per m²: the sum of its four parts is the energy, up to their rounding.
float GetLoss_3(float energy, float a, float b, float heatBalance, float floorArea);
/// A power (W) per m².
float GetLoss_4(float heatBalance, float floorArea);
