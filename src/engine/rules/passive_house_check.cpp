/*
 * Works out the heat-loss figure and delivered energy of a passive-house check, and the limits
 * that go with them. While a field's Auto flag is set, its value comes from the climate, the
 * project or the run; a setter stores an entered value and clears the flag. Several readers write
 * the fresh value back into the record, so reading can change it. Ht() joins transmission, leakage
 * and ventilation, VFTdvut() relates that to the floor area, and SetSumEnergy() combines the
 * energies.
 */
#include "engine/rules/passive_house_check.h"

#include "climate/climate_identity.h"
#include "climate/sites.h"
#include "core/rounding.h"
#include "engine/rules/mean_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/project.h"
#include "project/rules/passive_house_stations.h"
#include "project/rules/standard_links.h"
#include "results/run.h"

namespace {

constexpr float cannotForm = -9999;
constexpr float indoorTemp = 21;  ///< the checks' fixed indoor temperature, °C
/// Heat capacity of air, Wh per litre and kelvin times 3600: the checks' 1.01 kJ/kg K at 1.293 kg/m³.
constexpr float airHeat = 1.01f * 1.293f;

// 2 means the weekend here and the night below. Other numbers count as workday and day, so
// weighted() asks for a workday night with (1, 2).
DayType dayTypeOf(int weekPeriod) { return weekPeriod == 2 ? DayType::Weekend : DayType::Workday; }
DayPart dayPartOf(int dayPeriod) { return dayPeriod == 2 ? DayPart::Night : DayPart::Day; }

bool belongsTo(EnergyCarrier carrier, int fuel) {
    switch (carrier) {
        case EnergyCarrier::Electricity: return fuel == electricityFuel;
        case EnergyCarrier::DistrictHeating: return fuel == districtHeatingFuel;
        case EnergyCarrier::OtherFuels: return fuel != electricityFuel && fuel != districtHeatingFuel;
    }
    return false;
}

}  // namespace

PassiveHouseSite passiveHouseSite(const ClimateIdentity& climate, const Swedish_Roules_Class& links) {
    if (climate.isSveby()) {
        // A zone of 4 is cut to 3, since the requirements further down know only zones 1 to 3.
        const SvebySite& site = svebySite(climate.SVEBY16);
        // The station table counts longitudes east as negative.
        return {.station = static_cast<std::int16_t>(GetIndex(site.name, site.Latitude, -site.Longitud)),
                .zone = static_cast<std::int16_t>(std::min(site.BBR, 3)),
                .linked = true};
    }
    if (const FileLink_Class* link = links.find(climate.Kl_SiteNr))
        return {.station = link->FEBY_Index, .zone = link->BBR19Zon, .linked = true};
    return {};
}

float deliveredEnergy(EnergyCarrier carrier, const PassiveHouseSources& sources) {
    if (!sources.run) return 0;
    const Run& run = *sources.run;
    float energy = 0;
    // The run's terms go in without division by the area, unlike the bought energy below.
    // Electricity bought by the heating units is added there, through their fuel number.
    if (carrier == EnergyCarrier::Electricity)
        for (DayPart part : dayParts)
            for (Term term : {Term::CoolMachWaterEl, Term::CoolMachEl, Term::LightPart, Term::AuxPart,
                              Term::FanPart, Term::ExtraEl})
                energy += run.RunResult[term].Ene(part) / 1000;
    const auto& units = sources.project.HeatingSystem.units;
    const float area = sources.project.building.Bv_Totalyta;
    // Units of the project and of the run are paired by position, and the shorter list ends the
    // loop.
    for (std::size_t u = 0; u < units.size() && u < run.supply.units.size(); ++u)
        if (belongsTo(carrier, units[u].FuelNr))
            energy += divideOr(units[u].boughtKwh(run.supply.units[u].yearly(EnergyStep::Bought)), area);
    return energy;
}

// The site

std::int16_t PassiveHouseCheck::Ort() {
    // An automatic station follows the climate and is stored on reading; once setOrt() has cleared
    // the flag, the entered one is kept.
    if (r_.Ort_Auto) r_.Ort_ = s_.site.station;
    return r_.Ort_;
}

void PassiveHouseCheck::setOrt(std::int16_t station) {
    r_.Ort_ = station;
    r_.Ort_Auto = false;
}

std::int16_t PassiveHouseCheck::Klimatzon() {
    if (r_.Klimatzon_Auto) r_.Klimatzon_ = s_.site.zone;
    return r_.Klimatzon_;
}

