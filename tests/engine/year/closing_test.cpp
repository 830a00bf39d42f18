#include <gtest/gtest.h>
#include <memory>

#include "engine/calculate.h"
#include "engine/totals/breakdown.h"
#include "engine/totals/closing.h"
#include "project/defaults/new_project.h"
#include "project/hvac/climate_control_draft.h"
#include "project/library/energy_catalogue_file.h"
#include "results/energy_balance.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

using enum DayPart;
using enum Term;

TEST(ClosedYear, GainsMeetLossesAndMonthsAndClassesAddUp) {
    for (bool split : {false, true}) {
        Project project = ventilatedOffice(SystemType::WaterBorneCooling, split);
        project.hotWaterOptions.DedoVEVU_Aktiv = true;
        const auto run = calculate(project, shippedClimate("Göteborg"));
        const ResultatClass& year = run.RunResult;

        EXPECT_NEAR(balanceGains(year, WholeDay), -YearBalanceLosses(year, WholeDay), 1);
        for (int month : months) {
            const ResultatClass& set = run.MonthResults(month);
            EXPECT_NEAR(balanceGains(set, WholeDay), -MonthBalanceLosses(set, WholeDay), 0.1) << month;
        }
        for (Term term : {TotalHeat, HotWater, CoolTotal, ElTotal, SolarPart, HeatHX, HeatWaterWaist})
            for (DayPart part : dayPartsAndWhole)
                EXPECT_NEAR(run.MonthResults(0)[term].Ene(part), year[term].Ene(part), 1)
                    << static_cast<int>(term);

        for (BalanceRow item : {BalanceRow::Radiators, BalanceRow::Windows, BalanceRow::Ventilation}) {
            double sum = 0;
            for (int c : tempClasses)
                sum += run.Lv_ClassBalanceTerms(Day, item, c) * run.operation.Kv_ClassRunHours(Day, c);
            EXPECT_NEAR(sum, BalanceTermSign(item) * BalanceTermByNr(year, item).Ene(Day), 1);
        }

        const auto lost = [&](Element element) {
            return year.Transmission(HeatFlow::Out, element).Ene(WholeDay);
        };
        EXPECT_NEAR(lost(Element::Total),
                    lost(Element::Walls) + lost(Element::Windows) + lost(Element::Roof) + lost(Element::Base),
                    1);
    }
}

/// A light box of 100 m² with 25 m² of windows to the south.
Project sunnyLightBox() {
    Project project = plainBox({.ua = 60, .airChanges = 0.2f, .equipment = 3});
    project.building.Lv_MaxStoreEffekt = 100'000;
    for (Wall& wall : project.building.walls.Bv_Wall) wall.heaviness = 0.05f;
    project.building.Bv_Roof.heaviness = 0.05f;
    project.building.windows.Bv_Window(Facade::South) = {.area = 25, .solarFactor = 0.6f, .uValue = 1.2f};
    return project;
}

/// `project` with the system `type` and no cooling machine, its rooms to be held at 24 °C and at most 26 °C.
Project heldAt24WithoutAMachine(Project project, SystemType type) {
    for (ClimateControl& control : project.control) {
        selectSystemType(control, type);
        control.cooling.Bl_AC = false;
        control.setPoints.Lv_BörTemp.fill(24);
        control.setPoints.Lv_MaxTillatenTemp.fill(26);
    }
    return project;
}

TEST(ClosedYear, RoomsKeptCoolWithoutASystemLoseNoMoreHeat) {
    const Project office = NewProject(DefaultBuilding::Office, shippedEnergyCatalogue());
    for (const auto& [project, site] :
         {std::pair{sunnyLightBox(), "Malmö"}, {sunnyLightBox(), "Kiruna"}, {office, "Göteborg"}}) {
        SCOPED_TRACE(site);
        const Project cooled = heldAt24WithoutAMachine(project, SystemType::None);
        const auto run = calculate(cooled, shippedClimate(site));
        const ResultatClass& year = run.RunResult;
        // Nothing cools, so the heat that holding the rooms at 24 °C takes away is the need of cooling.
        const float need = year[BuildingCool].Ene(WholeDay);
        EXPECT_GT(need, 1000);
        const float losses = -YearBalanceLosses(year, WholeDay);
        EXPECT_LT(std::abs(run.closingCorrection), 0.02 * losses);
        EXPECT_NEAR(balanceGains(year, WholeDay), losses + need, 0.02 * losses);
    }
}

