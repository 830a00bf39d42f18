#pragma once

/// What a solar unit can give over the site's year, step by step from the sunshine to the building. All
/// figures are for the unit's whole area.
struct SolarUnitYield {
    struct Stage {
        double peak = 0;    ///< the highest 24-hour mean, W
        double energy = 0;  ///< the year, Wh
    };

    Stage incident;        ///< the radiation on its surface
    Stage collected;       ///< after its efficiencies
    Stage afterLosses;     ///< after its heat losses too
    double netEnergy = 0;  ///< the heat that the building has use for, kWh
};
