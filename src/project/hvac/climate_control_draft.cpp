#include "project/hvac/climate_control_draft.h"

#include "project/envelope/leakage/leakage.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/ventilation_rules.h"
#include "project/project.h"

namespace {

using enum SystemType;
using enum DayType;

void copyWorkday(ClimateControlDraft& draft) {
    draft.control(Weekend) = draft.control(Workday);
    draft.schedules.RemoveShema(fanScheduleKey(Weekend));
    if (const Shema* schedule = draft.schedules.LShema(fanScheduleKey(Workday)))
        draft.schedules.Tilldela_PShema(fanScheduleKey(Weekend), *schedule);
}

/// What the system type asks for as the window opens: exhaust air and natural draught cannot cool, so they
/// have no highest temperature; a variable flow or water-borne cooling cools by day, and without a highest
/// temperature then gets the 22 °C that ticking "Krav på högsta tillåtna temperatur" gives. Both day types
/// are settled at once, so that showing the other day type changes nothing.
void followSystemType(ClimateControl& control) {
    const SystemType type = control.Bv_Systemval;
    if (isCoolingOptional(type)) return;
    if (!hasSupplyAir(type))
        control.setPoints.Lv_MaxTillatenTemp.fill(noUpperLimit);
    else if (!isCoolingRequiredIn(control.setPoints, DayPart::Day))
        requireCooling(control, true);
}

void setStandardLosses(ClimateControl& control) {
    const SystemType type = control.Bv_Systemval;
    SystemDetails& details = control.fans.Bv_Details;
    const SystemDetails standard = Bv_DetailsDefault(type);
    details.supplyDuct = type == NaturalDraught ? FrictionShares{} : standard.supplyDuct;
    details.exhaustDuct = type == NaturalDraught ? FrictionShares{} : standard.exhaustDuct;
    details.supplyFan = standard.supplyFan;
    details.exhaustFan = standard.exhaustFan;
    control.recovery.Bv_InAirProtected = hasSupplyAir(type) ? -50 : type == NaturalDraught ? -99 : notSet;
    if (type == NaturalDraught) return;
    control.fans.Bv_HeatingPart_In = 0;
    control.fans.Bv_HeatingPart_Exhaust = type == ExhaustAir ? 1 : 0;
}

void setStandardAirHandler(ClimateControl& control) {
    SetPoints& setPoints = control.setPoints;
    control.supplyAir.Bv_SupplyAirTemp_high = 18;
    control.recovery.Bv_CoolRegen = true;
    control.recovery.Bv_Verkningsgrad = 70;
    control.cooling.Bl_AC = control.cooling.Bl_ACnight = control.fans.Bv_NightFan = true;
    if (isCoolingRequired(setPoints))
        setPoints.Lv_MaxTillatenTemp = setPoints.Lv_MinTillatenTemp;
    else
        requireCooling(control, true);
    setPoints.Lv_BörTemp.fill(setPoints.Lv_MinTillatenTemp(DayPart::Day));
    setPoints.Lv_BörTemp2 = setPoints.Lv_BörTemp;
}

void removeAirHandler(ClimateControl& control) {
    const SystemType type = control.Bv_Systemval;
    control.recovery.Bv_CoolRegen = false;
    control.recovery.Bv_Verkningsgrad = 0;
    // Without a system the user's own highest temperature stays.
    if (type != None) requireCooling(control, false);
    control.cooling.Bl_AC = false;
    control.cooling.Bl_ACnight = control.fans.Bv_NightFan = type == ExhaustAir;
    if (type == ExhaustAir) control.flows.Bv_HygienFlow.fill(0.5F);
    if (type == NaturalDraught) {
        control.flows.Bv_HygienExist = false;
        control.flows.Bv_HygienFlow.fill(0);
    }
}

void deriveHygieneSfp(ClimateControl& control) {
    FanSettings& fans = control.fans;
    if (fans.Bv_UseAdvancedSystem || control.Bv_Systemval == Other) return;
    const bool oneFan = control.Bv_Systemval == ExhaustAir || control.Bv_Systemval == NaturalDraught;
    fans.Bv_Sfp_HygDay = oneFan ? 0 : fans.Bv_Fantal / 2;
    fans.Bv_SFP_HygNight = oneFan ? fans.Bv_Fantal : fans.Bv_Fantal / 2;
}

/// A design flow that depends on the heat balance is left to the run.
void deriveFlows(ClimateControl& control, BuildingSize size) {
    AirFlowSettings& flows = control.flows;
    flows.Bv_SupplyAirFlow_Max = std::max(flows.Bv_SupplyAirFlow_Max, 0.01F);
    if (!hasFullFlow(control.Bv_Systemval)) flows.Bl_UserFlowSel = DesignFlowChoice::Max;
    if (flows.Bl_UserFlowSel == DesignFlowChoice::Max) flows.Bv_SupplyAirFlow_Dim = fullFlow(control);
    matchFlowTexts(control, size);
}

/// Without a highest temperature the calculation still holds the rooms at a cooling set-point that the
/// project has, so set-points that the user left alone stay as they are.
bool isUnusedCoolingKept(const SetPoints& entered, const SetPoints& before) {
    for (DayPart part : dayParts)
        if (isCoolingRequiredIn(before, part)) return false;
    return entered == before;
}

}  // namespace

