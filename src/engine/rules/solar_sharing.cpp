/*
 * Splits the yield of the solar cells among twelve uses of electricity and writes what each gets,
 * and the surplus, to the check. `shareSolarElectricity` takes the sums straight from an hourly
 * record when the run has one. Otherwise `ClassDemands` spreads each use's yearly figure over
 * temperature classes and day parts, `CheckPrior` serves these by priority, and
 * `deliveredOverTheYear` adds up the result. `GetSolar` draws on the tables that this leaves in
 * the check, so it needs the sharing by class to have run first.
 */
#include "engine/rules/solar_sharing.h"

#include "core/rounding.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using enum SolarUse;
using Priorities = Range<1, 12>;

/// When in the year a use takes its electricity: the share of each class and day part.
using Profile = Array<double, DayParts, TempClasses>;

/// `power(dayType, part, c)` divides each day part's `energy` among its classes. A use that the run knows
/// nothing of, such as entered property electricity, is spread evenly over the hours.
template <class Power>
Profile profileOf(const Run& run, PerDayPart<float> energy, Power power) {
    // Day and night are divided by the term's energy, and the classes within each by power times
    // hours. The shares add up to 1 as long as each day part with energy has hours. With 30 by day
    // and 10 by night, a class with a quarter of the day's sum gets 0.75 · 0.25 = 0.1875.
    const WholeDayClassTable& hours = run.operation.Kv_ClassRunHours;
    // Written as a negation so that a sum that is not a number falls back on the hours too.
    if (!(energy(DayPart::Day) + energy(DayPart::Night) > 0)) energy = run.statistics.Kv_PartHours;
    Profile profile;
    for (DayPart part : dayParts) {
        double sum = 0;
        double hourSum = 0;
        for (int c : run.statistics.classes()) {
            // Negative power counts as 0, since a negative share would raise those of the other
            // classes above what they use.
            for (DayType dayType : run.calculatedDayTypes())
                profile(part, c) +=
                    run.dayTypeShare(dayType) * hours(part, c) * std::max<double>(power(dayType, part, c), 0);
            sum += profile(part, c);
            hourSum += hours(part, c);
        }
        const double share = divideOr(energy(part), energy(DayPart::Day) + energy(DayPart::Night));
        for (int c : run.statistics.classes())
            profile(part, c) = share * divideOr(profile(part, c), sum, divideOr(hours(part, c), hourSum));
    }
    return profile;
}

/// The electricity that is open to solar cells in each class and day part, kWh/m².
class ClassDemands {
public:
    // The check gives the amounts of the loads, fans and cooling, and the run only their timing.
    // Property and tenant lighting therefore have the same profile, as do the two kinds of
    // equipment and of extra electricity.
    ClassDemands(const RuleCheck& check, const Run& run) : run_(run) {
        addLoad(LoadKind::Lighting, PropertyLighting, check.Fastighetsel_Belysning_ÄrVärde);
        addLoad(LoadKind::Lighting, TenantLighting, check.Brukarel_Belysning_ÄrVärde);
        addLoad(LoadKind::Machines, PropertyEquipment, check.Fastighetsel_Maskiner_ÄrVärde);
        addLoad(LoadKind::Machines, TenantEquipment, check.Brukarel_Maskiner_ÄrVärde);
        // A constant power leaves the hours alone to divide the energy among the classes.
        const auto steady = [](DayType, DayPart, int) { return 1; };
        addTerm(Term::ExtraEl, PropertyExtra, check.Fastighetsel_Extra_ÄrVärde, steady);
        addTerm(Term::ExtraEl, TenantExtra, check.Brukarel_Extra_ÄrVärde, steady);
        addTerm(
            Term::FanPart, Fans, check.Fastighetsel_Fläktar_ÄrVärde,
            [&](DayType day, DayPart part, int c) { return run.day(day).balance.Lv_ClassFanPower(part, c); });
        addCooling(Term::CoolMachEl, AirCooling, check.Kyla_Kylmask_Air_ÄrVärde, &ClassCooling::battery);
        addCooling(Term::CoolMachWaterEl, WaterCooling, check.Kyla_Kylmask_Water_ÄrVärde,
                   &ClassCooling::water);
        addHeat(HeatConsumer::Radiators, Radiators);
        addHeat(HeatConsumer::Ventilation, Ventilation);
        addHeat(HeatConsumer::HotWater, HotWater);
    }

