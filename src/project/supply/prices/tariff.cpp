/*
 * Bills a year of heat by a tariff, and files the tariff in binary. tariffCost picks the power
 * class once from the charged power, then prices each month's energy by its season within that
 * class. ManCalc goes the same way with twelve equal months.
 */
#include "project/supply/prices/tariff.h"

#include "core/binary_filing.h"

namespace {

// December belongs to the same winter as January and February, so the season is not a plain run of
// months.
TariffSeason seasonOf(int month) {
    if (month <= 2 || month == 12) return TariffSeason::Winter;
    return month >= 6 && month <= 8 ? TariffSeason::Summer : TariffSeason::SpringAndAutumn;
}

template <class Filer>
void fields(Filer& file, Filed<Filer, Taxesystem_Class> tariff) {
    // The file goes class by class: three seasonal energy charges, the power charge, the fixed
    // charge. The levels follow after all the classes. Stored files depend on this order.
    for (int k : PowerClasses{}) {
        for (TariffSeason season : TariffSeasons{}) file(tariff.EnergiAvgift(season, k));
        file(tariff.EffektAvgift(k), tariff.FastAvgift(k));
    }
    file(tariff.EffektNivå, tariff.EffektberäkningsTyp);
}

}  // namespace

int Taxesystem_Class::powerClass(float power) const {
    // A power under the lowest level, a negative one for instance, still gets class 0.
    if (power < EffektNivå(0)) return 0;
    // A power equal to a level belongs to the class above it: with the standard levels 111 kW
    // gives class 2, and 110 kW class 1. The loop stops at class 4, so 5000 kW stays there and the
    // last level is not compared.
    int k = 0;
    while (k < PowerClasses::last && power >= EffektNivå(k + 1)) ++k;
    return k;
}

float Taxesystem_Class::energyCharge(int month, int powerClass) const {
    return EnergiAvgift(seasonOf(month), powerClass);
}

TariffCost tariffCost(const Taxesystem_Class& tariff, float power, const PerMonth<float>& energy) {
    const int k = tariff.powerClass(power);
    double year = 0;
    double energyCharge = 0;
    for (int month : months) {
        year += energy(month);
        energyCharge += double{energy(month)} * tariff.energyCharge(month, k);
    }
    TariffCost cost{.EffektKlass_Resultat = k,
                    .MaxEffekt_Resultat = power,
                    .EnergiYear_Resultat = static_cast<float>(year),
                    .EnergiMånad = energy,
                    .FastAvgift_Resultat = tariff.FastAvgift(k),
                    .Effektavgift_Resultat = tariff.EffektAvgift(k) * power,
                    .Energiavgift_Resultat = static_cast<float>(energyCharge)};
    cost.Totalkostnad_Resultat =
        cost.FastAvgift_Resultat + cost.Effektavgift_Resultat + cost.Energiavgift_Resultat;
    return cost;
}

float ManCalc(const Taxesystem_Class& tariff, float power, float energy) {
    // With the standard tariff, 50 kW and 12000 kWh give class 1: 9060 fixed, 960 × 50 = 48000 for
    // power, and 2202 + 2364 + 423 = 4989 for energy, together about 62049 kr.
    return tariffCost(tariff, power, PerMonth<float>::filledWith(energy / 12)).Totalkostnad_Resultat;
}

void write(BinaryWriter& file, const Taxesystem_Class& tariff) { fields(file, tariff); }
// The name and the file name are not in the block, so they keep what the tariff held before.
void read(BinaryReader& file, Taxesystem_Class& tariff) { fields(file, tariff); }
