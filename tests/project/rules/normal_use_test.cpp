/*
 * Checks the figures of normal use per building type: indoor temperature, persons, activity energy
 * and air flows. A record holds a building type with area shares or numbers of flats; single parts
 * are read by number from 1, and the mean weighs them by their shares. The last test follows these
 * figures into a project, where SetBen turns them into room types and set points for the day
 * types. Expected values are mostly worked out by hand from the shares, so a changed table figure
 * shows up here.
 */
#include "project/rules/normal_use.h"

#include <gtest/gtest.h>

#include "project/project.h"
#include "project/rules/normal_use_loads.h"

TEST(NormalUse, PartsAreWeightedByTheirAreas) {
    BEN_Class preschool{.ByggnadsIndex = NormalUseType::Preschool, .AndelArea = {50, 30, 20, 70}};
    // (50 · 22 + 30 · 22 + 20 · 18) / 100 = 21.2. The fourth share, 70, is left out since a
    // preschool has three parts.
    EXPECT_FLOAT_EQ(preschool.mean().Innetemperatur, 21.2f);
    // The third part is left out of the divisor too, which is 50 + 30 and not 100.
    EXPECT_FLOAT_EQ(preschool.mean().PersonVärmePerPerson, (50 * 70 + 30 * 80) / 80.f);
    EXPECT_FLOAT_EQ(preschool.AntalPersoner_Totalt(1000), 53.6f);
    EXPECT_EQ(preschool.part(3).Innetemperatur, 18);
    EXPECT_EQ(preschool.part(4).Innetemperatur, 0);
    preschool.AndelArea = {5, 5, 0, 0};
    EXPECT_FLOAT_EQ(preschool.mean().Verksamhetssenergi, 19);
    preschool.AndelArea = {};
    // With no shares there is nothing to divide by, and the mean is 0.
    EXPECT_EQ(preschool.mean().Innetemperatur, 0);
}

TEST(NormalUse, DwellingsCountPersonsByFlatAndOfficesByArea) {
    const BEN_Class flats{.ByggnadsIndex = NormalUseType::Flats, .AntalLägenheter = {10, 0, 5, 0, 0}};
    // 10 · 1.42 + 5 · 2.18 = 25.1; the area of 9000 plays no part for flats, while the office
    // below gets 1000 · 0.05 = 50.
    EXPECT_FLOAT_EQ(flats.AntalPersoner_Totalt(9000), 25.1f);
    EXPECT_EQ(flats.building().Tappvarmvatten_Energi, 25);
    EXPECT_FLOAT_EQ(BEN_Class{.ByggnadsIndex = NormalUseType::Office}.AntalPersoner_Totalt(1000), 50);
}

TEST(NormalUse, ActivityEnergyOfSchoolsHoldsForTheWholeBuilding) {
    BEN_Class preschool{.ByggnadsIndex = NormalUseType::Preschool, .AndelArea = {50, 50, 0, 0}};
    EXPECT_FLOAT_EQ(preschool.part(1).Verksamhetssenergi, 19);  // (50 · 24 + 50 · 14) / 100
    // Part 3 has no share of its own but still answers with the building's figure.
    EXPECT_FLOAT_EQ(preschool.part(3).Verksamhetssenergi, 19);
    preschool.AndelArea = {};
    // Without shares each part falls back on its own figure, and part 5, which does not exist,
    // gives 0.
    const std::pair<int, float> withoutAreas[] = {{1, 4}, {2, 4}, {3, 3}, {4, 0.35f}, {5, 0}};
    for (const auto& [part, energy] : withoutAreas)
        EXPECT_FLOAT_EQ(preschool.part(part).Verksamhetssenergi, energy) << part;
    EXPECT_EQ(preschool.mean().Verksamhetssenergi, 0);
}

TEST(NormalUse, UniversityForcesFlowsPartByPartAsTabled) {
    const BEN_Class university{.ByggnadsIndex = NormalUseType::University, .AndelArea = {1, 1, 2, 0}};
    const std::pair<int, float> forced[] = {{1, 2}, {2, 2}, {3, 3}, {4, 0.35f}};
    for (const auto& [part, flow] : forced) EXPECT_FLOAT_EQ(university.part(part).Luftflöde_Forcering, flow);
    // The mean does not use the flows that the parts answer with: those would give (2 + 2 + 2 · 3)
    // / 4 = 2.5, whereas this comes to 1.
    EXPECT_FLOAT_EQ(university.mean().Luftflöde_Forcering, (2 + 1.3f + 2 * 0.35f) / 4);
}