void PassiveHouseCheck::setKlimatzon(std::int16_t zone) {
    r_.Klimatzon_ = zone;
    r_.Klimatzon_Auto = false;
}

float PassiveHouseCheck::DVUT_12() {
    if (r_.DVUT_12_Auto) r_.DVUT_12_ = s_.site.linked ? DUT_DUT(s_.site.station, 12) : 0;
    return r_.DVUT_12_;
}

void PassiveHouseCheck::setDVUT_12(float temperature) {
    r_.DVUT_12_ = temperature;
    r_.DVUT_12_Auto = false;
}

// The building

float PassiveHouseCheck::area() const { return s_.project.building.Bv_Totalyta; }

float PassiveHouseCheck::UM() const {
    if (!r_.UM_Auto) return r_.UM_;
    // Worked out anew on each automatic read and not stored, so it follows changes to the
    // building.
    return CalcMeanUValueBBR(s_.project.thermalBridges, surfacePartsOf(s_.project.building));
}

void PassiveHouseCheck::setUM(float value) {
    r_.UM_ = value;
    r_.UM_Auto = false;
}

float PassiveHouseCheck::Aomslut() const {
    if (!r_.AOMSLUT_Auto) return r_.AOMSLUT_;
    const Building& building = s_.project.building;
    float sum = 0;
    for (const Wall& wall : building.walls.Bv_Wall) sum += wall.area;
    return sum + building.Bv_Roof.area + building.Bv_Base.area;
}

void PassiveHouseCheck::setAomslut(float value) {
    r_.AOMSLUT_ = value;
    r_.AOMSLUT_Auto = false;
}

float PassiveHouseCheck::LäckageFlöde() const {
    if (!r_.LäckageFlöde_Auto) return r_.LäckageFlöde_;
    // Dividing by 3.6 turns m³/h into l/s: 500 m³ at 0.1 air changes per hour give 50 / 3.6 = 13.9
    // l/s.
    return s_.project.building.Bv_VOLYM * s_.project.building.leakage.Bv_Leaking / 3.6f;
}

void PassiveHouseCheck::setLäckageFlöde(float flow) {
    r_.LäckageFlöde_ = flow;
    r_.LäckageFlöde_Auto = false;
}

// The ventilation at the coldest class

template <class F>
float PassiveHouseCheck::weighted(F value) const {
    // Weekends are weighed apart only when one of these flags is set. The weights then add up to
    // the 168 hours of a week: 70 + 50 for workdays and 20 + 28 for weekends.
    const bool split = s_.project.loads.USERDAY || s_.project.HVACDAY;
    if (split)
        return (value(1, 2) * 14 * 5 + value(1, 1) * 10 * 5 + value(2, 1) * 10 * 2 + value(2, 2) * 14 * 2) /
               24 / 7;
    return (value(1, 2) * 14 + value(1, 1) * 10) / 24;
}

float PassiveHouseCheck::Efficiency(int weekPeriod, int dayPeriod, float outdoorTemp, int c) const {
    // Stands before the division it guards, and before the test for a run, so equal temperatures
    // give 1 even without a run.
    if (std::abs(indoorTemp - outdoorTemp) < 0.0001f) return 1;
    if (!s_.run) return 0;
    const float exhaust =
        s_.run->day(dayTypeOf(weekPeriod)).balance.Lv_ClassAirTemps(dayPartOf(dayPeriod), c).ReturnTemp_3;
    // The share of the temperature difference that the exhaust air has given up: -19 outdoors and
    // 1 in the exhaust give 1 - 20 / 40 = 0.5.
    const float e = 1 - (exhaust - outdoorTemp) / (indoorTemp - outdoorTemp);
    return std::clamp(e, 0.0f, 1.0f);
}

float PassiveHouseCheck::EPart(int weekPeriod, int dayPeriod) const {
    if (!s_.run) return 0;
    const DayPart part = dayPartOf(dayPeriod);
    // The coldest class is looked up by part of the day, not by type of day, so workday and
    // weekend are judged at the same temperature.
    const ClassStatistics& statistics = s_.run->statistics;
    return Efficiency(weekPeriod, dayPeriod, statistics.Kv_LowTemp(part), statistics.Kl_LowClass(part));
}

namespace {

float coldestFlow(const Run* run, int weekPeriod, int dayPeriod) {
    if (!run) return 0;
    const DayPart part = dayPartOf(dayPeriod);
    return run->day(dayTypeOf(weekPeriod)).system.Lv_ClassAirFlow(part, run->statistics.Kl_LowClass(part));
}

}  // namespace