TEST(ClosedYear, WaterBorneCoolingWithoutAMachineLosesNoMoreHeat) {
    // The rooms' temperature is found with the water cooling running, though no machine takes the heat away.
    for (const char* site : {"Malmö", "Kiruna"}) {
        SCOPED_TRACE(site);
        const Project project = heldAt24WithoutAMachine(sunnyLightBox(), SystemType::WaterBorneCooling);
        const auto run = calculate(project, shippedClimate(site));
        const ResultatClass& year = run.RunResult;
        EXPECT_EQ(year[CoolMachWater].Ene(WholeDay), 0);
        const float losses = -YearBalanceLosses(year, WholeDay);
        EXPECT_GT(balanceGains(year, WholeDay) - losses, 0.05 * losses);
        EXPECT_LT(std::abs(run.closingCorrection), 0.02 * losses);
    }
}

TEST(ClosedYear, WhateverTheSystemClosingMakesTheYearsGainsMeetItsLosses) {
    // Whatever is left between the heat given and the heat lost is put on the losses, so that the closed
    // year's gains meet its losses: with a cooling machine, and with rooms that may warm freely. (Held at
    // 24 °C without a machine, the heat taken away is a need of cooling that stays off the losses.)
    enum class Cooling { Machine, None };
    struct Case {
        Project project;
        const char* site;
    };
    std::vector<Case> buildings{{sunnyLightBox(), "Malmö"}, {sunnyLightBox(), "Kiruna"}};
    for (DefaultBuilding kind : {DefaultBuilding::General, DefaultBuilding::Office,
                                 DefaultBuilding::Apartments, DefaultBuilding::School})
        buildings.push_back({NewProject(kind, shippedEnergyCatalogue()), "Göteborg"});
    for (const Case& building : buildings)
        for (SystemType type :
             {SystemType::None, SystemType::ConstantAirVolume, SystemType::VariableAirVolume,
              SystemType::WaterBorneCooling, SystemType::ExhaustAir, SystemType::NaturalDraught})
            for (Cooling cooling : {Cooling::Machine, Cooling::None}) {
                if (type == SystemType::None && cooling == Cooling::Machine)
                    continue;  // nothing to cool with
                SCOPED_TRACE(testing::Message()
                             << building.site << " " << building.project.building.Bv_Totalyta << " m², type "
                             << static_cast<int>(type) << ", cooling " << static_cast<int>(cooling));
                Project project = heldAt24WithoutAMachine(building.project, type);
                for (ClimateControl& control : project.control) {
                    control.cooling.Bl_AC = cooling == Cooling::Machine;
                    if (cooling != Cooling::None) continue;
                    control.setPoints.Lv_BörTemp.fill(999);
                    control.setPoints.Lv_MaxTillatenTemp.fill(999);
                }
                const auto run = calculate(project, shippedClimate(building.site));
                const float losses = -YearBalanceLosses(run.RunResult, WholeDay);
                EXPECT_NEAR(balanceGains(run.RunResult, WholeDay), losses, 1e-4 * losses);
            }
}

TEST(ClosedYear, WindowsLoseTowardsTheIntakeAirAndWallsTowardsTheClass) {
    // 25 m² of windows at 1.2 W/m²K on 100 m² lose 0.3 W/m²K of the room's excess over the day part's intake
    // air; the walls and roof lose theirs over the class's temperature. In Malmö the intake air of a class
    // is warmer by day and colder at night than the class.
    const Project project = sunnyLightBox();
    const auto run = calculate(project, shippedClimate("Malmö"));
    const DayTypeTables& tables = run.day(DayType::Workday);
    int apart = 0;
    for (DayPart part : dayParts)
        for (int c : tempClasses) {
            if (run.operation.Kv_ClassRunHours(part, c) <= 0) continue;
            const float room = tables.system.Lv_ClassIndoorTemp(part, c);
            const float intake = tables.intake.Kv_IntakeTemp(part, c);
            const float windows = tables.balance.losses(part, c).transmission(Element::Windows);
            EXPECT_NEAR(windows, 0.3f * std::max(room - intake, 0.f), 1e-4) << c;
            if (std::abs(intake - c / 2.f) > 1) ++apart;
        }
    EXPECT_GT(apart, 10);
}

