#include "engine/prepare/internal_loads.h"

#include <gtest/gtest.h>

#include "engine/prepare/derived_inputs.h"
#include "support/buildings/buildings.h"

namespace {

using enum DayPart;
using enum LoadKind;

FysikalClass winterLoad(Project& project, LoadKind kind, DayType dayType = DayType::Workday) {
    ResultatClass set;
    CalcInternalLoads(project, dayType, set);
    return set.user(kind, Season::Winter);
}

TEST(InternalLoads, RoomTypesWeighByAreaAndCoincidence) {
    Project project;
    project.loads.roomTypes = {{.Lv_diff_area = 60}, {.Lv_diff_area = 40}};
    for (int number : {1, 2}) {
        RoomLoad& load = project.loads.roomType(number).load(DayType::Workday, Machines);
        load.Lv_Load.fill(10.0f * number);
        load.Lv_SamEff.fill(0.5f);
    }
    const FysikalClass load = winterLoad(project, Machines);
    EXPECT_FLOAT_EQ(load.Eff(Day), 7);
    EXPECT_FLOAT_EQ(load.Ene(Day), 14);
}

// Summer 5 W/m² and winter 8 by day, 2 and 1 at night: both seasons hold the larger of each day part, with
// no energy of their own, and so does the lighting's term.
TEST(InternalLoads, BothSeasonsHoldTheLargerPowerOfEachDayPartAndTheLoadsTermTakesIt) {
    Project project;
    project.loads.roomTypes = {{.Lv_diff_area = 100}};
    RoomLoad& load = project.loads.roomType(1).load(DayType::Workday, Lighting);
    load.LI_Different_in_Year = true;
    load.Lv_Load(Day, Season::Summer) = 5;
    load.Lv_Load(Day, Season::Winter) = 8;
    load.Lv_Load(Night, Season::Summer) = 2;
    load.Lv_Load(Night, Season::Winter) = 1;
    ResultatClass set;
    CalcInternalLoads(project, DayType::Workday, set);
    const FysikalClass &both = set.user(Lighting, Season::Both), &light = set[Term::LightPart];
    for (const FysikalClass* term : {&both, &light}) {
        EXPECT_FLOAT_EQ(term->Eff(Day), 8);
        EXPECT_FLOAT_EQ(term->MaxEff(Day), 8);
        EXPECT_FLOAT_EQ(term->Eff(Night), 2);
        EXPECT_FLOAT_EQ(term->MaxEff(Night), 2);
    }
    EXPECT_EQ(both.Ene(Day), 0);
    EXPECT_FLOAT_EQ(set.user(Lighting, Season::Summer).Ene(Day), 5);
    ExchangeDayNightLoads(set, 0.3f);
    EXPECT_EQ(set.Exch(Lighting, Season::Both), FysikalClass{});
}

TEST(InternalLoads, AScheduleOfPersonsCountsAtOnceAndOnWeekendsWithoutLoadsOfTheirOwn) {
    Project project;
    project.building.Bv_Totalyta = 1000;
    project.loads.Lv_PersonAntal = true;
    project.loads.roomTypes = {{.Lv_diff_area = 50}, {.Lv_diff_area = 0}};
    project.schedules.Tilldela_PShema({.kind = ScheduleKind::Persons},
                                      {.Mat = {{0, 0}, {480, 10}, {780, 0}, {1440, 0}}});
    for (DayType dayType : {DayType::Weekend, DayType::Workday}) {
        const FysikalClass load = winterLoad(project, Persons, dayType);
        EXPECT_FLOAT_EQ(load.MaxEff(Day), 0.8f);  // ten persons at 80 W
        EXPECT_FLOAT_EQ(load.Ene(Day), 0.4f);     // for five of the ten hours
        EXPECT_EQ(load.MaxEff(Night), 0);
    }
}

TEST(InternalLoads, TheMassMovesPartOfTheDifferenceAndKeepsTheEnergy) {
    const struct {
        float day, night, newDay, newNight;
    } cases[] = {{10, 0, 7, 2.142857f}, {0, 10, 4.2f, 7}, {10, -5, 4.9f, -1.357143f}, {6, 6, 6, 6}};
    for (const auto& [day, night, newDay, newNight] : cases) {
        ResultatClass set;
        set.user(Lighting, Season::Summer).Eff = {0, day, night};
        ExchangeDayNightLoads(set, 0.3f);
        EXPECT_NEAR(set.Exch(Lighting, Season::Summer).Eff(Day), newDay, 1e-5);
        EXPECT_NEAR(set.Exch(Lighting, Season::Summer).Eff(Night), newNight, 1e-5);
    }
}

// A weekend that shares the working day's climate control takes all of it, but keeps its own cooling design
// temperature and the values that only the air-volume dialogs carry.
TEST(DayTypeCopy, AWeekendWithoutAClimateControlOfItsOwnTakesTheWorkingDays) {
    Project project;
    project.loads.USERDAY = true;
    ClimateControl& weekend = project.control(DayType::Weekend);
    project.control(DayType::Workday).flows.Bv_SupplyAirFlow_Max = 3;
    weekend.flows.Bv_SupplyAirFlow_Max = 1;
    weekend.cooling.Bv_CoolingDimTemp = 27;
    weekend.airVolumeValues.Bv_CavValue1 = 4;
    copyUnsplitInputs(project);
    EXPECT_EQ(weekend.flows.Bv_SupplyAirFlow_Max, 3);
    EXPECT_EQ(weekend.cooling.Bv_CoolingDimTemp, 27);
    EXPECT_EQ(weekend.airVolumeValues.Bv_CavValue1, 4);

    project.loads.USERDAY = false;  // no split at all: nothing is copied
    weekend.flows.Bv_SupplyAirFlow_Max = 1;
    copyUnsplitInputs(project);
    EXPECT_EQ(weekend.flows.Bv_SupplyAirFlow_Max, 1);
}

// The fans belong to the climate control: a weekend that shares it runs the working day's fans, also when
// only the hot water is split, and none where the working day has none.
TEST(DayTypeCopy, AWeekendSharingTheClimateControlRunsTheWorkingDaysFans) {
    const ScheduleKey workday{DayType::Workday, ScheduleKind::Fan},
        weekend{DayType::Weekend, ScheduleKind::Fan};
    const Shema own{.Namn = "helg"}, shared{.Namn = "vardag"};
    Project project;
    project.hotWaterOptions.Pl_HotWaterDaySplit = true;
    project.schedules.Tilldela_PShema(weekend, own);
    project.schedules.Tilldela_PShema(workday, shared);
    copyUnsplitInputs(project);
    EXPECT_EQ(project.schedules.LShema(weekend)->Namn, "vardag");

    project.schedules.Tilldela_PShema(weekend, own);
    project.schedules.RemoveShema(workday);
    project.loads.USERDAY = true;
    copyUnsplitInputs(project);
    EXPECT_EQ(project.schedules.LShema(weekend), nullptr);
}

// Only a climate control of the weekend's own calls for the working day's loads; a load that the working day
// takes from a schedule keeps the weekend's value.
TEST(DayTypeCopy, TheWeekendTakesTheWorkingDaysLoadsWhereNoScheduleCarriesThem) {
    Project project;
    RoomType& room = project.loads.roomType(1);
    room.load(DayType::Workday, Lighting).Lv_Load(Day, Season::Summer) = 10;
    room.load(DayType::Workday, Lighting).Lv_Load(Day, Season::Winter) = 12;
    room.load(DayType::Workday, Machines).Lv_Load(Day, Season::Summer) = 5;
    const auto weekend = [&](LoadKind kind, Season season) {
        return room.load(DayType::Weekend, kind).Lv_Load(Day, season);
    };

    project.hotWaterOptions.Pl_HotWaterDaySplit = true;
    copyUnsplitInputs(project);
    EXPECT_EQ(weekend(Lighting, Season::Summer), 0);

    project.HVACDAY = true;
    project.schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Lighting, Season::Summer, 1}, {});
    copyUnsplitInputs(project);
    EXPECT_EQ(weekend(Lighting, Season::Summer), 0);
    EXPECT_EQ(weekend(Lighting, Season::Winter), 12);
    EXPECT_EQ(weekend(Machines, Season::Summer), 5);
}

}  // namespace
