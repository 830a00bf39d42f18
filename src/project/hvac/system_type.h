#pragma once

#include <cstdint>

enum class SystemType : std::int16_t {
    None = 0,
    ConstantAirVolume = 1,
    VariableAirVolume = 2,
    WaterBorneCooling = 3,
    ExhaustAir = 4,
    NaturalDraught = 5,
    Other = 6,
};
