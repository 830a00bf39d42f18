#pragma once

// The FEBY12 checks of a passive house, a mini-energy house and a zero-energy house. A record keeps what the
// user entered and, for each value with an `Auto` flag, whether it is instead taken from the site, the
// building or the last run; these classes read a record so, and store what they find where the record keeps
// the latest value.

#include <QString>
#include <cstdint>
#include <optional>

#include "project/rules/passive_house.h"

struct ClimateIdentity;
struct Project;
struct Run;
struct Swedish_Roules_Class;

/// The site as the checks know it.
struct PassiveHouseSite {
    std::int16_t station = 0;  ///< FEBY12 station 1..26; 0 for none
    std::int16_t zone = 0;     ///< climate zone 1 north to 3 south, as from BBR 19; 0 for none
    /// Whether the site has a link at all. A link without a station has no design temperature to give, and
    /// says so with -9999; a site without a link gives 0.
    bool linked = false;
};

/// A Sveby site has the station nearest to it, or of its name, and its own zone; a climate file has those of
/// its building-rule link. A site without either has none.
PassiveHouseSite passiveHouseSite(const ClimateIdentity& climate, const Swedish_Roules_Class& links);

/// What the checks take their automatic values from.
struct PassiveHouseSources {
    const Project& project;  ///< the project as the run calculated it
    const Run* run;          ///< the last run; null gives 0 for what is taken from it
    PassiveHouseSite site;
};

/// The delivered energy of an energy carrier as the run and the heating system give it, kWh/m² a year.
enum class EnergyCarrier { Electricity, OtherFuels, DistrictHeating };
float deliveredEnergy(EnergyCarrier carrier, const PassiveHouseSources& sources);

/// A passive-house or mini-energy-house record, read with its automatic values.
class PassiveHouseCheck {
public:
    PassiveHouseCheck(FEBY12_PAM_Class& record, PassiveHouseSources sources) : r_(record), s_(sources) {}

    std::int16_t Ort();
    void setOrt(std::int16_t station);
    std::int16_t Klimatzon();
    void setKlimatzon(std::int16_t zone);
    float DVUT_12();
    void setDVUT_12(float temperature);

    float UM() const;
    void setUM(float value);
    float Aomslut() const;
    void setAomslut(float area);
    float LäckageFlöde() const;
    void setLäckageFlöde(float flow);
    float VentilationsFlöde();
    void setVentilationsFlöde(float flow);
    float VentilationsEfficiency();
    void setVentilationsEfficiency(float efficiency);

    float E_el();
    void setE_el(float energy) { r_.E_el_ = energy; }
    float E_ö();
    void setE_ö(float energy) { r_.E_ö_ = energy; }
    float E_fjv();
    void setE_fjv(float energy) { r_.E_fjv_ = energy; }
    float E_kyla() const { return r_.E_kyla_; }
    void setE_kyla(float energy) { r_.E_kyla_ = energy; }

    /// The requirement on the heat-loss number, W/m²: by the climate zone, or by the station's design
    /// temperature. None for a site without a zone 1..3, or without a station, to form it from.
    std::optional<float> Krav_Värmeförlusttal();
    /// The requirement on the weighted delivered energy, kWh/m² a year; none without a zone 1..3.
    std::optional<float> Krav_MaxElFörbrukning();

    /// The leakage figure at the building's exposure; −9999 where it cannot be formed.
    float QLäck() const;
    float QLäck_Energy() const { return QLäck() * 1.01f * 1.293f; }  ///< W/K
    /// The heat recovery at the coldest class of a day type (1, 2) and day part (1 day, 2 night).
    float EPart(int weekPeriod, int dayPeriod) const;
    /// The ventilation's heat-loss coefficient there, after the recovery, W/K.
    float PCDQ(int weekPeriod, int dayPeriod) const;
    float Qvent() const;  ///< W/K, weighted over the week
    float Ht() const;     ///< the building's heat-loss coefficient, W/K
    float VFTdvut();      ///< the heat-loss number at the design temperature, W/m²
    /// Forms `E_sum_`, the weighted delivered energy, from the carriers.
    void SetSumEnergy();

    /// The heat-recovery efficiency of day type `weekPeriod` and day part `dayPeriod` at an outdoor
    /// temperature, from the exhaust air that leaves the building, against a fixed indoor 21 °C; 0..1.
    float Efficiency(int weekPeriod, int dayPeriod, float outdoorTemp, int c) const;

    /// Makes `record` a copy of `source` whose site values are its own, no longer following the site.
    static void CopyOf(FEBY12_PAM_Class& record, FEBY12_PAM_Class source, const PassiveHouseSources& sources);
    /// Sets the record's defaults, taking its site values from the site.
    static void Clear(FEBY12_PAM_Class& record, const PassiveHouseSources& sources);

    /// Weighs a value of each day type and day part to one for the week, by the hours of each.
    template <class F>
    float weighted(F value) const;

private:
    float area() const;
    FEBY12_PAM_Class& r_;
    PassiveHouseSources s_;
};

/// A zero-energy-house record, read with its automatic values.
class ZeroEnergyCheck {
public:
    ZeroEnergyCheck(FEBY12_Nollenergihus_Class& record, PassiveHouseSources sources)
        : r_(record), s_(sources) {}
    /// The carrier lines; those of electricity, other fuels and district heating are refreshed while
    /// automatic.
    FEBY12_Nollenergihus_E_Class& E_el();
    FEBY12_Nollenergihus_E_Class& E_ö();
    FEBY12_Nollenergihus_E_Class& E_fjv();
    FEBY12_Nollenergihus_E_Class& E_kyla() { return r_.E_kyla_; }

private:
    FEBY12_Nollenergihus_E_Class& refreshed(FEBY12_Nollenergihus_E_Class& line, EnergyCarrier carrier);
    FEBY12_Nollenergihus_Class& r_;
    PassiveHouseSources s_;
};

/// The unweighted sums of the stored lines, kWh/m² a year.
float E_Sum_Till(const FEBY12_Nollenergihus_Class& record);
float E_Sum_Från(const FEBY12_Nollenergihus_Class& record);
inline float Balans(const FEBY12_Nollenergihus_E_Class& line) { return line.Till - line.Från; }
inline float Balans_Qvote(const FEBY12_Nollenergihus_E_Class& line) {
    return (line.Till - line.Från) * line.Qvote;
}
