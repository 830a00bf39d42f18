#pragma once

/// The building authority's page on the building rules.
inline constexpr const char* rulesWebPage = "https://www.boverket.se/bbr";
