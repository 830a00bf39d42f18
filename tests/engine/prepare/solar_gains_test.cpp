/*
 * Checks the sun a building gains through its glass and the inputs behind it: angle, shading,
 * horizons, storage and curtains. The fixture has glass and direct sun on one side only, so a
 * mixed-up facade or direction shows in the result. Its gain() runs the whole chain anew on each
 * call, which lets a test change the project and measure again. The other tests call the preparing
 * functions directly.
 */
#include "engine/prepare/solar_gains.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/prepare/class_hours.h"
#include "engine/prepare/derived_inputs.h"
#include "engine/prepare/solar_load_shares.h"
#include "engine/prepare/thermal_mass.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

using enum DayPart;
// Class c lies at c/2 °C, so this is 20 °C, warmer than both of the site's temperatures.
constexpr int warmClass = 40;

/// 10 m² of clear glass on the east facade only, and direct sun from the east only: 86 W/m².
class LopsidedBuilding : public testing::Test {
protected:
    LopsidedBuilding() {
        project.building.windows.Bv_Window(Facade::East) = {.area = 10, .solarFactor = 1};
        // A factor other than zero would change the sun's level with the square of the distance
        // from the site's middle temperature, and 860 W would no longer hold.
        project.solarLoad.Kv_SolarStorageFactor = {};
        climate.Latitude = 60;
        climate.Kv_SolarCurve(GlassReflection::OrdinaryGlass, Radiation::Direct, Direction::East) = {
            .lowBreak = 99, .lowLevel = 1000};
    }

    // The shares in the project and the statistics in the run are prepared before SolarPerClass is
    // given them.
    float gain(DayPart part = WholeDay) {
        ::Run run;
        CalcSolarLoadShares(project.solarLoad, project.building, climate.Latitude);
        ClimateClassStatistics(project, climate, run);
        SolarPerClass(project, climate, run);
        float sum = 0;
        for (Direction direction : directions)
            for (DayPart counted : dayParts)
                if (part == WholeDay || part == counted)
                    sum += run.solar.Lv_ClassSolar(direction, counted, warmClass).gain;
        return sum;
    }

    Project project = plainBox();
    ClimateClass climate = climateAt({-10, 10});
};

TEST_F(LopsidedBuilding, GetsTheEastCurveAndTheDayShareOfMorningSun) {
    EXPECT_NEAR(gain(), 860, 0.01);
    EXPECT_NEAR(gain(Day), 0.73 * 860, 0.01);  // the afternoon sun's share would be 0.41
}

TEST_F(LopsidedBuilding, AnswersToItsOwnProtectionAndToTheEastHorizon) {
    Building& building = project.building;
    // The shade passes everything at 16 °C and 0.3 at 24 °C. warmClass lies halfway, so a facade
    // using it keeps 1 - 0.5 × 0.7 = 0.65.
    for (MovableShade& shade : building.shading.facade) shade = {{16, 24}, {1, 0.3f}};
    building.windows.Bl_Avskuggning(Facade::West) = true;
    project.buildingHorizon.EditData = true;
    project.buildingHorizon.Factors(Radiation::Direct, Direction::West, YearPeriod::Summer) = 0;
    EXPECT_NEAR(gain(), 860, 0.01);

    building.windows.Bl_Avskuggning(Facade::East) = true;
    EXPECT_NEAR(gain(), 0.65 * 860, 0.01);
    project.buildingHorizon.Factors(Radiation::Direct, Direction::East, YearPeriod::Summer) = 0.5f;
    EXPECT_NEAR(gain(), 0.5 * 0.65 * 860, 0.01);
}

TEST_F(LopsidedBuilding, APositiveAngleTurnsTheSouthFacadeEastWithItsProtection) {
    Building& building = project.building;
    std::swap(building.windows.Bv_Window(Facade::East), building.windows.Bv_Window(Facade::South));
    // At 90° the south facade faces east; in between, the sun is shared by angle: 30 / 90 = 1/3.
    // -225° equals 135°, halfway between east and north, hence 0.5. gain() does not call
    // deriveInputs, so the negative angles reach SolarPerClass as they are.
    for (const auto& [angle, share] : {std::pair{90.f, 1.}, {30.f, 1. / 3}, {-90.f, 0.}, {-225.f, 0.5}}) {
        building.Omgivning.ByggnadsVinkel = angle;
        EXPECT_NEAR(gain(), share * 860, 0.01) << angle;
    }
    // The angle is still -225° from the loop, which alone would leave 430 W, so the zero comes
    // from the shade that turns with its facade.
    building.windows.Bl_Avskuggning(Facade::South) = true;  // shuts out all direct sun above 15 °C
    EXPECT_EQ(gain(), 0);
}

TEST_F(LopsidedBuilding, TellsAStorageFactorThatWouldTurnTheSunNegativeAtTheEndsOfTheSite) {
    // From -10 to +10 °C the ends lie 10 K from the middle: a factor above 1000 / 10² takes more than all.
    const auto warnings = [this](float factor) {
        // At 11 the ends lose 11 × 10² = 1100 of 1000, at 9 only 900. Comparing the whole joined
        // text also shows that the warning comes once, although every factor is set.
        for (float& value : project.solarLoad.Kv_SolarStorageFactor) value = factor;
        ::Run run;
        ClimateClassStatistics(project, climate, run);
        SolarPerClass(project, climate, run);
        return run.warnings.join('\n').toStdString();
    };
    // The limit is told in the program's number format.
    EXPECT_EQ(warnings(11), "Too large value on MOVINGFACTOR! can't be greater than 10,0");
    EXPECT_EQ(warnings(9), "");
}

