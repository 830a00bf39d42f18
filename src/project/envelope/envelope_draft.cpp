/*
 * Takes the envelope out of a project as a draft and puts an edited draft back. withEnvelope works
 * on its own copy of the project and returns it, first undoing differences that are no real
 * change, then adapting the air flows and the pressure test to the new building.
 */
#include "project/envelope/envelope_draft.h"

#include <QStringList>
#include <cmath>

#include "core/rounding.h"
#include "core/texts.h"
#include "core/units.h"
#include "project/project.h"

namespace {

/// Flows are stored per m², so one that was typed in l/s or in air changes must follow the building's size.
void keepTypedFlows(ClimateControl& control, const Building& before, const Building& after) {
    AirFlowSettings& flows = control.flows;
    const auto follow = [&](float& flow, FlowInput input) {
        const AirFlowUnit unit = flows.Bv_FlowExcSort(input);
        if (!airFlowUnits.contains(unit)) return;
        const auto oneUnitIn = [unit](const Building& building) {
            return AirFlowFromUnit(1, unit, {.area = building.Bv_Totalyta, .volume = building.Bv_VOLYM});
        };
        // When the floor area doubles, 1 l/s is half as much per m², so the stored flow is halved.
        // A factor of 1 leaves the flow alone where no ratio can be formed.
        flow *= divideOr(oneUnitIn(after), oneUnitIn(before), 1);
    };
    // With natural draught the same two stored flows take their units from the support inputs.
    const bool draught = control.Bv_Systemval == SystemType::NaturalDraught;
    follow(flows.Bv_SupplyAirFlow_Max, FlowInput::Max);
    follow(flows.Bv_MinFlow, FlowInput::Min);
    follow(flows.Bv_HygienFlow(DayPart::Day), draught ? FlowInput::SupportDay : FlowInput::HygieneDay);
    follow(flows.Bv_HygienFlow(DayPart::Night), draught ? FlowInput::SupportNight : FlowInput::HygieneNight);
}

}  // namespace

EnvelopeDraft envelopeOf(const Project& project) {
    return {project.building, project.thermalBridges, project.groundConstructions, project.layerMaterials};
}

Project withEnvelope(Project project, const EnvelopeDraft& draft) {
    const Building before = std::exchange(project.building, draft.building);
    Building& after = project.building;
    // Has to precede keepTypedFlows, or a difference this small would rescale the flows.
    if (std::abs(after.Bv_Totalyta - before.Bv_Totalyta) <= 0.01) after.Bv_Totalyta = before.Bv_Totalyta;
    // The dialog shows -10 where a run has stored 350, which is no change.
    if (std::remainder(after.Omgivning.ByggnadsVinkel - before.Omgivning.ByggnadsVinkel, 360.0F) == 0)
        after.Omgivning = before.Omgivning;
    for (ClimateControl& control : project.control) keepTypedFlows(control, before, after);
    // Follows only a change of the choice; otherwise the pressure test keeps its own setting.
    if (after.Bl_FloorInEnvelope != before.Bl_FloorInEnvelope)
        project.pressureTest.baseCounts = after.Bl_FloorInEnvelope;

    project.thermalBridges = draft.thermalBridges;
    project.groundConstructions = draft.groundConstructions;
    project.layerMaterials = draft.layerMaterials;
    return project;
}
