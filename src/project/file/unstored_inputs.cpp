/*
 * Brings a project's inputs into agreement where its files hold them as typed text, in part or not
 * at all. Typed air flows replace stored numbers that differ from them, and flags and sums are
 * worked out anew from the values they depend on. A separate pair of functions copies inputs out
 * of one project and puts them back into another. The functions work directly on the project they
 * are given, so the order of the steps matters where one reads what another sets.
 */
#include "project/file/unstored_inputs.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"
#include "project/envelope/ground/ground_sums.h"
#include "project/file/building_fields.h"
#include "project/library/standard_units.h"
#include "project/project.h"

namespace {

using enum DayType;

// One non-zero part of the day is enough: with 0 by day and 0.35 by night, natural draught counts
// as having support ventilation.
bool hasSupportVentilation(const ClimateControl& control) {
    return control.Bv_Systemval == SystemType::NaturalDraught &&
           control.flows.Bv_HygienFlow != PerDayPart<float>{};
}

void useProgramDecimalSign(AirFlowSettings& flows, const QString& lead) {
    // The first character of lead shows which decimal sign the texts use. If it is "." while the
    // program uses ",", "0.35" becomes "0,35"; an empty lead or the same sign changes nothing.
    if (lead.isEmpty()) return;
    const QChar otherSign = decimalSign() == u'.' ? u',' : u'.';
    if (lead.front() == decimalSign()) return;
    for (QString& text : flows.Bv_FlowExcData) text.replace(otherSign, decimalSign());
}

/// The stored number stays where its field was cleared because the system type does not show it, and where
/// the two differ by no more than the dialog's rounding.
void applyTypedFlow(float& flow, const AirFlowSettings& flows, FlowInput input, const AirFlowBasis& basis) {
    // The tolerance is a ten-thousandth of the stored flow: at 100, a typed 100.005 is taken as
    // rounding and 100.02 replaces it. A typed zero or a non-finite result keeps the stored flow;
    // a stored zero gives way to any other finite value.
    const float typed = AirFlowTextFromUnit(flows.Bv_FlowExcData(input), flows.Bv_FlowExcSort(input), basis);
    if (std::isfinite(typed) && typed != 0 && std::abs(typed - flow) > 1e-4F * std::abs(flow)) flow = typed;
}

void applyTypedFlows(ClimateControl& control, const Building& building) {
    using enum FlowInput;
    AirFlowSettings& flows = control.flows;
    // The reference flow is itself parsed from a typed text, so the decimal signs must have been
    // changed before this point.
    const AirFlowBasis basis{building.Bv_Totalyta, building.Bv_VOLYM,
                             static_cast<float>(TextToValue(flows.Bv_FlowExcData(Reference)))};
    applyTypedFlow(flows.Bv_SupplyAirFlow_Max, flows, Max, basis);
    applyTypedFlow(flows.Bv_MinFlow, flows, Min, basis);

    const bool natural = control.Bv_Systemval == SystemType::NaturalDraught;
    // Decided from the stored flows before either is replaced. Without support ventilation both
    // are zero, and leftover texts must not bring them to life.
    if (natural && !hasSupportVentilation(control)) return;
    // Natural draught shares these two flows with the other systems but has its own input fields,
    // so the system type picks the text.
    applyTypedFlow(flows.Bv_HygienFlow(DayPart::Day), flows, natural ? SupportDay : HygieneDay, basis);
    applyTypedFlow(flows.Bv_HygienFlow(DayPart::Night), flows, natural ? SupportNight : HygieneNight, basis);
}

/// A building without any area or heat loss would make a run divide by zero.
void repairEnvelope(Building& building) {
    // With both sums zero the roof gets area 1 and U-value 1, the same mending as for a template
    // but without notices.
    const EnvelopeSums sums = envelopeSums(building);
    if (sums.uValue == 0) building.Bv_Roof.uValue = 1;
    if (sums.area == 0) building.Bv_Roof.area = 1;
    if (building.Bv_Totalyta == 0) building.Bv_Totalyta = 1;
}

void deriveControl(ClimateControl& control, bool advancedFanLaw) {
    // Uses the hygiene flows as they stand, so typed flows applied later could leave this flag out
    // of date.
    control.flows.Bv_HygienExist = hasSupportVentilation(control);
    if (control.Bv_Systemval == SystemType::WaterBorneCooling) control.cooling.Bl_ForcedNightCool = false;
    control.fans.Bv_UseAdvancedSystem = advancedFanLaw;
    // Under the advanced fan law a non-zero exponent means frequency control; otherwise the stored
    // choice stays.
    if (advancedFanLaw) control.fans.Bv_FreqContr = control.fans.Bv_SFP_Exponent != 0;
}

void weekendLoadsAsWorkday(InternalLoads& loads) {
    for (RoomType& room : loads.roomTypes)
        for (LoadKind kind : loadKinds) room.load(Weekend, kind) = room.load(Workday, kind);
}

void deriveLocalCooling(RoomType& room) {
    const LocalCooling& unit = room.day(Workday).localCooling;
    // A unit is present when it differs in some value from a freshly made one. The workday alone
    // decides.
    room.Ll_CoolDisp.Present = unit != LocalCooling{};
    // One difference between summer and winter, in either power and any part of the day, sets the
    // flag. It is never cleared here, so a flag already set stays.
    for (DayPart part : dayParts)
        for (const LoadValues* power : {&unit.electricPower, &unit.coolingPower})
            room.Ll_CoolDisp.YearVaries |= (*power)(part, Season::Summer) != (*power)(part, Season::Winter);
}

}  // namespace

