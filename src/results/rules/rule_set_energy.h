#pragma once

struct Run;
struct Swedish_Roules_Class;

/// A run's specific energy by use as the older Swedish rule sets count it, kWh/m² and year. Each figure is
/// one of the whole year, so nothing selects among them.
struct RuleSetEnergy {
    double Energy_CoolMashine = 0;  ///< the cooling machines' electricity, weighted by CountUppOfCoolMashine
    double Energy_Light = 0;        ///< the lighting electricity that counts
    double Energy_Fan = 0;
    double Energy_ExtraEl = 0;
    double Energy_Aux = 0;    ///< the equipment electricity that counts
    double Energy_Heat = 0;   ///< bought for radiators, ventilation and hot water
    double Energy_Total = 0;  ///< the six above
};

/// The shares and the area are those of `rules`, which must have an area for the heat.
RuleSetEnergy ruleSetEnergy(const Swedish_Roules_Class& rules, const Run& run);
