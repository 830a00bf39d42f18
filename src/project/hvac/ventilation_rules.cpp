#include "project/hvac/ventilation_rules.h"

#include <algorithm>

#include "core/messages.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/leakage/leakage.h"
#include "project/hvac/set_point_rules.h"

namespace {

using enum SystemType;
using enum DayPart;

/// Supply-air temperatures and their outdoor break points lie within this many degrees of zero.
constexpr float temperatureBound = 50;

void settleCooling(ClimateControl& control, bool coolingDemanded) {
    const SystemType type = control.Bv_Systemval;
    CoolingSettings& cooling = control.cooling;
    if (type == VariableAirVolume) cooling.Bl_AC = true;
    if (!coolingDemanded) {
        cooling.Bl_AC = false;
        control.flows.Bl_UserFlowSel = DesignFlowChoice::Max;
    }
    // Chilled beams need the chiller, whatever the cooling of the rooms.
    if (type == WaterBorneCooling) cooling.Bl_AC = true;
    const bool canCoolAtNight =
        type == ConstantAirVolume || (type == VariableAirVolume && control.fans.Bv_NightFan);
    if (!canCoolAtNight) cooling.Bl_ForcedNightCool = false;
}

void settleSupplyAir(ClimateControl& control) {
    SupplyAirSettings& air = control.supplyAir;
    // Temperature control stands in for a chiller, in a CAV system that has none.
    if (control.cooling.Bl_AC || control.Bv_Systemval != ConstantAirVolume) air.temperatureControl = false;
    if (!offersSupplyAirChoices(control.Bv_Systemval)) {
        air.Bv_DiffrentInAirTemp = {};
        air.Bv_DiffrentInAirTempValue = 0;
    }
    if (!hasSupplyAirLaw(control))
        air.Bv_SupplyAirTemp_high = notSet;
    else if (air.Bv_SupplyAirTemp_high < -temperatureBound)
        air.Bv_SupplyAirTemp_high = air.Bv_SupplyAirTemp_low;
}

void settleFanOperation(ClimateControlDraft& draft, DayType dayType) {
    ClimateControl& control = draft.control(dayType);
    const SystemType type = control.Bv_Systemval;
    if (type != ConstantAirVolume) control.fans.Bl_CavChoice = false;
    if (!hasSupplyAir(type)) control.fans.Bv_NightFan = false;
    if (type == VariableAirVolume) draft.schedules.RemoveShema(fanScheduleKey(dayType));
    if (!draft.schedules.ExistShema(fanScheduleKey(dayType))) return;
    // The schedule alone says when the fans run.
    if (type != WaterBorneCooling) control.fans.Bv_NightFan = true;
    control.flows.Bv_NightOnlyLowFlow = false;
}

QString keepThem() { return "\n" + Strings(5573); }  // Do you want to keep these values?

void askAboutWarmSupplyAir(ClimateControl& control, Messages& messages) {
    const float heated = control.setPoints.Lv_MinTillatenTemp(Day);
    if (heated <= -100) return;
    const auto temps = {&control.supplyAir.Bv_SupplyAirTemp_high, &control.supplyAir.Bv_SupplyAirTemp_low};
    const auto tooWarm = std::ranges::find_if(temps, [&](const float* temp) { return *temp > heated; });
    if (tooWarm == temps.end()) return;
    const QString start = Strings(5571);  // The supply-air temperature is above the lowest …
    const QString end = Strings(5572);    // °C).
    if (!messages.askYesNoPlainly(start + numberText(heated) + end + keepThem())) **tooWarm = heated;
}

void finishSupplyAir(ClimateControl& control, Messages& messages) {
    SupplyAirSettings& air = control.supplyAir;
    askAboutWarmSupplyAir(control, messages);
    // Typed out of order, the two outdoor break points are made one: whatever the answer, the upper one
    // becomes the lower.
    if (air.Bv_UteTempMax_inblås < air.Bv_UteTempMin_inblås) {
        const QString fault = Strings(3321);  // The upper outdoor temperature of the …
        messages.askYesNoPlainly(fault + "\n" + Strings(3322) + keepThem());  // They are made equal.
        air.Bv_UteTempMax_inblås = air.Bv_UteTempMin_inblås;
    }
    // The -99 °C of a demand-controlled temperature is taken at the limit, as any other break point.
    for (float* temp : {&air.Bv_SupplyAirTemp_low, &air.Bv_SupplyAirTemp_high, &air.Bv_UteTempMin_inblås,
                        &air.Bv_UteTempMax_inblås})
        if (*temp != notSet) *temp = std::clamp(*temp, -temperatureBound, temperatureBound);
}

void finishFlows(ClimateControlDraft& draft, DayType dayType) {
    ClimateControl& control = draft.control(dayType);
    AirFlowSettings& flows = control.flows;
    const SystemType type = control.Bv_Systemval;
    for (DayPart part : dayParts)
        if (!offersHygieneFlow(draft, dayType, part))
            flows.Bv_HygienFlow(part) =
                type == ConstantAirVolume && part == Night ? flows.Bv_SupplyAirFlow_Max : 0;
    // With water-borne cooling the second level may be the higher one.
    if (type == WaterBorneCooling)
        flows.Bv_SupplyAirFlow_Max = fullFlow(control);
    else if (flowControlOf(control) != FlowControl::Constant)
        flows.Bv_MinFlow = std::min(flows.Bv_MinFlow, fullFlow(control));
    flows.Pv_BrytPunkt = flows.Bv_NightOnlyLowFlow ? 2 : 1;
    matchFlowTexts(control, draft.size);
}

void finishNaturalDraught(ClimateControlDraft& draft, DayType dayType, Messages& messages) {
    ClimateControl& control = draft.control(dayType);
    NaturalAiring& table = control.fans.Bv_Details.naturalAiring;
    const bool natural = control.Bv_Systemval == NaturalDraught;
    if (natural && table.inUse) return;
    table = {};
    // Whatever the system, the building's leakage is looked at once more.
    confirmLeakage(messages, draft.leakage, Strings(5573));  // Do you want to keep these values?
}

}  // namespace

