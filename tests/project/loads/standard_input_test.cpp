/*
 * Checks the figures worked out from standard choices and how they are written into a Project.
 * personsOfRow, standardPersonHeat, tableFigure and roomPersonHeat return figures, while the apply
 * functions change the project that is passed in. The flag Lv_PersonAntal ties the two together:
 * when it is set, person loads are numbers of persons, otherwise W/m². It therefore has to be
 * right before a room's heat is worked out or stored.
 */
#include "project/loads/standard_input_apply.h"

#include <gtest/gtest.h>

#include "project/project.h"

namespace {

// Makes choices with a single filled row: `size` is the zero-based flat size and `source` picks
// the table of persons per flat.
StandardInputChoices flats(int size, float count, int source) {
    StandardInputChoices choices{.Pl_SchablonKälla = static_cast<std::int16_t>(source)};
    choices.Bv_AntalLägenheter(size) = count;
    return choices;
}

TEST(StandardInput, CountsThePersonsOfTheFlatsBySource) {
    // Ten flats at 1.16 persons each.
    EXPECT_NEAR(*personsOfRow(flats(1, 10, 0), 1), 11.6, 1e-5);
    EXPECT_FALSE(personsOfRow(flats(1, 10, 1), 1)) << "the source has no figure for the size";
    // A row without a figure counts as no persons in the house total, so the calculation still
    // gives a result.
    EXPECT_EQ(standardPersonHeat(flats(1, 10, 1), 1000).persons, 0);
    // Small houses count only the three largest sizes.
    for (int size = 0; size < flatSizes; ++size) EXPECT_EQ(personsPerFlat(2, size).has_value(), size >= 4);
    EXPECT_EQ(*personsPerFlat(2, 4), 4.4);
}

// The house holds the persons of the rows as shown: 0,333 flats of either of the smallest sizes at 1,16
// persons each show 0,39, and the house 0,78 persons, not 0,773.
TEST(StandardInput, TheHouseCountsThePersonsOfEachRowAsShown) {
    StandardInputChoices choices = flats(0, 0.333f, 0);
    choices.Bv_AntalLägenheter(1) = 0.333f;
    EXPECT_NEAR(standardPersonHeat(choices, 1000).persons, 0.78, 1e-6);
}

TEST(StandardInput, SpreadsThePersonsHeatOverDayAndNight) {
    // 100 persons: 100 × 80 W × 14 h over 24 hours, and 30 % of it in the day's 12 hours on 1000 m².
    StandardInputChoices choices = flats(0, 100 / 1.16f, 0);
    // Dividing by 1.16 persons per flat above makes the house hold 100 persons. The day's 30 %
    // leaves 70 % for the night.
    choices.Lv_PersonDagAndel = 30;
    const StandardPersonHeat heat = standardPersonHeat(choices, 1000);
    EXPECT_NEAR(heat.persons, 100, 1e-3);
    EXPECT_NEAR(heat.heat / 24, 4'666.7, 0.1);
    EXPECT_NEAR(heat.dayPerM2, 2.80, 1e-3);
    // The night has 70 % of 112 000 Wh: 78 400 Wh over 12 hours and 1000 m² is 6.533 W/m².
    EXPECT_NEAR(heat.nightPerM2, 6.533, 1e-3);

    // Counted, the house's 17.5 persons by day and 40.833 at night are shared by the room types' areas.
    Project project;
    project.loads.roomTypes.assign(2, RoomType{});
    project.loads.roomType(1).Lv_diff_area = 25;
    project.loads.roomType(2).Lv_diff_area = 75;
    // 100 persons for 14 of 24 hours are 58.33 on average; 30 % of them are 17.5 and 70 % are
    // 40.833.
    applyPersonHeat(project, heat, 30, true);
    EXPECT_TRUE(project.loads.Lv_PersonAntal);
    for (DayType dayType : dayTypes)
        for (Season season : seasons) {
            const LoadValues& first = project.loads.roomType(1).day(dayType).persons;
            const LoadValues& second = project.loads.roomType(2).day(dayType).persons;
            EXPECT_NEAR(first(DayPart::Day, season) + second(DayPart::Day, season), 17.5, 1e-3);
            // Room type 2 has 75 of the 100 parts of area, and so three quarters of the persons.
            EXPECT_NEAR(second(DayPart::Night, season), 0.75 * 40.833, 1e-2);
        }
    // As W/m², the figure put in is the one shown with two decimals, 6.53 and not 6.5333.
    applyPersonHeat(project, heat, 30, false);
    EXPECT_FLOAT_EQ(project.loads.roomType(2)
                        .load(DayType::Weekend, LoadKind::Persons)
                        .Lv_Load(DayPart::Night, Season::Winter),
                    6.53f);
}

TEST(StandardInput, GivesTheNormsHotWaterAndIndoorTemperature) {
    Project project;
    project.hotWaterRecord.Ene = {30, 0, 20};  // whole day, day, night
    project.hotWaterRecord.Tvvenergic = true;
    applyHotWater(project, false, false);
    EXPECT_EQ(project.hotWaterRecord.Ene(DayPart::WholeDay), 30) << "no row ticked writes nothing";
    // The whole day's 30 less the night's 20 would leave 10, so a day part still at 0 shows that
    // nothing was worked out again.
    EXPECT_EQ(project.hotWaterRecord.Ene(DayPart::Day), 0) << "not even the day parts";
    EXPECT_TRUE(project.hotWaterRecord.Tvvenergic) << "and the building type's energy still applies";
    project.hotWaterRecord.Ene = {30, 10, 20};
    applyHotWater(project, false, true);
    EXPECT_FLOAT_EQ(project.hotWaterRecord.Ene(DayPart::WholeDay), 24);
    // The old shares divide the new total: 24 × 10 / 30 = 8 by day and 24 × 20 / 30 = 16 at night.
    EXPECT_FLOAT_EQ(project.hotWaterRecord.Ene(DayPart::Day), 8) << "the day parts keep their shares";
    EXPECT_FLOAT_EQ(project.hotWaterRecord.Ene(DayPart::Night), 16);
    EXPECT_FALSE(project.hotWaterRecord.Tvvenergic) << "the figure put in counts, not the building type's";
    applyHotWater(project, true, true);
    EXPECT_FLOAT_EQ(project.hotWaterRecord.Ene(DayPart::WholeDay), 20);
    applyIndoorTemperature(project);
    for (const ClimateControl& control : project.control)
        for (DayPart part : dayParts) EXPECT_EQ(control.setPoints.Lv_MinTillatenTemp(part), 21);
}

TEST(StandardInput, TakesAnActivitysHeatForOneRoomType) {
    // A range gives the middle of its ends: (0.5 + 0.7) / 2 = 0.6.
    EXPECT_FLOAT_EQ(tableFigure("0.5-0.7"), 0.6f);
    EXPECT_FLOAT_EQ(tableFigure("100-140"), 120);
    // A minus sign in front belongs to the number and does not make a range.
    EXPECT_FLOAT_EQ(tableFigure("-3"), -3);

    Project project;
    project.building.Bv_Totalyta = 500;
    project.loads.roomType(1).Lv_diff_area = 40;
    // 120 W for each 20 m² is 6 W/m².
    EXPECT_FLOAT_EQ(roomPersonHeat(project, 1, 120, 20), 6);
    // An area of 0 per person gives 0 instead of a division by zero.
    EXPECT_EQ(roomPersonHeat(project, 1, 120, 0), 0);
    project.loads.Lv_PersonAntal = true;
    project.loads.Lv_PersonVärmeValue = 80;
    EXPECT_FLOAT_EQ(roomPersonHeat(project, 1, 120, 20), 15) << "200 m² at 6 W/m² is 15 persons of 80 W";

    // The weekend's summer night, as a number of persons where they are counted.
    applyRoomPersonHeat(project, 5, 1, 15);
    EXPECT_EQ(project.loads.roomType(1).day(DayType::Weekend).persons(DayPart::Night, Season::Summer), 15);
    project.loads.Lv_PersonAntal = false;
    // Here 2 selects the workday's winter day. With counting off, the figure goes into the W/m²
    // load and not into the persons.
    applyRoomPersonHeat(project, 2, 1, 6);
    EXPECT_EQ(project.loads.roomType(1)
                  .load(DayType::Workday, LoadKind::Persons)
                  .Lv_Load(DayPart::Day, Season::Winter),
              6);
}

TEST(StandardInput, SetsAWindowValueOfAFacadeOrTheRoof) {
    Project project;
    // Index 4 means the roof, and `false` selects the solar factor.
    applyWindowValue(project, 4, false, 0.5f);
    EXPECT_EQ(project.building.Bv_Roof.windows.solarFactor, 0.5f);
    // Index 1 is the east facade, and `true` selects the U-value.
    applyWindowValue(project, 1, true, 1.1f);
    EXPECT_EQ(project.building.windows.Bv_Window(Facade::East).uValue, 1.1f);
    EXPECT_EQ(project.building.windows.Bv_Window(Facade::South).uValue, 2) << "the other facades stay";
}

}  // namespace
