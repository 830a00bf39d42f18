/*
 * Files the settings of the climate control, from system type and air flows to fans, heat
 * recovery, window airing, night cooling and design power. One template both reads and writes, and
 * the order of its calls is the order in the file. Each list covers a run of fields that lie
 * together; a layout strings them together, and building_fields.h takes flowStepFields,
 * supplyLawAndHygieneFields and forcedNightCoolingFields into lists of its own. Switches and
 * choices are stored in different forms, some as flags and some as real numbers, so the helper
 * used is part of the format.
 */
#pragma once

// The field lists of the climate control. Most serve both day types.

#include "core/filing_steps.h"
#include "platform/code_page.h"
#include "project/hvac/climate_control.h"
#include "project/hvac/design_power.h"
#include "project/hvac/night_cooling.h"
#include "project/hvac/window_airing.h"

template <class Filer>
void systemFields(Filer& file, Filed<Filer, ClimateControl> control) {
    auto& flows = control.flows;
    // ReadProject1996 does not call this function, as its flow choice has other codes, -1 or 1 and
    // 0; it reads the remaining fields itself in the same order.
    fileChoice(file, flows.Bl_UserFlowSel, DesignFlowChoice::Computed, DesignFlowChoice::Max);
    // The type passes through a 16-bit number, so that bounded sees the stored value before it
    // becomes a SystemType. Only a reader puts it back.
    auto type = static_cast<std::int16_t>(control.Bv_Systemval);
    file.bounded(type, 0, static_cast<int>(SystemType::Other), "system type");
    if constexpr (Filer::reading) control.Bv_Systemval = static_cast<SystemType>(type);
    file(control.recovery.Bv_Verkningsgrad);
    file(control.supplyAir.Bv_SupplyAirTemp_low, control.supplyAir.Bv_SupplyAirTemp_high);
    file(flows.Bv_MinFlow, flows.olderMinFlow, flows.Bv_SupplyAirFlow_Max);
}

template <class Filer>
void flowStepFields(Filer& file, Filed<Filer, ClimateControl> control) {
    auto& flows = control.flows;
    fileFlags(file, flows.Bl_TwoFlow);
    file(flows.Bv_SupplyAirFlow_Dim, flows.olderFlowBreak, flows.Bv_DFlowBreak,
         control.Bv_Max_int_Belastning);
}

template <class Filer>
void supplyLawAndHygieneFields(Filer& file, Filed<Filer, ClimateControl> control) {
    // Max comes before Min here, while systemFields files the low supply-air temperature before
    // the high.
    file(control.supplyAir.Bv_UteTempMax_inblås, control.supplyAir.Bv_UteTempMin_inblås);
    file(control.flows.Bv_HygienFlow);
}

template <class Filer>
void airHandlerFields(Filer& file, Filed<Filer, ClimateControl> control) {
    fileFlags(file, control.recovery.Bv_CoolRegen);
    file(control.fans.Bv_Fantal);
    // fanPowerFields files Bv_FreqContr as well; where a layout reads both, the later value
    // stands.
    fileFlags(file, control.fans.Bv_FreqContr);
}

template <class Filer>
void forcedNightCoolingFields(Filer& file, Filed<Filer, CoolingSettings> cooling) {
    fileAsReals(file, cooling.Bl_ForcedNightCool);
    file(cooling.Bv_ForcedNightCool_ON, cooling.Bv_ForcedNightCool_OFF);
}

template <class Filer>
void fanDetailFields(Filer& file, Filed<Filer, fanDetalj_Class> detail) {
    // A reader must be given a detail whose Text already has the filed length; with an empty one
    // no text bytes are taken, and the next field is read from where the text begins.
    file(detail.IsSet, detail.nr);
    // Then the text, a byte a character. The record gives no length: a reader takes as many bytes as the
    // text it holds already has.
    if constexpr (Filer::reading)
        detail.Text = fromAnsi(file.raw(toAnsi(detail.Text).size()));
    else
        file.raw(toAnsi(detail.Text));
}

template <class Filer>
void typedFlowFields(Filer& file, Filed<Filer, AirFlowSettings> flows) {
    for (FlowInput input : FlowInputs{}) {
        // Each value is followed at once by its unit, so the file alternates between the two.
        file(flows.Bv_FlowExcData(input));
        fileChoice(file, flows.Bv_FlowExcSort(input), airFlowUnits.first, airFlowUnits.last);
    }
}

template <class Filer>
void warmDayFields(Filer& file, Filed<Filer, ClimateControl> control) {
    // The file runs row by row with the day parts inside, though Lv_extrem takes the day part
    // first.
    for (int row : Range<1, 5>{})
        for (DayPart part : dayParts) file(control.Lv_extrem(part, row));
}

template <class Filer>
void coolingLimitFields(Filer& file, Filed<Filer, CoolingSettings> cooling) {
    fileFlags(file, cooling.Bv_MaximeraCoolingPower);
    file(cooling.Bv_MaxCoolingPower);
}

