#pragma once

#include <QString>

#include "project/rules/rule_record.h"
#include "project/rules/rule_versions.h"
#include "results/rules/solar_cell_sharing.h"

/// A limit that stands for no requirement.
inline constexpr float noRequirement = 9999;
/// The leakage limit of the editions that do not speak of leakage.
inline constexpr float noLeakageRequirement = -9999;
/// The effective primary-energy factor of a use that buys nothing.
inline constexpr float noFactor = 999;
/// The same over the geographic factor, when there is no geographic factor.
inline constexpr float noGeographicFactor = 9999;

// What a building must exceed to get an addition, or to count as of normal size.
inline constexpr float basicAirFlow = 0.35f;  ///< l/s·m²
/// The mean flow counts for the energy addition up to this, l/s·m².
inline constexpr float largestCountedFlow = 1.0f;
inline constexpr float basicArea = 130;         ///< m²
inline constexpr float smallBuildingArea = 50;  ///< m²
/// A flat below this area is a small one, m².
inline constexpr float smallFlatArea = 35;

/// What kept BBR 25 from granting an addition for a high air flow.
struct FlowAdditionObstacles {
    bool Hustyp = false;    ///< this kind of building never gets one
    bool Atemp = false;     ///< the building is too small
    bool Flöde = false;     ///< the flow is not above the basic one
    bool Lägenhet = false;  ///< the flats are not small ones
    bool any() const { return Hustyp || Atemp || Flöde || Lägenhet; }
    bool operator==(const FlowAdditionObstacles&) const = default;
};

/// A building held against the building rules. Energies are kWh per m² heated floor area and year.
struct RuleCheck : StoredRuleFigures {
    /// The settings as they were applied, with what the automatic ones came to. Its `lastCheck` is empty.
    BBR_Class settings;
    float TotalArea = 0;      ///< heated floor area, m²
    float Lägenheter = 0;     ///< flats of the hot-water input, which the automatic flat area comes from
    QString MyClimate_Name;   ///< the climate of the run
    bool ownFactors = false;  ///< the primary-energy factors are the project's own
    /// The zones of a building calculated in parts, combined: its rule version, building type and limits are
    /// those of no one zone, so the report of BBR 25 names none of them.
    bool zonesCombined = false;
    /// The heating covered the whole need in every class. Where it did not, the energy figure leaves out heat
    /// that was never supplied, and the building does not meet the energy requirement on it.
    bool heatCovered = true;

    float Värme_ÄrVärde_PE = 0;  ///< bought heat less solar electricity, weighted
    /// The same with heating, not hot water, divided by the geographic factor
    float Värme_ÄrVärde_Korr = 0;

    float KylUppräkning = 1;                    ///< multiplier of the cooling machines' electricity
    float Kyla_Kylmask_Air_ÄrVärde_Komp = 0;    ///< the air-cooling machines', multiplied
    float Kyla_Kylmask_Water_ÄrVärde_Komp = 0;  ///< the water-borne machines', multiplied
    float Frikyla_ÄrVärde = 0;                  ///< free cooling from the building's own plant
    float Kylenergi_ÄrVärde_Komp = 0;           ///< cooling, multiplied and less its solar part
    float Kylenergi_ÄrVärde_Korr = 0;           ///< the same, weighted

    float Fastighetsel_ÄrVärde_Korr = 0;  ///< property electricity, weighted

    // Where the electricity of the solar cells goes
    float Fastighetsel_Solceller_ÄrVärde_Bel = 0;    ///< property lighting
    float Fastighetsel_Solceller_ÄrVärde_Aux = 0;    ///< property equipment
    float Fastighetsel_Solceller_ÄrVärde_Ext = 0;    ///< the property's extra users
    float Fastighetsel_Solceller_ÄrVärde_Fan = 0;    ///< fans
    float Fastighetsel_Solceller_ÄrVärde_Tot = 0;    ///< these four, and before BBR 25 the cooling machines
    float Kyla_Kylmask_Air_Solceller_ÄrVärde = 0;    ///< air-cooling machines
    float Kyla_Kylmask_Water_Solceller_ÄrVärde = 0;  ///< water-borne cooling machines
    float Kyla_Solceller_ÄrVärde = 0;                ///< both kinds of machine
    float Kyla_Solceller_ÄrVärde_Komp = 0;           ///< the same, multiplied
    float Brukarel_Solceller_ÄrVärde_Bel = 0;        ///< the tenants' lighting
    float Brukarel_Solceller_ÄrVärde_Aux = 0;        ///< the tenants' equipment
    float Brukarel_Solceller_ÄrVärde_Ext = 0;        ///< the tenants' extra users
    float Brukarel_Solceller_ÄrVärde_Tot = 0;        ///< these three
    float Värme_FrånSolceller_ÄrVärde = 0;           ///< electric heating, hot water included
    float Värme_FrånSolceller_Varmvatten = 0;        ///< electric heating of hot water
    float Solceller_Export_ÄrVärde = 0;              ///< nothing in the building
    SolarCellSharing solarSharing;                   ///< how it was shared, class by class

    // The additions of BBR 25 for a high air flow. The older ones are among the stored figures.
    float TillLägg_Flöde_Energi = 0;             ///< to the energy limit
    float TillLägg_Flöde_Effekt = 0;             ///< to the power limit, kW
    FlowAdditionObstacles Begräns_Flöde_Energi;  ///< why the first is 0
    FlowAdditionObstacles Begräns_Flöde_Effekt;  ///< why the second is 0

    RuleEdition edition() const { return editionOf(settings.Version); }
    /// The energy figure is the primary-energy number, not the specific energy use.
    bool isPrimaryEnergy() const { return edition() == RuleEdition::BBR25; }
    QString ByggnadsNamnet() const { return BuildNamn(edition(), settings.Byggnads_Index); }

    /// The addition for a high air flow to the energy limit, whatever the edition.
    float energyFlowAddition() const { return Luftflöde_Tillskott + TillLägg_Flöde_Energi; }
    /// The same to the power limit, kW.
    float powerFlowAddition() const { return Luftflöde_DVUT_tillskott + TillLägg_Flöde_Effekt; }

    bool passes() const { return Energi_Ok && Effekt_MaxInstallerad_Godkänd && UM_Godkänd; }

    bool operator==(const RuleCheck&) const = default;
};

/// The three requirements that get a verdict.
enum class Requirement { Energy, Power, MeanUValue };
using Requirements = Range<Requirement::Energy, Requirement::MeanUValue>;
inline constexpr Requirements requirements;

struct Verdict {
    float actual = 0;  ///< kWh/m², kW or W/m²K
    float limit = 0;   ///< additions included
    bool met = false;  ///< the figure is at most the limit
    bool isRequired() const { return limit < noRequirement; }
};

/// What every window and sheet shows of a requirement.
Verdict verdictOn(const RuleCheck& check, Requirement requirement);

/// Sets the verdicts from the figures and their limits. An energy figure that is not whole meets no limit.
void judge(RuleCheck& check);