TEST(NoCoolingLimit, RoomsThatMayWarmFreelyNeedNoCooling) {
    struct Case {
        Project project;
        const char* site;
    };
    std::vector<Case> cases{{NewProject(DefaultBuilding::Office, shippedEnergyCatalogue()), "Göteborg"}};
    for (SystemType type :
         {SystemType::None, SystemType::ConstantAirVolume, SystemType::VariableAirVolume,
          SystemType::WaterBorneCooling, SystemType::ExhaustAir, SystemType::NaturalDraught})
        for (bool machine : {false, true}) {
            Project project = sunnyLightBox();
            for (ClimateControl& control : project.control) {
                selectSystemType(control, type);
                control.cooling.Bl_AC = machine;
            }
            cases.push_back({project, "Malmö"});
        }
    for (Case& one : cases) {
        const ClimateControl& control = one.project.control(DayType::Workday);
        SCOPED_TRACE(testing::Message() << one.site << " type " << static_cast<int>(control.Bv_Systemval)
                                        << " machine " << control.cooling.Bl_AC);
        for (ClimateControl& each : one.project.control) {
            each.setPoints.Lv_BörTemp.fill(999);
            each.setPoints.Lv_MaxTillatenTemp.fill(999);
        }
        const auto run = calculate(one.project, shippedClimate(one.site));
        EXPECT_EQ(yearlyKwh(run, BuildingCool), 0);
        EXPECT_EQ(run.RunResult[CoolCh].Eff(Day), 0);  // nor a power to design the cooling for
        EXPECT_EQ(yearlyKwh(run, CoolMachWater), 0);
        EXPECT_EQ(yearlyKwh(run, CoolMachWaterFree), 0);
        // Only a cooling battery that cools the supply air to its own temperature may still run.
        if (!control.cooling.Bl_AC || !hasSupplyAir(control.Bv_Systemval)) {
            EXPECT_EQ(yearlyKwh(run, CoolTotal), 0);
        }
    }
}

TEST(ClosedYear, TheSunsOperatingTimesReachTheHeatNeed) {
    Project project = ventilatedOffice(SystemType::ExhaustAir);
    SetDefaultOperatingPeriods(project.operatingPeriods);  // full operation, as the window's reset gives
    project.operatingPeriods.MonthDistrub_Control.inUse = true;
    Project sunless = project;
    sunless.freeHeat.SOLBELASTNING = false;
    for (int month : months) project.operatingPeriods.MonthDistrub_Factors(OperatingRow::Sun, month) = 0;
    const auto run = calculate(project, shippedClimate("Göteborg"));
    EXPECT_EQ(yearlyKwh(run, SolarPart), 0);
    EXPECT_NEAR(yearlyHeatKwh(run), yearlyHeatKwh(calculate(sunless, shippedClimate("Göteborg"))), 1);
}

TEST(ClosedYear, TheWeeksMeanFlowWeighsTheDayTypes) {
    const auto run = calculate(ventilatedOffice(SystemType::ExhaustAir, true), shippedClimate("Göteborg"));
    EXPECT_NEAR(run.day(DayType::Workday).means.Lv_AverageFlow(FlowAverage::Year)(Day), 1, 1e-3);
    EXPECT_NEAR(run.means.Lv_AverageFlow(FlowAverage::Year)(Day), (5 * 1 + 2 * 0.35) / 7, 1e-3);
}

TEST(ClosedYear, TheMeanFlowAtHeatingNeedCountsTheHoursBelowTheHighestAllowedTemperature) {
    Project project = ventilatedOffice(SystemType::ExhaustAir);
    for (ClimateControl& control : project.control) {
        control.setPoints.Lv_MinTillatenTemp.fill(18);
        control.setPoints.Lv_MaxTillatenTemp.fill(26);
    }
    const auto run = calculate(project, shippedClimate("Göteborg"));
    for (DayPart part : dayParts) {
        float below = 0;  // hours of the classes colder than 26 °C outdoors
        for (int c : run.statistics.classes())
            if (c / 2.f < 26) below += run.statistics.Kv_ClassHours(part, c);
        EXPECT_NEAR(run.day(DayType::Workday).balance.Lv_AverageFlow(FlowAverage::HeatingNeed, part).hours,
                    below, 1e-3 * below);
    }
}

