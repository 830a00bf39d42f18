#pragma once

// The inputs of the three FEBY12 checks. While a value's `Auto` flag is set, the check takes the value from
// the site, the building or the last run, and the one here is at most what it last found.

#include <cstdint>
#include "core/stored_flag.h"

class BinaryReader;
class BinaryWriter;

/// One energy carrier in the balance of a zero-energy house.
struct FEBY12_Nollenergihus_E_Class {
    float Till = 0;               ///< delivered energy, kWh/m² and year
    StoredFlag Till_Auto = true;  ///< it is taken from the run
    float Från = 0;               ///< exported energy, kWh/m² and year
    StoredFlag Från_Auto = true;  ///< it is not entered
    float Qvote = 1;              ///< weighting factor of the carrier

    bool operator==(const FEBY12_Nollenergihus_E_Class&) const = default;
};

/// The balance of a zero-energy house.
struct FEBY12_Nollenergihus_Class {
    bool DataChecked = false;                             ///< the user has confirmed the values
    FEBY12_Nollenergihus_E_Class E_el_{.Qvote = 2.5f};    ///< electricity
    FEBY12_Nollenergihus_E_Class E_ö_{.Qvote = 1.0f};     ///< other fuels
    FEBY12_Nollenergihus_E_Class E_fjv_{.Qvote = 0.8f};   ///< district heating
    FEBY12_Nollenergihus_E_Class E_kyla_{.Qvote = 0.4f};  ///< district cooling

    bool operator==(const FEBY12_Nollenergihus_Class&) const = default;
};

enum class PassiveHouseLevel { Passivhus, MiniEnergihus };

/// What the limit on the heat-loss number follows.
enum class HeatLossLimitBasis : std::int16_t { ClimateZone = 0, DesignTemperature = 1 };

/// The check of a passive house or a mini-energy house.
struct FEBY12_PAM_Class {
    PassiveHouseLevel Style = PassiveHouseLevel::Passivhus;  ///< level of the requirements; not filed
    bool DataChecked = false;                                ///< the user has confirmed the values
    HeatLossLimitBasis CalcMethod_I = HeatLossLimitBasis::ClimateZone;  ///< how the limit is found

    std::int16_t Ort_ = 0;             ///< FEBY12 station, 1..26; 0 for none
    StoredFlag Ort_Auto = true;        ///< it follows the site
    std::int16_t Klimatzon_ = 0;       ///< climate zone, 1 north to 3 south; 0 for none
    StoredFlag Klimatzon_Auto = true;  ///< it follows the site
    float DVUT_12_ = 0;                ///< design winter outdoor temperature, °C
    StoredFlag DVUT_12_Auto = true;    ///< it follows the site

    float Verksamhetstid = 40;    ///< operating time, hours a week
    StoredFlag El_värmd = false;  ///< the building is electrically heated
    StoredFlag Blandade = false;  ///< the building is heated with mixed fuels

    float UM_ = 0;                                  ///< mean U-value, W/m²K
    StoredFlag UM_Auto = true;                      ///< it follows the envelope
    float AOMSLUT_ = 0;                             ///< enclosing area, m²
    StoredFlag AOMSLUT_Auto = true;                 ///< it follows the envelope
    float VentilationsFlöde_ = 0;                   ///< ventilation air flow, l/s
    StoredFlag VentilationsFlöde_Auto = true;       ///< it is taken from the run
    float VentilationsEfficiency_ = 0;              ///< mean efficiency of the heat recovery, 0..1
    StoredFlag VentilationsEfficiency_Auto = true;  ///< it is taken from the run
    float LäckageFlöde_ = 0;                        ///< air leakage, l/s
    StoredFlag LäckageFlöde_Auto = true;            ///< it follows the envelope
    float OBalans_LäckageFlöde = 0;                 ///< unbalanced ventilation flow, l/s
    float Koefficient_E = 0.07f;                    ///< wind-shielding coefficient e of the leakage
    float Koefficient_F = 20;                       ///< wind-shielding coefficient f of the leakage

    float E_sum_ = 0;               ///< weighted delivered energy, kWh/m² and year
    float E_el_ = 0;                ///< delivered electricity, kWh/m² and year
    float E_ö_ = 0;                 ///< delivered other fuels, kWh/m² and year
    float E_fjv_ = 0;               ///< delivered district heating, kWh/m² and year
    float E_kyla_ = 0;              ///< delivered district cooling, kWh/m² and year
    StoredFlag E_el_Auto = true;    ///< the electricity is taken from the run
    StoredFlag E_ö_Auto = true;     ///< the other fuels are taken from the run
    StoredFlag E_fjv_Auto = true;   ///< the district heating is taken from the run
    StoredFlag E_kyla_Auto = true;  ///< only shown: district cooling is always entered

    bool operator==(const FEBY12_PAM_Class&) const = default;
};

struct FEBY12_class {
    FEBY12_Nollenergihus_Class Nollenergihus;                                   ///< zero-energy house
    FEBY12_PAM_Class Passivhus{.Style = PassiveHouseLevel::Passivhus};          ///< passive house
    FEBY12_PAM_Class Minienergihus{.Style = PassiveHouseLevel::MiniEnergihus};  ///< mini-energy house

    bool operator==(const FEBY12_class&) const = default;
};

/// The block of the project file, 258 bytes. Files up to version code 201600 have none.
void write(BinaryWriter& file, const FEBY12_class& criteria);
void read(BinaryReader& file, FEBY12_class& criteria);