bool offersFlowControl(SystemType type, FlowControl kind) {
    if (kind == FlowControl::Constant || type == ConstantAirVolume) return true;
    return kind == FlowControl::ByOutdoorTemp && (type == WaterBorneCooling || type == ExhaustAir);
}

FlowControl flowControlOf(const ClimateControl& control) {
    using enum FlowControl;
    const auto offered = [&](FlowControl kind) { return offersFlowControl(control.Bv_Systemval, kind); };
    if (control.flows.byOutdoorTemp.inUse && offered(ByOutdoorTemp)) return ByOutdoorTemp;
    if (control.flows.byIndoorTemp.inUse && offered(ByIndoorTemp)) return ByIndoorTemp;
    return control.flows.Bl_TwoFlow && offered(TwoSpeed) ? TwoSpeed : Constant;
}

void setFlowControl(ClimateControl& control, FlowControl kind, KeptBreakPoints& kept) {
    AirFlowSettings& flows = control.flows;
    flows.Bl_TwoFlow = kind == FlowControl::TwoSpeed;
    flows.byOutdoorTemp.inUse = kind == FlowControl::ByOutdoorTemp;
    flows.byIndoorTemp.inUse = kind == FlowControl::ByIndoorTemp;
    // A temperature-controlled flow has no low step at night, except the outdoor one of water-borne cooling,
    // which keeps the choice. Taking the two-speed fan away keeps it for when the fan comes back; nothing
    // reads it meanwhile. The low flow stays as typed: beside a temperature-controlled flow a note says that
    // it must not be larger than the full flow.
    const FlowControl chosen = flowControlOf(control);
    if (chosen == FlowControl::ByIndoorTemp ||
        (chosen == FlowControl::ByOutdoorTemp && control.Bv_Systemval != WaterBorneCooling))
        flows.Bv_NightOnlyLowFlow = false;
    if (!isTemperatureControlled(control)) return;
    setDemandTemp(control.supplyAir, false, kept);
    control.supplyAir.Bv_DiffrentInAirTemp.NoSupplyCooling = false;
}

bool isTemperatureControlled(const ClimateControl& control) {
    return flowControlOf(control) >= FlowControl::ByOutdoorTemp;
}

bool offersFanSchedule(SystemType type) { return type == ConstantAirVolume || type == WaterBorneCooling; }

bool offersSupplyAirChoices(SystemType type) {
    return type == ConstantAirVolume || type == WaterBorneCooling;
}

bool offersHygieneFlow(const ClimateControlDraft& draft, DayType dayType, DayPart part) {
    const ClimateControl& control = draft.control(dayType);
    if (control.Bv_Systemval == NaturalDraught) return control.flows.Bv_HygienExist;
    if (control.Bv_Systemval != ConstantAirVolume) return true;
    return part == Night &&
           (!control.fans.Bv_NightFan || draft.schedules.ExistShema(fanScheduleKey(dayType)));
}

bool hasSupplyAirLaw(const ClimateControl& control) {
    return control.cooling.Bl_AC || control.supplyAir.temperatureControl;
}

KeptBreakPoints breakPointsToKeep(const SupplyAirSettings& supplyAir) {
    if (supplyAir.Bv_DiffrentInAirTemp.DemandTemp) return {};
    return {supplyAir.Bv_UteTempMin_inblås, supplyAir.Bv_UteTempMax_inblås};
}