/// A year with 100 Wh/m² of radiator heat, 0.5 of battery cooling and 99 of losses, a third of each by day.
ResultatClass yearWithASurplus(float radiators) {
    ResultatClass year;
    const auto set = [](FysikalClass& term, float whole) { term.Ene = {whole, whole / 3, 2 * whole / 3}; };
    set(year[HeatRad], radiators);
    set(year[CoolBatt], 0.5f);
    const std::array losses{60.f, 20.f, 5.f, 5.f, 5.f, 3.f, 1.f};
    auto loss = losses.begin();
    for (BalanceRow item : HeatLossItems{}) set(BalanceTermByNr(year, item), *loss++);
    return year;
}

TEST(ClosedYear, TheSurplusGoesOntoEachLossByItsSizeAndByDayAndNightAlike) {
    ResultatClass year = yearWithASurplus(100);
    EXPECT_NEAR(CloseYearBalance(year), 0.5, 1e-4);
    const FysikalClass& walls = BalanceTermByNr(year, BalanceRow::Walls);
    EXPECT_NEAR(walls.Ene(WholeDay), 60 + 0.5 * 60 / 99, 1e-4);
    EXPECT_NEAR(walls.Ene(Day), (60 + 0.5 * 60 / 99) / 3, 1e-4);
    EXPECT_NEAR(BalanceTermByNr(year, BalanceRow::Leakage).Ene(WholeDay), 1 + 0.5 / 99, 1e-5);
    for (DayPart part : dayPartsAndWhole)
        EXPECT_NEAR(balanceGains(year, part) + YearBalanceLosses(year, part), 0, 1e-4);

    // An imbalance of a thousandth or less is left as it is.
    ResultatClass almost = yearWithASurplus(99.5005f);
    CloseYearBalance(almost);
    EXPECT_EQ(BalanceTermByNr(almost, BalanceRow::Walls).Ene(WholeDay), 60);

    // A loss of a thousandth or less takes no share, and the others take no more for it.
    ResultatClass tiny = yearWithASurplus(100);
    BalanceTermByNr(tiny, BalanceRow::Leakage).Ene = {0.0009f, 0.0003f, 0.0006f};
    CloseYearBalance(tiny);
    EXPECT_EQ(BalanceTermByNr(tiny, BalanceRow::Leakage).Ene(WholeDay), 0.0009f);
    EXPECT_NEAR(BalanceTermByNr(tiny, BalanceRow::Walls).Ene(WholeDay),
                60 + (100 - 0.5 - 98.0009) * 60 / 98.0009, 1e-4);
}

TEST(ClosedYear, AClassItemIsScaledToTheYearOnlyWhereTheyDiffer) {
    ResultatClass year;
    BalanceTermByNr(year, BalanceRow::Walls).Ene(Day) = 25;
    BalanceTermByNr(year, BalanceRow::Roof).Ene(Day) = 10.00005f;
    const auto table = std::make_unique<ClassBalanceTable>();
    WholeDayClassTable hours;
    hours(Day, 0) = 10;
    (*table)(Day, BalanceRow::Walls, 0) = -2;  // -20 Wh/m² over the day, where the year has -25
    (*table)(Day, BalanceRow::Walls, 5) = -4;  // a class without hours
    (*table)(Day, BalanceRow::Roof, 0) = -1;   // within 0.0001 of the year
    CloseClassBalances(*table, hours, year);
    EXPECT_FLOAT_EQ((*table)(Day, BalanceRow::Walls, 0), -2.5f);
    EXPECT_FLOAT_EQ((*table)(Day, BalanceRow::Walls, 5), -5);
    EXPECT_EQ((*table)(Day, BalanceRow::Roof, 0), -1);
}

