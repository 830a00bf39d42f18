/*
 * Translates between rule versions, editions and the names shown for them. Versions are looked up
 * in `ruleVersions` and a table of years, while names of zones and building types first check the
 * ranges that the edition allows. Most functions answer an unknown number with a substitute text
 * or value.
 */
#include "project/rules/rule_versions.h"

#include <algorithm>
#include <map>

#include "core/texts.h"

int versionIndexOf(int version) {
    // For 23 the first newer entry is 24 at place 5, so the result is 4, which is version 22.
    // Below 16 the subtraction gives -1, which is raised to 0.
    const auto newer = std::ranges::upper_bound(ruleVersions, version);
    return std::max(static_cast<int>(newer - ruleVersions.begin()) - 1, 0);
}

namespace {

const std::map<int, int>& yearsOfVersions() {
    static const std::map<int, int> years{{16, 2010}, {19, 2011}, {20, 2013}, {21, 2014},
                                          {22, 2015}, {24, 2016}, {25, 2017}, {26, 2018}};
    return years;
}

}  // namespace

QString VersionsNamn(int version) {
    // BBR 15 had no name of its own, and BBR 26 has no limits here.
    if (version == 15) return {};
    if (!yearsOfVersions().contains(version)) return Strings(19000);  // Unknown version
    return QString("SVERIGE BBR %1(%2)").arg(version).arg(yearsOfVersions().at(version));
}

QString ruleVersionEntry(int version) {
    // Unlike VersionsNamn this has no fallback: `at` throws for a version outside the table of
    // years.
    return QString("SVERIGE BBR %1 (%2)").arg(version).arg(yearsOfVersions().at(version));
}

std::int16_t Get_BBR_VersionfromText(const QString& text) {
    // The blanks keep digits inside a year from matching. "SVERIGE BBR 19 (2011)" from
    // ruleVersionEntry gives 19, whereas the form without a blank before the year gives 24.
    for (std::int16_t version = 15; version <= 25; ++version)
        if (text.contains(QString(" %1 ").arg(version))) return version;
    return 24;
}

EditionIdentity identityOf(RuleEdition edition) {
    using enum RuleEdition;
    const int version = edition == BBR16 ? 16 : edition == BBR19 ? 19 : edition == BBR22 ? 22 : 25;
    return {QString("SVERIGE BBR %1(%2)").arg(version).arg(edition == BBR25 ? 2017 : 2015), version};
}

QString ZonNamn(RuleEdition edition, int zone) {
    constexpr std::array names{"I", "II", "III", "IV"};
    // Zone 4 is named "IV" from BBR22 on, but reads "klimatzon:4" in the older editions, which
    // have three zones.
    if (zone < 1 || zone > ZonNr(edition)) return "klimatzon:" + QString::number(zone);
    return names.at(static_cast<std::size_t>(zone - 1));
}

QString BuildNamn(RuleEdition edition, int Byggnads_Index) {
    // The range is tested first because categoryOf accepts any number, taking negative ones as
    // houses and those too high as premises.
    if (Byggnads_Index < 0 || Byggnads_Index >= BuildNr(edition))
        return "Byggnadstyp:" + QString::number(Byggnads_Index + 1);
    const BuildingCategory category = categoryOf(edition, Byggnads_Index);
    if (category == BuildingCategory::Premises) return Strings(11308);  // Premises
    if (category == BuildingCategory::Flats) return Strings(11306);     // Block of flats
    return Strings(edition == RuleEdition::BBR16 ? 19001 : 11302);      // Dwelling, Single-family house
}
