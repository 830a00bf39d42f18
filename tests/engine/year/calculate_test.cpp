/*
 * Checks whole yearly runs against figures that can be worked out by hand. Most tests take a plain
 * box or a ventilated office, change a few inputs, run the year through calculate and compare
 * energies, powers and months with simple arithmetic. The ByHand tests mostly go through
 * twoSeasonYear, whose climate has only two outdoor temperatures, so an expected value is a heat
 * loss times a mean difference times hours. The others cover peaks, airing, automatic runs,
 * failures and the check of the envelope. Each test builds its own projects, so none depends on
 * another or on their order.
 */
#include "engine/calculate.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/envelope_check.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/loads/operating_periods_draft.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

using enum DayPart;
using enum Term;

// Half the year is at -10 °C and half at +10 °C. Against 20 °C indoors that is 30 K and 10 K: the
// cold half sets the peak powers, and the mean of 20 K sets the yearly energy. The options are
// handed on, so the same year can also be run automatically or cancelled.
auto twoSeasonYear(const Project& project, const RunOptions& options = {}) {
    return calculate(project, climateAt({-10, +10}), options);
}

// The mean difference is 20 K, so every W/K costs 175.2 kWh a year.
TEST(ByHand, PlainBoxNeedsUaTimesDegreeHours) {
    const auto run = twoSeasonYear(plainBox({.ua = 100}));
    EXPECT_NEAR(yearlyHeatKwh(run), 17'520, 2);
    EXPECT_NEAR(run.RunResult[TotalHeat].MaxEff(WholeDay), 30, 0.01);  // 3 kW on 100 m²
    // The tables hold Wh per m² of floor, while yearlyHeatKwh gives kWh for the building: 17 520
    // kWh on 100 m² is 175 200 Wh/m². The east wall's 26 280 is 15 % of that.
    EXPECT_NEAR(run.RunResult.Transmission(HeatFlow::Out, Element::WallEast).Ene(WholeDay), 26'280, 3);
    EXPECT_NEAR(run.MonthResults(2)[TotalHeat].Ene(WholeDay), 175'200 * 28 / 365.0, 2);
    // The closing has next to nothing to move here, so the figures above are the balance's own and
    // not the result of a fit.
    EXPECT_NEAR(run.closingCorrection, 0, 20);
    EXPECT_NEAR(run.means.Lv_MeanIndoorTemp(0)(WholeDay), 20, 0.01);

    // The air changes add 7 395 kWh, which at 175.2 kWh per W/K is a ventilation loss of 42.2 W/K.
    // Equipment of 5 W/m² gives 500 W for 8 760 h, or 4 380 kWh, and takes that much off the heat.
    EXPECT_NEAR(yearlyHeatKwh(twoSeasonYear(plainBox({.airChanges = 0.5f}))), 24'915, 3);
    EXPECT_NEAR(yearlyHeatKwh(twoSeasonYear(plainBox({.equipment = 5}))), 13'140, 2);
}

TEST(ByHand, DayTypesWeighByTheProjectsDaysPerWeek) {
    Project project = plainBox({.equipment = 5});
    project.loads.USERDAY = true;  // and no equipment at weekends
    project.BV_TimePart = {6, 1};
    const auto run = twoSeasonYear(project);
    // Six days carry the equipment and one does not: (6 × 13 140 + 17 520) / 7 = 13 766 kWh. With
    // the usual five and two days it would be 14 391, far outside the tolerance.
    EXPECT_NEAR(yearlyHeatKwh(run), (6 * 13'140 + 17'520) / 7.0, 2);
    // A peak is not weighed by days. The equipment brings the working day down to 25 W/m², but the
    // weekend still needs the full 30 and sets the year's.
    EXPECT_NEAR(run.RunResult[TotalHeat].MaxEff(WholeDay), 30, 0.01);  // the weekend's
    EXPECT_NEAR(run.closingCorrection, 0, 20);
}

// Kept at 12 °C the mean difference is 12 K, so a wall of 26 280 Wh/m² at 20 °C loses 15 768 at weekends.
// A week of six working days and one weekend day weighs each month 6/7 and 1/7, as it weighs the year; at
// 5/7 and 2/7 the months of a term that no closing fits to the year would no longer make up its year.
TEST(Calculate, EachMonthWeighsTheDayTypesByTheirDaysAsTheYearDoes) {
    Project project = ventilatedOffice(SystemType::VariableAirVolume, true);
    project.BV_TimePart = {6, 1};
    const auto run = calculate(project, shippedClimate("Göteborg"));
    const auto cooling = [](const ResultatClass& set) { return set[BuildingCool].Ene(WholeDay); };
    // The day types must differ for the test to prove anything, since with equal cooling every
    // pair of weights gives the same month. With 7 on working days and 0 at weekends, the right
    // weights give 6 and the wrong ones 5.
    ASSERT_GT(cooling(run.day(DayType::Workday).MonthResults(7)),
              cooling(run.day(DayType::Weekend).MonthResults(7)));
    for (int month : {1, 4, 7, 10})
        EXPECT_NEAR(cooling(run.MonthResults(month)),
                    6.0 / 7 * cooling(run.day(DayType::Workday).MonthResults(month)) +
                        1.0 / 7 * cooling(run.day(DayType::Weekend).MonthResults(month)),
                    0.01 + 1e-4 * cooling(run.MonthResults(month)))
            << month;
}

TEST(ByHand, TheBreakdownOfTheLossesWeighsTheDayTypesToo) {
    Project project = plainBox();
    // The weekend's own control counts only with this switch on; the 12 °C set below would
    // otherwise have no effect on the year.
    project.HVACDAY = true;
    project.control(DayType::Weekend).setPoints.Lv_MinTillatenTemp = {12, 12};
    const auto run = twoSeasonYear(project);
    EXPECT_NEAR(run.RunResult.Transmission(HeatFlow::Out, Element::WallEast).Ene(WholeDay),
                (5 * 26'280 + 2 * 15'768) / 7.0, 5);
}

// Each kind of split must reach only its own inputs. Splitting the hot water must not bring in the
// weekend's 12 °C, and splitting the control must not drop the equipment at weekends. Both years
// therefore stay at the unsplit 13 140 kWh.
TEST(ByHand, ASplitOfOneThingLeavesTheWeekendTheRest) {
    Project hotWaterSplit = plainBox({.equipment = 5});
    // Copied before the changes below, so this project keeps the weekend at the box's own
    // temperature.
    Project controlSplit = hotWaterSplit;
    hotWaterSplit.hotWaterOptions.Pl_HotWaterDaySplit = true;
    hotWaterSplit.control(DayType::Weekend).setPoints.Lv_MinTillatenTemp = {12, 12};
    controlSplit.HVACDAY = true;
    EXPECT_NEAR(yearlyHeatKwh(twoSeasonYear(hotWaterSplit)), 13'140, 2);
    EXPECT_NEAR(yearlyHeatKwh(twoSeasonYear(controlSplit)), 13'140, 2);
}

TEST(ByHand, ClosedAndUncountedDaysFallAway) {
    Project closed = plainBox(), partOfYear = plainBox();
    SetDefaultOperatingPeriods(closed.operatingPeriods);  // full operation, as the window's reset gives
    closed.operatingPeriods.MonthDistrub_Control.inUse = true;
    closed.operatingPeriods.MonthDistrub_Factors(OperatingRow::Total, 7) = 0;
    const auto run = twoSeasonYear(closed);
    // The box needs 17 520 / 365 = 48 kWh a day, whatever the month, so a closed July takes off 31
    // of those days.
    EXPECT_NEAR(yearlyHeatKwh(run), 48 * (365 - 31), 2);
    EXPECT_EQ(run.MonthResults(7)[TotalHeat].Ene(WholeDay), 0);

    partOfYear.operatingPeriods.Pl_PartOfYear = true;
    partOfYear.operatingPeriods.Lv_PartOfYearDays = {31, 14};
    // The two day counts are added, 31 + 14 = 45 days. The day types are alike here, so how the
    // days fall between them does not matter.
    EXPECT_NEAR(yearlyHeatKwh(twoSeasonYear(partOfYear)), 48 * 45, 1);
}

// Summed over a part of the year, a term's power over the whole day is the larger of its day's and its
// night's.
TEST(ByHand, APartOfTheYearsWholeDayPowerIsTheLargerOfItsDayAndNight) {
    Project project = plainBox();
    setLoad(project, LoadKind::Lighting, 8, 2);
    project.operatingPeriods.Pl_PartOfYear = true;
    project.operatingPeriods.Lv_PartOfYearDays = {31, 14};
    const auto run = twoSeasonYear(project);
    const ResultatClass& year = run.day(DayType::Workday).RunResult;
    // The two terms try both sides of the rule: lighting is larger by day, and the heat need is
    // larger at night, when less lighting helps to warm the rooms. A zero day power is ruled out
    // first, as the comparison could then hold without showing anything.
    for (Term term : {BuildingHeat, LightPart}) {
        EXPECT_GT(year[term].Eff(Day), 0) << int(term);
        EXPECT_FLOAT_EQ(year[term].Eff(WholeDay), std::max(year[term].Eff(Day), year[term].Eff(Night)))
            << int(term);
    }
}

// A year that runs all but a thousandth of a month spreads the hours that it runs over the months as they
// fall, not by each month's operation: July keeps its heat, less the year's 0.008 %.
TEST(ByHand, AYearThatRunsAllYearBooksTheHoursItRuns) {
    Project project = plainBox();
    const auto full = twoSeasonYear(project);
    SetDefaultOperatingPeriods(project.operatingPeriods);  // full operation, as the window's reset gives
    project.operatingPeriods.MonthDistrub_Control.inUse = true;
    project.operatingPeriods.MonthDistrub_Factors(OperatingRow::Total, 7) = 0.999f;
    const auto nearlyFull = twoSeasonYear(project);
    // The leading colons are needed inside a test body, where plain Run would find the member
    // function of testing::Test instead of the type.
    const auto july = [](const ::Run& run) {
        return run.day(DayType::Workday).MonthResults(7)[BuildingHeat].Ene(WholeDay);
    };
    ASSERT_GT(july(full), 0);
    // The expected ratio is 0.999915. Booked by July's own operation it would be 0.999, which the
    // narrow tolerance rejects.
    EXPECT_NEAR(july(nearlyFull) / july(full), 1 - 0.001 * 31 / 365, 2e-5);
}

TEST(ByHand, GainsKeepTheirPowerInTheHoursThatTheBuildingIsOpen) {
    Project project = plainBox({.equipment = 5});
    SetDefaultOperatingPeriods(project.operatingPeriods);  // full operation, as the window's reset gives
    project.operatingPeriods.MonthDistrub_Control.inUse = true;
    for (int month : months) project.operatingPeriods.MonthDistrub_Factors(OperatingRow::Total, month) = 0.5f;
    const auto run = twoSeasonYear(project);
    // Half the hours need 8 760 kWh, and the equipment gives its 5 W/m² in those hours only, 2 190
    // kWh, which leaves 6 570. Gains counted for the whole year would leave 4 380, and gains
    // halved twice 7 665.
    EXPECT_NEAR(yearlyHeatKwh(run), 13'140 / 2, 2);
    EXPECT_NEAR(run.closingCorrection, 0, 20);
}

// The balance books the loads' energies; their powers, day and night, are those that the room types give.
TEST(ByHand, TheYearKeepsThePowersOfLightingMachinesAndPersons) {
    Project project = plainBox();
    setLoad(project, LoadKind::Lighting, 8, 2);
    setLoad(project, LoadKind::Machines, 5, 5);
    setLoad(project, LoadKind::Persons, 3, 1);
    // Run both ways because a split year is put together from two day types, and weighing two
    // equal powers must give the same power back.
    for (bool split : {false, true}) {
        project.HVACDAY = split;
        const auto run = twoSeasonYear(project);
        for (auto [term, day, night] :
             {std::tuple{LightPart, 8.f, 2.f}, {AuxPart, 5.f, 5.f}, {PersonPart, 3.f, 1.f}}) {
            EXPECT_NEAR(run.RunResult[term].Eff(Day), day, 1e-4) << int(term);
            EXPECT_NEAR(run.RunResult[term].Eff(Night), night, 1e-4) << int(term);
            EXPECT_NEAR(run.RunResult[term].Eff(WholeDay), day, 1e-4) << int(term);
        }
    }
}

TEST(ByHand, CutOffEquipmentReachesTheYearWithAndWithoutTheSplit) {
    Project project = plainBox({.equipment = 5});
    SetDefaultOperatingPeriods(project.operatingPeriods);  // full operation, as the window's reset gives
    project.operatingPeriods.MonthDistrub_Control.inUse = true;
    // Only the machines' row is cut, so the building stays open all year. The heating has to make
    // up for the 2 190 kWh that the equipment no longer gives, unlike in a building that is closed
    // for half the time.
    for (int month : months)
        project.operatingPeriods.MonthDistrub_Factors(OperatingRow::Machines, month) = 0.5f;
    for (bool split : {false, true}) {
        project.HVACDAY = split;
        const auto run = twoSeasonYear(project);
        EXPECT_NEAR(yearlyKwh(run, AuxPart), 2190, 1);
        EXPECT_NEAR(yearlyHeatKwh(run), 17'520 - 2190, 2);
    }
}

TEST(ByHand, HotWaterExtraElectricityAndLockedPowers) {
    Project project = plainBox();
    project.hotWaterRecord.Ene = {30, 18, 12};
    project.hotWaterRecord.Eff = {5, 5, 2};
    project.hotWaterRecord.ford = 60;
    project.Bv_ExtraEl = {{.Drifttid = 1000, .Effekt = 2}};
    project.EffDim.Fixed = true;
    project.EffDim.DUTEff.fill({.perArea = 40});
    const auto run = twoSeasonYear(project);

    // Hot water of 30 kWh/m² on 100 m² adds 3 000 kWh to the heat. The extra electricity is 1 000
    // h at 2 kW, or 2 000 kWh, and does not lower the heat need.
    EXPECT_NEAR(yearlyHeatKwh(run), 17'520 + 3000, 2);
    EXPECT_NEAR(yearlyKwh(run, ElTotal), 2000, 0.1);
    // The locked 40 W/m² take the place of the 30 that the box needs, and the hot water's 5 come
    // on top.
    EXPECT_FLOAT_EQ(run.RunResult[TotalHeat].MaxEff(WholeDay), 45);
    // January has 31/365 of the year. Hot water: 30 000 × 31/365 × 60 % = 1 528.77 Wh/m² by day.
    // The extra electricity is spread evenly over the hours, and the night has 14 of 24: 20 000 ×
    // 31/365 × 14/24 = 990.87.
    EXPECT_NEAR(run.MonthResults(1)[HotWater].Ene(Day), 1528.77, 0.01);
    EXPECT_NEAR(run.MonthResults(1)[ExtraEl].Ene(Night), 990.87, 0.01);
}

TEST(ByHand, HotWaterWithoutOperatingSharesFollowsTheDaysInOperation) {
    Project project = plainBox();
    project.hotWaterRecord.Ene = {30, 18, 12};
    project.hotWaterRecord.ford = 60;
    OperatingPeriods& periods = project.operatingPeriods;
    SetDefaultOperatingPeriods(periods);  // full operation, as the window's reset gives
    periods.MonthDistrub_Control.inUse = true;
    // With every share at zero there is nothing to divide the year's hot water by, so it follows
    // the open days: 365 less July's 31, or 334.
    for (int month : months) periods.MonthDistrub_Factors(OperatingRow::HotWater, month) = 0;
    periods.MonthDistrub_Factors(OperatingRow::Total, 7) = 0;
    const auto run = twoSeasonYear(project);

    EXPECT_EQ(run.MonthResults(7)[HotWater].Ene(WholeDay), 0) << "closed in July";
    EXPECT_NEAR(run.MonthResults(1)[HotWater].Ene(WholeDay), 30'000.0 * 31 / 334, 0.05);
    float year = 0;
    for (int month : months) year += run.MonthResults(month)[HotWater].Ene(WholeDay);
    // Closing July moves its hot water to the open months and does not reduce the year's amount.
    EXPECT_NEAR(year, 30'000, 0.5);
}

TEST(ByHand, AnAutomaticHotWaterPowerFollowsTheFloorArea) {
    // The default block's 109.35 W/m² are for 600 m². At 750 m² it has 9 flats of 0.2 l/s, and the probable
    // flow 0.15 + 0.015 × 1.65 + 3.1 × √(0.15 × 0.015 × 1.65) = 0.364 l/s heated by 45 K is 68.47 kW.
    Project project = NewProject(DefaultBuilding::Apartments, shippedEnergyCatalogue());
    project.building.Bv_Totalyta = 750;
    const auto run = calculate(project, shippedClimate("Umeå"));
    EXPECT_NEAR(run.RunResult[HotWater].Eff(Day), 91.29, 0.005);
    EXPECT_NEAR(run.RunResult[HotWater].Eff(Night), 91.29, 0.005);
    // The number of flats worked out for the new area is read from the inputs that the run carries
    // with it, not from the project passed in.
    EXPECT_FLOAT_EQ(run.inputs->hotWaterRecord.Lägenh, 9);
}

TEST(Calculate, ALockedPowerForVentilationCountsAlsoWithoutAHeatingCoil) {
    Project project = plainBox();
    project.control(DayType::Workday).Bv_Systemval = SystemType::ExhaustAir;
    project.EffDim.Fixed = true;
    project.EffDim.DUTEff.fill({.perArea = 40});
    project.EffDim.EUTEff.fill({.perArea = 15});
    // Exhaust air gives no heated supply air, yet the locked 15 W/m² for ventilation are still
    // added to the 40: 55 in all.
    EXPECT_FLOAT_EQ(twoSeasonYear(project).RunResult[TotalHeat].MaxEff(WholeDay), 55);
}

TEST(Calculate, CoolingPeaksSurviveTheWeekendAndUseTheWorkingDaysMachine) {
    Project project = ventilatedOffice(SystemType::VariableAirVolume, true);
    project.control(DayType::Workday).cooling.Bv_CoolFactor = 4;
    project.control(DayType::Weekend).cooling.Bv_CoolFactor = 2;
    const auto run = calculate(project, shippedClimate("Göteborg"));
    const ResultatClass& year = run.RunResult;
    EXPECT_GT(year[CoolBatt].MaxEff(Day), 1);
    // The year's peak of machine electricity must follow the working days' factor of 4. The
    // weekend's factor of 2 would double it, and a weighed factor would land in between.
    EXPECT_FLOAT_EQ(year[CoolMachEl].MaxEff(Day), year[CoolBatt].MaxEff(Day) / 4);
    EXPECT_GT(year[BuildingCool].MaxEff(Day), 1);
    EXPECT_EQ(year[CoolCh].Eff(Day), run.day(DayType::Workday).RunResult[CoolCh].Eff(Day));
}

TEST(Calculate, AClimateWithoutMonthsGivesTwelveEqualOnes) {
    Project project = plainBox();
    project.hotWaterOptions.DedoVEVU_Aktiv = true;
    ClimateClass climate = climateAt({-10, +10});
    climate.Kl_StaFileRead = false;
    climate.Kl_MonthClassHours = {};
    const ::Run run = calculate(project, climate);
    // Without hours by month, each month gets 175 200 / 12 = 14 600 Wh/m². Shared by days, January
    // would have 14 880 and February 13 441.
    for (int month = 1; month <= 12; ++month)  // the year in twelve equal parts
        EXPECT_NEAR(run.MonthResults(month)[TotalHeat].Ene(WholeDay), 175'200 / 12, 2) << "month " << month;
}

TEST(Calculate, HotWaterComesFromTheRecordWhicheverModelTheWindowLastShowed) {
    Project project = plainBox();
    // All three entries are 30, so the 18 000 and 12 000 below can only come from the whole-day
    // figure and the 60 %, not from the day and night entries.
    project.hotWaterRecord.Ene.fill(30);  // kWh/m², 60 % of it by day
    project.hotWaterRecord.ford = 60;
    project.hotWaterModel.Menu = 1;
    project.hotWaterModel.q.fill(1'000);
    const ::Run run = twoSeasonYear(project);
    EXPECT_NEAR(run.RunResult[HotWater].Ene(Day), 18'000, 1);
    EXPECT_NEAR(run.RunResult[HotWater].Ene(Night), 12'000, 1);
}

TEST(Calculate, AiringPullsAWarmRoomTowardsOutdoorsAndNoFurtherThanItsLimit) {
    const auto dayTemp = [](float opening, AiringLimit limit) {
        Project project = plainBox({.equipment = 20});  // lifts the room by 20 K
        project.Fönsteröppningar.typ = limit;
        project.Fönsteröppningar.Öppningsgr = {{opening, opening}, {opening, opening}};
        ClimateControl& control = project.control(DayType::Workday);
        control.Bv_Systemval = SystemType::NaturalDraught;
        // Limits this high keep cooling and the highest allowed temperature out of play, so that
        // airing alone lowers the room's temperature.
        control.setPoints.Lv_MaxTillatenTemp.fill(999);
        control.setPoints.Lv_BörTemp.fill(999);
        // Classes are half degrees, so class 20 is +10 °C outdoors. Unaired, the room is at 10 +
        // 20 = 30 °C. An opening of 0.25 takes off a quarter of the 20 K and gives 25 °C. Fully
        // open it would fall to 10 °C, but the limit stops it at 20 or 22.
        return twoSeasonYear(project).day(DayType::Workday).system.Lv_ClassIndoorTemp(Day, 20);
    };
    EXPECT_NEAR(dayTemp(0, AiringLimit::SystemMinTemp), 30, 0.1);
    EXPECT_NEAR(dayTemp(0.25f, AiringLimit::SystemMinTemp), 25, 0.1);
    EXPECT_EQ(dayTemp(1, AiringLimit::SystemMinTemp), 20);
    EXPECT_EQ(dayTemp(1, AiringLimit::TempLow), 22);
}

TEST(Calculate, AnAutomaticRunGoesThroughTheYearAndClosesNothing) {
    const auto full = twoSeasonYear(plainBox({.ua = 100}));
    const auto automatic = twoSeasonYear(plainBox({.ua = 100}), {.mode = RunMode::Automatic});
    EXPECT_NEAR(yearlyHeatKwh(automatic), 17'520, 2);
    EXPECT_TRUE(full.ruleCheck);
    EXPECT_FALSE(automatic.ruleCheck);
    EXPECT_EQ(automatic.closingCorrection, 0);
}

TEST(Calculate, FailsOnceAndSaysWhere) {
    // Matches the start and the end of the message. Where the text after the prefix is given, a
    // prefix put on twice would not match, which shows that the error is wrapped only once.
    const auto failure = [](const std::string& begins, const std::string& step) {
        return testing::Throws<Error>(testing::Property(
            &Error::what, testing::AllOf(testing::StartsWith((Strings(2715) + " : ").toStdString() + begins),
                                         testing::EndsWith("\n  Step = " + step))));
    };
    EXPECT_THAT([] { calculate(plainBox(), {}); }, failure("", "4"));  // in the climate statistics
    Project noFloor = plainBox();
    noFloor.building.Bv_Totalyta = 0;
    EXPECT_THAT([&] { twoSeasonYear(noFloor); }, failure(Strings(12505).toStdString(), ""));  // before it all
    Project tinyFloor = plainBox();
    // Above zero, so it gets past the check for a missing floor, but so small that dividing by it
    // exceeds the range of a float.
    tinyFloor.building.Bv_Totalyta = 1e-40F;  // shown as 0 m²: figures per m² overflow
    EXPECT_THAT(
        [&] { twoSeasonYear(tinyFloor); },
        testing::Throws<Error>(testing::Property(
            &Error::what, testing::StartsWith((Strings(2715) + " : " + Strings(12507)).toStdString()))));
    EXPECT_THAT([] { twoSeasonYear(plainBox({.ua = std::numeric_limits<float>::infinity()})); },
                failure(Strings(12507).toStdString(), numberText(0.950531).toStdString()));  // in the balance
    // Cancelling is reported by a type of its own, so a caller can tell a stopped run from a
    // failed one.
    EXPECT_THROW(twoSeasonYear(plainBox(), {.cancelled = [] { return true; }}), RunCancelled);
}

TEST(Calculate, ABuildingWithoutEnvelopeIsRefusedOnOpening) {
    EXPECT_EQ(envelopeProblem(plainBox()), "");
    // Walls and roof that have area but lose no heat are refused, and a floor that loses heat to
    // the ground does not make up for them. With no area at all the message is a different one,
    // which states the area found.
    EXPECT_TRUE(envelopeProblem(plainBox({.ua = 0})).startsWith(Strings(410)));
    Project onlyGround = plainBox({.ua = 0});
    onlyGround.building.Bv_Base.area = 100;
    onlyGround.building.Bv_Base.uValue = 0.3f;
    EXPECT_TRUE(envelopeProblem(onlyGround).startsWith(Strings(410)));
    Project bare = plainBox();
    bare.building.walls.Bv_Wall = {};
    bare.building.Bv_Roof.area = 0;
    EXPECT_EQ(envelopeProblem(bare), Strings(408) + numberText(0) + "m²\n" + Strings(409));
}

}  // namespace

TEST(ByHand, AnOperatingPeriodFromMayToSeptemberHeatsItsHundredAndFiftyThreeDays) {
    Project project = plainBox();
    OperatingPeriodsDraft draft = draftOf(project.operatingPeriods);
    enterPeriod(draft, OperatingRow::Total, PeriodKind::Operation, {.month = 5, .day = 1},
                {.month = 9, .day = 30});
    // The period is entered in the draft, and this call carries it over to the project, so it has
    // to come before the run.
    usePeriods(project.operatingPeriods, draft);
    // Month 0 stands for the whole year. Both end dates count: 31 + 30 + 31 + 31 + 30 = 153 days,
    // at 48 kWh each.
    EXPECT_FLOAT_EQ(project.operatingPeriods.DaysOnMonth(OperatingRow::Total, 0), 153);
    EXPECT_NEAR(yearlyHeatKwh(twoSeasonYear(project)), 48 * 153, 2);
}