TEST(ClosedYear, EachGroupOfTheEnvelopeIsSharedOutAgainOverItsParts) {
    using enum Element;
    struct Case {
        std::array<float, 4> walls;
        bool hasFacades;
        std::array<float, 4> expected;
    };
    for (const auto& [walls, hasFacades, expected] :
         {Case{{1, 1, 2, 0}, true, {3, 3, 6, 0}}, Case{{0, 0, 0, 0}, true, {3, 3, 3, 3}},
          Case{{0, 0, 0, 0}, false, {0, 0, 0, 0}}}) {
        ResultatClass set;
        const auto energy = [&](Element element) -> float& {
            return set.Transmission(HeatFlow::Out, element).Ene(Day);
        };
        const auto wall = [&](int i) -> float& {
            return energy(elementOf(Walls, static_cast<Facade>(static_cast<int>(Facade::South) + i)));
        };
        for (int i = 0; i < 4; ++i) wall(i) = walls[i];
        energy(Walls) = 12;
        energy(Roof) = 8;  // its two parts are 0
        energy(Base) = 5;
        energy(Total) = 1;
        TransmissionPerWall(set, hasFacades);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(wall(i), expected[i], 1e-5);
        EXPECT_EQ(energy(OpaqueRoof), 4);
        EXPECT_EQ(energy(RoofWindows), 4);
        EXPECT_NEAR(energy(FacadeSouth), expected[0], 1e-5);
        EXPECT_NEAR(energy(Total), energy(AllFacades) + 8 + 5, 1e-5);
    }
}

// Each day part is fitted on its own, and the whole day of every part is then the sum of its day and night,
// not a third fit of its own: walls lit by day on one facade and by night on another keep their own shares.
TEST(Breakdown, AWholeDayIsTheSumOfTheFittedDayAndNight) {
    using enum Element;
    ResultatClass set;
    FysikalClass &south = set.Transmission(HeatFlow::Out, WallSouth),
                 &east = set.Transmission(HeatFlow::Out, WallEast),
                 &walls = set.Transmission(HeatFlow::Out, Walls);
    south.Ene = {10, 10, 0};  // whole day, day, night
    east.Ene = {10, 0, 10};
    walls.Ene = {30, 20, 10};
    TransmissionPerWall(set, true);
    EXPECT_FLOAT_EQ(south.Ene(Day), 20);
    EXPECT_FLOAT_EQ(east.Ene(Night), 10);
    EXPECT_FLOAT_EQ(south.Ene(WholeDay), 20);  // fitting the whole day by itself would give 15
    EXPECT_FLOAT_EQ(east.Ene(WholeDay), 10);
}

// Shared out over the facades only where their opaque parts lose heat at all: walls of area but no U-value
// have none to share.
TEST(Breakdown, AFacadeTotalIsSharedOverWallsThatHaveAUaValue) {
    Project box = plainBox();
    EXPECT_TRUE(facadesLoseThroughTheirWalls(box));
    for (Wall& wall : box.building.walls.Bv_Wall) wall.uValue = 0;
    EXPECT_FALSE(facadesLoseThroughTheirWalls(box));
}

// The run first fits the parts of each group to its total, but leaves a group whose parts add up to nearly
// nothing for the breakdown to share out.
TEST(Breakdown, PartsAreFittedToTheirTotalUnlessTheyAddUpToNearlyNothing) {
    using enum Element;
    ResultatClass set;
    const auto energy = [&](Element element, DayPart part = Night) -> float& {
        return set.Transmission(HeatFlow::Out, element).Ene(part);
    };
    for (Element wall : {WallSouth, WallEast, WallWest, WallNorth}) energy(wall) = 1;
    energy(Walls) = 8;
    energy(OpaqueRoof) = 0.00004f;
    energy(RoofWindows) = 0.00004f;
    energy(Roof) = 8;
    energy(Windows, Day) = 6;  // without parts
    SplitTransmissionParts(set);
    for (Element wall : {WallSouth, WallEast, WallWest, WallNorth}) EXPECT_FLOAT_EQ(energy(wall), 2);
    EXPECT_FLOAT_EQ(energy(OpaqueRoof), 0.00004f);
    EXPECT_FLOAT_EQ(energy(RoofWindows), 0.00004f);
    EXPECT_EQ(energy(WindowSouth, Day), 0);
    EXPECT_EQ(set.Transmission(HeatFlow::In, WallSouth).Ene(Night), 0);
}

}  // namespace
