/*
 * Carries the inputs and tables of a run over to the constant-flow model, for one day type.
 * cavModelOf comes first and copies what can be filled for all classes at once; computeRunClass
 * then adds one class's limits, flows and ground term and starts the calculation. The record has a
 * single outdoor temperature per class and a single ground term, so wherever the run distinguishes
 * more, the difference is turned into a load per m² that gives the same heat balance.
 */
#include "engine/ventilation/constant_air_volume/cav_from_run.h"

#include "engine/ventilation/constant_air_volume/cav_model.h"
#include "engine/ventilation/leakage.h"
#include "engine/ventilation/system_operation.h"
#include "project/project.h"

namespace cav {

namespace {

using enum DayPart;

/// Everything that the record's ground term stands for in one day part and class: the ground, the adjacent
/// zone and the hot-water pipes, each a conductance towards its own temperature.
struct FarSide {
    double conductance = 0;  ///< W/K
    // Sum of conductance times temperature, so that several sides can be added before the common
    // temperature is worked out.
    double weighted = 0;     ///< W
    // Mean temperature weighted by conductance: 30 W/K towards 8 °C and 10 W/K towards 20 °C give
    // 440 / 40 = 11 °C. Without any conductance the temperature has no effect, and 0 avoids the
    // division.
    double temp() const { return conductance > 0 ? weighted / conductance : 0; }
};

FarSide farSide(const Run& run, const DayTypeTables& tables, DayPart part, int c) {
    const Project& project = *run.inputs;
    const EnvelopeUA& ua = tables.system.Rv_UAvalue;
    const HotWater_Class& hotWater = project.hotWaterModel;
    // The same expression fills HeatToHouse in fillRunValues; the two must stay alike for the
    // record and the run to count the same pipe heat. The floor area must not be zero.
    const double pipes = hotWater.HeatBalance / project.building.Bv_Totalyta / 100;
    FarSide side;
    for (const auto& [conductance, temp] : {std::pair<double, double>{ua.base, run.base.Lv_BaseTemp(part, c)},
                                            {ua.adjacentArea, project.adjacentArea.storedTemperature(part)},
                                            {pipes, hotWater.HotWatertemp}}) {
        side.conductance += conductance;
        side.weighted += conductance * temp;
    }
    return side;
}

/// The lowest room temperature of a night with forced night cooling.
float nightCoolingFloor(const Project& project, const DayTypeTables& tables, int c) {
    // With IndoorTempMinSet the floor follows the night's lowest set-point of the class; otherwise
    // it is one fixed temperature for all classes.
    const ActiveNightCooling& settings = project.AktivNattKyla;
    return settings.IndoorTempMinSet ? tables.setPoints.Lv_InDoorTemp_Min(Night, c) : settings.IndoorTempMin;
}

void fillRunValues(RunValues& r, const Run& run, DayType dayType) {
    const Project& project = *run.inputs;
    // The project's building, qualified because this namespace has a Building of its own.
    const ::Building& building = project.building;
    const ClimateControl& control = project.control(dayType);
    const DayTypeTables& tables = run.day(dayType);
    const AirFlowSettings& flows = control.flows;

    r.Bv_SupplyAirFlow_Dim = flows.Bv_SupplyAirFlow_Dim;
    // Both forms of the low flow are kept, the percentage first and the absolute flow second;
    // Bv_FlowSort decides which one lowFlow reads.
    r.Bv_MinFlow = {flows.Bv_MinFlow, flows.olderMinFlow};
    r.Bv_FlowSort = project.Bv_FlowSort(4);
    r.Bl_TwoFlow = flows.Bl_TwoFlow ? 1 : 0;
    r.Bv_NightOnlyLowFlow = flows.Bv_NightOnlyLowFlow ? 1 : 0;
    r.Bv_DFlowBreak = flows.Bv_DFlowBreak;
    r.Bv_FanScheduleFactor = tables.system.design.FanShare;
    r.Bv_NightFan = control.fans.Bv_NightFan ? 1 : 0;
    r.Bv_HygienFlow = flows.Bv_HygienFlow;
    r.Bv_ForcedNightCool_Lowtempaction = static_cast<std::int16_t>(project.AktivNattKyla.Lowtempaction);
    r.Bv_Totalyta = building.Bv_Totalyta;
    r.Bv_VOLYM = building.Bv_VOLYM;
    r.Bv_Leaking = building.leakage.Bv_Leaking;
    r.Bv_Leakfakt = building.leakage.Bv_Leakfakt;
    // Left empty unless the building is aired, since its mere presence makes LeakageLossFactor use
    // airing instead of the leakage formula.
    if (isAired(project, dayType)) r.airing = control.fans.Bv_Details.naturalAiring;
    // The ground is kept apart from the outdoor air because it has its own temperature in each
    // class.
    r.Bv_UAEnvelope = static_cast<float>(tables.system.Rv_UAvalue.toOutdoorAir());
    r.Bv_UAGround = tables.system.Rv_UAvalue.base;
    r.Bv_TotalWallArea = static_cast<float>(Bv_InternalSurfaceArea(building));
    r.Lv_MaxStoreEffekt = building.Lv_MaxStoreEffekt;
    // The day's set temperature serves both parts, as the balance takes its leakage at this one
    // value.
    r.Lv_BörTemp = control.setPoints.Lv_BörTemp(Day);
    r.Lv_AiringShare = {0, 0, 0};  // the run's own cycle airs no windows
    r.Kl_HighClass = static_cast<std::int16_t>(run.statistics.Kl_HighClass(WholeDay));
    r.HotWatertemp = project.hotWaterModel.HotWatertemp;
    const float pipes = project.hotWaterModel.HeatBalance / building.Bv_Totalyta / 100;
    for (int c = -100; c <= 100; ++c) {
        const ClassTable& outdoor = run.statistics.Kv_ClassTemp;
        for (DayPart p : dayParts) r.Kv_ClassTemp(p, c) = outdoor(p, c);
        r.Kv_ClassTemp(WholeDay, c) = wholeDayMean(outdoor(Day, c), outdoor(Night, c));
        for (DayPart p : dayParts) {
            r.Lv_GroundSideTemp(p, c) = run.base.Lv_BaseTemp(p, c);
            r.Lv_ClassGains(p, c) = tables.Lv_ClassGains.total(p, c);
            r.InAirTemp_Room(p, c) = tables.system.InAirTemp_Room(p, c);
            r.Lv_ClassIndoorTemp(p, c) = tables.system.Lv_ClassIndoorTemp(p, c);
            // Filled for every class in advance, so Active can look at the class below without
            // that class having been computed in this model.
            r.BalanceTemp(p, c) = tables.system.Lv_BalansTemp(p, c);
            r.HeatToHouse(p, c) = pipes;
        }
    }
}

// Fills the record except for the ground term, the temperature limits and the flows, which
// computeRunClass sets class by class.
void fillBuilding(Building& b, const Run& run, DayType dayType) {
    const Project& project = *run.inputs;
    const ::Building& building = project.building;
    const DayTypeTables& tables = run.day(dayType);
    const float area = building.Bv_Totalyta;

    b.TotalArea = area;
    b.SumUvalueSheild = static_cast<float>(tables.system.Rv_UAvalue.toOutdoorAir());
    b.MaxStoreHeat = building.Lv_MaxStoreEffekt;
    b.SelectedSystem = 1;
    b.AirLeakageConst_Fix = building.leakage.Bv_Leaking;
    b.AirLeakageConst_Variab = building.leakage.Bv_Leakfakt;
    b.AirVolume = building.Bv_VOLYM;
    for (int c = -100; c <= 100; ++c) {
        // The run's leakage air has this mean temperature. With 50 W/K of leakage, a mean of 5 °C,
        // a class at 3 °C and 100 m², load kind 2 becomes 50 × 2 / 100 = 1 W/m².
        const float leakTemp =
            wholeDayMean(run.statistics.Kv_ClassTemp(Day, c), run.statistics.Kv_ClassTemp(Night, c));
        for (DayPart p : dayParts) {
            const float room = tables.system.Lv_ClassIndoorTemp(p, c);
            // The leakage is taken at the room temperature that the run found, not at the set
            // temperature as AirLeakage_CalcAll does; calling that function afterwards would
            // overwrite it.
            const double leak = LeakageLossFactor(project, dayType, p, room, classTemperature(c));
            b.AirLeakage(p, c) = static_cast<float>(leak);
            b.IndoorTempAverage(p, c) = room;
            b.InairTemp(p, c) = tables.system.InAirTemp_Room(p, c);
            b.LoadCurv(1, p, c) = tables.Lv_ClassGains.total(p, c);
            // The record's leakage air comes in at the class's temperature, the run's at the day's mean.
            b.LoadCurv(2, p, c) = static_cast<float>(leak * (leakTemp - classTemperature(c)) / area);
        }
    }

    const ActiveNightCooling& settings = project.AktivNattKyla;
    // The start temperature begins far above any class, so the first start condition that holds in
    // Active replaces it. IndoorTempMin is provisional where the floor follows the set-points.
    b.FNC = {
        .Enabled = project.control(dayType).cooling.Bl_ForcedNightCool ? std::int16_t{1} : std::int16_t{0},
        .IndoorTempStartSet = static_cast<std::int16_t>(settings.IndoorTempStartSet),
        .IndoorTempStart = settings.IndoorTempStart,
        .IndoorTempMinSet = settings.IndoorTempMinSet ? std::int16_t{1} : std::int16_t{0},
        .IndoorTempMin = settings.IndoorTempMin,
        .MinInAirTemp = settings.MinInAirTemp,
        .MinInAirTempSet = settings.MinInAirTempSet ? std::int16_t{1} : std::int16_t{0},
        .MaxInAirTemp = settings.MaxInAirTemp,
        .MaxInAirTempSet = settings.MaxInAirTempSet ? std::int16_t{1} : std::int16_t{0},
        .OutdoorTempLimitMin = settings.MinTempUte,
        .OutdoorTempLimitMax = settings.MaxTempUte,
        .UseCoolingset = settings.UseCoolingset ? 1.f : 0.f,
        .Lowtempaction = static_cast<std::int16_t>(settings.Lowtempaction),
        .Starttemp = 9999};
}

}  // namespace

// The model is not ready for indoortemp yet: each class still has to go through computeRunClass.
Model cavModelOf(const Run& run, DayType dayType) {
    Model model;
    fillRunValues(model.run, run, dayType);
    fillBuilding(model.b, run, dayType);
    return model;
}

// Expects a model from cavModelOf for the same run and day type. The values set here that are not
// stored by class are overwritten by the next call, so each class must be prepared and computed in
// one go.
void computeRunClass(Model& model, const Run& run, DayType dayType, int c) {
    const Project& project = *run.inputs;
    const DayTypeTables& tables = run.day(dayType);
    Building& b = model.b;
    // The ground term is one conductance towards one temperature: the day's. The night's differs by what
    // its far side gives more or less, which becomes a load.
    const FarSide day = farSide(run, tables, Day, c);
    b.SumUvalueGround = static_cast<float>(day.conductance);
    b.GroundTemp = static_cast<float>(day.temp());
    for (DayPart p : dayParts) {
        const FarSide side = farSide(run, tables, p, c);
        // For the day this is zero. If the day's sides give 40 W/K × 11 °C = 440 W and the night's
        // sum is 480 W, the night gets 40 W more, or 0.4 W/m² over 100 m². That is exact because
        // day and night share the same conductances and differ in temperature alone.
        b.LoadCurv(3, p, c) =
            static_cast<float>((side.weighted - day.conductance * day.temp()) / b.TotalArea);
        // Both parts take the day's set temperature, while the upper and lower limits are each
        // part's own.
        b.LimitTemp_Set(p) = tables.setPoints.Lv_InDoorTemp_Set(Day, c);
        b.LimitTemp_Max(p) = tables.setPoints.Lv_InDoorTemp_Max(p, c);
        b.LimitTemp_Min(p) = tables.setPoints.Lv_InDoorTemp_Min(p, c);
        // The run has already settled the flow, so full and minimum are the same and indoortemp
        // finds equal temperatures for both.
        b.FullFlow(p) = b.MinFlow(p) = tables.system.Lv_ClassAirFlow(p, c);
    }
    // Must come before computeClass, since Active and the night's floor work from this record.
    // When the setting is off, the fixed value from fillBuilding stands.
    if (project.AktivNattKyla.IndoorTempMinSet) b.FNC.IndoorTempMin = nightCoolingFloor(project, tables, c);
    computeClass(model, c);
}

}  // namespace cav
