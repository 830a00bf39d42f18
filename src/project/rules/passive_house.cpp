/*
 * Files the FEBY12 criteria as one fixed sequence of values without names or tags. Writing and
 * reading run through the same templates, so both keep the same order. That order is the file
 * format: moving, adding or dropping a field makes existing files read wrongly.
 */
#include "project/rules/passive_house.h"

#include "core/binary_filing.h"
#include "core/filing_steps.h"

namespace {

// The flag directly follows its value, which is stored even while the flag is set.
template <class Filer, class Value, class Flag>
void withFlag(Filer& file, Value& value, Flag& automatic) {
    file(value);
    fileFlags(file, automatic);
}

// Each carrier takes its five fields together.
template <class Filer>
void zeroEnergyFields(Filer& file, Filed<Filer, FEBY12_Nollenergihus_Class> house) {
    file(house.DataChecked);
    for (auto* carrier : {&house.E_el_, &house.E_ö_, &house.E_fjv_, &house.E_kyla_}) {
        withFlag(file, carrier->Till, carrier->Till_Auto);
        withFlag(file, carrier->Från, carrier->Från_Auto);
        file(carrier->Qvote);
    }
}

// Style is not filed, so reading leaves it as the object was constructed. The five energy values
// come first and their four flags after them, because E_sum_ has no flag.
template <class Filer>
void passiveHouseFields(Filer& file, Filed<Filer, FEBY12_PAM_Class> house) {
    file(house.DataChecked, house.CalcMethod_I);
    withFlag(file, house.Ort_, house.Ort_Auto);
    withFlag(file, house.Klimatzon_, house.Klimatzon_Auto);
    withFlag(file, house.DVUT_12_, house.DVUT_12_Auto);
    file(house.Verksamhetstid);
    fileFlags(file, house.El_värmd, house.Blandade);
    withFlag(file, house.UM_, house.UM_Auto);
    withFlag(file, house.AOMSLUT_, house.AOMSLUT_Auto);
    withFlag(file, house.VentilationsFlöde_, house.VentilationsFlöde_Auto);
    withFlag(file, house.VentilationsEfficiency_, house.VentilationsEfficiency_Auto);
    withFlag(file, house.LäckageFlöde_, house.LäckageFlöde_Auto);
    file(house.OBalans_LäckageFlöde, house.Koefficient_E, house.Koefficient_F);
    file(house.E_sum_, house.E_el_, house.E_ö_, house.E_fjv_, house.E_kyla_);
    fileFlags(file, house.E_el_Auto, house.E_ö_Auto, house.E_fjv_Auto, house.E_kyla_Auto);
}

// With two bytes for each flag, this makes 66 bytes for the first block and 96 for each of the
// others, 258 in all.
template <class Filer>
void fields(Filer& file, Filed<Filer, FEBY12_class> criteria) {
    zeroEnergyFields(file, criteria.Nollenergihus);
    passiveHouseFields(file, criteria.Passivhus);
    passiveHouseFields(file, criteria.Minienergihus);
}

}  // namespace

void write(BinaryWriter& file, const FEBY12_class& criteria) { fields(file, criteria); }
void read(BinaryReader& file, FEBY12_class& criteria) { fields(file, criteria); }
