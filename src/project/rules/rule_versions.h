#pragma once

// The versions of the building rules, and the zones and kinds of building that each of them knows.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

/// Versions that share their limits form one edition.
enum class RuleEdition { BBR16, BBR19, BBR22, BBR25 };

/// The versions that the user can choose from, in the order of `Version_Index`.
inline constexpr std::array<std::int16_t, 7> ruleVersions{16, 19, 20, 21, 22, 24, 25};

constexpr RuleEdition editionOf(int version) {
    using enum RuleEdition;
    return version <= 18 ? BBR16 : version <= 21 ? BBR19 : version <= 24 ? BBR22 : BBR25;
}

/// The place in `ruleVersions` of the version that stands for `version`: the newest that is not newer.
int versionIndexOf(int version);

/// The name of a version, "SVERIGE BBR 22(2015)"; empty for BBR 15 and "Okänd version" for one without a
/// name.
QString VersionsNamn(int version);
/// The same as the rule settings list it, with a blank before the year, for one of `ruleVersions`.
QString ruleVersionEntry(int version);
/// The first of the versions 15 to 25 that stands in `text` with a blank on either side; 24 where none does.
std::int16_t Get_BBR_VersionfromText(const QString& text);

/// What an edition says of itself.
struct EditionIdentity {
    /// Its own name, "SVERIGE BBR 19(2015)", whatever the year of the versions that it stands for: those
    /// are named by `VersionsNamn`, which the rule panel and the report show.
    QString Namn;
    int Version = 0;  ///< 16, 19, 22 or 25
};
EditionIdentity identityOf(RuleEdition edition);

constexpr int ZonNr(RuleEdition edition) { return edition >= RuleEdition::BBR22 ? 4 : 3; }
/// Zones count from 1 in the north; one that the edition does not have reads "klimatzon:" and its number.
QString ZonNamn(RuleEdition edition, int zone);

constexpr int BuildNr(RuleEdition edition) { return edition == RuleEdition::BBR16 ? 2 : 3; }
/// The name of the building type `Byggnads_Index`; one that the edition does not have reads "Byggnadstyp:"
/// and its number from 1.
QString BuildNamn(RuleEdition edition, int Byggnads_Index);

enum class BuildingCategory { House, Flats, Premises };
/// BBR 16 has one type for all dwellings, which counts as houses here.
constexpr BuildingCategory categoryOf(RuleEdition edition, int Byggnads_Index) {
    if (Byggnads_Index >= BuildNr(edition) - 1) return BuildingCategory::Premises;
    return Byggnads_Index <= 0 ? BuildingCategory::House : BuildingCategory::Flats;
}

/// The size flag ("larger than 50 m²") that the rules leave to the user only for a house of 50 m² or more:
/// a smaller building is never of normal size, and flats and premises of 50 m² or more always are.
/// `MasterType` is `Byggnads_Index` + 1, `BuildingArea` the heated floor area in m². Empty when the user
/// chooses.
constexpr std::optional<bool> SetBBRcodes(int MasterType, float BuildingArea) {
    if (BuildingArea < 50) return false;
    if (MasterType == 1) return std::nullopt;
    return true;
}
