#pragma once

// The energy carriers that the primary-energy number weights.

#include <QString>

#include "project/supply/prices/primary_energy_factors.h"

using EnergyCarriers = Range<1, 22>;
inline constexpr EnergyCarriers energyCarriers;

inline constexpr int unknownCarrier = 0;
inline constexpr int electricityCarrier = 1;
inline constexpr int districtCoolingCarrier = 3;

/// The carrier of a fuel of the energy catalogue; `unknownCarrier` for a fuel of the user's own.
int carrierOfFuel(int FuelNr);

QString carrierName(int carrier);

/// The factor of BBR 25 (its section 9:2): electricity 1.6, district cooling 0.4, every other carrier 1.
constexpr float standardPrimärenergifaktor(int carrier) {
    if (carrier == electricityCarrier) return standardElectricityFactor;
    if (carrier == districtCoolingCarrier) return standardDistrictCoolingFactor;
    return 1;
}

/// The factor that holds in a project. An unknown carrier counts in full.
float Primärenergifaktor(const PE_Faktorer_Class& factors, int carrier);
