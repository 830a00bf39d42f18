#pragma once

/// The building authority's page on the building rules.
inline constexpr const char* rulesWebPage = "https://www.boverket.se/bbr";
/// The energy authority's home page, which the authority texts point to.
inline constexpr const char* energyAuthorityWebPage = "https://www.energimyndigheten.se";