    PerSolarUse at(DayPart part, int c) const {
        PerSolarUse demand;
        // A negative yearly figure counts as no demand. A use of 12 kWh/m² a year with a share of
        // 0.1875 opens 2.25 kWh/m² here.
        for (SolarUse use : solarUses) demand(use) = std::max(yearly_(use), 0.0) * profiles_(use)(part, c);
        return demand;
    }

private:
    template <class Power>
    void addTerm(Term term, SolarUse use, float yearly, Power power) {
        const DayPartValues& energy = run_.RunResult[term].Ene;
        yearly_(use) = yearly;
        // Without a yearly amount no profile is formed, as `at` multiplies it by 0 anyway.
        if (yearly > 0)
            profiles_(use) = profileOf(run_, {energy(DayPart::Day), energy(DayPart::Night)}, power);
    }

    void addLoad(LoadKind kind, SolarUse use, float yearly) {
        addTerm(termOf(kind), use, yearly, [&](DayType dayType, DayPart part, int c) {
            return run_.day(dayType).Lv_ClassGains.load(kind)(part, c);
        });
    }

    // The member pointer lets both cooling uses share one lookup, which differs only in the field
    // that it reads.
    void addCooling(Term term, SolarUse use, float yearly, float ClassCooling::*kind) {
        addTerm(term, use, yearly, [&](DayType dayType, DayPart part, int c) {
            return run_.day(dayType).balance.Lv_ClassCoolTable(part, c).*kind;
        });
    }

    // Heat takes its yearly amount from the electricity bought in the run, not from the check, and
    // divides it by the floor area to match the other demands in kWh/m².
    void addHeat(HeatConsumer consumer, SolarUse use) {
        const auto& units = run_.inputs->HeatingSystem.units;
        const auto bought = [&](DayPart part) {
            return run_.supply.Combined.electricity(part, consumer, EnergyStep::Bought);
        };
        const auto power = [&](DayType dayType, DayPart part, int c) {
            float sum = 0;
            // The results of a unit stand at the same index as its input, which tells whether what
            // it buys is electricity.
            for (std::size_t index = 0; index < units.size(); ++index)
                if (units[index].isElectric())
                    sum += run_.supply.units[index].classes(dayType)(c).bought(part, consumer);
            return sum;
        };
        yearly_(use) = bought(DayPart::WholeDay) / run_.inputs->building.Bv_Totalyta;
        if (yearly_(use) > 0)
            profiles_(use) = profileOf(run_, {bought(DayPart::Day), bought(DayPart::Night)}, power);
    }

    // Held by reference, so the run has to outlive this object.
    const Run& run_;
    PerSolarUse yearly_;
    Array<Profile, SolarUses> profiles_;
};