ClimateControlDraft draftOf(const Project& project) {
    ClimateControlDraft draft{
        .control = project.control,
        .HVACDAY = project.HVACDAY,
        .SOLBELASTNING = project.freeHeat.SOLBELASTNING,
        .leakage = project.building.leakage,
        .schedules = project.schedules,
        .AktivNattKyla = project.AktivNattKyla,
        .Fönsteröppningar = project.Fönsteröppningar,
        .Hvac2012Project = project.Hvac2012Project,
        .AirHandlerUnits = project.AirHandlerUnits,
        .size = {project.building.Bv_Totalyta, project.building.Bv_VOLYM},
    };
    for (ClimateControl& control : draft.control) followSystemType(control);
    return draft;
}

void commitDraft(ClimateControlDraft draft, Project& project) {
    project.Hvac2012Project = draft.Hvac2012Project;
    project.AirHandlerUnits = draft.AirHandlerUnits;
    bool naturalDraught = false;
    for (DayType dayType : dayTypes) {
        if (dayType == Weekend && !draft.HVACDAY) {
            if (draft.control(Workday) != project.control(Workday) || draft.schedules != project.schedules)
                copyWorkday(draft);
            break;
        }
        ClimateControl& control = draft.control(dayType);
        const ClimateControl& before = project.control(dayType);
        if (control.Bv_Systemval == WaterBorneCooling && before.Bv_Systemval != WaterBorneCooling)
            control.cooling.Bl_AC = true;
        // A highest temperature of 100 °C or more is no limit, and is written as 999 °C, the one that the
        // calculation reads as none.
        if (isUnusedCoolingKept(control.setPoints, before.setPoints))
            control.setPoints.Lv_MaxTillatenTemp.fill(noUpperLimit);
        else
            completeSetPoints(control.setPoints);
        deriveHygieneSfp(control);
        if (control != before) deriveFlows(control, draft.size);
        naturalDraught |= control.Bv_Systemval == NaturalDraught;
    }

    const bool changed =
        draft.control != project.control || draft.HVACDAY != project.HVACDAY ||
        draft.SOLBELASTNING != project.freeHeat.SOLBELASTNING || draft.schedules != project.schedules ||
        draft.AktivNattKyla != project.AktivNattKyla || draft.Fönsteröppningar != project.Fönsteröppningar;
    if (naturalDraught) project.building.leakage = draft.leakage;
    // A changed system brings the leakage factor into step with the leakage, whatever the system type.
    if (naturalDraught || changed)
        project.building.leakage.Bv_Leakfakt = leakageFactor(project.building.leakage);
    // The fan-detail record names a detailed fan of the library, which this window does not choose: it is
    // compared with the project's, never written.
    for (DayType dayType : dayTypes)
        draft.control(dayType).fans.Bl_DetaljFan = project.control(dayType).fans.Bl_DetaljFan;
    project.control = draft.control;
    project.HVACDAY = draft.HVACDAY;
    project.freeHeat.SOLBELASTNING = draft.SOLBELASTNING;
    project.schedules = std::move(draft.schedules);
    project.AktivNattKyla = draft.AktivNattKyla;
    project.Fönsteröppningar = draft.Fönsteröppningar;
}

void splitDayTypes(ClimateControlDraft& draft, bool split) {
    copyWorkday(draft);
    draft.HVACDAY = split;
}

void selectSystemType(ClimateControl& control, SystemType type) {
    control.Bv_Systemval = type;
    setStandardLosses(control);
    if (hasSupplyAir(type))
        setStandardAirHandler(control);
    else
        removeAirHandler(control);
    dropUnofferedChoices(control);
}

void settleLoadedSystem(ClimateControl& control) {
    const SystemType type = control.Bv_Systemval;
    if ((type == VariableAirVolume || type == WaterBorneCooling) &&
        !isCoolingRequiredIn(control.setPoints, DayPart::Day))
        control.Bv_Systemval = ConstantAirVolume;
}

void dropUnofferedChoices(ClimateControl& control) {
    const SystemType type = control.Bv_Systemval;
    if (type != ConstantAirVolume && type != WaterBorneCooling)
        control.supplyAir.Bv_DiffrentInAirTemp.DemandTemp = false;
    // No system keeps a choice that the user can no longer see.
    if (type != ConstantAirVolume) control.fans.Bl_CavChoice = false;
    AirFlowSettings& flows = control.flows;
    if (!offersFlowControl(type, FlowControl::TwoSpeed)) flows.Bl_TwoFlow = flows.Bv_NightOnlyLowFlow = false;
    if (!offersFlowControl(type, FlowControl::ByOutdoorTemp)) flows.byOutdoorTemp.inUse = false;
    if (!offersFlowControl(type, FlowControl::ByIndoorTemp)) flows.byIndoorTemp.inUse = false;
}

bool isCoolingOptional(SystemType type) { return type == None || type == ConstantAirVolume || type == Other; }

bool canBeCooled(SystemType type) { return type != ExhaustAir && type != NaturalDraught; }

bool isAiring(const WindowAiring& airing) { return airing.Öppningsgr != OpeningDegrees{}; }
