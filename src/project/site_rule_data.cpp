#include "project/site_rule_data.h"

#include <map>
#include <optional>
#include <set>

#include "climate/sites.h"
#include "project/project.h"

namespace {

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

void setLegacyZone(Project& project) {
    LegacyClimateZone& zone = project.site.Pl_ClimateZoneCode;
    zone = zoneOfNumberedSite(project.site.climate.Kl_SiteNr).value_or(zone);
    // The older rules' own settings count the zones from the south.
    if (Range<LegacyClimateZone::North, LegacyClimateZone::South>::contains(zone))
        project.legacyRules.BBRMinne.zone =
            static_cast<int>(LegacyClimateZone::South) - static_cast<int>(zone);
}

}  // namespace

void SetSiteRuleData(Project& project, bool keepZone) {
    const ClimateIdentity& climate = project.site.climate;
    if (!climate.isSveby()) {
        if (!keepZone) setLegacyZone(project);
    } else if (climate.SVEBY16_Generation != SvebyGeneration::SpecialSite &&
               SvebySites::contains(climate.SVEBY16)) {
        project.rules.Primärenergifaktor_Ort = geographicFactor(climate.SVEBY16);
        project.rules.Zon = static_cast<std::int16_t>(svebySite(climate.SVEBY16).BBR);
    }
}