/// Each field of cells serves what those before it have left. The tables of the sharing stay in the check.
PerSolarUse deliveredOverTheYear(RuleCheck& check, const Run& run) {
    const ClassDemands demands(check, run);
    const auto& units = run.inputs->HeatingSystem.units;
    SolarCellSharing& tables = check.solarSharing;
    // Cleared first, because the delivered figures below are added up in place.
    tables = {};
    PerSolarUse delivered;
    for (DayPart part : dayParts)
        for (int c : run.statistics.classes()) {
            // Each class and day part starts with its full demand. `CheckPrior` lowers it in
            // place, which is how a later field comes to see only the rest.
            PerSolarUse demand = demands.at(part, c);
            for (std::size_t index = 0; index < units.size(); ++index) {
                if (!units[index].isSolarCells()) continue;
                // The division by 1000 brings the yield to the kWh/m² of the demand.
                const double production = run.supply.weekMean(index, c).SolCellEnergy(part) / 1000.0;
                PerSolarUse got;
                tables.Solceller_Klass(part, c) =
                    static_cast<float>(CheckPrior(units[index].solarCellUse, production, demand, got));
                // Place 0 holds the sum over all fields, so the unit at index 0 goes to place 1.
                const int place = static_cast<int>(index) + 1;
                for (SolarUse use : solarUses) {
                    tables.Solceller_Levererat(use)(part, place) += static_cast<float>(got(use));
                    tables.Solceller_Levererat(use)(part, 0) += static_cast<float>(got(use));
                    delivered(use) += got(use);
                }
            }
            // Stored after the last field, so the table holds the demand that is still open, not
            // the original one.
            for (SolarUse use : solarUses)
                tables.Solceller_Behov(use)(part, c) = static_cast<float>(demand(use));
        }
    return delivered;
}

/// The check's sum of what the solar cells gave a use.
float& solarSumOf(RuleCheck& check, SolarUse use) {
    switch (use) {
        case PropertyLighting: return check.Fastighetsel_Solceller_ÄrVärde_Bel;
        case PropertyEquipment: return check.Fastighetsel_Solceller_ÄrVärde_Aux;
        case PropertyExtra: return check.Fastighetsel_Solceller_ÄrVärde_Ext;
        case AirCooling: return check.Kyla_Kylmask_Air_Solceller_ÄrVärde;
        case WaterCooling: return check.Kyla_Kylmask_Water_Solceller_ÄrVärde;
        case Fans: return check.Fastighetsel_Solceller_ÄrVärde_Fan;
        case TenantLighting: return check.Brukarel_Solceller_ÄrVärde_Bel;
        case TenantEquipment: return check.Brukarel_Solceller_ÄrVärde_Aux;
        case TenantExtra: return check.Brukarel_Solceller_ÄrVärde_Ext;
        case Radiators:
        case Ventilation:
        case HotWater: break;
    }
    // The three heat uses share one sum.
    return check.Värme_FrånSolceller_ÄrVärde;
}

/// What the fields gave each use when followed hour by hour, kWh/m².
PerSolarUse deliveredHourByHour(const SolarCellYear& hours, const Project& project) {
    PerSolarUse got;
    got(PropertyLighting) = hours.yearly(SolarConsumer::PropertyLighting);
    got(PropertyEquipment) = hours.yearly(SolarConsumer::PropertyEquipment);
    got(PropertyExtra) = hours.yearly(SolarConsumer::PropertyExtra);
    got(AirCooling) = hours.yearly(SolarConsumer::AirCooling);
    got(WaterCooling) = hours.yearly(SolarConsumer::WaterCooling);
    got(Fans) = hours.yearly(SolarConsumer::Fans);
    got(TenantLighting) = hours.yearly(SolarConsumer::TenantLighting);
    got(TenantEquipment) = hours.yearly(SolarConsumer::TenantEquipment);
    got(TenantExtra) = hours.yearly(SolarConsumer::TenantExtra);
    // The hourly record keeps heat apart for each unit, numbered from 1, while the sharing knows
    // one figure for each heat use, so the units are added up.
    for (int k = 1; k <= project.HeatingSystem.UnitNr(); ++k) {
        got(Radiators) += hours.yearly(SolarConsumer::RadiatorsOf + k);
        got(Ventilation) += hours.yearly(SolarConsumer::VentilationOf + k);
        got(HotWater) += hours.yearly(SolarConsumer::HotWaterOf + k);
    }
    return got;
}

}  // namespace

