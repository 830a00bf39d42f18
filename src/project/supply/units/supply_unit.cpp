#include "project/supply/units/supply_unit.h"

#include <algorithm>

bool PrimärEnergiUnits::canServe(HeatConsumer consumer) const {
    switch (consumer) {
        case HeatConsumer::Radiators: return DoRad;
        case HeatConsumer::Ventilation: return DoVent;
        case HeatConsumer::HotWater: return DoWater;
        case HeatConsumer::All: break;
    }
    return DoRad || DoVent || DoWater;
}

float PrimärEnergiUnits::compressorPower() const {
    if (!Limited) return unlimitedPower;
    switch (LimitedPowerType) {
        case PowerRating::Compressor: return LimitedPower;
        case PowerRating::HeatAtCop:
            // A heat factor of 0 leaves the compressor free; a negative one would make the pump cool.
            if (LimitedPowerTypeData < 0) return 0;
            return std::min(LimitedPower / (LimitedPowerTypeData + 1e-12f), unlimitedPower);
    }
    return 0;
}
