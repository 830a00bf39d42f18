#pragma once

#include "project/envelope/building.h"
#include "project/hvac/air_handler_units.h"
#include "project/hvac/climate_control.h"
#include "project/hvac/night_cooling.h"
#include "project/hvac/schedule_set.h"
#include "project/hvac/two_period_flows.h"
#include "project/hvac/typed_flows.h"
#include "project/hvac/window_airing.h"

struct Project;

/// All that the climate-control dialogs can change. Nothing reaches the project but through `commitDraft`.
struct ClimateControlDraft {
    PerDayType<ClimateControl> control;
    bool HVACDAY = false;       ///< the weekend has a climate control of its own
    bool SOLBELASTNING = true;  ///< the sun counts as free heat
    Leakage leakage;            ///< edited as the air change of natural draught
    ShemaGrupp schedules;       ///< of these, the fans' are edited
    ActiveNightCooling AktivNattKyla;
    WindowAiring Fönsteröppningar;
    PerDayType<QH5_2012_HVAC> Hvac2012Project;  ///< edited only by the flow wizard
    Aggregate_All_Class AirHandlerUnits;        ///< edited only by the unit-list input
    BuildingSize size;                          ///< not edited
    bool operator==(const ClimateControlDraft&) const = default;
};

constexpr ScheduleKey fanScheduleKey(DayType dayType) {
    return {.dayType = dayType, .kind = ScheduleKind::Fan};
}

ClimateControlDraft draftOf(const Project& project);

/// Writes the draft into the project it was made from, with the values that follow from it.
void commitDraft(ClimateControlDraft draft, Project& project);

/// Switches the split between working day and weekend. Either way the weekend starts as the working day.
void splitDayTypes(ClimateControlDraft& draft, bool split);

/// Chooses a system type and gives it its standard settings.
void selectSystemType(ClimateControl& control, SystemType type);

/// A variable flow or water-borne cooling brought from a system file without a highest temperature by day
/// has nothing to cool to, and works as a constant flow.
void settleLoadedSystem(ClimateControl& control);

/// Switches off what the control's system type does not offer, so that nothing works unseen.
void dropUnofferedChoices(ClimateControl& control);

/// Whether the user decides on a highest allowed temperature. Other systems always or never have one.
bool isCoolingOptional(SystemType type);

/// Whether the system has supply air that a cooling coil could cool, or may have.
bool canBeCooled(SystemType type);

/// Whether windows are opened at all.
bool isAiring(const WindowAiring& airing);