void setDemandTemp(SupplyAirSettings& supplyAir, bool on, KeptBreakPoints& kept) {
    if (supplyAir.Bv_DiffrentInAirTemp.DemandTemp == on) return;
    supplyAir.Bv_DiffrentInAirTemp.DemandTemp = on;
    float& cold = supplyAir.Bv_UteTempMin_inblås;
    float& warm = supplyAir.Bv_UteTempMax_inblås;
    if (on) {
        kept = {cold, warm};
        cold = warm = demandBreakPoint;
    } else {
        cold = kept.cold;
        warm = kept.warm;
    }
}

void useAdvancedRecovery(HeatRecoverySettings& recovery, bool on) {
    recovery.Bv_VerkningsgradVariUse.advanced = on;
    if (on) return;
    recovery.Bv_VerkningsgradVariUse = {};
    recovery.Bv_VerkningsgradVariabel = {};
    recovery.Bv_VerkningsgradLimit = recovery.Bv_VerkningsgradFull = false;
}

void completeAdvancedRecovery(HeatRecoverySettings& recovery, bool flattenCurve) {
    HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    values.nominalEfficiency = recovery.Bv_Verkningsgrad;
    if (flattenCurve && !recovery.Bv_VerkningsgradVariUse.variesWithOutdoor) {
        values.outdoorTemp1 = -10;
        values.outdoorTemp2 = 10;
        values.efficiency1 = values.efficiency2 = recovery.Bv_Verkningsgrad;
    }
    if (!recovery.Bv_VerkningsgradVariUse.reducedAtLowExhaust) {
        values.reduction = 0;
        values.reduceBelowExhaustTemp = -99;
    }
}

FanExponentKind exponentOption(const FanSettings& fans) {
    return static_cast<FanExponentKind>(std::clamp(static_cast<int>(fans.Bv_SFP_ExponentType), 0, 3));
}

void chooseFanExponent(FanSettings& fans, FanExponentKind kind) {
    constexpr Array<float, Range<FanExponentKind::Two, FanExponentKind::Three>> exponents{2, 2.5F, 3};
    fans.Bv_SFP_ExponentType = kind;
    if (kind != FanExponentKind::Own) fans.Bv_SFP_Exponent = exponents(kind);
}

void chooseFanCurve(FanSettings& fans, FanCurveKind kind, FanCurveKind stored, float designFlow) {
    const FanCurveKind before = std::exchange(fans.Bv_SFP_SI, kind);
    if (kind != FanCurveKind::Standard) fans.Bv_FreqContr = false;
    if (hasHighestSfp(kind) && !hasHighestSfp(stored)) setLimitSfp(fans, 10 * fans.Bv_Fantal);
    // A highest SFP lies in the place of the break flow, and must not be taken for one.
    if (hasBreakPoint(kind) && !hasBreakPoint(before) &&
        (hasHighestSfp(before) || fans.Bv_SFP_SV.breakFlow > designFlow))
        fans.Bv_SFP_SV = {};
}

float limitSfp(const FanSettings& fans) {
    return hasHighestSfp(fans.Bv_SFP_SI) ? fans.Bv_SFP_SV.breakFlow : fans.Bv_SFP_SV.breakSfp;
}

void setLimitSfp(FanSettings& fans, float sfp) {
    fans.Bv_SFP_SV.spare = fans.Bv_SFP_SV.breakSfp = sfp;
    if (hasHighestSfp(fans.Bv_SFP_SI)) fans.Bv_SFP_SV.breakFlow = sfp;
}

void completeNightCooling(ActiveNightCooling& night) {
    if (night.IndoorTempStartSet != NightCoolingStart::AboveOwnTemp) night.IndoorTempStart = notSet;
    if (night.IndoorTempMinSet) night.IndoorTempMin = notSet;
    if (night.MinInAirTempSet) night.MinInAirTemp = notSet;
    if (night.MaxInAirTempSet) night.MaxInAirTemp = notSet;
}

void settleVentilation(ClimateControlDraft& draft, DayType dayType, bool coolingDemanded) {
    ClimateControl& control = draft.control(dayType);
    settleFanOperation(draft, dayType);
    settleCooling(control, coolingDemanded);
    settleSupplyAir(control);
    if (!hasSupplyAir(control.Bv_Systemval)) control.recovery.Bv_Verkningsgrad = 0;
}

void finishVentilation(ClimateControlDraft& draft, DayType dayType, bool coolingDemanded,
                       Messages& messages) {
    ClimateControl& control = draft.control(dayType);
    settleVentilation(draft, dayType, coolingDemanded);
    if (hasSupplyAir(control.Bv_Systemval)) finishSupplyAir(control, messages);
    finishFlows(draft, dayType);
    finishNaturalDraught(draft, dayType, messages);
    // The advanced settings hold a constant efficiency as a flat curve, which the year then uses: it follows
    // the efficiency typed after the advanced dialog closed.
    if (control.recovery.Bv_VerkningsgradVariUse.advanced) completeAdvancedRecovery(control.recovery);
    control.cooling.Bv_ForcedNightCool_OFF = 17;
}
