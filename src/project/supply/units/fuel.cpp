/*
 * Files a fuel record through one field list for both directions, so that reading meets the values
 * in the order they were written.
 */
#include "project/supply/units/fuel.h"

#include "core/binary_filing.h"

namespace {

template <class Filer>
void fields(Filer& file, Filed<Filer, PrimEnergyDataFuel> fuel) {
    file(fuel.nr, fuel.Name, fuel.NameShort, fuel.MenyNr, fuel.SortNr, fuel.UseEnergy, fuel.Energi,
         fuel.TypeName, fuel.Co2, fuel.CO2index, fuel.CO2name);
}

}  // namespace

void write(BinaryWriter& file, const PrimEnergyDataFuel& fuel) {
    fields(file, fuel);
    // The price has its own filing and comes straight after the fuel's fields; read must keep to
    // that.
    write(file, fuel.PriceA);
}

void read(BinaryReader& file, PrimEnergyDataFuel& fuel) {
    fields(file, fuel);
    read(file, fuel.PriceA);
}
