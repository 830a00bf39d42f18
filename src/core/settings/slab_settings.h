#pragma once

#include <cstdint>

enum class SlabInput : std::int16_t { Resistances, UValue };
enum class Soil : std::int16_t { ClayOrDrained, SiltOrMoraine, BlastedRock, OwnValue };
enum class SlabInsulation : std::int16_t { None, Insulated, WellInsulated, OwnValue };

/// The input of the calculator for the U-value of a slab on ground.
struct UvalBaseType {
    float golvyta = 234;                               ///< floor area, m²
    float golvomkrets = 100;                           ///< floor perimeter, m
    SlabInput Rfinval = SlabInput::Resistances;        ///< how the construction is given
    float ri = 0.13F;                                  ///< inner surface resistance, m²K/W
    float ry = 0;                                      ///< outer surface resistance, m²K/W
    Soil lamda = Soil::SiltOrMoraine;                  ///< the ground under the slab
    float lamdaval = 1;                                ///< own conductivity of the ground, W/mK
    SlabInsulation Rfval = SlabInsulation::Insulated;  ///< the floor construction
    float rf = 1;                                      ///< own resistance of the construction, m²K/W
    float u = 1;  ///< U-value of the construction without the ground, W/m²K
    bool operator==(const UvalBaseType&) const = default;
};