template <class Filer>
void fanLawFields(Filer& file, Filed<Filer, ClimateControl> control) {
    auto& fans = control.fans;
    file(fans.Bv_SFP_ZeroFlow, fans.Bv_SFP_Exponent);
    // Kept as stored, beyond the four choices too; the fan-law window shows such a one at the nearer end.
    file(fans.Bv_SFP_ExponentType);
    file(fans.Bv_Sfp_HygDay, fans.Bv_SFP_HygNight, control.recovery.Bv_InAirProtected);
    file(fans.Bv_HeatingPart_In, fans.Bv_HeatingPart_Exhaust);
}

/// Six rows of seven real numbers.
template <class Filer>
void systemDetailFields(Filer& file, Filed<Filer, SystemDetails> details) {
    const auto unused = [&](int count) { file.template spare<float>(count); };
    // A duct row is one unused number, three values and three unused: seven. Supply comes before
    // exhaust.
    for (auto* duct : {&details.supplyDuct, &details.exhaustDuct}) {
        unused(1);
        file(duct->beforeExchanger, duct->inExchanger, duct->afterExchanger);
        unused(3);
    }
    for (auto* fan : {&details.supplyFan, &details.exhaustFan}) {
        unused(1);
        file(fan->motorEfficiency, fan->fanEfficiency);
        // Both choices are filed as real numbers, so a fan row also comes to seven: one unused,
        // two efficiencies, two choices and two unused.
        fileChoice<float>(file, fan->position, FanPosition::BeforeExchanger, FanPosition::AfterExchanger);
        fileChoice<float>(file, fan->motorPlace, MotorPlace::InDuct, MotorPlace::UnheatedSpace);
        unused(2);
    }
    auto& airing = details.naturalAiring;
    // The sensor share and the switch for natural airing lie in the same row, the fifth: 1 + 1 + 4
    // + 1 = 7.
    unused(1);
    file(details.sensorShare);
    unused(4);
    fileSwitchAtOne(file, airing.inUse);
    unused(1);
    file(airing.difference1, airing.difference2, airing.airChange1, airing.airChange2);
}

template <class Filer>
void demandTempFields(Filer& file, Filed<Filer, SupplyAirSettings> supplyAir) {
    file(supplyAir.Bv_DiffrentInAirTemp.DemandTemp, supplyAir.Bv_DiffrentInAirTempValue);
}

template <class Filer>
void recoveryCurveFields(Filer& file, Filed<Filer, HeatRecoverySettings> recovery) {
    auto& values = recovery.Bv_VerkningsgradVariabel;
    file(values.outdoorTemp1, values.outdoorTemp2, values.efficiency1, values.efficiency2);
    file(values.reduceBelowExhaustTemp, values.reduction, values.lowestExhaustTemp, values.nominalEfficiency);
    // Of the switches in Bv_VerkningsgradVariUse, only this one is filed here;
    // recoverySwitchFields and ductLossFields file others.
    fileAsReals(file, recovery.Bv_VerkningsgradVariUse.advanced);
    fileAsReals(file, recovery.Bv_VerkningsgradLimit, recovery.Bv_VerkningsgradLimit);
}

template <class Filer>
void recoverySwitchFields(Filer& file, Filed<Filer, HeatRecoverySettings> recovery) {
    auto& use = recovery.Bv_VerkningsgradVariUse;
    fileAsReals(file, use.variesWithOutdoor, use.reducedAtLowExhaust);
    fileSwitchAtOne(file, use.noHeatAfter);
    fileFlags(file, recovery.Bv_VerkningsgradFull);
}

template <class Filer>
void ductLossFields(Filer& file, Filed<Filer, HeatRecoverySettings> recovery) {
    auto& values = recovery.Bv_VerkningsgradVariabel;
    for (DuctLoss loss : DuctLosses{}) {
        // Three real numbers a duct loss: its switch, its UA value and one that depends on the
        // loss.
        fileAsReals(file, recovery.Bv_VerkningsgradVariUse.duct(loss), values.ductUA(loss));
        switch (loss) {
            case DuctLoss::SupplyToOutdoor: fileAsReals(file, values.ductTransmission); break;
            case DuctLoss::SupplyToFixedTemp: file(values.supplyDuctFixedTemp); break;
            case DuctLoss::ExhaustToFixedTemp: file(values.exhaustDuctFixedTemp); break;
            // A loss with no third value still fills the place, or the next loss would be read one
            // number early.
            default: file.template spare<float>();
        }
    }
}

