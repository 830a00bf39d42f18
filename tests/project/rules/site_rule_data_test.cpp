#include "project/site_rule_data.h"

#include <gmock/gmock.h>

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

    project.site.climate = {.SVEBY16 = 1, .SVEBY16_Generation = SvebyGeneration::SpecialSite};
    SetSiteRuleData(project);
    EXPECT_EQ(project.rules.Primärenergifaktor_Ort, 0.8f);
    EXPECT_EQ(project.rules.Zon, 4);
}

}  // namespace
