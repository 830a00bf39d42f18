#pragma once

#include <gmock/gmock.h>

#include "engine/supply/heat_supply.h"
#include "engine/supply/unit_production.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"

/// Radiators, ventilation and hot water, the same by day and by night.
inline ConsumerPowers allDay(float radiators, float ventilation, float hotWater) {
    return {radiators, ventilation, hotWater, radiators, ventilation, hotWater};
}

inline auto powersNear(const ConsumerPowers& expected, float tolerance = 1e-4f) {
    return testing::Pointwise(testing::FloatNear(tolerance), std::vector(expected.begin(), expected.end()));
}

inline std::vector<float> listOf(const ConsumerPowers& powers) { return {powers.begin(), powers.end()}; }

/// A site with a third of its hours at each of -10 °C (January to April), 0 °C (September to December) and
/// +15 °C (May to August), and the same sun at every temperature.
class SupplyTest : public testing::Test {
protected:
    static constexpr int cold = -20, mild = 0, warm = 30;
    static constexpr int groundPump = 1, electricBoiler = 2, districtHeating = 3, oilBoiler = 7,
                         airToAirPump = 13;

    SupplyTest() {
        for (int c : tempClasses)
            for (DayPart part : dayParts) statistics.Kv_ClassTemp(part, c) = classTemperature(c);
        for (int month : months)
            statistics.Kv_ClassMonthHours(month, month <= 4 ? cold : month <= 8 ? warm : mild) = 0.25f;
        for (int c : {cold, mild, warm})
            for (DayPart part : dayPartsAndWhole)
                statistics.Kv_ClassHours(part, c) = hoursPerYear(part) / 3.0f;
    }

    PrimärEnergiUnits unit(int heater) const { return standardUnit(catalogue, heater); }

    PrimärEnergiUnits limited(int heater, float power) const {
        PrimärEnergiUnits result = unit(heater);
        result.Limited = true;
        result.LimitedPower = power;
        result.LimitedPowerType = PowerRating::Compressor;
        return result;
    }

    /// W/m²: direct by direction, and diffuse.
    static float sun(Direction direction, Radiation kind, float, HorizonChoice) {
        if (kind == Radiation::Diffuse) return direction == Direction::Horizontal ? 120 : 60;
        return PerDirection<float>{240, 300, 180, 120, 0}(direction);
    }

    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    ClassStatistics statistics;
    const SupplySite site{statistics, sun};
};
