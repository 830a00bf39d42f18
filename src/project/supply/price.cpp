/*
 * Files a price through one template for both directions, so that reading and writing keep the
 * same order of fields.
 */
#include "project/supply/price.h"

#include "core/binary_filing.h"

namespace {

void tariffBlock(BinaryWriter& file, const Taxesystem_Class& tariff) { write(file, tariff); }
void tariffBlock(BinaryReader& file, Taxesystem_Class& tariff) { read(file, tariff); }

template <class Filer>
void fields(Filer& file, Filed<Filer, PriceAdvanced> price) {
    // The file has room for a table of prices, of which only the first cell is used.
    std::int16_t ValueDim1 = 1;
    std::int16_t ValueDim2 = 1;
    file(price.Types);
    file.bounded(ValueDim1, 0, 99, "price rows");
    file.bounded(ValueDim2, 0, 99, "price columns");
    file(price.Value);
    // Counts of 1 and 1 make 2 * 2 = 4 cells, so 3 follow the value. When reading, the file's own
    // counts set how many to pass over.
    file.template spare<float>((ValueDim1 + 1) * (ValueDim2 + 1) - 1);
    // Blocks up to version 201604 end here; reading one leaves the tariff fields as they were.
    if (file.version() <= 201604) return;
    file.template as<std::int16_t>(price.TaxeSystem);
    tariffBlock(file, price.Taxa);
}

}  // namespace

void write(BinaryWriter& file, const PriceAdvanced& price) { fields(file, price); }
void read(BinaryReader& file, PriceAdvanced& price) { fields(file, price); }