float PassiveHouseCheck::PCDQ(int weekPeriod, int dayPeriod) const {
    // Loss in W/K: an efficiency of 0.8, a flow of 0.35 l/s·m² and 150 m² give 0.2 × 0.35 × 1.306
    // × 150 = 13.7. Flow and efficiency are taken at the same coldest class.
    return (1 - EPart(weekPeriod, dayPeriod)) * coldestFlow(s_.run, weekPeriod, dayPeriod) * airHeat * area();
}

float PassiveHouseCheck::Qvent() const {
    return weighted([this](int w, int d) { return PCDQ(w, d); });
}

float PassiveHouseCheck::VentilationsFlöde() {
    if (r_.VentilationsFlöde_Auto)
        r_.VentilationsFlöde_ = weighted([this](int w, int d) { return coldestFlow(s_.run, w, d) * area(); });
    return r_.VentilationsFlöde_;
}

void PassiveHouseCheck::setVentilationsFlöde(float flow) {
    r_.VentilationsFlöde_ = flow;
    r_.VentilationsFlöde_Auto = false;
}

float PassiveHouseCheck::VentilationsEfficiency() {
    if (r_.VentilationsEfficiency_Auto)
        r_.VentilationsEfficiency_ = weighted([this](int w, int d) { return EPart(w, d); });
    return r_.VentilationsEfficiency_;
}

void PassiveHouseCheck::setVentilationsEfficiency(float efficiency) {
    r_.VentilationsEfficiency_ = efficiency;
    r_.VentilationsEfficiency_Auto = false;
}

// Leakage. While the leakage is taken from the building it is the flow that the run used; an entered leakage
// at 50 Pa, l/s·m² of enclosing area, is turned into a flow at the building's exposure.

float PassiveHouseCheck::QLäck() const {
    if (r_.LäckageFlöde_Auto) return LäckageFlöde();
    const float e = r_.Koefficient_E, f = r_.Koefficient_F, u = r_.OBalans_LäckageFlöde;
    const float leakage = r_.LäckageFlöde_, enclosing = Aomslut();
    // The order of these tests matters. Balanced flows are answered before the leakage is tested
    // as a divisor, so a building without leakage then gives 0 rather than cannotForm.
    if (e == 0) return cannotForm;
    if (u == 0) return e * leakage * enclosing;
    if (leakage == 0) return cannotForm;
    const float x = (u / leakage) * enclosing * (f / e) + 1;
    if (x == 0) return cannotForm;
    return e * leakage * enclosing / (x * x);
}

float PassiveHouseCheck::Ht() const { return Aomslut() * UM() + QLäck_Energy() + Qvent(); }

// With -15 °C outdoors, 70 W/K and 150 m² this is 36 × 70 / 150 = 16.8 W/m².
float PassiveHouseCheck::VFTdvut() { return divideOr((indoorTemp - DVUT_12()) * Ht(), area()); }

// The requirements

std::optional<float> PassiveHouseCheck::Krav_Värmeförlusttal() {
    float limit = 0;
    if (r_.CalcMethod_I == HeatLossLimitBasis::ClimateZone) {
        switch (Klimatzon()) {
            case 1: limit = 17; break;
            case 2: limit = 16; break;
            case 3: limit = 15; break;
            default: return std::nullopt;
        }
    } else {
        if (Ort() < 1 || Ort() > DUT_Antal()) return std::nullopt;
        limit = 12.3f - 0.0227f * DUT_DUT(Ort(), 12);
    }
    // The additions stack, whichever basis was used: zone 3, 500 m², a Verksamhetstid of 80 and
    // MiniEnergihus give 15 + 2 + 0.8 + 5 = 22.8.
    if (area() > 400) limit += 2;
    if (r_.Verksamhetstid > 60) limit += (r_.Verksamhetstid - 60) * 0.04f;
    if (r_.Style == PassiveHouseLevel::MiniEnergihus) limit += 5;
    return limit;
}