int priorityOf(const SolarCellUse& cells, SolarUse use) {
    constexpr int allHeaters = 0;
    // The list has to follow the order of `SolarUse`, since the use is the index into it.
    const Array<int, SolarUses> priorities{
        cells.Solceller_UseForLight_B,          cells.Solceller_UseForAux_B,
        cells.Solceller_UseForExtra_B,          cells.Solceller_UseForCool_A,
        cells.Solceller_UseForCool_W,           cells.Solceller_UseForFan,
        cells.Solceller_UseForLight_U,          cells.Solceller_UseForAux_U,
        cells.Solceller_UseForExtra_U,          cells.Solceller_UseForRad(allHeaters),
        cells.Solceller_UseForVent(allHeaters), cells.Solceller_UseForHotWater(allHeaters)};
    return priorities(use);
}

bool GETPRI(const SolarCellUse& cells, int priority, int use, int heater) {
    if (use < static_cast<int>(PropertyLighting) || use > static_cast<int>(HotWater)) return false;
    const auto solarUse = static_cast<SolarUse>(use);
    const int forAll = priorityOf(cells, solarUse);
    // Uses before `Radiators` have no heater, so `heater` is ignored for them. This relies on the
    // heat uses standing last in the enumeration.
    if (solarUse < Radiators) return forAll == priority;
    const SolarCellUse::PerPosition& atHeaters = solarUse == Radiators     ? cells.Solceller_UseForRad
                                                 : solarUse == Ventilation ? cells.Solceller_UseForVent
                                                                           : cells.Solceller_UseForHotWater;
    // The range is tested first so that no position outside 0..25 is read. Position 0 holds the
    // priority for all heaters, so asking for heater 0 matches that one even without the flag.
    const bool atHeater = heater >= 0 && heater <= 25 && atHeaters(heater) == priority;
    // With priority 2 at heater 3, priority 5 for all heaters and the flag set, heater 3 is served
    // both at 2 and at 5.
    return atHeater || (forAll == priority && cells.Solceller_UseAllHeater == 1);
}

double CheckPrior(const SolarCellUse& cells, double production, PerSolarUse& demand, PerSolarUse& delivered) {
    Array<int, SolarUses> priorities;
    for (SolarUse use : solarUses) priorities(use) = priorityOf(cells, use);
    // A use whose priority lies outside 1..12 never gets a turn.
    for (int priority : Priorities{}) {
        if (production <= 0) return 0;
        double open = 0;
        for (SolarUse use : solarUses)
            if (priorities(use) == priority) open += demand(use);
        // Skipping a priority without demand also keeps the division below from dividing by zero.
        if (open <= 0) continue;

        // With 6 to give and demands of 4 and 8, the open demand is 12 and half of it is covered:
        // the uses get 2 and 4, and 2 and 4 stay open.
        const double covered = std::min(production / open, 1.0);
        for (SolarUse use : solarUses) {
            if (priorities(use) != priority) continue;
            delivered(use) += demand(use) * covered;
            demand(use) *= 1 - covered;
        }
        // The whole open demand is taken off even when only part of it was covered; the negative
        // rest then makes the next round return 0. A production of 15 against 12 leaves 3 for the
        // next priority.
        production -= open;
    }
    // After the last priority no further round catches a negative rest, so it is raised to 0 here.
    return std::max(production, 0.0);
}

double GetSolar(RuleCheck& check, const SolarCellUse& cells, int Consumer, int PriorSC, int HeatUnit,
                DayPart part, int c) {
    if (Consumer < static_cast<int>(PropertyLighting) || Consumer > static_cast<int>(HotWater)) return 0;
    // A reference into the table, so that what is taken here is gone for the next call.
    float& left = check.solarSharing.Solceller_Klass(part, c);
    if (!GETPRI(cells, PriorSC, Consumer, HeatUnit)) return left;
    const auto use = static_cast<SolarUse>(Consumer);
    // A heat use has one open demand for all heaters together, whichever `HeatUnit` asks.
    float& open = check.solarSharing.Solceller_Behov(use)(part, c);
    // Taking the smaller of the two keeps both from going negative. With 3 open and 2 left the use
    // gets 2, 1 stays open and nothing is left.
    const float got = std::min(open, left);
    solarSumOf(check, use) += got;
    open -= got;
    left -= got;
    return left;
}

