/*
 * Builds a project from a seed by overwriting the fields of a ventilated office with drawn values.
 * One Dice is passed by reference through all the draw functions, so every value depends on the
 * seed and on how many numbers were taken before it. Adding, removing or moving a draw therefore
 * changes the projects that existing seeds give, including the seeds that the robustness tests
 * list by number. Values are drawn independently of each other, so settings that contradict one
 * another do occur.
 */
#include "random_project.h"

#include <random>

#include "support/buildings/buildings.h"

namespace {

// Turns one random engine into whole numbers, choices, switches and floats. Whether absurd values
// may appear is settled once, by the seed: seed 7 allows them, as 7 % 4 is 3, and seed 8 does not.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed), allowsAbsurd_(drawsAbsurdValues(seed)) {}

    // Gives 0 to count - 1; count must be above zero, since it is the divisor. The standard fixes
    // the sequence of mt19937 but not the results of its distributions, so taking the remainder
    // keeps a seed's numbers the same across standard libraries.
    int below(int count) { return static_cast<int>(engine_() % static_cast<unsigned>(count)); }
    bool oneIn(int count) { return below(count) == 0; }
    // Both ends are included: first -1 and last 1 give -1, 0 or 1. `last` must not be below
    // `first`.
    template <class Enum>
    void choose(Enum& value, int first, int last) {
        value = static_cast<Enum>(first + below(last - first + 1));
    }
    // The comma fold runs from left to right, so the order of the arguments decides which flag
    // gets which number.
    template <class... Flags>
    void toss(Flags&... flags) {
        ((flags = oneIn(2)), ...);
    }

    /// Sets each value to something between `low` and `high`, to one of those, to zero or to an extreme.
    template <class... Values>
    void draw(float low, float high, Values&... values) {
        (drawOne(low, high, values), ...);
    }

private:
    // Zero comes up once in 12 even where the range excludes it, so a temperature drawn from 15 to
    // 22 can be 0. One in 12 of the rest is an exact end of the range. Otherwise the range is cut
    // into thousandths: 20 to 5000 with a draw of 500 gives 20 + 4980 * 0.5 = 2510, and `high`
    // itself is not reached this way.
    void drawOne(float low, float high, float& value) {
        constexpr std::array absurd{-1e9f, -999.f, -1.f, 1e-20f, 1e-6f, 999.f, 1e9f, 1e30f};
        // For seeds without absurd values the short circuit skips the draw, so no number is used
        // up here.
        if (allowsAbsurd_ && oneIn(40))
            value = absurd.at(below(absurd.size()));
        else if (oneIn(12))
            value = 0;
        else if (oneIn(12))
            value = oneIn(2) ? low : high;
        else
            value = low + (high - low) * static_cast<float>(below(1000)) / 1000;
    }
    // Each element is drawn by itself, so a table can mix ordinary values, zeros and ends of the
    // range.
    template <class... Ranges>
    void drawOne(float low, float high, Array<float, Ranges...>& table) {
        for (float& value : table) drawOne(low, high, value);
    }

    std::mt19937 engine_;
    bool allowsAbsurd_;
};

void drawWindow(Dice& dice, Window& window) {
    dice.draw(0, 80, window.area, window.glassShare);
    dice.draw(0, 1, window.solarFactor);
    dice.draw(0.5f, 3, window.uValue);
}

