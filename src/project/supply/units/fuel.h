#pragma once

#include <QString>
#include <cstdint>

#include "project/supply/prices/price.h"

/// A supply unit's own record of its fuel. The calculation takes energy content, price and CO2 factor from
/// the unit itself; setFuel keeps the two in step.
struct PrimEnergyDataFuel {
    std::int16_t nr = 0;               ///< number in the catalogue
    QString Name = "UNSET FUEL NAME";  ///< as shown in lists
    QString NameShort;                 ///< as shown after an amount
    std::int16_t MenyNr = 0;           ///< list level in the catalogue
    std::int16_t SortNr = 0;           ///< unit of quantity, by its number in the catalogue
    std::int16_t UseEnergy = 0;        ///< only stored
    float Energi = 0;                  ///< energy content, kWh per unit of quantity
    float TypeName = 0;                ///< only stored
    float Co2 = 0;                     ///< kg/kWh
    std::int16_t CO2index = 0;         ///< only stored
    QString CO2name;                   ///< only stored
    PriceAdvanced PriceA;              ///< the fuel's price
    bool operator==(const PrimEnergyDataFuel&) const = default;
};

void write(BinaryWriter& file, const PrimEnergyDataFuel& fuel);
void read(BinaryReader& file, PrimEnergyDataFuel& fuel);
