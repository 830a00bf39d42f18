/*
 * Turns a building's class into the limits and additions of one edition of the building rules.
 * limitRates() picks the edition's function, which starts from the zone tables or, in BBR25(),
 * from the geographic factor, and then fills in the energy and envelope limits. The tables are
 * indexed by zone, so the zone must be settled first. limitOfBBR22() reaches the same figures from
 * a packed numeric code and answers a failed lookup with a negative number, while Desc() puts a
 * class in words.
 */
#include "engine/rules/limit_tables.h"

#include <QString>
#include <algorithm>
#include <optional>

#include "results/rules/rule_check.h"

namespace {

using enum BuildingCategory;

/// Zones I to IV. The editions with three zones leave the last out.
using PerZone = std::array<double, 4>;

// Zones count from 1, the array from 0. Zone 0 or 5 makes at() throw, but zone 4 of a table with
// three entries reads the 0 that fills the array, so those editions must be asked for zones 1 to
// 3.
double inZone(const BuildingClass& building, const PerZone& values) { return values.at(building.zone - 1); }

double byHeating(const BuildingClass& building, const PerZone& other, const PerZone& electric) {
    return inZone(building, building.electric ? electric : other);
}

/// What all editions with climate zones have in common.
LimitRates zoneRates(const BuildingClass& building) {
    LimitRates rates{.MaxInstalleradEffekt = inZone(building, {5.5, 5.0, 4.5, 4.5}),
                     .TilläggFörStorArea = inZone(building, {0.035, 0.03, 0.025, 0.025}),
                     .Luftläckage = noLeakageRequirement};
    if (building.category == Premises) {
        rates.TilläggFörHögtLuftflöde = byHeating(building, {110, 90, 70, 70}, {65, 55, 45, 45});
        rates.TilläggFörHögtLuftflöde_DVUT = inZone(building, {0.03, 0.026, 0.022, 0.022});
    }
    return rates;
}

LimitRates BBR16(const BuildingClass& building) {
    const bool premises = building.category == Premises;
    LimitRates rates = zoneRates(building);
    // The use of the building matters only without electric heating: in zone II premises then get
    // 110 and homes 130, while both get 75 when electrically heated.
    rates.MaxSpecifikaEnergianvändning =
        byHeating(building, premises ? PerZone{130, 110, 90} : PerZone{150, 130, 110}, {95, 75, 55});
    if (premises)
        rates.U_medel = building.electric ? 0.6 : 0.7;
    else
        rates.U_medel = building.electric ? 0.4 : 0.5;
    return rates;
}

LimitRates BBR19(const BuildingClass& building) {
    const bool premises = building.category == Premises;
    LimitRates rates = zoneRates(building);
    rates.MaxSpecifikaEnergianvändning =
        byHeating(building, premises ? PerZone{120, 100, 80} : PerZone{130, 110, 90}, {95, 75, 55});
    rates.U_medel = premises ? 0.6 : 0.4;
    return rates;
}

bool isSmallHouse(const BuildingClass& building) {
    return building.category == House && !building.normalSize;
}

/// BBR 22 and BBR 25 ask the same of the envelope.
void setEnvelopeLimits(LimitRates& rates, const BuildingClass& building) {
    // Small premises fall through to 0.4 here. BBR25() lowers that to 0.33, so it must do so after
    // this call.
    const bool largePremises = building.category == Premises && building.normalSize;
    rates.U_medel = isSmallHouse(building) ? 0.33 : largePremises ? 0.6 : 0.4;
    const bool smallFlats = building.category == Flats && !building.normalSize;
    // The whole || expression is the condition: houses of both sizes, and small flats without
    // electric heating, get 0.6.
    rates.Luftläckage = building.category == House || (smallFlats && !building.electric) ? 0.6 : 9.25;
}

double energyLimitOfBBR22(const BuildingClass& building) {
    if (building.category == House)
        return building.normalSize ? byHeating(building, {130, 110, 90, 80}, {95, 75, 55, 50})
                                   : noRequirement;
    if (building.category == Flats)
        return building.normalSize ? byHeating(building, {115, 100, 80, 75}, {85, 65, 50, 45})
                                   : byHeating(building, {125, 110, 90, 80}, {90, 70, 55, 50});
    return building.normalSize ? byHeating(building, {105, 90, 70, 65}, {85, 65, 50, 45})
                               : byHeating(building, {125, 110, 90, 80}, {95, 75, 55, 50});
}

LimitRates BBR22(const BuildingClass& building) {
    // A small house skips the zone rates, so its additions stay 0. The envelope limits must be set
    // after this, since zoneRates() fills in an air leakage that they replace.
    LimitRates rates =
        isSmallHouse(building) ? LimitRates{.MaxInstalleradEffekt = noRequirement} : zoneRates(building);
    rates.MaxSpecifikaEnergianvändning = energyLimitOfBBR22(building);
    setEnvelopeLimits(rates, building);
    return rates;
}

LimitRates BBR25(const BuildingClass& building) {
    // A factor below 1 counts as 1, so it lowers no limit. With FGeo 1.5 this is 0.5, which gives
    // 0.035 per m² and a power limit of 4.5 + 1.7 × 0.5 = 5.35.
    const double colder = std::max(building.FGeo - 1.0, 0.0);
    LimitRates rates{.MaxSpecifikaEnergianvändning = noRequirement,
                     .MaxInstalleradEffekt = noRequirement,
                     .TilläggFörStorArea = 0.025 + 0.02 * colder};
    setEnvelopeLimits(rates, building);
    // The rules hold every building of at most 50 m², premises as well as houses, to a mean U-value of 0.33
    // and an air leakage of 0.6, as the requirement table says.
    if (!building.normalSize && building.category == Premises) {
        rates.U_medel = 0.33;
        rates.Luftläckage = 0.6;
    }
    // Small houses and small premises leave here without an energy or power limit; small flats go
    // on to the figures below.
    if (!building.normalSize && building.category != Flats) return rates;

    rates.MaxSpecifikaEnergianvändning = building.category == House   ? 90
                                         : building.category == Flats ? 85
                                                                      : 80;
    rates.MaxInstalleradEffekt = 4.5 + 1.7 * colder;
    if (building.category != House) {
        rates.TilläggFörHögtLuftflöde = 70;
        rates.TilläggFörHögtLuftflöde_DVUT = 0.022 + 0.02 * colder;
    }
    return rates;
}

/// The class of a code of BBR 22, or none for a code its tables do not list.
std::optional<BuildingClass> classOfCode(int code) {
    // Code 211 splits into type 2, size 1 and electric 1. The type less one is cast to
    // BuildingCategory, whose order must therefore match. The zone stays 1 until the caller sets
    // it.
    const int type = code / 100;
    const int size = code / 10 % 10;
    const int electric = code % 10;
    if (code < 100 || type > 3 || size > 1 || electric > 1) return std::nullopt;
    return BuildingClass{.category = static_cast<BuildingCategory>(type - 1),
                         .normalSize = size == 1,
                         .electric = electric == 1};
}

}  // namespace