void drawBuilding(Dice& dice, Building& building) {
    // Half of the projects keep the floor area and volume of the office.
    if (!dice.oneIn(2)) dice.draw(20, 5000, building.Bv_Totalyta, building.Bv_VOLYM);
    for (Facade facade : facades) {
        Wall& wall = building.walls.Bv_Wall(facade);
        // Wall, door and window areas are not fitted to each other. A wall of 80 can get a window
        // of nearly 80 and a door of 10, and a wall drawn as zero can still have both.
        dice.draw(80, 400, wall.area);
        dice.draw(0.05f, 1.5f, wall.uValue, building.doors.Bv_PortUVal(facade));
        dice.draw(0.003f, 0.2f, wall.heaviness);
        dice.draw(0, 10, building.doors.Bv_PortArea(facade));
        drawWindow(dice, building.windows.Bv_Window(facade));
        dice.toss(building.windows.Bl_Avskuggning(facade));
    }
    drawWindow(dice, building.Bv_Roof.windows);
    dice.draw(80, 1000, building.Bv_Roof.area, building.Bv_Base.area, building.Bv_Floor.areaPerStorey);
    dice.draw(0, 1, building.Bv_Roof.uValue, building.Bv_Base.uValue, building.Bv_BaseFloor_AirInfluence,
              building.leakage.Bv_Leaking, building.Kv_MarkReflektion, building.windows.Lv_InternalShade,
              building.walls.Bv_Wallsunheat, building.Bv_Roof.Bv_Roofsunheat);
    dice.draw(0, 20, building.Bv_Base.groundTemp, building.leakage.Bv_Leakfakt,
              building.Bv_Floor.aboveGround);
    // Goes past a full turn in both directions, so angles such as -380 occur.
    dice.draw(-400, 400, building.Omgivning.ByggnadsVinkel);
    // The upper limit is picked once per call and holds for everything drawn by it; one project in
    // eight gets the larger one.
    dice.draw(0, dice.oneIn(8) ? 4e7f : 2e6f, building.Lv_MaxStoreEffekt);
    dice.choose(building.Bv_HeavySelect, 0, 3);
    dice.choose(building.Bv_HeavySelectValue, 0, 600);
}

// The three ranges overlap, so the order of the set points is not ensured: a lowest temperature of
// 22 can meet a wanted one of 20.
void drawSetPoints(Dice& dice, SetPoints& setPoints) {
    dice.draw(15, 22, setPoints.Lv_MinTillatenTemp);
    dice.draw(20, 26, setPoints.Lv_BörTemp);
    dice.draw(22, 30, setPoints.Lv_MaxTillatenTemp);
    // These fills must follow the draws, which would otherwise overwrite them. They put values far
    // outside the drawn ranges into plausible projects too.
    if (dice.oneIn(10)) setPoints.Lv_MinTillatenTemp.fill(-100);
    if (dice.oneIn(3)) setPoints.Lv_MaxTillatenTemp.fill(999);
    if (dice.oneIn(4)) setPoints.Lv_BörTemp.fill(999);
}

void drawFlows(Dice& dice, AirFlowSettings& flows) {
    dice.choose(flows.Bl_UserFlowSel, -1, 1);
    dice.draw(0.5f, 6, flows.Bv_SupplyAirFlow_Max, flows.Bv_SupplyAirFlow_Dim);
    // The smallest flow can exceed the largest, for instance 1.5 against 0.5.
    dice.draw(0, 1.5f, flows.Bv_MinFlow, flows.Bv_HygienFlow);
    dice.toss(flows.Bl_TwoFlow, flows.Bv_NightOnlyLowFlow, flows.byOutdoorTemp.inUse);
    // The two ends of the outdoor curve are drawn apart, so either may be the warmer and both may
    // be 0.
    dice.draw(-10, 25, flows.Bv_DFlowBreak, flows.byOutdoorTemp.tempAtMinFlow,
              flows.byOutdoorTemp.tempAtFullFlow);
}

void drawSupplyAir(Dice& dice, SupplyAirSettings& supply) {
    dice.draw(12, 24, supply.Bv_SupplyAirTemp_low, supply.Bv_SupplyAirTemp_high);
    // Puts the high supply temperature far below the low one in a third of the draws, whatever the
    // seed.
    if (dice.oneIn(3)) supply.Bv_SupplyAirTemp_high = -999;
    IntakeCurve& intake = supply.intake;
    dice.draw(-10, 25, supply.Bv_UteTempMin_inblås, supply.Bv_UteTempMax_inblås, intake.outdoorLow,
              intake.outdoorHigh, intake.intakeAtLow, intake.intakeAtHigh);
    dice.draw(-2, 2, supply.Bv_DiffrentInAirTempValue);
    dice.toss(supply.temperatureControl, supply.Bv_DiffrentInAirTemp.DemandTemp,
              supply.Bv_DiffrentInAirTemp.NoSupplyCooling, intake.inUse, intake.Bl_InAirTempRef);
}

