#include "engine/ventilation/climate_control.h"

#include "core/texts.h"
#include "engine/ventilation/building_losses.h"
#include "engine/ventilation/indoor_frequency.h"
#include "engine/ventilation/night_cooling.h"
#include "engine/ventilation/supply_air.h"
#include "engine/ventilation/system_model.h"
#include "engine/ventilation/system_operation.h"

namespace {

constexpr int mostVisits = 50;

/// People give off less dry heat in a warm room: all of it at 20 °C, none at 33 °C. As the room temperature
/// depends on that heat in turn, the reduction is found by halving.
class PersonHeatSearch {
public:
    PersonHeatSearch(ClassGains& gains, DayPart part, int c)
        : total_(gains.total(part, c)), persons_(gains.load(LoadKind::Persons)(part, c)) {}

    /// Takes one step for the room temperature found, and tells whether the gains changed.
    bool adjustTo(float roomTemp) {
        if (!started_) {
            if (roomTemp <= 20) return false;
            started_ = true;
            reduction_ = step_ = full_ / 2;
        } else {
            const double wanted = std::clamp(roomTemp - 20.0, 0.0, 13.0) * full_ / 13;
            if (std::abs(wanted - reduction_) < 0.01) return false;
            step_ /= 2;
            reduction_ += wanted > reduction_ ? step_ : -step_;
        }
        persons_ = full_ - reduction_;
        total_ = unreducedTotal_ - reduction_;
        return true;
    }

private:
    float& total_;
    float& persons_;
    const float unreducedTotal_ = total_;
    const float full_ = persons_;
    bool started_ = false;
    float reduction_ = 0;
    float step_ = 0;
};

void requireKnownSystem(SystemType type) {
    if (type < SystemType::None || type > SystemType::NaturalDraught)
        throw Error(Strings(1315) + '\n' + Strings(1316));  // Unknown system type; choose another
}

/// A building of one of the standard weights stores at least this much.
void raiseStorageToLeast(Building& building) {
    if (building.Bv_HeavySelect != IndoorHeaviness::OwnValue)
        building.Lv_MaxStoreEffekt = std::max(building.Lv_MaxStoreEffekt, 100000.f);
}

PerDayPart<float> roomTemperatures(const SystemModel& model, int c) {
    const ClassTable& room = model.system.Lv_ClassIndoorTemp;
    return {room(DayPart::Day, c), room(DayPart::Night, c)};
}

/// What every visit to a class finds the same. The supply temperatures follow from the outdoor air and the
/// room temperatures of the classes below it; forced night cooling replaces the night's within a visit, and
/// the next visit starts from them again. The fans' heat follows from the flows of the last heat balance.
struct ClassVisits {
    explicit ClassVisits(const SystemModel& model, int c)
        : fanHeat{fanHeatToRoom(model, DayPart::Day, c), fanHeatToRoom(model, DayPart::Night, c)} {}
    PerDayPart<float> fanHeat;  ///< W/m²
    bool supplyKnown = false;
    PerDayPart<float> supplyTemp;  ///< °C
};

void supplyAirOf(SystemModel& model, int c, ClassVisits& visits) {
    ClassTable& supplied = model.system.InAirTemp_Room;
    if (visits.supplyKnown) {
        for (DayPart part : dayParts) supplied(part, c) = visits.supplyTemp(part);
        return;
    }
    SupplyAirCalc(model, c);
    // The lowest class stands in for the one below it, and its own room temperatures move between visits.
    if (c == TempClasses::first) return;
    visits.supplyKnown = true;
    visits.supplyTemp = {supplied(DayPart::Day, c), supplied(DayPart::Night, c)};
}

void operateOnce(SystemModel& model, int c, ClassVisits& visits) {
    SystemTables& system = model.system;
    SetClassLossCoeffs(model, c);
    for (DayPart part : dayParts)
        system.Lv_GainTempRise(part, c) =
            (model.gains.total(part, c) + visits.fanHeat(part)) * system.Lv_InvLossCoeff(part, c);
    supplyAirOf(model, c, visits);
    OperateSystemForClass(model, c);
    ClassLossCoeffs(model, c, roomTemperatures(model, c));
    if (IsForcedNightCoolOn(model, c)) {
        system.InAirTemp_Room(DayPart::Night, c) = nightCoolingSupplyTemp(model, c);
        OperateSystemForClass(model, c);
    }
}

/// Moves each assumed room temperature that is over 1 K off towards the one found. Tells whether any was.
bool correctAssumedTemps(PerDayPart<float>& assumed, const PerDayPart<float>& found) {
    bool corrected = false;
    for (DayPart part : dayParts) {
        const float error = assumed(part) - found(part);
        if (!(std::abs(error) > 1)) continue;
        assumed(part) -= std::copysign(0.5f, error);
        corrected = true;
    }
    return corrected;
}

/// Repeats a class until its losses and its person heat agree with the room temperatures that they lead to.
void settleClass(SystemModel& model, int c) {
    PersonHeatSearch byDay(model.gains, DayPart::Day, c);
    PersonHeatSearch atNight(model.gains, DayPart::Night, c);
    const bool personHeatVaries = model.project.loads.Bv_PersonVariated;
    PerDayPart<float>& assumed = model.pass.Lv_HeatSetPointRef;
    ClassVisits visits(model, c);

    operateOnce(model, c, visits);
    for (int visit = 2; visit <= mostVisits && !model.pass.options.quick; ++visit) {
        const PerDayPart<float> room = roomTemperatures(model, c);
        const bool dayMoves = personHeatVaries && byDay.adjustTo(room(DayPart::Day));
        const bool nightMoves = personHeatVaries && atNight.adjustTo(room(DayPart::Night));
        if (!correctAssumedTemps(assumed, room) && !dayMoves && !nightMoves) break;
        operateOnce(model, c, visits);
    }
    assumed = roomTemperatures(model, c);
    StoreClassCourse(model, c);
}

void extendBeyondSite(SystemTables& system, ClassRange classes) {
    repeatEdgeClasses(system.Lv_BalansTemp, classes);
    repeatEdgeClasses(system.Lv_BalansTempRoom, classes);
    repeatEdgeClasses(system.Lv_ClassIndoorTemp, classes);
    for (int c : tempClasses) {
        if (classes.contains(c)) continue;
        system.highestIndoorTemp(c) = system.Lv_ClassIndoorTemp(DayPart::Day, c);
        system.lowestIndoorTemp(c) = system.Lv_ClassIndoorTemp(DayPart::Night, c);
    }
}

/// A class in which the system aims above the room temperature while its neighbours aim below it, or the
/// other way round, is an artefact of the iteration.
bool isSpike(const SystemTables& system, DayPart part, int c) {
    const auto lead = [&](int k) {
        return system.Lv_BalansTemp(part, k) - system.Lv_BalansTempRoom(part, k);
    };
    if (lead(c - 1) >= 0 && lead(c + 1) > 0) return lead(c) < -0.25f;
    if (lead(c - 1) < 0 && lead(c + 1) < 0) return lead(c) > 0.25f;
    return std::abs(lead(c)) > 1;
}

void smoothSpikes(SystemTables& system, ClassRange classes) {
    for (DayPart part : dayParts)
        for (int c = classes.low + 1; c < classes.high; ++c) {
            if (!isSpike(system, part, c)) continue;
            for (ClassTable* table : {&system.Lv_BalansTemp, &system.Lv_BalansTempRoom})
                (*table)(part, c) = ((*table)(part, c - 1) + (*table)(part, c + 1)) / 2;
        }
}

}  // namespace

