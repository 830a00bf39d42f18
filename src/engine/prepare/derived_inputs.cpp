#include "engine/prepare/derived_inputs.h"

#include "climate/climate.h"
#include "engine/calculate.h"
#include "engine/prepare/shading_factors.h"
#include "engine/prepare/solar_gains.h"
#include "engine/prepare/solar_load_shares.h"
#include "engine/prepare/surroundings.h"
#include "project/envelope/bridges/integrated_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/loads/hot_water/hot_water_input.h"
#include "project/project.h"

namespace {

using enum DayType;

void CopyClimateDayTypeInputs(Project& project) {
    // The cooling design temperature and the values that the air-volume dialogs only carry stay the
    // weekend's own.
    ClimateControl& weekend = project.control(Weekend);
    const float ownDesignTemp = weekend.cooling.Bv_CoolingDimTemp;
    const AirVolumeValues ownAirVolumeValues = weekend.airVolumeValues;
    weekend = project.control(Workday);
    weekend.cooling.Bv_CoolingDimTemp = ownDesignTemp;
    weekend.airVolumeValues = ownAirVolumeValues;

    // The fans are the climate control's: a weekend schedule left from when the weekend had a climate control
    // of its own would otherwise go on running its fans, whatever the working day's do.
    if (const Shema* fan = project.schedules.LShema({Workday, ScheduleKind::Fan}))
        project.schedules.Tilldela_PShema({Weekend, ScheduleKind::Fan}, *fan);
    else
        project.schedules.RemoveShema({Weekend, ScheduleKind::Fan});
}

/// A load that the working day takes from a schedule keeps the holiday's own value.
void CopyLoadsToHoliday(InternalLoads& loads, const ShemaGrupp& schedules) {
    for (int number = 1; number <= loads.Ll_Max_rumstyper(); ++number) {
        RoomType& room = loads.roomType(number);
        for (LoadKind kind : loadKinds) {
            const RoomLoad& workday = room.load(Workday, kind);
            RoomLoad& holiday = room.load(Weekend, kind);
            for (Season season : seasons) {
                if (schedules.LShema({Workday, scheduleKindOf(kind), season, number})) continue;
                for (DayPart part : dayParts) {
                    holiday.Lv_Load(part, season) = workday.Lv_Load(part, season);
                    holiday.Lv_SamEne(part, season) = workday.Lv_SamEne(part, season);
                    holiday.Lv_SamEff(part, season) = workday.Lv_SamEff(part, season);
                }
                holiday.LI_Different_in_Year = workday.LI_Different_in_Year;
            }
        }
    }
}

void updateHorizons(Project& project, float latitude) {
    const StaleHorizons stale = staleHorizons(project, latitude);
    if (stale.building) updateShadingFactors(project.buildingHorizon, latitude);
    if (stale.collectors) updateShadingFactors(project.collectorHorizon, latitude);
}

void adoptFlows(AirFlowSettings& flows, const AirFlowSettings& derived) {
    flows.Bv_SupplyAirFlow_Dim = derived.Bv_SupplyAirFlow_Dim;
    if (flows.Bv_SupplyAirFlow_Max != derived.Bv_SupplyAirFlow_Max) {
        flows.Bv_SupplyAirFlow_Max = derived.Bv_SupplyAirFlow_Max;
        flows.Bv_FlowExcData(FlowInput::Max).clear();
    }
}

}  // namespace

StaleHorizons staleHorizons(const Project& project, float latitude) {
    const auto uses = [&](auto shaded) { return std::ranges::any_of(project.HeatingSystem.units, shaded); };
    // A collector behind a horizon of its own gets it worked out whatever the other units use. One that the
    // user has not entered is worked out for any unit behind a horizon.
    const bool collectorsShaded = project.collectorHorizon.EditData
                                      ? uses([](const PrimärEnergiUnits& unit) {
                                            return unit.solar.UseHorisont == HorizonChoice::Collectors;
                                        })
                                      : uses([](const PrimärEnergiUnits& unit) {
                                            return unit.solar.UseHorisont > HorizonChoice::None;
                                        });
    return {.building = project.buildingHorizon.EditData &&
                        !shadingFactorsAreCurrent(project.buildingHorizon, latitude),
            .collectors = collectorsShaded && !shadingFactorsAreCurrent(project.collectorHorizon, latitude)};
}

void copyUnsplitInputs(Project& project) {
    if (!project.Pl_DayTypeSplit()) return;
    if (!project.HVACDAY) CopyClimateDayTypeInputs(project);
    if (project.HVACDAY && !project.loads.USERDAY) CopyLoadsToHoliday(project.loads, project.schedules);
}

void deriveInputs(Project& project, const ClimateClass& climate) {
    Building& building = project.building;
    building.Lv_MaxStoreEffekt = std::max(building.Lv_MaxStoreEffekt, 1.0f);
    building.Omgivning.ByggnadsVinkel = reducedAngle(building.Omgivning.ByggnadsVinkel);
    building.Bv_TotalOmgivningsyta = roofAndFacadeArea(building);
    project.hotWaterModel.Menu = 0;
    project.schedules.CheckShema_All();
    renewLinkedValues(project);  // the building may have changed since the hot water was entered
    project.Bv_FlowSort(5) = 1;  // a run takes flows in l/s·m², never in percent

    OperatingPeriods& periods = project.operatingPeriods;
    periods.MonthDistrub_Site = climate.Kl_StaFileRead;
    // Without monthly statistics the monthly control is off. The month means' weights need no stand-in
    // values then: the balance clears them before it adds to them, whatever the months.
    if (!periods.MonthDistrub_Site) periods.MonthDistrub_Control.inUse = false;

    // Bridges that lose nothing towards the outdoor air, those under the building aside, count as included
    // in the U-values: the envelope's dialogs then hide their way to the bridges' editor.
    if (IntegratedCalc(project.thermalBridges, surfacePartsOf(building)).AllCoolBridge_ToFTemp_UA == 0)
        project.thermalBridges.BridgesIncluded = true;

    CalcSolarLoadShares(project.solarLoad, building, climate.Latitude);
    updateHorizons(project, climate.Latitude);
    copyUnsplitInputs(project);
}

void adoptDerivedInputs(Project& project, const Run& run) {
    const Project& derived = *run.inputs;
    project.building = derived.building;
    project.solarLoad = derived.solarLoad;
    project.buildingHorizon = derived.buildingHorizon;
    project.collectorHorizon = derived.collectorHorizon;
    project.loads = derived.loads;
    project.schedules = derived.schedules;
    project.operatingPeriods = derived.operatingPeriods;
    project.hotWaterModel = derived.hotWaterModel;
    project.hotWaterRecord = derived.hotWaterRecord;
    project.Bv_FlowSort = derived.Bv_FlowSort;
    project.rules = derived.rules;
    project.legacyRules = derived.legacyRules;
    project.thermalBridges.BridgesIncluded = derived.thermalBridges.BridgesIncluded;

    // A run also overrides choices that its type of system rules out. The user gets to keep those. A weekend
    // without a climate control of its own is not calculated, and keeps the working day's flows.
    for (DayType dayType : dayTypes) {
        adoptFlows(project.control(dayType).flows,
                   derived.control(project.HVACDAY ? dayType : Workday).flows);
        SetClassRecoveryEfficiency(project.control(dayType).recovery);  // for the nominal efficiency
    }
    copyUnsplitInputs(project);
}
