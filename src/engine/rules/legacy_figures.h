#pragma once

// The figures of the older report of the specific energy use: BBR 15 to BBR 24 and the Estonian rules. The
// limits of BBR 16 to BBR 24 are the rule engine's own; BBR 15 and Estonia are known only here.

#include <array>

#include "project/rules/legacy_rules.h"
#include "results/rules/rule_check.h"

struct Project;
struct Run;
struct Primärenergi;
struct SupplyResults;

/// The versions of the older report, in the order of its list.
enum class LegacyVersion { BBR15, BBR16, BBR19, BBR20, BBR21, BBR22, BBR24, Estonia };
inline constexpr int legacyVersionCount = 8;

/// The building types of BBR 22 and BBR 24. The older versions know premises (as `Premises`) and dwellings
/// (as `Flats`) only.
enum class LegacyBuildingType { House, SmallHouse, Flats, SmallFlats, Premises, SmallPremises };

constexpr bool isPremises(int type) { return type >= static_cast<int>(LegacyBuildingType::Premises); }

/// Zones that the version's options offer: 2 for BBR 15, 3 up to BBR 21, 4 from BBR 22. Estonia uses three.
int legacyZoneCount(int version);
/// The rule's zone number, from 1 in the north, of a zone option, which counts from 0 in the south.
int legacyZoneNumber(int version, int zoneOption);
/// The zone option that a zone code of the climate gives, 1 being the north; -1 for no such zone.
int zoneOptionOfClimate(int version, int zone2006, int zone2008);

/// What the older report is asked. It is the window's draft, and what of it the project keeps.
struct LegacyChoices {
    int version = static_cast<int>(LegacyVersion::BBR24);
    int zoneOption = 0;  ///< counted from the southernmost, 0
    int buildingType = static_cast<int>(LegacyBuildingType::Premises);
    bool electricHeating = false;
    bool showRequirements = true;
    bool useHeatingUnits = false;        ///< heating as the heat-producing units bought it
    float lightingShare = 0;             ///< counted as property electricity, %
    float machineShare = 0;              ///< the same of the equipment, %
    float installedPower = 0;            ///< for heating, as entered, kW
    bool powerFromHeatingSystem = true;  ///< the installed power is that of the electric units
    bool areaEditable = false;           ///< the area is entered, not the project's
    float area = 0;                      ///< heated floor area as entered, m²
    float designFlow = 0;                ///< highest air flow at the design winter temperature, l/s·m²
    bool designFlowAsMean = false;       ///< the design flow is the mean flow below
    int airFlowChoice = 0;               ///< 0 heating season, 1 while heat is added, 2 while needed, 3 own
    float ownMeanFlow = 0;               ///< l/s·m²
    float ownFreeCooling = 0;            ///< kWh/m²

    int storedZone = 0;  ///< the zone option that the project kept
    /// The climate's zones by the divisions of 2006 (1 north, 2 south) and 2008 (1 north to 3 south), 0 for
    /// none. A zone that the user picks replaces them.
    int zone2006 = 0;
    int zone2008 = 0;

    bool operator==(const LegacyChoices&) const = default;
};

/// The choices as the project keeps them, with the zones that its climate gives.
LegacyChoices legacyChoicesOf(const LegacyRules& legacy, int svebySite, int zone2006, int zone2008);
/// Keeps the choices in the project's record. Before BBR 22 the settings keep the choice between premises (0)
/// and a dwelling (1); closing the window keeps the building type that stands for it (4 or 2) beside it.
void storeLegacyChoices(LegacyRules& legacy, const LegacyChoices& choices, bool closing = true);

/// A new version: the zone follows the climate where the user has picked none, or else the kept one.
void chooseLegacyVersion(LegacyChoices& choices, int version, int svebySite);
/// A zone that the user picks: it replaces the climate's.
void pickLegacyZone(LegacyChoices& choices, int zoneOption);

/// The installed electric power for heating of a heating system, kW. A heat pump whose limit is a heat power
/// at a COP counts that power over the COP.
float InstalledElecticalPower(const Primärenergi& system);

/// The mean flow the report counts with, as shown with two decimals, l/s·m².
float legacyMeanFlow(const LegacyChoices& choices, const Run& run);

struct LegacyRequirement {
    int zoneNumber = 1;            ///< from 1 in the north
    bool known = true;             ///< the version has figures for the type, zone and heating
    float energy = noRequirement;  ///< specific energy use before the addition, kWh/m²
    float flowFactor = 0;          ///< energy addition per l/s·m² of mean flow above 0.35
    float meanFlow = 0;            ///< l/s·m², as entered
    float countedFlow = 0;         ///< the same, at most 1
    float flowAddition = 0;        ///< to the energy requirement, kWh/m²

    bool hasPowerLimit = false;   ///< electric heating under a version that limits its power
    double powerBase = 0;         ///< kW
    double powerAreaFactor = 0;   ///< kW per m² above 130 m²
    double powerFlowFactor = 0;   ///< kW per m² and l/s·m² of design flow above 0.35
    float area = 0;               ///< the heated floor area counted, m²
    bool areaAsEntered = false;   ///< the entered area is the project's
    float designFlow = 0;         ///< l/s·m²
    float areaAddition = 0;       ///< kW
    float flowPowerAddition = 0;  ///< kW
    float powerLimit = 0;         ///< with its additions, kW
    float installedPower = 0;     ///< kW

    float meanUValue = -1;           ///< W/m²K; -1 without an envelope
    float meanULimit = 0;            ///< 0 for no line
    bool oversizedOpenings = false;  ///< a part's openings and area bridges exceed its area

    float withAddition() const { return energy + flowAddition; }
    bool isRequired() const { return energy < noRequirement; }
};

/// The requirement of the chosen version, zone, building type and heating.
LegacyRequirement legacyRequirement(const LegacyChoices& choices, const Project& project, const Run& run);

/// The delivered energy per m² heated floor area and year, kWh/m², for the day, the night and the whole day.
struct LegacyCell {
    float day = 0, night = 0, whole = 0;
    bool dayAndNight = true;  ///< false: only the whole day is known
};

enum class LegacyRow {
    CoolingWater = 0,
    CoolingAir = 1,
    Lighting = 2,
    Equipment = 3,
    Fans = 4,
    Extra = 5,
    PropertySum = 6,
    TenantEquipment = 7,
    TenantLighting = 8,
    TenantSum = 9,
    Radiators = 10,
    HeatingCoil = 11,
    HotWater = 12,
    SpecificEnergy = 13,
    HeatSum = 14,
    DistrictCooling = 16,
    CoolingSum = 17,
    PropertyUnweighted = 18,
    SolarCells = 19,
    OwnCooling = 20,
};

struct LegacyEnergyTable {
    std::array<LegacyCell, 21> cells;
    bool ownCoolingShown = false;
    bool districtCoolingCounted = true;  ///< false where the Estonian rules see no district cooling
    const LegacyCell& operator[](LegacyRow row) const { return cells.at(static_cast<std::size_t>(row)); }
    LegacyCell& operator[](LegacyRow row) { return cells.at(static_cast<std::size_t>(row)); }
};

/// Property electricity counts half as much again under the Estonian rules.
inline constexpr float estonianElectricityWeight = 1.5f;
/// The Estonian requirement on the specific energy use, kWh/m².
inline constexpr float estonianRequirement = 220;

LegacyEnergyTable legacyEnergyTable(const LegacyChoices& choices, const Run& run);
