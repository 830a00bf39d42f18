/*
 * Works out each layer's resistance and U-value, and from the resistances the U-value of the whole
 * construction. uValue only adds up the stored ri, so Calc has to run on a layer after its input
 * changes. Two helpers read typed numbers and colour the rows.
 */
#include "project/envelope/layers/layer_table.h"

#include <utility>

#include "core/number_input.h"
#include "core/rounding.h"
#include "project/envelope/layers/layered_u_value.h"

namespace {

/// W/m²K of a conductivity over a thickness in mm; 0 for a layer without conductivity or thickness.
float conductance(float lambda, float thicknessMm) {
    return thicknessMm > 0 ? lambda / (thicknessMm / 1000) : 0;
}

}  // namespace

void UValLayer::Calc() {
    switch (static_cast<LayerKind>(TypeOfLayer)) {
        case LayerKind::Plain: U_Value = conductance(Lambda, Thickness); break;
        // With 100 mm, conductivities of 0.04 and 0.14 and a stud share of 0.1, this is 0.9 · 0.4
        // + 0.1 · 1.4 = 0.5, so ri becomes 2.
        case LayerKind::WithStuds:
            // Studs and insulation conduct side by side.
            U_Value = (1 - Regelandel) * conductance(Lambda, Thickness) +
                      Regelandel * conductance(RegelLambda, Thickness);
            break;
        case LayerKind::KnownUValue: break;
        // Here ri is the input, so the return skips the line that would derive it from the
        // U-value.
        case LayerKind::AirGap: U_Value = ri > 0 ? 1 / ri : 0; return;
    }
    ri = U_Value > 0 ? 1 / U_Value : 0;
}

UValLayerSet::UValLayerSet() {
    for (int i = 1; i <= maxLayers; ++i) UVal_Layer(i).nr = static_cast<std::int16_t>(i);
    thermalBridge.nr = 1;
}

void UValLayerSet::ChangeRow(int i, int j) { std::swap(UVal_Layer(i), UVal_Layer(j)); }

std::optional<float> UValLayerSet::uValue(int count) const {
    float resistance = outerSurface + innerSurface;
    // A count above twelve is cut to twelve; at 0 or below only the surfaces remain.
    for (int i = 1; i <= std::min(count, maxLayers); ++i) resistance += UVal_Layer(i).ri;
    return uValueOfResistance(resistance);
}

float NumVal_S(QString text) { return static_cast<float>(leadingNumber(text.replace(',', '.'))); }

std::int32_t FindRGB(float part) {
    // The two halves meet at (230, 187, 54) for 0.5; the ends are (54, 213, 230) at 0 and (226,
    // 78, 27) at 1.
    double red = 0, green = 0, blue = 0;
    if (part <= 0.5F) {
        const double d = (0.5 - part) * 2;
        red = 230 - 176 * d, green = 187 + 26 * d, blue = 54 + 176 * d;
    } else {
        const double d = (part - 0.5) * 2;
        red = 230 - 4 * d, green = 187 - 109 * d, blue = 54 - 27 * d;
    }
    return roundToInt(red) + 256 * roundToInt(green) + 65536 * roundToInt(blue);
}
