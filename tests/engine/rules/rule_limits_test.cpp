/*
 * Tests the limits of the Swedish building rules, the mean U-value held against them, and the
 * lookup of BBR 22 by code. Settings carry version, zone, type, size and heating; a basis carries
 * area, flows, flats and site. From these two, ruleLimits settles what is automatic and returns
 * base values with their additions in one check. A building code packs type, size and heating into
 * three digits and links the tables of the first test with the lookups of the last ones.
 */
#include "engine/rules/rule_limits.h"

#include <gtest/gtest.h>

#include "climate/sites.h"
#include "engine/rules/limit_tables.h"
#include "engine/rules/mean_u_value.h"
#include "project/rules/legacy_rules.h"
#include "project/rules/rule_record.h"

namespace {

// The digits of the code are taken apart: hundreds give the type counted from 1, tens the normal
// size, units the electric heating. Code 211 becomes index 1, normal size, electric. Both
// automatic flags are off, or area and installed power would decide size and heating in place of
// the code.
BBR_Class settingsOf(int version, int code, int zone = 1, float factor = 1) {
    return {.Version = static_cast<std::int16_t>(version),
            .Zon = static_cast<std::int16_t>(zone),
            .Primärenergifaktor_Ort = factor,
            .Byggnads_Index = static_cast<std::int16_t>(code / 100 - 1),
            .NormalStorlek = code / 10 % 10 == 1,
            .NormalStorlek_Auto = false,
            .ElUppvärmt = code % 10 == 1,
            .ElUppvärmt_Auto = false};
}

// The mean flow goes into the heating-season average, the one that default settings read. Another
// flow type in the settings would leave this number unused.
RuleBasis basisOf(float area, float meanFlow, float designFlow) {
    RuleBasis basis{.area = area, .designFlow = designFlow};
    basis.meanFlows(FlowAverage::HeatingSeason) = meanFlow;
    return basis;
}

TEST(RuleLimits, EveryVersionBuildingTypeAndZone) {
    // 230 m² with 0.1 l/s·m² of mean flow and 1 l/s·m² of design flow above the basic one.
    using Zones = std::vector<float>;
    // Premises get a flow addition to the power limit and dwellings do not: in zone I 15.9 − 9 =
    // 6.9 kW for 1 l/s·m² above the basic flow at 230 m². 9999 stands for no limit.
    const Zones dwelling{9, 8, 7, 7}, premises{15.9f, 13.98f, 12.06f, 12.06f}, none(4, 9999);
    const struct {
        std::vector<int> versions, codes;
        Zones energy, power;
        float uValue, leakage;
    } cases[] = {
        {{16}, {100, 110}, {150, 130, 110}, dwelling, 0.5f, -9999},
        {{16}, {101, 111}, {95, 75, 55}, dwelling, 0.4f, -9999},
        {{16}, {200, 210, 310}, {141, 119, 97}, premises, 0.7f, -9999},
        {{16}, {201, 211, 311}, {101.5f, 80.5f, 59.5f}, premises, 0.6f, -9999},
        {{19, 20, 21}, {100, 110, 200, 210}, {130, 110, 90}, dwelling, 0.4f, -9999},
        {{19, 20, 21}, {101, 111, 201, 211}, {95, 75, 55}, dwelling, 0.4f, -9999},
        {{19, 20, 21}, {300, 310}, {131, 109, 87}, premises, 0.6f, -9999},
        {{19, 20, 21}, {301, 311}, {101.5f, 80.5f, 59.5f}, premises, 0.6f, -9999},
        {{22, 24}, {100, 101}, none, none, 0.33f, 0.6f},
        {{22, 24}, {110}, {130, 110, 90, 80}, dwelling, 0.4f, 0.6f},
        {{22, 24}, {111}, {95, 75, 55, 50}, dwelling, 0.4f, 0.6f},
        {{22, 24}, {200}, {125, 110, 90, 80}, dwelling, 0.4f, 0.6f},
        {{22, 24}, {201}, {90, 70, 55, 50}, dwelling, 0.4f, 9.25f},
        {{22, 24}, {210}, {115, 100, 80, 75}, dwelling, 0.4f, 9.25f},
        {{22, 24}, {211}, {85, 65, 50, 45}, dwelling, 0.4f, 9.25f},
        {{22, 24}, {300}, {136, 119, 97, 87}, premises, 0.4f, 9.25f},
        {{22, 24}, {301}, {101.5f, 80.5f, 59.5f, 54.5f}, premises, 0.4f, 9.25f},
        {{22, 24}, {310}, {116, 99, 77, 72}, premises, 0.6f, 9.25f},
        {{22, 24}, {311}, {91.5f, 70.5f, 54.5f, 49.5f}, premises, 0.6f, 9.25f},
        {{25}, {100, 101}, {9999}, {10001.5f}, 0.33f, 0.6f},
        {{25}, {110, 111}, {90, 90}, {7, 7}, 0.4f, 0.6f},
        {{25}, {200}, {92}, {12.06f}, 0.4f, 0.6f},
        {{25}, {201, 210, 211}, {92}, {12.06f}, 0.4f, 9.25f},
        {{25}, {300, 301}, {9999}, {10001.5f}, 0.33f, 0.6f},  // as the requirement table, not 0.4 and 9.25
        {{25}, {310, 311}, {87}, {12.06f}, 0.6f, 9.25f},
    };
    // The number of energy figures sets how many zones a row runs through, so the power list must
    // be at least as long. Three stand for BBR 16 to 21 and four for 22 and 24; the pair 90, 90
    // under BBR 25 shows that the zone no longer matters.
    for (const auto& row : cases)
        for (int version : row.versions)
            for (int code : row.codes)
                for (int zone = 1; zone <= std::ssize(row.energy); ++zone) {
                    // Names the combination on a failure, since one assertion serves hundreds of
                    // them.
                    SCOPED_TRACE(testing::Message()
                                 << "BBR " << version << ", " << code << ", zone " << zone);
                    const RuleCheck check =
                        ruleLimits(settingsOf(version, code, zone), basisOf(230, 0.45f, 1.35f));
                    // The additions grow with the flows as held, 1.35 a hair above 1.35.
                    EXPECT_FLOAT_EQ(check.SpecifikEnergi_Max, row.energy[zone - 1]);
                    EXPECT_FLOAT_EQ(check.Effekt_MaxInstallerad, row.power[zone - 1]);
                    EXPECT_EQ(check.UM_Max, row.uValue);
                    EXPECT_EQ(check.Luftläckage_Max, row.leakage);
                }
}

// A building type or zone that no table holds, as a damaged file may bring, is checked as the nearest one the
// version knows, never against a negative marker taken for a limit: a dwelling of normal size, not
// electrically heated, under BBR 22 has 130 kWh/m² in zone I and 80 in zone IV.
TEST(RuleLimits, ATypeOrZoneOutsideTheTablesIsCheckedAsTheNearestOne) {
    for (auto [index, zone, energy] :
         {std::tuple{0, 9, 80.0f}, {0, 0, 130.0f}, {-5, 1, 130.0f}, {0, -2, 130.0f}}) {
        // Index and zone are replaced by the nearest known value: zone 9 counts as IV, zones 0 and
        // -2 as I, and index -5 as 0. The index is set afterwards because a three-digit code
        // cannot express a negative type.
        BBR_Class settings = settingsOf(22, 110, zone);
        settings.Byggnads_Index = static_cast<std::int16_t>(index);
        const RuleCheck check = ruleLimits(settings, basisOf(230, 0.45f, 1.35f));
        EXPECT_EQ(check.SpecifikEnergi_Max, energy) << index << ", zone " << zone;
        EXPECT_GT(check.Effekt_MaxInstallerad, 0) << index << ", zone " << zone;
    }
}

// The area above 130 m² and the flow above 0.35 l/s·m² that the additions grow with; the mean flow counts up
// to 1 l/s·m², the design flow without a cap.
TEST(RuleLimits, TheAreaAndTheFlowAboveTheBasicOnes) {
    struct Case {
        float area, areaAbove;
    };
    // The limit itself adds nothing: 130 m² gives 0 and 130.5 m² gives 0.5.
    for (const Case& c : {Case{100, 0}, {130, 0}, {130.5f, 0.5f}, {1130, 1000}})
        EXPECT_FLOAT_EQ(Get_OverArea(c.area), c.areaAbove) << c.area;
    struct Flow {
        float flow;
        double capped, uncapped;
    };
    // At 1.2 l/s·m² the two answers part: 1 − 0.35 = 0.65 with the cap and 1.2 − 0.35 = 0.85
    // without.
    for (const Flow& f :
         {Flow{0.2f, 0, 0}, {0.35f, 0, 0}, {0.5f, 0.15, 0.15}, {1, 0.65, 0.65}, {1.2f, 0.65, 0.85}}) {
        EXPECT_NEAR(Get_ÖverLuftflöde(f.flow), f.capped, 1e-6) << f.flow;
        // The cap is the default, so a caller that wants the design flow must pass false.
        EXPECT_NEAR(Get_ÖverLuftflöde(f.flow, true), f.capped, 1e-6) << f.flow;
        EXPECT_NEAR(Get_ÖverLuftflöde(f.flow, false), f.uncapped, 1e-6) << f.flow;
    }
}

TEST(RuleLimits, AdditionsOfBBR25) {
    // The first row has 80 + 70 × 0.15 = 90.5 for energy, which the factor of 1.5 leaves alone; it
    // raises the power limit. The last row shows that too, with 8.85 where the same 230 m² has 7
    // at factor 1. Row three has 85 + 70 × 0.65 = 130.5. At exactly 50 m² a flow of 1.2 still adds
    // nothing.
    const struct {
        int code;
        float factor, area, meanFlow, designFlow, energy, power;
    } cases[] = {
        {310, 1.5f, 1000, 0.5f, 0.6f, 90.5f, 43.8f},
        {310, 0.8f, 130, 0.35f, 0.35f, 80, 4.5f},         // a factor below 1 counts as 1
        {210, 1, 100, 1.2f, 1.2f, 130.5f, 4.5f + 1.87f},  // only the mean flow is capped
        {210, 1, 50, 1.2f, 1.2f, 85, 4.5f},
        {110, 1.5f, 230, 1, 1, 90, 8.85f},
    };
    for (const auto& row : cases) {
        const RuleCheck check = ruleLimits(settingsOf(25, row.code, 1, row.factor),
                                           basisOf(row.area, row.meanFlow, row.designFlow));
        EXPECT_FLOAT_EQ(check.SpecifikEnergi_Max, row.energy) << row.code;
        EXPECT_FLOAT_EQ(check.Effekt_MaxInstallerad, row.power) << row.code;
    }
}

TEST(RuleLimits, OnlyABlockOfSmallFlatsGetsTheFlowAdditions) {
    // A block of flats with a mean flow of 0.5 l/s·m² and 100 m² of Atemp gets 70 × 0.15 = 10.5 kWh/m² when
    // its flats are small, and nothing at 35 m² or more.
    const struct {
        // The flat count is rounded before the area is divided, so 2.6 becomes 3 and 100 / 3 =
        // 33.3 m² stays under 35. An area of 35 is already too large.
        float flats;  // in the hot-water input
        bool automatic;
        float ownArea, addition;
        bool tooLarge;
    } cases[] = {
        {0, true, 0, 10.5f, false},     // no flats: the record's 30 m²
        {4, true, 0, 10.5f, false},     // 25 m² each
        {2, true, 0, 0, true},          // 50 m² each
        {2.6f, true, 0, 10.5f, false},  // three flats of 33.3 m²
        {1, false, 35, 0, true},        // the user's own area
        {1, false, 34.9f, 10.5f, false},
    };
    for (const auto& row : cases) {
        BBR_Class settings = settingsOf(25, 210);
        // The user's own area wins over the count: in the last row one flat in 100 m² would be too
        // large, yet the entered 34.9 earns the addition.
        settings.Atemp_LägenhetMax_Auto = row.automatic;
        if (!row.automatic) settings.Atemp_LägenhetMax = row.ownArea;
        RuleBasis basis = basisOf(100, 0.5f, 0.3f);
        basis.flats = row.flats;
        const RuleCheck check = ruleLimits(settings, basis);
        EXPECT_NEAR(check.TillLägg_Flöde_Energi, row.addition, 1e-4) << row.flats;
        EXPECT_EQ(check.Begräns_Flöde_Energi.Lägenhet, row.tooLarge) << row.flats;
    }
    // Premises have no flats to ask about.
    RuleBasis premises = basisOf(100, 0.5f, 0.3f);
    // One flat in 100 m² would be too large in a block of flats; for premises the flag stays
    // false.
    premises.flats = 1;
    EXPECT_FALSE(ruleLimits(settingsOf(25, 310), premises).Begräns_Flöde_Energi.Lägenhet);
}

TEST(RuleLimits, AutomaticSettingsCountInTheSameCheck) {
    // Size and heating are left automatic here, so area and power settle them within the call.
    BBR_Class settings{.Byggnads_Index = 2};
    const int kiruna = findSvebySite("Kiruna"), malmö = findSvebySite("Malmö");
    const auto check = [&](float area, float power, int site = 0) {
        return ruleLimits(settings, {.area = area, .site = site, .electricPower = power});
    };
    // 50 m² is not yet the normal size, which gives tens digit 0.
    EXPECT_EQ(check(50, 0).Byggnads_Kod, 300);
    EXPECT_EQ(check(100, 1).Byggnads_Kod, 310);  // exactly 10 W/m²
    // Electricity for cooling counts threefold in a building that is not electrically heated and
    // once in one that is. The step lies just above 10 W/m²: 1 kW on 100 m² stays below it, 1.01
    // kW does not.
    EXPECT_EQ(check(100, 1).KylUppräkning, 3);
    EXPECT_EQ(check(100, 1.01f, malmö).SpecifikEnergi_Max, 45);
    EXPECT_EQ(check(100, 1.01f).KylUppräkning, 1);
    // The values settled for the site are read from the settings inside the returned check.
    EXPECT_FLOAT_EQ(check(100, 0, kiruna).settings.Primärenergifaktor_Ort, 1.9f);

    // An entered power replaces the one in the basis: 4 kW on 100 m² is 40 W/m², so the building
    // is electrically heated although the basis has 0.
    settings.Effekt_MaxInstallerad_Auto = false;
    settings.Effekt_MaxInstallerad_Eget = 4;
    EXPECT_EQ(check(100, 0).Effekt_ÄrVärde, 4);
    EXPECT_EQ(check(100, 0).Byggnads_Kod, 311);

    // A zone and factor that are entered win over the site's, but within bounds. Kiruna would
    // bring 1.9; the entered 2.4 stays and is cut to 2, and zone 4 becomes 3, the last that BBR 19
    // has.
    settings = {.Version = 19, .Zon = 4, .Primärenergifaktor_Ort = 2.4f};
    EXPECT_EQ(check(100, 0, kiruna).settings.Zon, 3);
    EXPECT_EQ(check(100, 0, kiruna).settings.Primärenergifaktor_Ort, 2);
}

TEST(RuleLimits, AnOlderFileIsJudgedByTheVersionItNames) {
    LegacyRules legacy;
    legacy.BBRMinne.version = 2;  // BBR 19
    legacy.BBRMinne.buildingCode = 1;
    legacy.BBRMinne.zone = 0;  // the southernmost, zone III
    BBR_Class settings;
    SetFromLegacy(settings, legacy, 0);
    EXPECT_EQ(settings.Version, 19);
    // A block of flats in zone III: 90 kWh/m² under BBR 19, 80 under BBR 22.
    EXPECT_EQ(ruleLimits(settings, basisOf(230, 0.3f, 0.3f)).SpecifikEnergi_Max, 90);
}

TEST(MeanUValue, IsTheLossOverTheGrossArea) {
    // Window area lies within the gross area. A facade loses 80 × 0.2 + 20 × 1.2 = 40 W/K, so four
    // facades, roof and base make 160 + 10 + 15 = 185 over 600 m².
    auto surfaces = PerSurface<SurfaceParts>::filledWith(
        {.area = 100, .uValue = 0.2f, .windowArea = 20, .windowU = 1.2f});
    surfaces(EnvelopeSurface::Roof) = {.area = 100, .uValue = 0.1f};
    surfaces(EnvelopeSurface::Base) = {.area = 100, .uValue = 0.15f};
    EXPECT_FLOAT_EQ(CalcMeanUValueBBR({}, surfaces), 185 / 600.f);
    // A surface without gross area counts nothing, its window included: 160 + 15 = 175 over the
    // remaining 500 m².
    surfaces(EnvelopeSurface::Roof) = {.windowArea = 10, .windowU = 1};
    EXPECT_FLOAT_EQ(CalcMeanUValueBBR({}, surfaces), 175 / 500.f);
    // Without an envelope there is none; its callers read 0.
    EXPECT_FALSE(meanUValueOf({}, {}));
    EXPECT_EQ(CalcMeanUValueBBR({}, {}), 0);
    // Exact equality is meant: equal surfaces must give back the very 0.4f put in, without
    // rounding left over from the sums.
    EXPECT_EQ(CalcMeanUValueBBR({}, PerSurface<SurfaceParts>::filledWith({.area = 73.7f, .uValue = 0.4f})),
              0.4f);
}

TEST(MeanUValue, CountsEachThermalBridgeWithItsSurface) {
    auto surfaces = PerSurface<SurfaceParts>::filledWith(
        {.area = 100, .uValue = 0.2f, .windowArea = 20, .windowU = 1.2f});
    surfaces(EnvelopeSurface::Roof) = {.area = 100, .uValue = 0.1f};
    surfaces(EnvelopeSurface::Base) = {.area = 100, .uValue = 0.15f};
    // Puts one bridge on each listed surface and none on the others.
    const auto onSurfaces = [](std::initializer_list<EnvelopeSurface> list) {
        PerSurface<float> numbers{};
        for (EnvelopeSurface surface : list) numbers(surface) = 1;
        return numbers;
    };
    using enum EnvelopeSurface;
    {  // 10 m of 0.1 W/mK on each facade: 4 W/K more
        // Each block has its own bridges, so that one kind does not add to the next. The group is
        // held by reference, which makes the changes land in bridges.
        UmClass bridges;
        BridgeGroup& linear = bridges.addGroup(BridgeKind::Linear);
        linear.Uvalue = 0.1f;
        linear.size = 10;
        linear.NumberPerDirection = onSurfaces({South, East, West, North});
        EXPECT_FLOAT_EQ(CalcMeanUValueBBR(bridges, surfaces), 189 / 600.f);
    }
    {  // 2 m² of 0.5 W/m²K in the base take 2 m² of 0.15 off it: 185 - 0.3 + 1
        UmClass bridges;
        BridgeGroup& area = bridges.addGroup(BridgeKind::Area);
        area.Uvalue = 0.5f;
        area.size = 2;
        area.NumberPerDirection = onSurfaces({Base});
        EXPECT_NEAR(CalcMeanUValueBBR(bridges, surfaces), 185.7 / 600, 1e-6);
    }
    {  // a facade of 5e-7 m² adds its point bridge of 0.5 W/K and nothing of its own
        UmClass bridges;
        BridgeGroup& point = bridges.addGroup(BridgeKind::Point);
        point.Uvalue = 0.5f;
        point.Meas = BridgeMeasure::Count;
        point.NumberPerDirection = onSurfaces({North});
        // The surfaces are shared by the three blocks, and this line changes them, so this block
        // has to stay last. Below the smallest area the facade's 40 W/K drop out while the
        // bridge's 0.5 remains.
        surfaces(North) = {.area = 5e-7f, .uValue = 0.2f, .windowArea = 20, .windowU = 1.2f};
        EXPECT_NEAR(CalcMeanUValueBBR(bridges, surfaces), (185 - 40 + 0.5) / (500 + 5e-7), 1e-6);
    }
}

}  // namespace

