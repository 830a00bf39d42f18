#pragma once

struct Project;

/// Brings the building-rule settings that depend on the site into line with the project's climate. A Sveby
/// site gives the current rules their zone and geographic factor. A numbered site gives the older rules
/// their zone, unless `keepZone`. Of a special site nothing is known, so it changes nothing.
void SetSiteRuleData(Project& project, bool keepZone = false);