TEST(NormalUse, PartsWithoutNamesAreMarkedByTypeAndNumber) {
    EXPECT_EQ(BrukarAreadelsNamn(NormalUseType::Preschool, 4), "OdefDel:4:4");
    EXPECT_EQ(BrukarAreadelsNamn(NormalUseType::House, 1), "OdefDel:1:1");
    EXPECT_EQ(BrukarAreadelsNamn(NormalUseType::School, 3), "Klassrum, grupprum m.m.");
    EXPECT_EQ(ByggnadstypsNamn(NormalUseType::School), "Grund o Gymnasieskolor");
}

TEST(NormalUse, PersonsAreToldByTheSizeOfAFlatOrByPart) {
    const BEN_Class flats{.ByggnadsIndex = NormalUseType::Flats, .AntalLägenheter = {10, 0, 5, 0, 0}};
    // Sizes run from 1 to 5 rooms and others give 0, except that 0 asks for the persons of the
    // whole building.
    const std::pair<int, float> bySize[] = {{1, 1.42f}, {2, 1.63f}, {3, 2.18f}, {4, 2.79f},
                                            {5, 3.51f}, {6, 0},     {-1, 0},    {0, 25.1f}};
    for (const auto& [rooms, persons] : bySize) EXPECT_FLOAT_EQ(flats.AntalPersoner(rooms), persons) << rooms;
    const BEN_Class school{.ByggnadsIndex = NormalUseType::School, .AndelArea = {50, 0, 50, 0}};
    EXPECT_FLOAT_EQ(school.AntalPersoner(4), 0);
    EXPECT_FLOAT_EQ(school.AntalPersoner(0), 0.067f);
    EXPECT_FLOAT_EQ(BEN_Class{.ByggnadsIndex = NormalUseType::Office}.AntalPersoner(3), 0.05f);
    // The hot water of each building type.
    EXPECT_EQ(BEN_Class{}.HW_Multiplikator, (Array<float, Range<0, 3>>{0, 20, 25, 0}));
}

TEST(NormalUse, ThePartsNamesAreSpeltRight) {
    EXPECT_EQ(BrukarAreadelsNamn(NormalUseType::School, 3), "Klassrum, grupprum m.m.");
    EXPECT_EQ(BrukarAreadelsNamn(NormalUseType::University, 2), "Kontor och dylikt");
}

TEST(NormalUse, IsLaidOnTheRoomTypesPersonsAndSetPointsOfTheRulesBuildingTypeNoneForATypeWithoutParts) {
    Project project;
    // The record's own type is not asked: the rules' building type 4 is a preschool, whose kitchen, rooms and
    // the rest at 22, 22 and 18 °C on shares of 50, 30 and 20 make 21.2 °C.
    project.rules.BEN = {.ByggnadsIndex = NormalUseType::Office, .AndelArea = {50, 30, 20, 70}};
    project.rules.Byggnads_Index = 4;
    // Limits unlike the result, and unlike each other, show that SetBen overwrites the weekend as
    // well.
    project.control(DayType::Weekend).setPoints.Lv_MaxTillatenTemp = {26, 27};
    SetBen(project);
    EXPECT_EQ(project.loads.Ll_Max_rumstyper(), 3);
    EXPECT_TRUE(project.loads.Lv_PersonAntal);
    for (DayType day : {DayType::Workday, DayType::Weekend})
        for (DayPart part : dayParts) {
            EXPECT_FLOAT_EQ(project.control(day).setPoints.Lv_MinTillatenTemp(part), 21.2f);
            // The lowest and highest allowed temperatures both become the mean, leaving no span
            // between them.
            EXPECT_FLOAT_EQ(project.control(day).setPoints.Lv_MaxTillatenTemp(part), 21.2f);
        }
    const struct {
        std::int16_t type;
        int roomTypes;
        float indoor;
    } cases[] = {
        {1, 1, 20},  // a house's 20 °C
        {2, 1, 22},  // flats
        {0, 0, 21},  // a type with no normal use answers 21 °C and has no user parts
        {6, 3, 0},   // a university with no area shares has no mean
    };
    // The same project is used throughout, so each case must also replace what the one before it
    // left behind.
    for (const auto& c : cases) {
        project.rules.BEN.AndelArea = {};
        project.rules.Byggnads_Index = c.type;
        SetBen(project);
        EXPECT_EQ(project.loads.Ll_Max_rumstyper(), c.roomTypes) << c.type;
        EXPECT_FLOAT_EQ(project.control(DayType::Workday).setPoints.Lv_MaxTillatenTemp(DayPart::Night),
                        c.indoor)
            << c.type;
    }
}