/// Bv_SpecialInairI, and Bv_SpecialInairV but for its last element. The working day's supply-air temperature
/// control is on only at a stored 1 (`onlyAtOne`); the weekend's at any positive number.
template <class Filer>
void specialAirFields(Filer& file, Filed<Filer, ClimateControl> control, bool onlyAtOne = false) {
    auto& intake = control.supplyAir.intake;
    auto& flows = control.flows;
    fileFlags(file, intake.inUse, flows.byOutdoorTemp.inUse, flows.byIndoorTemp.inUse);
    // A stored 2 shows the difference: with onlyAtOne the control is off, without it on.
    if (onlyAtOne)
        fileFlagsOnAtOne(file, control.supplyAir.temperatureControl);
    else
        fileStrictFlag(file, control.supplyAir.temperatureControl);
    file(intake.outdoorLow, intake.outdoorHigh, intake.intakeAtLow, intake.intakeAtHigh);
    for (auto* flow : {&flows.byOutdoorTemp, &flows.byIndoorTemp}) {
        file(flow->tempAtMinFlow, flow->tempAtFullFlow);
        // Two unused numbers fill each flow up to four, as many as the intake has.
        file.template spare<float>(2);
    }
}

template <class Filer>
void fanCurveFields(Filer& file, Filed<Filer, FanCurve> curve) {
    file(curve.spare, curve.breakFlow, curve.breakSfp);
}

template <class Filer>
void fanPowerFields(Filer& file, Filed<Filer, FanSettings> fans) {
    fileChoice(file, fans.Bv_SFP_SI, FanCurveKind::Standard, FanCurveKind::Constant);
    fileFlags(file, fans.Bv_FreqContr);
    file.template spare<std::int16_t>();
    fanCurveFields(file, fans.Bv_SFP_SV);
}

template <class Filer>
void airVolumeFields(Filer& file, Filed<Filer, AirVolumeValues> values) {
    file(values.Bv_CavValue1, values.Bv_CavValue2, values.Bl_CavValue3, values.Bv_CavValue4,
         values.Bv_CavValue5);
}

template <class Filer>
void windowAiringFields(Filer& file, Filed<Filer, WindowAiring> airing) {
    fileChoice(file, airing.typ, AiringLimit::SystemMinTemp, AiringLimit::TempLow);
    // Temperatures and then openings, the high end first in both.
    file(airing.TempHigh, airing.TempLow, airing.Öppningsgr.atTempHigh, airing.Öppningsgr.atTempLow);
}

template <class Filer>
void nightCoolingFields(Filer& file, Filed<Filer, ActiveNightCooling> night) {
    file(night.IndoorTempMin);
    // A temperature is followed by its own flag or choice where it has one. MaxTempUte and
    // MinTempUte have none, and Lowtempaction stands between two such groups.
    fileFlags(file, night.IndoorTempMinSet);
    file(night.IndoorTempStart);
    fileChoice(file, night.IndoorTempStartSet, NightCoolingStart::OutdoorOnly,
               NightCoolingStart::AboveOwnTemp);
    fileChoice(file, night.Lowtempaction, LowTempAction::ReduceToHygieneFlow,
               LowTempAction::HeatWithRadiators);
    file(night.MaxInAirTemp);
    fileFlags(file, night.MaxInAirTempSet);
    file(night.MaxTempUte, night.MinInAirTemp);
    fileFlags(file, night.MinInAirTempSet);
    file(night.MinTempUte);
    fileAsReals(file, night.UseCoolingset);
}

template <class Filer>
void designPowerFields(Filer& file, Filed<Filer, DesignPowerRecord> record) {
    const auto values = [&](auto& dayAndNight) {
        // Each array goes element by element, the figure per area before the total.
        for (auto& value : dayAndNight) file(value.perArea, value.total);
    };
    // The record holds this choice twice, before DUT_Eg and again before DUTEff. Writing puts the
    // same value in both places; reading keeps the second. EUT_Choise is filed twice in the same
    // way.
    const auto buildingChoice = [&] {
        fileChoice(file, record.DUT_Choise, BuildingDesignTemp::Calculated, BuildingDesignTemp::LowestHour);
    };
    const auto ventilationChoice = [&] {
        fileChoice(file, record.EUT_Choise, VentilationDesignTemp::Undamped, VentilationDesignTemp::Own);
    };

    fileFlags(file, record.DiffDay);
    buildingChoice();
    values(record.DUT_Eg);
    values(record.DUT_EgA);
    buildingChoice();
    values(record.DUTEff);
    // DUTEff_Choise and EUTEff_Choise are filed as they are, without the bounds that DUT_Choise
    // and EUT_Choise get.
    file(record.DUTEff_Choise);
    values(record.DUTEffA);
    fileFlags(file, record.Fixed);
    file(record.I_Temp);
    fileFlags(file, record.I_Temp_Qh, record.Sort);
    file(record.Temptyp);
    fileFlags(file, record.TempType);
    file(record.UA);
    fileFlags(file, record.UA_Qh);
    ventilationChoice();
    values(record.EUT_Eg);
    ventilationChoice();
    values(record.EUTEff);
    file(record.EUTEff_Choise);
    values(record.EUTEffA);
}