void drawRecovery(Dice& dice, HeatRecoverySettings& recovery) {
    HeatRecoverySwitches& on = recovery.Bv_VerkningsgradVariUse;
    HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    // Switches and values are drawn regardless of each other: a value is set even when the switch
    // beside it is off.
    dice.toss(on.advanced, on.variesWithOutdoor, on.reducedAtLowExhaust, on.noHeatAfter,
              values.ductTransmission, recovery.Bv_VerkningsgradLimit, recovery.Bv_VerkningsgradFull,
              recovery.Bv_CoolRegen);
    for (auto& duct : on.duct) dice.toss(duct);
    dice.draw(0, 100, recovery.Bv_Verkningsgrad, values.efficiency1, values.efficiency2, values.reduction,
              values.ductUA);
    dice.draw(-30, 25, recovery.Bv_InAirProtected, values.outdoorTemp1, values.outdoorTemp2,
              values.reduceBelowExhaustTemp, values.lowestExhaustTemp, values.supplyDuctFixedTemp,
              values.exhaustDuctFixedTemp);
}

void drawFans(Dice& dice, FanSettings& fans) {
    dice.draw(0, 4, fans.Bv_Fantal, fans.Bv_SFP_SV.breakFlow, fans.Bv_SFP_SV.breakSfp, fans.Bv_SFP_Exponent,
              fans.Bv_SFP_ZeroFlow);
    dice.choose(fans.Bv_SFP_SI, 0, 6);
    SystemDetails& details = fans.Bv_Details;
    NaturalAiring& airing = details.naturalAiring;
    dice.toss(fans.Bv_FreqContr, fans.Bv_NightFan, fans.Bv_UseAdvancedSystem, airing.inUse);
    fans.Bl_CavChoice = dice.oneIn(8);
    for (FanUnit* fan : {&details.supplyFan, &details.exhaustFan}) {
        // An efficiency can still be 0, although the range starts at 30.
        dice.draw(30, 100, fan->fanEfficiency, fan->motorEfficiency);
        dice.choose(fan->position, 0, 1);
        dice.choose(fan->motorPlace, 0, 2);
    }
    // Nothing scales the shares to a fixed sum. Two ducts with three shares of 30 and a sensor
    // share of 30 make 210, and all of them may be 0.
    for (FrictionShares* duct : {&details.supplyDuct, &details.exhaustDuct})
        dice.draw(0, 30, duct->beforeExchanger, duct->inExchanger, duct->afterExchanger);
    dice.draw(0, 30, details.sensorShare, airing.difference1, airing.difference2);
    dice.draw(0, 2, airing.airChange1, airing.airChange2);
}

void drawControl(Dice& dice, ClimateControl& control) {
    // Called once for each day type, so the day types of one project can have different systems.
    dice.choose(control.Bv_Systemval, 0, 5);
    drawSetPoints(dice, control.setPoints);
    drawFlows(dice, control.flows);
    drawSupplyAir(dice, control.supplyAir);
    drawRecovery(dice, control.recovery);
    drawFans(dice, control.fans);
    CoolingSettings& cooling = control.cooling;
    dice.toss(cooling.Bl_AC, cooling.Bl_ACnight, cooling.Bl_FreeCool, cooling.Bv_MaximeraCoolingPower,
              cooling.Bl_ForcedNightCool, control.powerLimits.inUse,
              control.powerLimits.Bv_PowerLimitOn(Coil::Heating));
    dice.draw(1, 5, cooling.Bv_CoolFactor);
    dice.draw(0, 20, cooling.Bv_FreeCoolTemp, cooling.Bv_MaxCoolingPower,
              control.powerLimits.Bv_PowerLimitValue, control.Lv_extrem);
}

void drawNightCooling(Dice& dice, ActiveNightCooling& settings) {
    dice.choose(settings.IndoorTempStartSet, 0, 5);
    dice.choose(settings.Lowtempaction, 0, 1);
    dice.toss(settings.IndoorTempMinSet, settings.MinInAirTempSet, settings.MaxInAirTempSet,
              settings.UseCoolingset);
    dice.draw(5, 25, settings.MinTempUte, settings.IndoorTempStart, settings.IndoorTempMin,
              settings.MinInAirTemp, settings.MaxInAirTemp);
}

