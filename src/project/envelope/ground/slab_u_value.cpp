/*
 * Works out the U-value of a slab together with the ground below it. The input is reduced to a
 * characteristic width and an equivalent thickness in metres of soil, either from resistances or
 * from a given construction U-value, and uValueOf then picks the formula by comparing the two.
 */
#include "project/envelope/ground/slab_u_value.h"

#include <cmath>

#include "core/rounding.h"

namespace {

/// W/mK.
float soilConductivity(const UvalBaseType& input) {
    switch (input.lamda) {
        case Soil::ClayOrDrained: return 1.4F;
        case Soil::SiltOrMoraine: return 2.3F;
        case Soil::BlastedRock: return 3.0F;
        case Soil::OwnValue: break;
    }
    return input.lamdaval;
}

/// m²K/W.
float floorResistance(const UvalBaseType& input) {
    switch (input.Rfval) {
        case SlabInsulation::None: return 0.12F;
        case SlabInsulation::Insulated: return 1.0F;
        case SlabInsulation::WellInsulated: return 3.9F;
        case SlabInsulation::OwnValue: break;
    }
    return input.rf;
}

// For soil of 1.4 W/mK and a width of 5 m, a thickness of 1.4 m takes the logarithm and gives
// about 0.41; a thickness of 5.46 m exceeds the width and gives 1.4 / (2.285 + 5.46), about 0.18.
float uValueOf(float conductivity, float width, float thickness) {
    if (thickness >= width) return divideOr(conductivity, 0.457F * width + thickness);  // Well insulated
    // Keeps zero and negative thicknesses away from the division and the logarithm below.
    if (thickness <= 0) return 0;
    const float arc = 3.1416F * width;
    return 2 * conductivity / (arc + thickness) * std::log(arc / thickness + 1);
}

}  // namespace

SlabUValue slabUValueOf(const UvalBaseType& input) {
    const float conductivity = soilConductivity(input);
    SlabUValue slab;
    // An area of 100 m² with a perimeter of 40 m gives 200 / 40 = 5 m.
    slab.width = divideOr(2 * input.golvyta, input.golvomkrets);
    if (input.Rfinval == SlabInput::Resistances) {
        const float resistance = floorResistance(input) + input.ri + input.ry;
        // With a resistance sum of 0, constructionU stays empty and the thickness becomes 0.
        if (resistance != 0) slab.constructionU = 1 / resistance;
        slab.thickness = conductivity * resistance;
    } else {
        slab.constructionU = input.u;
        slab.thickness = divideOr(conductivity, input.u);
    }
    slab.uValue = uValueOf(conductivity, slab.width, slab.thickness);
    return slab;
}
