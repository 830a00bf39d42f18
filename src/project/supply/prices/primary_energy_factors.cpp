/*
 * One list of fields serves both writing and reading, so the two keep the same order and the same
 * version limit.
 */
#include "project/supply/prices/primary_energy_factors.h"

#include "core/binary_filing.h"

namespace {

template <class Filer>
void fields(Filer& file, Filed<Filer, PE_Faktorer_Class> factors) {
    if (file.version() <= 201614) return;
    file.spare(1, static_cast<float>(file.version()));
    file.template as<std::int16_t>(factors.UseStandard);
    file(factors.TAL);
}

}  // namespace

void write(BinaryWriter& file, const PE_Faktorer_Class& factors) { fields(file, factors); }

void read(BinaryReader& file, PE_Faktorer_Class& factors) {
    // Reset first: for an older file fields returns at once, and earlier values would otherwise
    // remain.
    factors = {};
    fields(file, factors);
}
