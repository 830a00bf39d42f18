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
/// outside the tables and none needs a negative number to mark it. Nothing asks for a limit by the digits of
/// a code or for a class described in words, so there are no such lookups.
LimitRates limitRates(RuleEdition edition, const BuildingClass& building);