void shareSolarElectricity(RuleCheck& check, const Run& run) {
    if (run.solarCells) {
        const SolarCellYear& hours = *run.solarCells;
        // Where the surplus is not exported, only what the building itself uses counts as yield.
        check.Solceller_ÄrVärde = static_cast<float>(run.inputs->HeatingSystem.Solceller_Export()
                                                         ? hours.produced()
                                                         : hours.yearly(SolarConsumer::OwnUse));
    } else {
        // The loop adds to the figure in the check, so it counts on that being 0 beforehand.
        for (const UnitResults& unit : run.supply.units)
            check.Solceller_ÄrVärde += unit.SolarCellEnergy(DayPart::WholeDay) / 1000;
    }
    // Without a yield the other solar figures of the check stay as they were.
    if (!(check.Solceller_ÄrVärde > 0)) return;

    const PerSolarUse got =
        run.solarCells ? deliveredHourByHour(*run.solarCells, *run.inputs) : deliveredOverTheYear(check, run);
    check.Fastighetsel_Solceller_ÄrVärde_Bel = got(PropertyLighting);
    check.Fastighetsel_Solceller_ÄrVärde_Aux = got(PropertyEquipment);
    check.Fastighetsel_Solceller_ÄrVärde_Ext = got(PropertyExtra);
    check.Fastighetsel_Solceller_ÄrVärde_Fan = got(Fans);
    check.Kyla_Kylmask_Air_Solceller_ÄrVärde = got(AirCooling);
    check.Kyla_Kylmask_Water_Solceller_ÄrVärde = got(WaterCooling);
    check.Brukarel_Solceller_ÄrVärde_Bel = got(TenantLighting);
    check.Brukarel_Solceller_ÄrVärde_Aux = got(TenantEquipment);
    check.Brukarel_Solceller_ÄrVärde_Ext = got(TenantExtra);

    const double property = got(PropertyLighting) + got(PropertyEquipment) + got(PropertyExtra) + got(Fans);
    const double cooling = got(AirCooling) + got(WaterCooling);
    const double tenants = got(TenantLighting) + got(TenantEquipment) + got(TenantExtra);
    const double heat = got(Radiators) + got(Ventilation) + got(HotWater);
    // The cooling machines are property electricity until BBR 25, which gives cooling a sum of its own.
    check.Fastighetsel_Solceller_ÄrVärde_Tot = check.isPrimaryEnergy() ? property : property + cooling;
    // Before primary energy the cooling is part of the property total as well, so the two sums
    // must not be added together.
    check.Kyla_Solceller_ÄrVärde = cooling;
    // Weighted by the factor that `ruleLimits` has set: 4 kWh/m² becomes 7.5 at a factor of 1.875.
    check.Kyla_Solceller_ÄrVärde_Komp = cooling * check.KylUppräkning;
    check.Brukarel_Solceller_ÄrVärde_Tot = tenants;
    check.Värme_FrånSolceller_ÄrVärde = heat;
    // Already included in the heat sum above.
    check.Värme_FrånSolceller_Varmvatten = got(HotWater);

    if (run.solarCells) {  // followed hour by hour, the surplus is known exactly
        const bool sold = run.inputs->HeatingSystem.Solceller_Export();
        check.Solceller_Export_ÄrVärde =
            sold ? static_cast<float>(run.solarCells->yearly(SolarConsumer::Export)) : 0;
        return;
    }
    const double left = check.Solceller_ÄrVärde - property - cooling - tenants - heat;
    // A rest below one percent of the yield, or below zero, counts as none. Of 200 kWh/m², a rest
    // of 1.5 becomes 0, while a rest of 5 is kept as export.
    check.Solceller_Export_ÄrVärde = left < 0.01 * check.Solceller_ÄrVärde ? 0 : left;
}
