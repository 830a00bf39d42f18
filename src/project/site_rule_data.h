#pragma once

struct ClimateClass;
struct Project;

/// Brings the building-rule settings that depend on the site into line with the project's climate. A Sveby
/// site gives the current rules their zone and geographic factor. A Sveby or numbered site gives the older
/// rules their zone, unless `keepZone`. Of a special site nothing is known, so it changes nothing.
void SetSiteRuleData(Project& project, bool keepZone = false);

/// The Sveby site whose zone and geographic factor hold for a project with this climate: the chosen one, or
/// the one where a standard climate lies. It is 0 for a special site and for a climate abroad.
int ruleSite(const Project& project, const ClimateClass& climate);

/// For a building that has just moved to `climate`: nothing of a former site stays behind a standard climate.
/// The three zones that a climate may name count where the sites' four do not.
void followClimate(Project& project, const ClimateClass& climate);
