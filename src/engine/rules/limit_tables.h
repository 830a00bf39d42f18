#pragma once

#include "project/rules/rule_versions.h"

/// What the tables of the building rules ask about a building.
struct BuildingClass {
    BuildingCategory category = BuildingCategory::House;
    bool normalSize = true;  ///< above 50 m²; for a block of flats, not mainly of small flats
    bool electric = false;   ///< electrically heated
    int zone = 1;            ///< 1 to the edition's number of zones
    float FGeo = 1;          ///< geographic adjustment factor
};

/// The limits of a class of building, and the rates of their additions.
struct LimitRates {
    double MaxSpecifikaEnergianvändning = 0;  ///< or the primary-energy number, kWh/m² and year
    double TilläggFörHögtLuftflöde = 0;       ///< added to it per l/s·m² of mean flow above the basic one
    double MaxInstalleradEffekt = 0;          ///< electric power for heating, kW
    double TilläggFörStorArea = 0;            ///< added to it per m² above the basic area
    double TilläggFörHögtLuftflöde_DVUT = 0;  ///< added to it per l/s of design flow above the basic one
    double U_medel = 0;                       ///< mean U-value, W/m²K
    double Luftläckage = 0;                   ///< at 50 Pa, l/s·m²
};

/// The check settles the building type and zone within the edition's before it looks, so no class lies
/// outside the tables.
LimitRates limitRates(RuleEdition edition, const BuildingClass& building);

/// The heated floor area above the basic 130 m² that the power limit grows with, m²; 0 for a smaller
/// building.
float Get_OverArea(float area);
/// The part of an air flow above the basic 0.35 l/s·m², as the editions from BBR 19 on count it for the
/// energy limit: at most 0.65, so that a flow counts up to 1 l/s·m².
double Get_ÖverLuftflöde(float flow);
/// The same part, capped at 0.65 or not: the design flow that the power limit grows with has no cap.
double Get_ÖverLuftflöde(float flow, bool capped);

/// The limits of BBR 22 that can be asked for one at a time by building code.
enum class LimitFunction {
    MaxSpecifikaEnergianvändning,
    U_medel,
    MaxInstalleradEffekt,
    TilläggFörStorArea,
    TilläggFörHögtLuftflöde_DVUT,
    TilläggFörHögtLuftflöde,
    Luftläckage
};

/// One limit of BBR 22 for the building code `Hustyp` (type 1..3 in the hundreds, 1 in the tens for normal
/// size, 1 in the units for electric heating) in zone `Zon` 1..4. A code or zone outside the tables gives
/// -(code × 10 + base + zone), which tells which lookup failed with what: the base is 1000 for the energy
/// limit (10000 for a small house in no zone) and 2000 for the others.
double limitOfBBR22(LimitFunction function, int Hustyp, int Zon);

/// The energy limit of BBR 22 for the building-type index 0..2, normal size 1 and electric heating 1.
double MaxSpecifikaEnergianvändning_X(int Hustyp, int Storbyggnad, int Zon, int ElUppvärmt);
/// The mean U-value limit of BBR 22 for a code without its units digit (11 for a house of normal size).
double U_medel_X(int Hustyp, int Zon, int ElUppvärmt);
/// A building class of BBR 22 in words, "Flerbostadshus Eluppvärmt zon:III"; values it does not know are
/// named "Okänd".
QString Desc(int Byggnads_Index, int NormalStorlek, int ElUppvärmt, int Zon);
