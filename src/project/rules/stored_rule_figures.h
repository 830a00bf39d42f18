#pragma once

#include <cstdint>

#include "core/array.h"
#include "project/supply/prices/primary_energy_factors.h"

/// What bought heat is used for, as the primary-energy factors are broken down.
enum class Värmetyp : std::int16_t { All = 0, Radiators = 1, Ventilation = 2, HotWater = 3, Spare = 4 };
using Värmetyper = Range<Värmetyp::All, Värmetyp::Spare>;

/// The figures of a building-rule check that a project file keeps. They are a record of the last check and
/// never an input to the next. Energies are kWh per m² heated floor area and year.
struct StoredRuleFigures {
    std::int16_t Byggnads_Kod = 0;  ///< 100 × (building type + 1) + 10 × normal size + electric heating

    float Värme_ÄrVärde = 0;              ///< bought heat, less solar electricity used for heat
    float Värme_Radiator_ÄrVärde = 0;     ///< bought heat for radiators
    float Värme_Ventilation_ÄrVärde = 0;  ///< bought heat for ventilation
    float Värme_Varmvatten_ÄrVärde = 0;   ///< bought heat for hot water

    float Kylenergi_ÄrVärde = 0;           ///< cooling energy that the rules count
    float Fjärrkyla_ÄrVärde = 0;           ///< district cooling
    float Kyla_Kylmask_Air_ÄrVärde = 0;    ///< electricity of the air-cooling machines
    float Kyla_Kylmask_Water_ÄrVärde = 0;  ///< electricity of the water-borne cooling machines

    float Fastighetsel_ÄrVärde = 0;            ///< property electricity, less its solar part
    float Fastighetsel_Maskiner_ÄrVärde = 0;   ///< property electricity of equipment
    float Fastighetsel_Belysning_ÄrVärde = 0;  ///< property lighting
    float Fastighetsel_Extra_ÄrVärde = 0;      ///< property electricity of extra users
    float Fastighetsel_Fläktar_ÄrVärde = 0;    ///< fan electricity

    float Brukarel_ÄrVärde = 0;            ///< the tenants' electricity, less its solar part
    float Brukarel_Maskiner_ÄrVärde = 0;   ///< the tenants' equipment
    float Brukarel_Belysning_ÄrVärde = 0;  ///< the tenants' lighting
    float Brukarel_Extra_ÄrVärde = 0;      ///< the tenants' extra users

    float Solceller_ÄrVärde = 0;   ///< electricity from solar cells
    float Solfångare_ÄrVärde = 0;  ///< heat from solar collectors

    /// Weighted bought heat over bought heat; 999 for a use that buys nothing.
    Array<float, Värmetyper> Primärenergifaktor_Värme_PE;
    Array<float, Värmetyper> Primärenergifaktor_Värme_TOT;        ///< the same over the geographic factor
    float Primärenergifaktor_Kyla = standardElectricityFactor;    ///< effective factor of cooling
    float Primärenergifaktor_FastEl = standardElectricityFactor;  ///< the same of property electricity
    float Byggnadens_primärenergital = 0;                         ///< primary-energy number

    float SpecifikEnergi_ÄrVärde = 0;          ///< the energy figure that is held against the limit
    float SpecifikEnergi_Max = 0;              ///< its limit, additions included
    float SpecifikEnergi_Max_UtanTillägg = 0;  ///< its limit before additions
    float Luftflöde_ÄrVärde = 0;               ///< mean outdoor-air flow, l/s·m²
    float Luftflöde_Övergräns = 0;             ///< the part of it above 0.35 l/s·m²
    float Luftflöde_Tillskott = 0;             ///< addition to the energy limit for that part
    bool Energi_Ok = false;                    ///< the energy figure is within its limit

    float Effekt_ÄrVärde = 0;                     ///< installed electric power for heating, kW
    float Effekt_MaxInstallerad = 0;              ///< its limit, additions included, kW
    float Effekt_MaxInstallerad_UtanTillägg = 0;  ///< its limit before additions, kW
    float A_Temp_ÖverGräns = 0;                   ///< heated floor area above 130 m², m²
    float TillLägg_Area_Effekt = 0;               ///< addition to the power limit for that area, kW
    float Luftflöde_DVUT_ÄrVärde = 0;             ///< air flow at the design winter temperature, l/s·m²
    float Luftflöde_DVUT_Övergräns = 0;           ///< the part of it above 0.35 l/s·m²
    float Luftflöde_DVUT_tillskott = 0;           ///< addition to the power limit for that part, kW
    bool Effekt_MaxInstallerad_Godkänd = false;   ///< the installed power is within its limit

    float UM_Ärvärde = 0;       ///< mean U-value of the envelope, W/m²K
    float UM_Max = 0;           ///< its limit, W/m²K
    bool UM_Godkänd = false;    ///< the mean U-value is within its limit
    float Luftläckage_Max = 0;  ///< limit of the air leakage at 50 Pa, l/s·m²

    bool operator==(const StoredRuleFigures&) const = default;
};
