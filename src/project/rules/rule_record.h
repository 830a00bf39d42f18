#pragma once

#include <QString>
#include <cstdint>

#include "core/stored_flag.h"
#include "project/rules/normal_use.h"
#include "project/rules/stored_rule_figures.h"

class BinaryReader;
class BinaryWriter;

/// How the property's part of lighting, equipment and extra electricity is entered.
enum class PropertyElectricityEntry : std::int16_t { Values = 0, Shares = 1 };

/// The mean air flow that the check uses.
enum class RuleAirFlow : std::int16_t {
    HeatingSeason = 0,      ///< the mean over the heating season
    WhileHeatIsAdded = 1,   ///< the mean while heat must actively be supplied
    WhileHeatIsNeeded = 2,  ///< the mean while there is a need of heating
    Own = 3,                ///< `Luftflöde_Eget`
};

/// As `Primärenergifaktor_Ort`, this stands for the factor of the project's site.
inline constexpr float geographicFactorOfSite = 1.0001f;

/// Values that the files have a place for and that no calculation uses. They survive opening and saving.
struct CarriedRuleValues {
    bool Effekt_Ok = false;           ///< an earlier verdict on the installed power
    float ElUppvärmt_Effekt = 0;      ///< installed power of an older project, kW
    float Energi = 0;                 ///< an earlier energy figure, kWh/m² and year
    float Värme_Köpt_ÄrVärde = 0;     ///< an earlier figure of bought heat, kWh/m² and year
    std::int16_t Help = 0;            ///< an earlier switch
    std::int16_t Luftflöde_Auto = 1;  ///< an earlier form of `Luftflöde_Typ`
    std::int16_t Version_Nr = 0;      ///< an earlier form of `Version`

    bool operator==(const CarriedRuleValues&) const = default;
};

/// How the building is to be checked against the Swedish building rules. Where a value has an `_Auto` flag
/// that is set, the check derives the value and the one here does not count.
/// SetBen (normal_use_loads.h) lays the normal use that `BEN` holds on the loads and set-points.
struct BBR_Class {
    std::int16_t Version = 24;       ///< rule version: 16, 19, 20, 21, 22, 24 or 25
    std::int16_t Version_Index = 0;  ///< its position in the dialog's list
    float BenVersion = 0;            ///< version of the normal-use data that the input follows; 0 for none
    float FileVersion = -2;          ///< kept with the record, neither filed nor read
    float A_Temp = 0;                ///< heated floor area entered with the rules, m²; only shown

    std::int16_t Zon = 1;                                   ///< climate zone, from 1 in the north
    StoredFlag Zon_Auto = true;                             ///< the zone follows the site
    float Primärenergifaktor_Ort = geographicFactorOfSite;  ///< geographic adjustment factor Fgeo

    std::int16_t Byggnads_Index = 1;       ///< building type, from 0 in the rule version's list of types
    StoredFlag NormalStorlek = false;      ///< the heated floor area is above 50 m²
    StoredFlag NormalStorlek_Auto = true;  ///< the size follows the building's area
    StoredFlag ElUppvärmt = false;         ///< the building counts as electrically heated
    StoredFlag ElUppvärmt_Auto = true;     ///< electric heating follows the installed power

    StoredFlag Effekt_MaxInstallerad_Auto = true;  ///< the installed power is taken from the heating system
    float Effekt_MaxInstallerad_Eget = 0;          ///< the user's installed electric power for heating, kW

    RuleAirFlow Luftflöde_Typ = RuleAirFlow::HeatingSeason;  ///< which mean air flow counts
    float Luftflöde_Eget = 0;                                ///< the user's mean air flow, l/s·m²
    StoredFlag Luftflöde_DVUT_Auto =
        true;                       ///< the flow at the design winter temperature is taken from the run
    float Luftflöde_DVUT_Eget = 0;  ///< the user's flow at that temperature, l/s·m²

    PropertyElectricityEntry Fastighetsel_Sort = PropertyElectricityEntry::Values;  ///< which three count
    float Fastighetsel_Maskiner = 0;         ///< property electricity of equipment, kWh/m² and year
    float Fastighetsel_Belysning = 0;        ///< property lighting, kWh/m² and year
    float Fastighetsel_Extra = 0;            ///< property electricity of extra users, kWh/m² and year
    float Fastighetsel_Maskiner_Andel = 0;   ///< the property's share of the equipment, %
    float Fastighetsel_Belysning_Andel = 0;  ///< the property's share of the lighting, %
    float Fastighetsel_Extra_Andel = 0;      ///< the property's share of the extra users, %

    float Frikyla_ÄrVärde = 0;  ///< free cooling, which comes off the district cooling, kWh/m² and year

    // The living area of the flats, which decides whether a block of flats gets the additions for a high air
    // flow. The file has no place for them: a project opens with the area taken from the project again.
    bool Atemp_LägenhetMax_Auto = true;  ///< the area is the heated area over the flats of the hot water
    float Atemp_LägenhetMax = 30;        ///< the area of the largest flat, m²

    StoredRuleFigures lastCheck;  ///< what the last check gave
    CarriedRuleValues carried;    ///< only filed
    /// The kind of building whose normal use the input follows, chosen in the normal-use window. The file has
    /// no place for it.
    /// Copied whole with the record. Only its building type is ever set here (the normal-use dialog keeps its
    /// flats and shares to itself and gives back the type), so the copy takes no more than the type.
    BEN_Class BEN;

    /// Back to the settings of a new project, with no limits or verdicts. The primary-energy figures, the
    /// tenants' electricity, the free cooling, the flat area and the normal use stay.
    void reset();
    /// Takes the settings and the last check of `other`, as the rule settings' OK does; the tenants'
    /// electricity of the last check stays this record's own.
    void CopyOf(const BBR_Class& other);

    bool operator==(const BBR_Class&) const = default;
};

/// The code by which the rules' tables know a kind of building, 100 to 311.
constexpr std::int16_t buildingCode(int Byggnads_Index, bool NormalStorlek, bool ElUppvärmt) {
    return static_cast<std::int16_t>((Byggnads_Index + 1) * 100 + NormalStorlek * 10 + ElUppvärmt);
}

/// The kind of building that a building code stands for.
QString ByggnadsNamn(int code);

/// What it takes to read a block from before version code 201612, which as a rule has no primary-energy data.
struct OldRuleBlock {
    bool hasPrimaryEnergy = false;  ///< the file comes from the late build that wrote them all the same
    float siteFactor = geographicFactorOfSite;  ///< geographic factor of the project's site; 1 if it has none
};

/// The block of the project file: 306 bytes, and 244 before version code 201612. Files up to 201603 have
/// none.
void write(BinaryWriter& file, const BBR_Class& rules);
void read(BinaryReader& file, BBR_Class& rules, const OldRuleBlock& old = {});
