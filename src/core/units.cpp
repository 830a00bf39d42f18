/*
 * Turns powers, energies and air flows held per m² into the user's units, and builds the unit
 * texts. A power or energy unit is first taken apart into a Scale, which supplies both the divisor
 * and the suffixes. Air flows instead have a single factor, multiplied by on the way out and
 * divided by on the way back. Unit codes outside the ranges are caught before they index a list.
 */
#include "core/units.h"

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"

namespace {

/// A power or energy unit taken apart. A stored code that names no unit has no name, and shows as "???".
struct Scale {
    QString name;
    double divisor = 1;
    bool perArea = false;

    bool known() const { return !name.isEmpty(); }
    // Units for the whole building take in the area first: 50 W/m² over 200 m² in kW is 50 * 200 /
    // 1000 = 10. An unknown unit gives 0.
    float convert(double value, float area) const {
        return known() ? static_cast<float>((perArea ? value : value * area) / divisor) : 0;
    }
    QString costSuffix() const { return known() ? '/' + name : QString("/???"); }
    QString areaSuffix() const { return !known() ? "/???" : perArea ? "/m²" : ""; }
};

Scale scale(const char* base, int thousands, bool perArea) {
    constexpr Array<const char*, Range<0, 3>> prefixes{"", "k", "M", "G"};
    return {QString(prefixes(thousands)) + base, std::pow(1000.0, thousands), perArea};
}

Scale scaleOf(PowerUnit unit) {
    if (!powerUnits.contains(unit)) return {};
    // The units per m² start at 0 and the others at 2, so kW is 3 - 2 = 1: prefix "k", divisor
    // 1000.
    return scale("W", static_cast<int>(unit) - (isPerArea(unit) ? 0 : 2), isPerArea(unit));
}

Scale scaleOf(EnergyUnit unit) {
    if (!energyUnits.contains(unit)) return {};
    // Both halves of the enum run through the same four prefixes: MWh_m2 is 2, and MWh is 6 with 6
    // % 4 = 2.
    return scale("Wh", static_cast<int>(unit) % 4, isPerArea(unit));
}

/// What 1 l/s·m² is in `unit`.
double airFlowFactor(AirFlowUnit unit, const AirFlowBasis& basis) {
    constexpr double cfmPerLitrePerSecond = 2.119;
    constexpr double feetPerMetre = 3.28;
    const double area = basis.area;
    switch (unit) {
        case AirFlowUnit::l_s_m2: break;
        case AirFlowUnit::m3_min_m2: return 0.06;
        case AirFlowUnit::m3_h_m2: return 3.6;
        case AirFlowUnit::l_s: return area;
        case AirFlowUnit::l_min: return 60 * area;
        case AirFlowUnit::m3_s: return area / 1000;
        case AirFlowUnit::m3_min: return 0.06 * area;
        case AirFlowUnit::m3_h: return 3.6 * area;
        // With 100 m² and 250 m³ this is 3.6 * 100 / 250 = 1.44 air changes per hour.
        case AirFlowUnit::AirChanges: return SafeDivide(3.6 * area, basis.volume);
        // A reference of 0.5 gives 200, so a flow of 0.35 becomes 70 %.
        case AirFlowUnit::Percent: return SafeDivide(100.0, basis.reference);
        case AirFlowUnit::cfm: return cfmPerLitrePerSecond * area;
        case AirFlowUnit::cfm_ft2: return cfmPerLitrePerSecond / feetPerMetre / feetPerMetre;
    }
    // A code outside the enum also ends here, and its flow keeps its value in l/s·m².
    return 1;
}

}  // namespace

float PowerInPresentationUnit(double power, PowerUnit unit, float area) {
    return scaleOf(unit).convert(power, area);
}

QString PowerUnitText(PowerUnit unit) {
    const Scale parts = scaleOf(unit);
    return parts.known() ? parts.name + parts.areaSuffix() : QString("???");
}

QString AppendPowerCostUnit(const QString& text, PowerUnit unit) { return text + scaleOf(unit).costSuffix(); }
QString AppendPowerAreaUnit(const QString& text, PowerUnit unit) { return text + scaleOf(unit).areaSuffix(); }

float EnergyInPresentationUnit(double energy, EnergyUnit unit, float area) {
    return scaleOf(unit).convert(energy, area);
}

QString EnergyUnitText(EnergyUnit unit) {
    const Scale parts = scaleOf(unit);
    return parts.known() ? parts.name + (parts.perArea ? "/m²," : "/") + yearWord() : QString("???");
}

QString AppendEnergyCostUnit(const QString& text, EnergyUnit unit) {
    return text + scaleOf(unit).costSuffix();
}
QString AppendEnergyAreaUnit(const QString& text, EnergyUnit unit) {
    return text + scaleOf(unit).areaSuffix();
}

QString AirFlowUnitText(AirFlowUnit unit) {
    // The labels must stand in the order of AirFlowUnit, whose values index them.
    constexpr Array<const char*, Range<AirFlowUnit::l_s_m2, AirFlowUnit::cfm_ft2>> labels{
        "l/s m²", "m³/min m²", "m³/h m²", "l/s", "l/min", "m³/s",
        "m³/min", "m³/h",      "1/h",     "% ",  "cfm",   "cfm/ft²"};
    if (!airFlowUnits.contains(unit))
        return QString("<Class:AirFlow Unknown sort:%1>").arg(static_cast<int>(unit));
    if (unit == AirFlowUnit::Percent) return labels(unit) + Strings(3850);  // of reference flow
    return labels(unit);
}

float AirFlowToUnit(float flow, AirFlowUnit unit, const AirFlowBasis& basis) {
    return static_cast<float>(flow * airFlowFactor(unit, basis));
}

float AirFlowFromUnit(float flow, AirFlowUnit unit, const AirFlowBasis& basis) {
    // Without an area the factor of l_s is 0, so the divisor can be zero here.
    return static_cast<float>(SafeDivide(flow, airFlowFactor(unit, basis)));
}

QString AirFlowToUnitText(float flow, AirFlowUnit unit, const AirFlowBasis& basis) {
    return numberText(AirFlowToUnit(flow, unit, basis));
}

float AirFlowTextFromUnit(const QString& text, AirFlowUnit unit, const AirFlowBasis& basis) {
    return AirFlowFromUnit(static_cast<float>(TextToValue(text)), unit, basis);
}
