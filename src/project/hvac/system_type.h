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

/// An air-handling unit blows in treated air, so there are both supply and exhaust fans.
constexpr bool hasSupplyAir(SystemType type) {
    return type >= SystemType::ConstantAirVolume && type <= SystemType::WaterBorneCooling;
}

/// Outdoor air comes in untreated through vents.
constexpr bool drawsOutdoorAir(SystemType type) {
    return type == SystemType::ExhaustAir || type == SystemType::NaturalDraught;
}
