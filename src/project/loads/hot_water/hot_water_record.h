#pragma once

#include <QString>

#include "core/indices.h"
#include "core/stored_flag.h"

class BinaryReader;
class BinaryWriter;

/// A value per month 1..12, with the December before at 0 and the January after at 13, so that a curve can be
/// drawn across the ends of the year.
using WrappedMonthProfile = Array<float, Range<0, 13>>;

/// Cold-water temperature over the year, °C: a cosine from `MinTemp` in January to `MaxTemp` in July.
WrappedMonthProfile Calc_TempProfile(float MaxTemp, float MinTemp);

/// The simple description of domestic hot water, which the calculation uses while HotWater_Class::Menu is 0.
/// The year spreads it by its profiles alone, as no input ever asks for a distribution over the seasons; and
/// no file or window holds the older form of the record, so only this one exists.
struct QVV_Class {
    /// Typical relative hot-water flow, mean 1.
    static const WrappedMonthProfile Profile_Flow;
    /// Typical relative hot-water energy, mean 1.
    static const WrappedMonthProfile Profile_Energy_UnCalc;

    DayPartValues Eff;  ///< design power, W/m² of floor area
    DayPartValues Ene;  ///< energy, kWh/m² and year
    float ford = 0;     ///< share of the energy that is used in the day part, %
    QString Name;       ///< name of the record

    float TempKallvatten = 0;                                    ///< cold-water temperature, °C
    float TempKallvatten_s = 0;                                  ///< the same in summer, °C; not stored
    float TempKallvatten_v = 0;                                  ///< the same in winter, °C; not stored
    float TempVarmvatten = 0;                                    ///< tap temperature, °C
    WrappedMonthProfile Profile_Temp = Calc_TempProfile(16, 4);  ///< cold-water temperature, °C; not stored

    // What the hot-water dialogs derived the power and the energy from.
    StoredFlag sorv = false;        ///< power and energy were entered for the whole building, not per m²
    std::int16_t QVV_Type = 0;      ///< building type, as the dialog's list index
    std::int16_t DimMode = 0;       ///< dimensioning method, as the dialog's list index
    std::int16_t DimType = 0;       ///< dimensioning type
    float Area = 0;                 ///< building area, m²
    StoredFlag AreaC = false;       ///< Area is automatic
    float Lägenh = 0;               ///< number of flats
    StoredFlag Lägenhc = false;     ///< Lägenh is automatic
    float YtaPerlagenh = 0;         ///< floor area per flat, m²
    float Normflper = 0;            ///< normal flow per tap, l/s
    bool NormflperC = false;        ///< Normflper is automatic; not stored
    float Normfl = 0;               ///< normal flow, l/s
    StoredFlag Normflc = false;     ///< Normfl is automatic
    float sannofl = 0;              ///< probable flow, l/s
    StoredFlag sannoflc = false;    ///< sannofl is automatic
    StoredFlag QtvvPowc = false;    ///< the design power is automatic
    float Utnytj = 0;               ///< utilisation time, h/year
    StoredFlag Utnytjc = false;     ///< Utnytj is automatic
    StoredFlag Tvvenergic = false;  ///< the energy is automatic
    float gm = 0;                   ///< coincident flow per flat, l/s
    float Qm = 0;                   ///< summed maximum flow per flat, l/s
    float Fi = 0;                   ///< factor for the probability of exceeding gm
    float a = 0;                    ///< factor for the probability of exceeding Qm · n
    float racp = 0;                 ///< heat capacity of water, kJ/l·K
    float SecV3 = 0;                ///< value shown by the normal-use dialog
    float POwer = 0;                ///< power of the normal-use dialog
    float PowerTot = 0;             ///< its total power; not stored
    bool QtvvPowTotc = false;       ///< its choice between POwer and PowerTot; not stored
    float Temp1 = 0;                ///< only stored, °C
    float Temp2 = 0;                ///< only stored, °C
    float Volume = 0;               ///< only stored

    bool operator==(const QVV_Class&) const = default;
};

void write(BinaryWriter& file, const QVV_Class& record);
void read(BinaryReader& file, QVV_Class& record);

/// The record as a template holds it: without the tank and the name, which reading leaves as they are.
void writeTemplateRecord(BinaryWriter& file, const QVV_Class& record);
void readTemplateRecord(BinaryReader& file, QVV_Class& record);