float fanHeatToRoom(const SystemModel& model, DayPart part, int c) {
    return std::max(model.pass.Lv_FanHeatShare, 0.f) * model.system.Lv_ClassAirFlow(part, c) *
           model.control.fans.Bv_Fantal;
}

void ResetRunClassTables(DayTypePass& pass) {
    SystemTables& system = pass.tables.system;
    if (!pass.freshTables)  // fresh tables hold all this already
        system = {.Rv_UAvalue = system.Rv_UAvalue,
                  .design = system.design,
                  .Lv_LossCoeff = system.Lv_LossCoeff,
                  .Lv_InvLossCoeff = system.Lv_InvLossCoeff};
    for (DayPart part : dayParts)
        for (int c : tempClasses) system.Lv_TimeToLimit(part, c) = hoursPerDay(part);

    pass.tables.balance.LowExhaustReduced = {};
    for (AirPath& air : pass.tables.balance.Lv_ClassAirTemps) air.Lv_SupplyRefTemp = 0;
}

void ActivCool(DayTypePass& pass) {
    SystemModel model{pass};
    requireKnownSystem(model.type);
    raiseStorageToLeast(pass.project.building);
    // The heat balance starts the night's full cooling flow at an outdoor temperature no class reaches.
    model.control.cooling.Bv_ForcedNightCool_ON = 51;

    const ClassRange classes = model.statistics.classes();
    for (int c : classes) settleClass(model, c);
    extendBeyondSite(model.system, classes);
    smoothSpikes(model.system, classes);
    Dr_IndoorTempFreq(model.system, model.statistics, model.setPoints,
                      model.control.setPoints.Lv_MinTillatenTemp(DayPart::Day));
}
