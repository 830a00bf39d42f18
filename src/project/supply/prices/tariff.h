#pragma once

#include <QString>
#include <cstdint>

#include "core/indices.h"

class BinaryReader;
class BinaryWriter;

enum class TariffSeason : std::int16_t { Winter = 0, SpringAndAutumn = 1, Summer = 2 };
using TariffSeasons = Range<TariffSeason::Winter, TariffSeason::Summer>;
using PowerClasses = Range<0, 4>;

/// The power that a tariff charges for.
enum class ChargedPower : std::int16_t {
    HighestDailyMean = 0,
    HighestDayPart = 1,
};

/// A tariff of the district-heating kind. The year's highest power picks one of five classes, each with its
/// own charges. A new one is the standard tariff.
struct Taxesystem_Class {
    QString Namn = "Standard taxa";  ///< kept in tariff files, but not with a project
    /// The tariff file it was loaded from or added to the favourites as; not stored, and not carried by the
    /// heat-supply editor's copies of the units.
    QString FileName;
    ChargedPower EffektberäkningsTyp = ChargedPower::HighestDailyMean;  ///< how the power is measured
    /// Class k runs from level k to level k + 1, kW. The last class has in fact no upper end.
    Array<float, Range<0, 5>> EffektNivå{0, 31, 111, 251, 421, 3001};
    Array<float, PowerClasses> FastAvgift{9060, 9060, 24984, 44628, 64704};  ///< fixed charge, kr a year
    Array<float, PowerClasses> EffektAvgift{1100, 960, 810, 708, 648};       ///< power charge, kr/kW
    /// Energy charge, kr/kWh.
    Array<float, TariffSeasons, PowerClasses> EnergiAvgift{0.734f, 0.734f, 0.734f, 0.734f, 0.734f,  //
                                                           0.394f, 0.394f, 0.394f, 0.394f, 0.394f,  //
                                                           0.141f, 0.141f, 0.141f, 0.141f, 0.141f};

    /// The class of a power in kW.
    int powerClass(float power) const;
    /// The energy charge of a month, kr/kWh.
    float energyCharge(int month, int powerClass) const;

    bool operator==(const Taxesystem_Class&) const = default;
};

/// A year's bill by a tariff.
struct TariffCost {
    int EffektKlass_Resultat = 0;     ///< power class
    float MaxEffekt_Resultat = 0;     ///< charged power, kW
    float EnergiYear_Resultat = 0;    ///< bought energy, kWh
    PerMonth<float> EnergiMånad;      ///< bought energy, kWh
    float FastAvgift_Resultat = 0;    ///< fixed charge, kr
    float Effektavgift_Resultat = 0;  ///< power charge, kr
    float Energiavgift_Resultat = 0;  ///< energy charge, kr
    float Totalkostnad_Resultat = 0;  ///< the three charges together, kr
    bool operator==(const TariffCost&) const = default;
};

/// The bill for a charged power (kW) and the energy of each month (kWh).
TariffCost tariffCost(const Taxesystem_Class& tariff, float power, const PerMonth<float>& energy);

/// The yearly cost, kr, of a charged power (kW) and a year's energy (kWh) spread evenly over the months.
float ManCalc(const Taxesystem_Class& tariff, float power, float energy);

void write(BinaryWriter& file, const Taxesystem_Class& tariff);
void read(BinaryReader& file, Taxesystem_Class& tariff);