std::optional<float> PassiveHouseCheck::Krav_MaxElFörbrukning() {
    const int zone = Klimatzon();
    // perZone indexes without a range check, so this test must stay ahead of it.
    if (zone < 1 || zone > 3) return std::nullopt;
    const auto perZone = [zone](std::array<float, 3> limits) { return limits[std::size_t(zone - 1)]; };
    const bool mini = r_.Style == PassiveHouseLevel::MiniEnergihus;
    float limit = 0;
    if (r_.Blandade) {
        limit = perZone({73, 68, 63});
        if (mini) limit += 20;
        if (area() > 400) limit += 5;
    } else {
        const bool electric = r_.El_värmd;
        // Electric heating has lower limits and smaller additions: zone 2, MiniEnergihus and 500
        // m² give 27 + 8 + 2 = 37, against 54 + 20 + 5 = 79 otherwise.
        limit = electric ? perZone({29, 27, 25}) : perZone({58, 54, 50});
        if (mini) limit += electric ? 8 : 20;
        if (area() > 400) limit += electric ? 2 : 5;
    }
    return limit;
}

// The delivered energy

float PassiveHouseCheck::E_el() {
    if (r_.E_el_Auto) r_.E_el_ = deliveredEnergy(EnergyCarrier::Electricity, s_);
    return r_.E_el_;
}

float PassiveHouseCheck::E_ö() {
    if (r_.E_ö_Auto) r_.E_ö_ = deliveredEnergy(EnergyCarrier::OtherFuels, s_);
    return r_.E_ö_;
}

float PassiveHouseCheck::E_fjv() {
    if (r_.E_fjv_Auto) r_.E_fjv_ = deliveredEnergy(EnergyCarrier::DistrictHeating, s_);
    return r_.E_fjv_;
}

void PassiveHouseCheck::SetSumEnergy() {
    // The sum is stored, so this must run again after an energy changes. A mixed building with 40
    // district heating, 10 electricity, 5 other fuels and 5 cooling gets 32 + 25 + 5 + 2 = 64.
    if (r_.El_värmd)
        r_.E_sum_ = E_el();
    else if (r_.Blandade)
        r_.E_sum_ = 0.8f * E_fjv() + 2.5f * E_el() + E_ö() + 0.4f * E_kyla();
    else  // heated by district heating or by a fuel of its own
        r_.E_sum_ = E_fjv() + E_ö();
}

// Records

void PassiveHouseCheck::Clear(FEBY12_PAM_Class& record, const PassiveHouseSources& sources) {
    const PassiveHouseLevel style = record.Style;
    const float sum = record.E_sum_;
    record = {.Style = style, .E_sum_ = sum};
    PassiveHouseCheck check(record, sources);
    // Called for what they store: automatic site values are written into the emptied record.
    check.Ort();
    check.Klimatzon();
    check.DVUT_12();
}

void PassiveHouseCheck::CopyOf(FEBY12_PAM_Class& record, FEBY12_PAM_Class source,
                               const PassiveHouseSources& sources) {
    PassiveHouseCheck from(source, sources);
    const std::int16_t station = from.Ort();
    const std::int16_t zone = from.Klimatzon();
    const float design = from.DVUT_12();
    record = source;
    PassiveHouseCheck to(record, sources);
    // Set after the assignment, which would overwrite them. The setters clear the flags, so the
    // copy keeps this site even if the climate changes later.
    to.setOrt(station);
    to.setKlimatzon(zone);
    to.setDVUT_12(design);
}

// The zero-energy house

FEBY12_Nollenergihus_E_Class& ZeroEnergyCheck::refreshed(FEBY12_Nollenergihus_E_Class& line,
                                                         EnergyCarrier carrier) {
    // Only Till is refreshed. The caller gets the record's own line, and a Till written into it is
    // replaced at the next read while Till_Auto is set.
    if (line.Till_Auto) line.Till = deliveredEnergy(carrier, s_);
    return line;
}

FEBY12_Nollenergihus_E_Class& ZeroEnergyCheck::E_el() {
    return refreshed(r_.E_el_, EnergyCarrier::Electricity);
}
FEBY12_Nollenergihus_E_Class& ZeroEnergyCheck::E_ö() { return refreshed(r_.E_ö_, EnergyCarrier::OtherFuels); }
FEBY12_Nollenergihus_E_Class& ZeroEnergyCheck::E_fjv() {
    return refreshed(r_.E_fjv_, EnergyCarrier::DistrictHeating);
}

float E_Sum_Till(const FEBY12_Nollenergihus_Class& record) {
    // Adds what the record holds without refreshing it, so E_el(), E_ö() and E_fjv() must be
    // called first for current automatic values.
    return record.E_ö_.Till + record.E_el_.Till + record.E_fjv_.Till + record.E_kyla_.Till;
}

float E_Sum_Från(const FEBY12_Nollenergihus_Class& record) {
    return record.E_ö_.Från + record.E_el_.Från + record.E_fjv_.Från + record.E_kyla_.Från;
}