TEST(BuildingAngle, IsKeptWithinOneTurnForTheProject) {
    // The kept angle differs from the entered one by whole turns and lies from 0 up to, but not
    // including, 360: -400 + 720 = 320.
    for (const auto& [entered, kept] :
         {std::pair{-30.f, 330.f}, {360.f, 0.f}, {720.f, 0.f}, {-400.f, 320.f}}) {
        Project project = plainBox();
        project.building.Omgivning.ByggnadsVinkel = entered;
        deriveInputs(project, climateAt({-10, 10}));
        EXPECT_EQ(project.building.Omgivning.ByggnadsVinkel, kept) << entered;
    }
}

TEST(Horizons, TheCollectorsHorizonIsWorkedOutForTheUnitsBehindOne) {
    // A unit behind the building's horizon calls for the work only while EditData is off; one
    // behind the collectors' own calls for it even when EditData is on.
    const struct {
        bool entered;
        HorizonChoice first, second;
        bool workedOut;
    } cases[] = {
        {false, HorizonChoice::Building, HorizonChoice::None, true},
        {false, HorizonChoice::None, HorizonChoice::None, false},
        {true, HorizonChoice::Building, HorizonChoice::None, false},
        {true, HorizonChoice::Building, HorizonChoice::Collectors, true},
    };
    ClimateClass climate = climateAt({-10, 10});
    climate.Latitude = 57.7f;
    for (const auto& [entered, first, second, workedOut] : cases) {
        SCOPED_TRACE(testing::Message() << entered << static_cast<int>(first) << static_cast<int>(second));
        Project project = plainBox();
        project.collectorHorizon.EditData = entered;
        for (HorizonChoice choice : {first, second})
            project.HeatingSystem.units.emplace_back().solar.UseHorisont = choice;
        EXPECT_EQ(staleHorizons(project, climate.Latitude).collectors, workedOut);
        deriveInputs(project, climate);
        EXPECT_EQ(project.collectorHorizon.LattitudeDeg == climate.Latitude, workedOut);
        EXPECT_FALSE(staleHorizons(project, climate.Latitude).collectors);
    }
}

TEST(SolarLoadShares, FollowLatitudeStorageAndCurtains) {
    const auto share = [](float latitude, float storage, float curtains) {
        Building building;
        building.Lv_MaxStoreEffekt = storage;
        building.windows.Lv_InternalShade = curtains;
        SolarLoadTable table;
        CalcSolarLoadShares(table, building, latitude);
        return Lv_SolarLoadShare(table, Direction::South, Season::Summer, Radiation::Direct);
    };
    EXPECT_NEAR(share(57.7f, 2e6f, 0), 0.6254, 1e-4);
    EXPECT_NEAR(share(0, 2e6f, 0), 0.64, 1e-4);
    // Between the two rows: 0.22 - 0.77 × 0.02 = 0.2046.
    EXPECT_NEAR(share(-57.7f, 2e6f, 0), 0.2046, 1e-4);  // the north's row: 22 % at 50°, 20 % at 60°
    EXPECT_NEAR(share(60, 1'250'000, 0), 0.86, 1e-4);
    EXPECT_NEAR(share(60, 5e6f, 0.5f), (0.5 + 0.95) / 2, 1e-4);
}

TEST(ThermalMass, AnOwnStorageValueFallsEvenlyToTheHeavyShareAndThenKeepsHalf) {
    Building building;
    building.Bv_HeavySelect = IndoorHeaviness::OwnValue;
    const auto kept = [&building](float storage) {
        building.Lv_MaxStoreEffekt = storage;
        return ValueByHeaviness(building, 0.72f, 0.70f, 0.67f);
    };
    float last = 1;
    for (float storage = 1; storage <= 2e6f; storage += 10'000) {
        // Each step may lower the share by 0 to 0.02, so it can neither rise nor jump. The
        // steepest stretch, from 1 down to 0.72 at 150 000, takes 0.28 / 15 = 0.0187 a step. The
        // loop ends at 1 990 001, short of the drop past 2 000 000.
        ASSERT_NEAR(kept(storage), last - 0.01, 0.01001) << storage;
        last = kept(storage);
    }
    EXPECT_FLOAT_EQ(kept(150'000), 0.72f);
    EXPECT_FLOAT_EQ(kept(775'000), 0.70f);
    EXPECT_FLOAT_EQ(kept(2e6f), 0.67f);
    // Past the heavy building's point 0.67 - 0.17 x storage / 2 000 000 is below the half at once.
    EXPECT_EQ(kept(2'000'001), 0.5f);
    EXPECT_EQ(kept(3e6f), 0.5f);
}

TEST(ThermalMass, OnlyABuildingWithoutStorageKeepsEverything) {
    Building building;
    // Without OwnValue the amount of storage does not scale the share: 1 gives 0.72 here, where an
    // own value would keep nearly everything. Only exactly zero counts as no storage.
    for (const auto& [storage, expected] : {std::pair{0.0f, 1.0f}, {-1.0f, 0.72f}, {1.0f, 0.72f}}) {
        building.Lv_MaxStoreEffekt = storage;
        EXPECT_EQ(ValueByHeaviness(building, 0.72f, 0.70f, 0.67f), expected) << storage;
    }
}

}  // namespace