void applyTypedFlows(Project& project, const QString& lead) {
    for (ClimateControl& control : project.control) {
        // The signs must be changed first, since the flows are then parsed from these texts.
        useProgramDecimalSign(control.flows, lead);
        applyTypedFlows(control, project.building);
    }
}

void deriveUnstoredInputs(Project& project, const PrimEnergyData& catalogue) {
    repairEnvelope(project.building);
    project.building.Bv_BasementWall = basementWallOf(project.groundConstructions);
    restoreFromCatalogue(project.HeatingSystem, catalogue);

    // The workday's choice is taken for every day type, whatever the others held.
    const bool advancedFanLaw = project.control(Workday).fans.Bv_UseAdvancedSystem;
    for (ClimateControl& control : project.control) deriveControl(control, advancedFanLaw);
    // Must follow the loop, so that it builds on the derived controls.
    project.Hvac2012Project = SetFromOld(project.control);

    project.hotWaterOptions.Pl_HotWaterDaySplit = needsOwnWeekend(project.hotWaterModel);
    // Without a weekend of its own, a project gets the workday's loads there, overwriting what was
    // stored.
    if (!project.loads.USERDAY) weekendLoadsAsWorkday(project.loads);
    if (!project.Pl_DayTypeSplit()) project.schedules.removeDayType(Weekend);
    for (RoomType& room : project.loads.roomTypes) deriveLocalCooling(room);
}

UnfiledInputs unfiledInputsOf(const Project& project) {
    // comfortCooling is not set here, so restoring this result leaves Bv_KomCool alone unless the
    // caller fills it in. A new member has to be added both here and in restoreUnfiledInputs, or
    // it is lost on the way.
    return {.facadeTree = project.facadeTree,
            .circuits = project.HeatingSystem.circuits,
            .SamePrimEnergi = project.HeatingSystem.SamePrimEnergi,
            .Pv_EkoRefMaintenance = project.economy.RefKalkyl.Pv_EkoRefMaintenance,
            .Pv_EkoRefInvestment = project.economy.RefKalkyl.Pv_EkoRefInvestment,
            .MultiCalc = project.economy.MultiCalc,
            .Kv_SolarStorageFactor = project.solarLoad.Kv_SolarStorageFactor,
            .AirHandlerUnits = project.AirHandlerUnits};
}

void restoreUnfiledInputs(Project& project, UnfiledInputs kept) {
    project.facadeTree = std::move(kept.facadeTree);
    project.HeatingSystem.circuits = kept.circuits;
    project.HeatingSystem.SamePrimEnergi = kept.SamePrimEnergi;
    project.economy.RefKalkyl.Pv_EkoRefMaintenance = kept.Pv_EkoRefMaintenance;
    project.economy.RefKalkyl.Pv_EkoRefInvestment = kept.Pv_EkoRefInvestment;
    project.economy.MultiCalc = std::move(kept.MultiCalc);
    project.solarLoad.Kv_SolarStorageFactor = kept.Kv_SolarStorageFactor;
    project.AirHandlerUnits = std::move(kept.AirHandlerUnits);
    if (kept.comfortCooling)
        for (const DayType day : dayTypes)
            project.control(day).cooling.Bv_KomCool = (*kept.comfortCooling)(day);
}
