#include "engine/ventilation/fan_power.h"

#include <algorithm>
#include <cmath>

namespace {

/// The SFP on the way from the break point to the design point, and beyond. A design flow at or below the
/// break point leaves no way between them: below the break point the fan runs at its break SFP, above the
/// design flow at its design SFP.
double sfpFromBreakPoint(const FanLaw& fans, double flow) {
    if (flow <= fans.breakFlow || fans.designFlow <= fans.breakFlow) return fans.breakSfp;
    double way = (flow - fans.breakFlow) / (fans.designFlow - fans.breakFlow);
    if (fans.curve == FanCurveKind::Linear) way = std::min(way, 1.0);
    if (fans.curve == FanCurveKind::SpeedControlledWithFloor) way = std::pow(way, 1.5);
    return fans.breakSfp + way * (fans.designSfp - fans.breakSfp);
}

double breakPointEquivalent(const FanLaw& fans, double flow) {
    const bool growsAboveDesign = fans.curve == FanCurveKind::SpeedControlledWithFloor &&
                                  flow > fans.designFlow && fans.designFlow > fans.breakFlow;
    const bool atDesignFlow = flow >= fans.breakFlow && flow > fans.designFlow - 0.1 && !growsAboveDesign;
    return atDesignFlow ? flow : std::max(sfpFromBreakPoint(fans, flow), 0.0) * flow / fans.designSfp;
}

double typicalFanEquivalent(const FanLaw& fans, double flow, double exponent) {
    const double ratio = flow / fans.designFlow;
    double share = std::pow(ratio, exponent);
    // Below a quarter of the design flow the losses take over: fourfold for every further 6 %.
    if (ratio < 0.25) share += std::pow(4.0, (25 - 100 * ratio) / 6) / 100;
    return flow * std::min<double>(share, fans.highestSfp / fans.designSfp);
}

double standardEquivalent(const FanLaw& fans, double flow) {
    if (!fans.variableFlow) return flow;
    // A fan schedule can leave a day part a design flow below the base flow of the whole day. The fans
    // then draw their design power at any flow, and never less than none.
    const double base = std::min(fans.baseFlow, fans.designFlow);
    return base + (fans.designFlow - base) * std::pow(flow / fans.designFlow, fans.exponent);
}

}  // namespace

FanLaw fanLawOf(const FanSettings& settings, SystemType type, float designFlow) {
    const float standardExponent = settings.Bv_FreqContr ? 1.5f : 1;
    return {.curve = settings.Bv_SFP_SI,
            .designFlow = designFlow,
            .designSfp = settings.Bv_Fantal,
            .breakFlow = settings.Bv_SFP_SV.breakFlow,
            .breakSfp = settings.Bv_SFP_SV.breakSfp,
            .highestSfp = settings.Bv_SFP_SV.breakFlow,  // the typical curves keep it in that place
            .variableFlow = type == SystemType::VariableAirVolume,
            .exponent = settings.Bv_UseAdvancedSystem ? settings.Bv_SFP_Exponent : standardExponent,
            .baseFlow = settings.Bv_SFP_ZeroFlow * designFlow / 100};
}

float CalcFanFlowEquivalent(const FanLaw& fans, float flow) {
    if (fans.designSfp == 0 || fans.curve == FanCurveKind::Constant) return flow;
    if (hasBreakPoint(fans.curve)) return breakPointEquivalent(fans, flow);
    if (fans.curve == FanCurveKind::SpeedControlledTypical) return typicalFanEquivalent(fans, flow, 2.5);
    if (fans.curve == FanCurveKind::GuideVaneTypical) return typicalFanEquivalent(fans, flow, 2);
    return standardEquivalent(fans, flow);
}

float GetSFP_foraflow(const FanLaw& fans, float flow) {
    if (!(flow > 0 && fans.designFlow > 0)) return fans.designSfp;
    if (hasBreakPoint(fans.curve)) return sfpFromBreakPoint(fans, flow);
    return CalcFanFlowEquivalent(fans, flow) * fans.designSfp / flow;
}
