/*
 * Applies a facade or a window measure to a building, overwriting its U-values, solar factors,
 * glass shares and air leakage in place. Each new value is mixed with the old one by the share of
 * the facade treated, so a second call builds on the result of the first. A subtype without a rule
 * is reported through the messages.
 */
#include "project/measures/facade_window_measures.h"

#include <cmath>

#include "core/messages.h"
#include "core/number_input.h"

namespace {

/// Mineral wool, W/mK.
constexpr double mineralWoolConductivity = 0.037;

void notImplemented(const TotalAnalysÅtgärdClass& measure, Messages& messages) {
    messages.informPlainly(QString("Kan inte tolka. undetyp nr %1 ej implementerad!").arg(measure.UnderTyp));
}

/// The treated U-value of a facade by the subtype, or nothing for a subtype without a rule.
std::optional<float> newUValue(int subtype, float u, double d1) {
    // `d1` changes meaning with the subtype: factor on U, U-value of an added layer, new U-value,
    // per cent off, or millimetres of wool. For subtype 5, 100 mm gives r = 0.1 / 0.037 = 2.70, so
    // U 0.5 becomes 1 / (2 + 2.70) = 0.21.
    switch (subtype) {
        case 1: return static_cast<float>(d1 * u);
        case 2: return std::abs(d1) > 1e-10 ? static_cast<float>(1 / (1 / u + 1 / d1)) : 1e-10F;
        case 3: return static_cast<float>(d1);
        case 4: return static_cast<float>((100 - d1) * u / 100);
        case 5: {
            const double r = d1 / 1000 / mineralWoolConductivity;  // m²K/W
            return std::abs(r) <= 0.001 ? u : static_cast<float>(1 / (1 / u + r));
        }
        default: return std::nullopt;
    }
}

float blended(float share, float before, float after) { return (1 - share) * before + share * after; }

}  // namespace

void ImplementFacadeMeasure(const TotalAnalysÅtgärdClass& measure, Building& building, Messages& messages) {
    WallInputModes& modes = building.walls.Bl_Wall;
    modes.area = modes.heaviness = modes.uValue = FacadeInputMode::PerFacade;
    const double d1 = TextToValue(measure.Data(1));
    // A subtype without a rule fails on every facade; this flag keeps it to one message.
    bool told = false;
    for (const Facade f : facades) {
        float& u = building.walls.Bv_Wall(f).uValue;
        if (const std::optional<float> treated = newUValue(measure.UnderTyp, u, d1))
            u = blended(measure.fasad(f), u, *treated);
        else if (!std::exchange(told, true))
            notImplemented(measure, messages);
    }

    const auto reduction = static_cast<float>(TextToValue(measure.Data(2)));  // % of the leakage
    if (reduction <= 0) return;
    Leakage& leakage = building.leakage;
    for (const Facade f : facades) {
        // The envelope is roof plus walls, and the small term avoids a division by zero. With five
        // equal areas, full shares and 50 % reduction, each wall has part 0.2 and factor 0.9,
        // together 0.66.
        float envelope = building.Bv_Roof.area + 0.00001F;
        for (const Facade g : facades) envelope += building.walls.Bv_Wall(g).area;
        const float part = measure.fasad(f) * building.walls.Bv_Wall(f).area / envelope;
        leakage.Bv_Leaking *= 1 - reduction * part / 100;
        leakage.Bv_Leaking2 *= 1 - reduction * part / 100;
    }
    // Derived from the ratio of the two leakages: ratio 2 gives 1 / 4.47 * 100 = 22.4. A first
    // leakage near zero cannot be the divisor, so it gives 0.
    leakage.Bv_Leakfakt = std::abs(leakage.Bv_Leaking) <= 0.01F
                              ? 0
                              : (leakage.Bv_Leaking2 / leakage.Bv_Leaking - 1) / std::sqrt(20.0F) * 100;
}

void ImplementWindowMeasure(const TotalAnalysÅtgärdClass& measure, Building& building, Messages& messages) {
    WindowInputModes& modes = building.windows.Bl_Window;
    modes.area = modes.solarFactor = modes.uValue = FacadeInputMode::PerFacade;
    if (measure.UnderTyp != 1) {
        notImplemented(measure, messages);
        return;
    }
    const auto g = static_cast<float>(TextToValue(measure.Data(1)));
    const auto u = static_cast<float>(TextToValue(measure.Data(2)));
    const auto p = static_cast<float>(TextToValue(measure.Data(3)));
    const auto replace = [&](Window& window, float share) {
        window.solarFactor = blended(share, window.solarFactor, g);
        window.uValue = blended(share, window.uValue, u);
        window.glassShare = blended(share, window.glassShare, p);
    };
    for (const Facade f : facades) replace(building.windows.Bv_Window(f), measure.fasad(f));
    replace(building.Bv_Roof.windows, measure.ROOF);
}
