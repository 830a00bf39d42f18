#pragma once

// One unit tried on its own, against the need for heat that a run has found. Working days and weekends count
// by their shares of the week.

#include <array>
#include <optional>

#include "engine/supply/supply_site.h"
#include "results/solar_unit_yield.h"

struct PrimärEnergiUnits;
struct Run;

SolarUnitYield trySolarUnit(const PrimärEnergiUnits& unit, const SupplySite& site, const Run& run);

struct HeatPumpTrial {
    struct PowerRow {
        float outdoor = 0;             ///< °C
        PerConsumer<float> heatPower;  ///< the most that the pump gives to this consumer alone, kW
        std::optional<PerConsumer<float>>
            need;  ///< the building's highest, if it is ever that warm or cold, kW
    };
    using Energies = Array<double, HeatConsumersAndAll>;

    std::array<PowerRow, 5> powers;  ///< from -20 °C to +20 °C
    Energies need;                   ///< the building's, kWh
    PerConsumer<double> alone;       ///< produced when the pump serves this consumer only, kWh
    Energies produced;               ///< with the pump's own priorities and work mode, kWh
    Energies electricity;            ///< used for that, kWh

    double meanHeatFactor(HeatConsumer consumer) const {
        return produced(consumer) / (electricity(consumer) + 0.001);
    }
};

HeatPumpTrial tryHeatPump(PrimärEnergiUnits unit, const Run& run);
/// Before any calculation: the pump's powers beside a need of nothing, and no year.
HeatPumpTrial tryHeatPump(const PrimärEnergiUnits& unit);
