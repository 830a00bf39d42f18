/*
 * Derives the zone and the geographic energy factor of the building rules from where the project's
 * climate lies. SetSiteRuleData works from the climate identity stored in the project, while
 * followClimate also takes a climate record and, through ruleSite, can match its coordinates to a
 * Sveby site. Both hand a site they have found to takeSite, so the current rules get factor and
 * zone together. Site number 0 means that no site applies, and it is tested for before site data
 * are taken.
 */
#include "project/site_rule_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "climate/climate.h"
#include "climate/sites.h"
#include "project/project.h"
#include "project/rules/rule_versions.h"

namespace {

// A number that is not in the table gives nothing, and setLegacyZone then keeps the stored zone.
// 37443 differs: it is listed as Unspecified, and that value replaces the stored zone.
std::optional<LegacyClimateZone> zoneOfNumberedSite(int siteNr) {
    using enum LegacyClimateZone;
    static const std::map<LegacyClimateZone, std::set<int>> sitesOfZone{
        {North, {37411, 37417, 37419, 37428, 37435, 37436, 37437, 37444, 37445}},
        {Middle, {37403, 37410, 37434, 37438, 37439, 37440, 37441}},
        {South,
         {37405, 37412, 37413, 37416, 37420, 37421, 37422, 37424, 37425, 37429, 37430, 37431, 37432, 37433,
          37442, 37446, 37447, 37448, 37449}},
        {Unspecified, {37443}},
    };
    for (const auto& [zone, sites] : sitesOfZone)
        if (sites.contains(siteNr)) return zone;
    return std::nullopt;
}

// The copy in BBRMinne is refreshed even when the site gives no zone. It is the distance from
// South, so South itself becomes 0; a zone outside North to South leaves the copy as it was.
void setLegacyZone(Project& project, std::optional<LegacyClimateZone> ofSite) {
    LegacyClimateZone& zone = project.site.Pl_ClimateZoneCode;
    zone = ofSite.value_or(zone);
    // The older rules' own settings count the zones from the south.
    if (Range<LegacyClimateZone::North, LegacyClimateZone::South>::contains(zone))
        project.legacyRules.BBRMinne.zone =
            static_cast<int>(LegacyClimateZone::South) - static_cast<int>(zone);
}

/// 0 for a special site.
int chosenSvebySite(const ClimateIdentity& climate) {
    const bool special = climate.SVEBY16_Generation == SvebyGeneration::SpecialSite;
    // A number outside SvebySites gives 0 too, so a nonzero result can be looked up in the site
    // table.
    return SvebySites::contains(climate.SVEBY16) && !special ? climate.SVEBY16 : 0;
}

void takeSite(BBR_Class& rules, int site) {
    rules.Primärenergifaktor_Ort = geographicFactor(site);
    rules.Zon = static_cast<std::int16_t>(svebySite(site).BBR);
}

/// The older rules had three zones, the same counties in the north and the middle, and all the rest south.
LegacyClimateZone legacyZoneOf(int site) {
    return static_cast<LegacyClimateZone>(
        std::min(svebySite(site).BBR, static_cast<int>(LegacyClimateZone::South)));
}

}  // namespace

void SetSiteRuleData(Project& project, bool keepZone) {
    const ClimateIdentity& climate = project.site.climate;
    if (!climate.isSveby()) {
        if (!keepZone) setLegacyZone(project, zoneOfNumberedSite(climate.Kl_SiteNr));
    } else if (const int site = chosenSvebySite(climate)) {
        takeSite(project.rules, site);
        if (!keepZone) setLegacyZone(project, legacyZoneOf(site));
    }
}

int ruleSite(const Project& project, const ClimateClass& climate) {
    // For a Sveby project the climate argument plays no part.
    if (project.site.climate.isSveby()) return chosenSvebySite(project.site.climate);
    // The sign is turned because the site table counts longitude positive to the east: -18 becomes
    // 18.
    const float east = -climate.Longitude;
    // The candidate may still be far away, hence the test below. Half a degree of latitude is
    // about 56 km, and at 60° north so is a whole degree of longitude, 111 km × cos 60°.
    const int nearest = SelSiteFromLatAndLong(climate.Latitude, east);
    // About 50 km either way.
    const bool near = std::abs(svebySite(nearest).Latitude - climate.Latitude) < 0.5f &&
                      std::abs(svebySite(nearest).Longitud - east) < 1;
    return near ? nearest : 0;
}

void followClimate(Project& project, const ClimateClass& climate) {
    BBR_Class& rules = project.rules;
    // ruleSite reads project.site.climate, so that identity must already be the new one here.
    const int site = ruleSite(project, climate);
    if (site > 0)
        takeSite(rules, site);
    else if (!project.site.climate.isSveby())
        rules.Primärenergifaktor_Ort = geographicFactorOfSite;

    // This follows takeSite because it may replace the zone set there. From BBR22 on, the zone of
    // a found site stands; without a site, the zone that the climate names holds for any edition.
    const bool hasThreeZones = editionOf(rules.Version) < RuleEdition::BBR22;
    if (climate.Kl_BBRZone2008 != 0 && (site == 0 || hasThreeZones)) {
        rules.Zon = climate.Kl_BBRZone2008;
        rules.Zon_Auto = false;
    }
}
