/*
 * Files a price with its whole table, through one template for both directions. The cells after
 * the first are kept with their counts, so that a table read can be written back.
 */
#include "project/supply/prices/price.h"

#include "core/binary_filing.h"

namespace {

void tariffBlock(BinaryWriter& file, const Taxesystem_Class& tariff) { write(file, tariff); }
void tariffBlock(BinaryReader& file, Taxesystem_Class& tariff) { read(file, tariff); }

template <class Filer>
void fields(Filer& file, Filed<Filer, PriceAdvanced> price) {
    file(price.Types);
    file.bounded(price.ValueDim1, 0, 99, "price rows");
    file.bounded(price.ValueDim2, 0, 99, "price columns");
    file(price.Value);
    // Each count is a highest index from 0: counts of 1 and 2 give 2 * 3 - 1 = 5 other cells.
    const qsizetype others = (price.ValueDim1 + 1) * (price.ValueDim2 + 1) - 1;
    if constexpr (Filer::reading) {
        price.otherValues.resize(others);
        for (float& value : price.otherValues) file(value);
    } else {
        // Past the end of the list value(i) gives 0, so a shorter list still fills the places that
        // the counts announce.
        for (qsizetype i = 0; i < others; ++i) file(price.otherValues.value(i));
    }
    if (file.version() <= 201604) return;
    file.template as<std::int16_t>(price.TaxeSystem);
    tariffBlock(file, price.Taxa);
}

}  // namespace

void write(BinaryWriter& file, const PriceAdvanced& price) { fields(file, price); }
void read(BinaryReader& file, PriceAdvanced& price) { fields(file, price); }