void drawUse(Dice& dice, Project& project, DayType dayType) {
    for (LoadKind kind : loadKinds) dice.draw(0, 20, project.loads.roomType(1).load(dayType, kind).Lv_Load);
    // Half of the calls leave the fan schedule as it was; the loads above are drawn in either
    // case.
    if (dice.oneIn(2)) return;
    Shema fan{.Mat = {{0, 0}, {420, 1}, {1080, 0.5f}, {1320, 0}, {minutesPerDay, 0}}, .Vag = true};
    // Replaces the levels written above, of which only the times remain. below(4) gives 0 to 3, so
    // a level is -0.5, 0, 0.5 or 1; the negative one also reaches plausible projects.
    for (SchedulePoint& point : fan.Mat) point.level = static_cast<float>(dice.below(4) - 1) / 2;
    project.schedules.Tilldela_PShema({dayType, ScheduleKind::Fan}, fan);
}

void drawExtras(Dice& dice, Project& project) {
    ExtraLosses& losses = project.extraLosses;
    dice.toss(losses.Bl_LossActive, losses.Bl_LossDistrub, losses.Bl_LossDaySet, losses.Bl_LossChoice);
    for (ExtraLoss& loss : losses.Lv_EnergyLoss) dice.draw(0, 10, loss.absolute, loss.relative);
    dice.draw(0, 5, project.Bv_ExtraEl.emplace_back().Effekt);
    dice.draw(0, 100, project.hotWaterRecord.Ene, project.hotWaterRecord.ford,
              project.hotWaterModel.HeatBalance);
    if (dice.oneIn(3)) dice.draw(0, 50, project.adjacentArea.Area);
    if (dice.oneIn(3))
        dice.draw(-5, 30, project.freeHeat.Bv_FreeSolarHeat, project.freeHeat.Bv_FreePersonalHeat);
    dice.draw(0, 1, project.Fönsteröppningar.Öppningsgr.atTempHigh,
              project.Fönsteröppningar.Öppningsgr.atTempLow);
    // Drawn from the same range, so TempLow may lie above TempHigh.
    dice.draw(20, 28, project.Fönsteröppningar.TempHigh, project.Fönsteröppningar.TempLow);
    project.operatingPeriods.MonthDistrub_Control.inUse = dice.oneIn(3);
    // The factors are drawn only when in use, so this switch also shifts the numbers that later
    // draws receive.
    if (project.operatingPeriods.MonthDistrub_Control.inUse)
        dice.draw(0, 1, project.operatingPeriods.MonthDistrub_Factors);
}

void drawSupplyUnits(Dice& dice, Primärenergi& system) {
    // Leaves 0 to 3 units, so a project without any supply unit is among the cases.
    system.units.resize(dice.below(4));
    for (PrimärEnergiUnits& unit : system.units) {
        dice.choose(unit.Heater_Nr, 0, solarCellHeater);
        dice.choose(unit.Heater_TypeNr, 1, 2);
        // Must come after the choice of heater, which it tests. Solar units get type 3 in place of
        // the 1 or 2 just drawn; a choice from 3 to 3 has one outcome but still takes a number
        // from the engine.
        if (unit.isSolarCells() || unit.isSolarCollector()) dice.choose(unit.Heater_TypeNr, 3, 3);
        unit.Use = !dice.oneIn(6);
        dice.draw(0, 100, unit.solar.SolarArea);
        dice.toss(unit.solarCellUse.Solceller_Export);
    }
}

}  // namespace

Project randomProject(unsigned seed) {
    Dice dice(seed);
    // Starting from a complete office means that a field no function draws keeps a usable value.
    Project project = ventilatedOffice();
    drawBuilding(dice, project.building);
    dice.toss(project.HVACDAY, project.loads.USERDAY, project.loads.Bv_PersonVariated);
    for (DayType dayType : dayTypes) {
        drawControl(dice, project.control(dayType));
        drawUse(dice, project, dayType);
    }
    drawNightCooling(dice, project.AktivNattKyla);
    drawExtras(dice, project);
    drawSupplyUnits(dice, project.HeatingSystem);
    return project;
}
