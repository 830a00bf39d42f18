#pragma once

#include <QList>
#include <cstdint>

#include "core/stored_flag.h"
#include "project/supply/prices/tariff.h"

/// What bought energy costs: a fixed price or a tariff.
struct PriceAdvanced {
    float Value = 0;  ///< fixed price, kr per unit of the fuel (kWh, m³, ton)
    /// 1: the tariff is billed in place of the fixed price. The file's number stays, so that a file is
    /// written back as it was read; the figures take any number but 0 for a tariff.
    StoredSwitch TaxeSystem = false;
    Taxesystem_Class Taxa;   ///< kept also while it does not apply
    std::int16_t Types = 0;  ///< a kind of price; only stored
    /// The file has room for a table of prices, whose first cell is `Value`. The table's upper indices and
    /// its other cells, row by row, are carried as they were read.
    std::int16_t ValueDim1 = 1;
    std::int16_t ValueDim2 = 1;
    QList<float> otherValues{0, 0, 0};
    bool operator==(const PriceAdvanced&) const = default;
};

void write(BinaryWriter& file, const PriceAdvanced& price);
void read(BinaryReader& file, PriceAdvanced& price);