float Get_OverArea(float area) { return std::max(area - basicArea, 0.0f); }

double Get_ÖverLuftflöde(float flow) { return Get_ÖverLuftflöde(flow, true); }

double Get_ÖverLuftflöde(float flow, bool capped) {
    // A flow of 1.2 lies 0.85 above the basic one and counts as 0.65 when capped; a flow below
    // 0.35 gives 0, not a negative addition.
    const double above = std::max(flow - 0.35, 0.0);
    return capped ? std::min(above, 0.65) : above;
}

double limitOfBBR22(LimitFunction function, int Hustyp, int Zon) {
    using enum LimitFunction;
    const bool energy = function == MaxSpecifikaEnergianvändning;
    std::optional<BuildingClass> building = classOfCode(Hustyp);
    if (!building || Zon < 1 || Zon > ZonNr(RuleEdition::BBR22)) {
        // The energy limit for code 100 in zone 5 gives -(1000 + 10000 + 5) = -11005, so a caller
        // must test for a negative answer before using it as a limit.
        const bool smallHouse = energy && (Hustyp == 100 || Hustyp == 101);
        const int base = smallHouse ? 10000 : energy ? 1000 : 2000;
        return -(Hustyp * 10 + base + Zon);
    }
    building->zone = Zon;
    const LimitRates rates = BBR22(*building);
    switch (function) {
        case MaxSpecifikaEnergianvändning: return rates.MaxSpecifikaEnergianvändning;
        case U_medel: return rates.U_medel;
        case MaxInstalleradEffekt: return rates.MaxInstalleradEffekt;
        case TilläggFörStorArea: return rates.TilläggFörStorArea;
        case TilläggFörHögtLuftflöde_DVUT: return rates.TilläggFörHögtLuftflöde_DVUT;
        case TilläggFörHögtLuftflöde: return rates.TilläggFörHögtLuftflöde;
        case Luftläckage: return rates.Luftläckage;
    }
    return 0;
}

double MaxSpecifikaEnergianvändning_X(int Hustyp, int Storbyggnad, int Zon, int ElUppvärmt) {
    // The added 100 turns the index 0..2 into the type digit 1..3: index 1 with size 1 and heating
    // 1 gives code 211, whose limit in zone 3 is 50.
    return limitOfBBR22(LimitFunction::MaxSpecifikaEnergianvändning,
                        Hustyp * 100 + Storbyggnad * 10 + ElUppvärmt + 100, Zon);
}

double U_medel_X(int Hustyp, int Zon, int ElUppvärmt) {
    return limitOfBBR22(LimitFunction::U_medel, Hustyp * 10 + ElUppvärmt, Zon);
}

QString Desc(int Byggnads_Index, int NormalStorlek, int ElUppvärmt, int Zon) {
    constexpr std::array types{"Småhus ", "Flerbostadshus ", "Lokaler "};
    constexpr std::array zones{"zon:I", "zon:II", "zon:III", "zon:IV"};
    const auto unknown = [](const char* what, int value) { return what + QString::number(value) + " "; };
    QString text = Byggnads_Index >= 0 && Byggnads_Index <= 2
                       ? types.at(static_cast<std::size_t>(Byggnads_Index))
                       : unknown("Okänd byggnadstyp = ", Byggnads_Index);
    if (NormalStorlek == 0)
        text += Byggnads_Index == 1 ? "smålägenheter " : "<50m2 ";
    else if (NormalStorlek != 1)
        text += unknown("Okänd byggnadsstorlek = ", NormalStorlek);
    if (ElUppvärmt == 1)
        text += "Eluppvärmt ";
    else if (ElUppvärmt != 0)
        text += unknown("Okänd elvärme = ", ElUppvärmt);
    // The parts before this end in a space, so the zone follows directly: 1, 0, 1, 3 gives
    // "Flerbostadshus smålägenheter Eluppvärmt zon:III".
    text += Zon >= 1 && Zon <= 4 ? QString(zones.at(static_cast<std::size_t>(Zon - 1)))
                                 : unknown("Okänd zon = ", Zon);
    return text;
}

LimitRates limitRates(RuleEdition edition, const BuildingClass& building) {
    switch (edition) {
        case RuleEdition::BBR16: return BBR16(building);
        case RuleEdition::BBR19: return BBR19(building);
        case RuleEdition::BBR22: return BBR22(building);
        case RuleEdition::BBR25: break;
    }
    return BBR25(building);
}
