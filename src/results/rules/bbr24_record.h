#pragma once

/// The specific energy use as the older reports sum it, whatever the rule version: cooling machines count
/// threefold, all extra users are the property's, and solar cells are not subtracted. It goes to result
/// tables and exports, and never into a verdict. Energies are kWh per m² heated floor area and year.
struct BBR24 {
    float Version = 0;    ///< rule version, at most 24
    float ATempArea = 0;  ///< heated floor area, m²

    float Radiatorvärme = 0;      ///< bought for radiators
    float Ventilationsvärme = 0;  ///< bought for the heating coil
    float Varmvattenvärme = 0;    ///< bought for hot water
    float Värme = 0;              ///< all three
    float Fjärrkyla = 0;          ///< district cooling

    float Fastighetsel_KlylMaskWater = 0;  ///< water-borne cooling machines, threefold
    float Fastighetsel_KlylMaskAir = 0;    ///< air-cooling machines, threefold
    float Fastighetsel_Belysning = 0;      ///< the property's share of the lighting
    float Fastighetsel_Maskiner = 0;       ///< the property's share of the equipment
    float Fastighetsel_Fläktar = 0;        ///< fans
    float ExtraElAnvändare = 0;            ///< extra users
    float Fastighetsel = 0;                ///< all six

    float Solceller = 0;            ///< electricity from solar cells
    float Solfångare = 0;           ///< heat from solar collectors
    float SpecifikEnergi = 0;       ///< heat, district cooling and property electricity
    float SpecifikEnergi_Krav = 0;  ///< the limit of the specific energy, kWh/m²
    float MaxInstEffekt = 0;        ///< installed electric power for heating, kW
};