TEST(LimitsByCode, BBR22AnswersByCodeAndMarksWhatItDoesNotKnow) {
    using enum LimitFunction;
    struct Case {
        LimitFunction function;
        int code, zone;
        double limit;
    };
    // Negative numbers mark a zone, size or type that the tables do not hold, such as zone 5 or
    // size digit 2, and 9999 a class without a limit. Neither may be used as a requirement.
    for (const Case& c : {Case{MaxSpecifikaEnergianvändning, 100, 0, -11000},
                          {MaxSpecifikaEnergianvändning, 110, 0, -2100},
                          {MaxSpecifikaEnergianvändning, 310, 5, -4105},
                          {MaxSpecifikaEnergianvändning, 120, 1, -2201},
                          {U_medel, 400, 2, -6002},
                          {MaxSpecifikaEnergianvändning, 100, 1, 9999},
                          {MaxInstalleradEffekt, 101, 2, 9999},
                          {TilläggFörStorArea, 100, 3, 0},
                          {U_medel, 101, 4, 0.33},
                          {Luftläckage, 100, 1, 0.6},
                          {MaxSpecifikaEnergianvändning, 300, 2, 110},
                          {Luftläckage, 300, 2, 9.25},
                          {Luftläckage, 200, 2, 0.6},
                          {MaxSpecifikaEnergianvändning, 211, 4, 45},
                          {TilläggFörHögtLuftflöde, 301, 1, 65},
                          {TilläggFörHögtLuftflöde_DVUT, 211, 1, 0},
                          {U_medel, 311, 1, 0.6}}) {
        // Code and zone as one number, so 3105 is code 310 in zone 5.
        SCOPED_TRACE(c.code * 10 + c.zone);
        EXPECT_NEAR(limitOfBBR22(c.function, c.code, c.zone), c.limit, 1e-9);
    }
    // Arguments are type from 0, size, zone and heating. U_medel_X instead takes the first two
    // digits of the code, with the type from 1, then zone and heating: 31, 1, 1 is code 311 in
    // zone I.
    EXPECT_EQ(MaxSpecifikaEnergianvändning_X(2, 1, 3, 1), 50);  // code 311
    EXPECT_NEAR(U_medel_X(10, 1, 0), 0.33, 1e-9);               // code 100
    EXPECT_NEAR(U_medel_X(31, 1, 1), 0.6, 1e-9);
    EXPECT_EQ(U_medel_X(50, 1, 0), -7001);
}

TEST(LimitsByCode, DescribesAClassInWordsAndNamesWhatItDoesNotKnow) {
    // Zone comes last here, after the heating. Normal size is left unsaid, and a small one is
    // named.
    EXPECT_EQ(Desc(1, 1, 1, 3), "Flerbostadshus Eluppvärmt zon:III");
    EXPECT_EQ(Desc(1, 0, 0, 1), "Flerbostadshus smålägenheter zon:I");
    EXPECT_EQ(Desc(0, 0, 0, 4), "Småhus <50m2 zon:IV");
    EXPECT_EQ(Desc(2, 1, 0, 2), "Lokaler zon:II");
    // Each unknown part gets its own phrase with its number, and the trailing space belongs to the
    // text.
    EXPECT_EQ(Desc(3, 2, 5, 0),
              "Okänd byggnadstyp = 3 Okänd byggnadsstorlek = 2 Okänd elvärme = 5 Okänd zon = 0 ");
}
