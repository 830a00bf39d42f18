/*
 * Checks how the climate chosen for a project becomes the zone and geographic factor that its
 * energy rules use. A test fills a fresh Project with a site or a climate, calls SetSiteRuleData
 * or followClimate, and reads the outcome from the site's zone code, the older rules' zone number,
 * or Zon and Primärenergifaktor_Ort of the newer rules. Where a value may be kept or must be
 * replaced, a marker is written first, so that the two outcomes can be told apart.
 */
#include "project/site_rule_data.h"

#include <gmock/gmock.h>

#include "climate/climate.h"
#include "climate/sites.h"
#include "project/project.h"

namespace {

TEST(SiteRuleData, NumberedSiteGivesTheOlderRulesTheirZone) {
    using enum LegacyClimateZone;
    const struct {
        int site;
        bool keepZone;
        LegacyClimateZone zone;
        int fromSouth;
    } cases[] = {{37416, false, South, 0},
                 {37411, false, North, 2},
                 {37443, false, Unspecified, 7},
                 {37404, false, Middle, 1},
                 {37416, true, Middle, 7}};
    for (const auto& expected : cases) {
        Project project;
        project.site.climate.Kl_SiteNr = expected.site;
        project.site.Pl_ClimateZoneCode = Middle;
        // The older rules number their zones from the south as 0, 1 and 2, so a 7 found afterwards
        // was not derived. It stays for 37443, whose zone becomes Unspecified, and for 37416 when
        // keepZone is true.
        project.legacyRules.BBRMinne.zone = 7;
        SetSiteRuleData(project, expected.keepZone);
        EXPECT_EQ(project.site.Pl_ClimateZoneCode, expected.zone) << expected.site;
        EXPECT_EQ(project.legacyRules.BBRMinne.zone, expected.fromSouth) << expected.site;
    }
}

TEST(SiteRuleData, SvebySiteGivesZoneAndFactorButASpecialSiteIsNotAbisko) {
    Project project;
    project.site.climate = svebyIdentity(findSvebySite("Falsterbo"));  // has Malmö's factor
    SetSiteRuleData(project, true);
    EXPECT_EQ(project.rules.Primärenergifaktor_Ort, 0.8f);
    EXPECT_EQ(project.rules.Zon, 4);

    // The project still holds Falsterbo's values. A number alone does not identify a Sveby site:
    // with the SpecialSite generation, 1 must not be looked up among the ordinary sites, so 0.8
    // and 4 stay.
    project.site.climate = {.SVEBY16 = 1, .SVEBY16_Generation = SvebyGeneration::SpecialSite};
    SetSiteRuleData(project);
    EXPECT_EQ(project.rules.Primärenergifaktor_Ort, 0.8f);
    EXPECT_EQ(project.rules.Zon, 4);
}

TEST(SiteRuleData, ASvebySiteGivesTheOlderRulesItsZoneWithZoneFourInTheSouth) {
    using enum LegacyClimateZone;
    const struct {
        const char* site;
        bool keepZone;
        LegacyClimateZone zone;
        int fromSouth;
    } cases[] = {{"Umeå", false, North, 2}, {"Malmö", false, South, 0}, {"Umeå", true, Middle, 7}};
    for (const auto& expected : cases) {
        Project project;
        project.site.climate = svebyIdentity(findSvebySite(expected.site));
        project.site.Pl_ClimateZoneCode = Middle;
        project.legacyRules.BBRMinne.zone = 7;
        SetSiteRuleData(project, expected.keepZone);
        EXPECT_EQ(project.site.Pl_ClimateZoneCode, expected.zone) << expected.site;
        EXPECT_EQ(project.legacyRules.BBRMinne.zone, expected.fromSouth) << expected.site;
    }
}

TEST(SiteRuleData, StandardClimateGivesTheZoneAndFactorOfWhereItLies) {
    const struct {
        const char* what;
        float north, east;
        std::int16_t version, answer, zone;
        // For Göteborg an answer of 2 gives way to zone 4 under version 24 but holds under 19.
        // Tallinn gets zone 1 without an answer and keeps an answer of 3.
        float factor;
    } cases[] = {{"Göteborg", 57.7f, 12, 25, 0, 4, 0.9f},
                 {"the site's four zones hold over an answer", 57.7f, 12, 24, 2, 4, 0.9f},
                 {"the answer holds among three zones", 57.7f, 12, 19, 2, 2, 0.9f},
                 {"Tallinn", 59.4f, 24.7f, 25, 0, 1, geographicFactorOfSite},
                 {"Tallinn, with an answer", 59.4f, 24.7f, 24, 3, 3, geographicFactorOfSite}};
    for (const auto& expected : cases) {
        Project project;
        project.rules.Version = expected.version;
        project.rules.Primärenergifaktor_Ort = 1.9f;  // left by Kiruna
        // Longitude counts east as negative, so Göteborg's 12 degrees east goes in as -12.
        const ClimateClass climate{
            .Latitude = expected.north, .Longitude = -expected.east, .Kl_BBRZone2008 = expected.answer};
        followClimate(project, climate);
        EXPECT_EQ(project.rules.Zon, expected.zone) << expected.what;
        EXPECT_EQ(project.rules.Primärenergifaktor_Ort, expected.factor) << expected.what;
    }
}

}  // namespace
