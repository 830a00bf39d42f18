#pragma once

// The energy carriers that the primary-energy number weights.

#include <QString>

#include "project/supply/primary_energy_factors.h"

using EnergyCarriers = Range<1, 22>;
inline constexpr EnergyCarriers energyCarriers;

inline constexpr int unknownCarrier = 0;
inline constexpr int electricityCarrier = 1;
inline constexpr int districtCoolingCarrier = 3;

/// The carrier of a fuel of the energy catalogue; `unknownCarrier` for a fuel of the user's own.
int carrierOfFuel(int FuelNr);

QString carrierName(int carrier);

/// The factor of BBR 25.
constexpr float standardPrimärenergifaktor(int carrier) {
    return carrier == electricityCarrier ? standardElectricityFactor : 1;
}

/// The factor that holds in a project. An unknown carrier counts in full.
float Primärenergifaktor(const PE_Faktorer_Class& factors, int carrier);
