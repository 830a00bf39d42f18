#include "project/rules/normal_use.h"

#include <gtest/gtest.h>

TEST(NormalUse, PartsAreWeightedByTheirAreas) {
    BEN_Class preschool{.ByggnadsIndex = NormalUseType::Preschool, .AndelArea = {50, 30, 20, 70}};
    EXPECT_FLOAT_EQ(preschool.mean().Innetemperatur, 21.2f);
    EXPECT_FLOAT_EQ(preschool.mean().PersonVärmePerPerson, (50 * 70 + 30 * 80) / 80.f);
    EXPECT_FLOAT_EQ(preschool.AntalPersoner_Totalt(1000), 53.6f);
    EXPECT_EQ(preschool.part(3).Innetemperatur, 18);
    EXPECT_EQ(preschool.part(4).Innetemperatur, 0);
    preschool.AndelArea = {5, 5, 0, 0};
    EXPECT_FLOAT_EQ(preschool.mean().Verksamhetssenergi, 19);
    preschool.AndelArea = {};
    EXPECT_EQ(preschool.mean().Innetemperatur, 0);
}

TEST(NormalUse, DwellingsCountPersonsByFlatAndOfficesByArea) {
    const BEN_Class flats{.ByggnadsIndex = NormalUseType::Flats, .AntalLägenheter = {10, 0, 5, 0, 0}};
    EXPECT_FLOAT_EQ(flats.AntalPersoner_Totalt(9000), 25.1f);
    EXPECT_EQ(flats.building().Tappvarmvatten_Energi, 25);
    EXPECT_FLOAT_EQ(BEN_Class{.ByggnadsIndex = NormalUseType::Office}.AntalPersoner_Totalt(1000), 50);
}
