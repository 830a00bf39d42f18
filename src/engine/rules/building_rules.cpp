/*
 * Turns a finished year into energy figures per m² floor area and measures them against the limits
 * of a building rule version. One check object travels through the steps: it is made with its
 * settings and limits, given electricity, cooling and solar shares, then summed and judged. Each
 * step reads fields that earlier ones have set, so the order matters. Rules on primary energy and
 * older rules share the heat sum but part ways over cooling and property electricity. The last
 * function files the finished check in the run, the project and the older records.
 */
#include "engine/rules/building_rules.h"

#include "climate/climate.h"
#include "core/texts.h"
#include "engine/rules/legacy_record.h"
#include "engine/rules/mean_u_value.h"
#include "engine/rules/rule_limits.h"
#include "engine/rules/solar_sharing.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/project.h"
#include "project/rules/energy_carriers.h"
#include "project/site_rule_data.h"
#include "results/rules/property_shares.h"
#include "results/run.h"

namespace {

/// Less than this is no energy to form a factor from, kWh/m².
constexpr double noEnergy = 1e-12;
/// Too little cooling to speak of a factor of its own, kWh/m².
constexpr double negligible = 1e-4;

// Splits each shared use between the property and the tenants. With shares, 20 kWh/m² at 30 %
// gives the property 6 and the tenants 14.
void takeElectricity(RuleCheck& check, const ResultatClass& year) {
    const BBR_Class& settings = check.settings;
    for (SharedUse use : sharedUses) {
        const SharedUseFields& fields = fieldsOf(use);
        const float all = yearlyKwhPerArea(year, fields.term);
        check.*fields.property = settings.Fastighetsel_Sort == PropertyElectricityEntry::Shares
                                     ? all * (settings.*fields.percent) / 100
                                     : settings.*fields.amount;
        // An entered amount may exceed the calculated use: 25 entered against 20 leaves the
        // tenants 0, not -5, while the property keeps its 25.
        check.*fields.tenants = std::max(all - check.*fields.property, 0.0f);
    }
    check.Fastighetsel_Fläktar_ÄrVärde = yearlyKwhPerArea(year, Term::FanPart);
}

// Keeps the machines' electricity both as calculated and multiplied by `KylUppräkning`, since
// `sumPrimaryEnergy` needs the two side by side. Free cooling is taken from the settings, not from
// the year's results.
void takeCooling(RuleCheck& check, const ResultatClass& year) {
    check.Fjärrkyla_ÄrVärde = yearlyKwhPerArea(year, Term::CoolDistrict);
    check.Frikyla_ÄrVärde = check.settings.Frikyla_ÄrVärde;
    check.Kyla_Kylmask_Water_ÄrVärde = yearlyKwhPerArea(year, Term::CoolMachWaterEl);
    check.Kyla_Kylmask_Air_ÄrVärde = yearlyKwhPerArea(year, Term::CoolMachEl);
    check.Kyla_Kylmask_Water_ÄrVärde_Komp = check.Kyla_Kylmask_Water_ÄrVärde * check.KylUppräkning;
    check.Kyla_Kylmask_Air_ÄrVärde_Komp = check.Kyla_Kylmask_Air_ÄrVärde * check.KylUppräkning;
}

/// Bought heat, kWh/m².
struct BoughtHeat {
    Array<double, HeatConsumersAndAll> plain;
    Array<double, HeatConsumersAndAll> weighted;  ///< with the primary-energy factor of each unit's fuel
};

// Adds up what the heating units buy, for each consumer and for `All`. The units of the project
// and of the supply results are matched by index, so both lists must keep the same order.
BoughtHeat boughtHeat(const Run& run) {
    const Project& project = *run.inputs;
    BoughtHeat heat;
    for (std::size_t index = 0; index < project.HeatingSystem.units.size(); ++index) {
        const PrimärEnergiUnits& unit = project.HeatingSystem.units[index];
        // These units add no bought heat. `sumHeat` takes the solar collectors' heat and the solar
        // cells' share from elsewhere, so counting them here would count them twice.
        if (unit.isSolarCollector() || unit.isSolarCells() || unit.SortNr == noFuelSort) continue;
        const double factor = Primärenergifaktor(project.primaryEnergyFactors, carrierOfFuel(unit.FuelNr));
        for (HeatConsumer consumer : heatConsumersAndAll) {
            const double amount = run.supply.units[index].yearly(EnergyStep::Bought, consumer);
            const double energy = amount * unit.kwhPerAmount() / project.building.Bv_Totalyta;
            heat.plain(consumer) += energy;
            heat.weighted(consumer) += energy * factor;
        }
    }
    return heat;
}

void sumHeat(RuleCheck& check, const Run& run) {
    using enum HeatConsumer;
    BoughtHeat heat = boughtHeat(run);
    check.Värme_Radiator_ÄrVärde = heat.plain(Radiators);
    check.Värme_Ventilation_ÄrVärde = heat.plain(Ventilation);
    check.Värme_Varmvatten_ÄrVärde = heat.plain(HotWater);
    check.Solfångare_ÄrVärde =
        run.supply.Combined.solarCollectors(DayPart::WholeDay, All, EnergyStep::Produced) / check.TotalArea;

    // The geographic factor adjusts the heating of rooms and air to the climate; hot water is the same
    // everywhere, so it is weighted but not divided. The effective factors are those of what the heating
    // system buys, before solar cells take their part.
    const float geographic = check.settings.Primärenergifaktor_Ort;
    const auto adjusted = [&](HeatConsumer consumer, double weighted) {
        return consumer == HotWater ? weighted : weighted / geographic;
    };
    const double weightedAll = heat.weighted(All);
    for (HeatConsumer consumer : heatConsumersAndAll) {
        const auto use = static_cast<Värmetyp>(consumer);
        const double bought = heat.plain(consumer);
        const bool buys = bought > noEnergy;
        // The effective factor is a mean weighted by energy: 60 kWh/m² at 0.7 and 40 at 1.8 give
        // (42 + 72) / 100 = 1.14. The test on `buys` keeps a consumer without bought heat from
        // dividing by zero.
        check.Primärenergifaktor_Värme_PE(use) =
            buys ? static_cast<float>(heat.weighted(consumer) / bought) : noFactor;
        // The total cannot be divided as a whole, because hot water is exempt. With 100 weighted,
        // 20 of it hot water, and a geographic factor of 1.6, it becomes 80 / 1.6 + 20 = 70, not
        // 62.5.
        const double divided = consumer == All ? adjusted(Radiators, weightedAll - heat.weighted(HotWater)) +
                                                     heat.weighted(HotWater)
                                               : adjusted(consumer, heat.weighted(consumer));
        // Written as a negated comparison so that a NaN also ends up as `noGeographicFactor`, as
        // zero and negative values do.
        check.Primärenergifaktor_Värme_TOT(use) = !(geographic > noEnergy) ? noGeographicFactor
                                                  : buys ? static_cast<float>(divided / bought)
                                                         : adjusted(consumer, noFactor);
    }

    // Solar cells replace electricity, whatever other fuels there are: for hot water the weighted
    // electricity of hot water, for the rest that of heating.
    const double electricity = Primärenergifaktor(run.inputs->primaryEnergyFactors, electricityCarrier);
    const double toHotWater = check.Värme_FrånSolceller_Varmvatten;
    const double toHeating = check.Värme_FrånSolceller_ÄrVärde - toHotWater;
    // Solar electricity is taken off at the weight of electricity: 72 weighted less 10 kWh/m² at
    // 1.8 leaves 54.
    const double heating = weightedAll - heat.weighted(HotWater) - toHeating * electricity;
    const double hotWater = heat.weighted(HotWater) - toHotWater * electricity;

    check.Värme_ÄrVärde = heat.plain(All) - check.Värme_FrånSolceller_ÄrVärde;
    check.Värme_ÄrVärde_PE = heating + hotWater;
    // `Radiators` stands here for heating in general; in `adjusted` it only selects the division.
    // Rules without primary energy use the unweighted heat instead.
    check.Värme_ÄrVärde_Korr =
        check.isPrimaryEnergy() ? adjusted(Radiators, heating) + hotWater : check.Värme_ÄrVärde;
}

/// Lighting, equipment, fans and extra users, less the property's solar electricity.
float ordinaryPropertyElectricity(const RuleCheck& check) {
    return check.Fastighetsel_Belysning_ÄrVärde + check.Fastighetsel_Maskiner_ÄrVärde +
           check.Fastighetsel_Fläktar_ÄrVärde + check.Fastighetsel_Extra_ÄrVärde -
           check.Fastighetsel_Solceller_ÄrVärde_Tot;
}

/// Up to BBR 24 nothing is weighted but the cooling machines.
void sumSpecificEnergy(RuleCheck& check) {
    // The cooling machines are left out here because their electricity goes into the property
    // electricity below. Adding them in both places would count them twice in the final sum.
    check.Kylenergi_ÄrVärde = check.Fjärrkyla_ÄrVärde - check.Frikyla_ÄrVärde;
    check.Kylenergi_ÄrVärde_Komp = check.Kylenergi_ÄrVärde_Korr = check.Kylenergi_ÄrVärde;
    check.Fastighetsel_ÄrVärde = check.Kyla_Kylmask_Water_ÄrVärde_Komp + check.Kyla_Kylmask_Air_ÄrVärde_Komp +
                                 ordinaryPropertyElectricity(check);
    check.Fastighetsel_ÄrVärde_Korr = check.Fastighetsel_ÄrVärde;
}

// Unlike `sumSpecificEnergy`, this counts the machines' electricity as cooling and leaves it out
// of the property electricity.
void sumPrimaryEnergy(RuleCheck& check, const PE_Faktorer_Class& factors) {
    const float electricity = Primärenergifaktor(factors, electricityCarrier);
    check.ownFactors = factors.UseStandard.stored() == 0;
    check.Primärenergifaktor_FastEl = electricity;
    // Surplus solar electricity earns no credit against other energy: 12 used and 15 from solar
    // cells gives 0, not -3.
    check.Fastighetsel_ÄrVärde = std::max(ordinaryPropertyElectricity(check), 0.0f);
    check.Fastighetsel_ÄrVärde_Korr = electricity * check.Fastighetsel_ÄrVärde;

    const float district = check.Fjärrkyla_ÄrVärde - check.Frikyla_ÄrVärde;
    const float machines = check.Kyla_Kylmask_Water_ÄrVärde_Komp + check.Kyla_Kylmask_Air_ÄrVärde_Komp -
                           check.Kyla_Solceller_ÄrVärde_Komp;
    // This is the cooling before the machines' multiplier and their solar share, whereas the
    // weighted figure below includes both.
    check.Kylenergi_ÄrVärde = district + check.Kyla_Kylmask_Water_ÄrVärde + check.Kyla_Kylmask_Air_ÄrVärde;
    check.Kylenergi_ÄrVärde_Komp = district + machines;
    check.Kylenergi_ÄrVärde_Korr =
        Primärenergifaktor(factors, districtCoolingCarrier) * district + electricity * machines;
    const bool cools = check.Kylenergi_ÄrVärde > noEnergy && check.Kylenergi_ÄrVärde_Korr > negligible;
    // The factor therefore carries the multiplier too. Machines alone using 10 kWh/m², multiplied
    // by 1.5 and weighted by 1.8, give 27 / 10 = 2.7. With too little cooling, or a weighted sum
    // that free cooling or solar cells bring down to nothing, the factor of electricity stands in.
    check.Primärenergifaktor_Kyla =
        cools ? check.Kylenergi_ÄrVärde_Korr / check.Kylenergi_ÄrVärde : electricity;
}

}  // namespace

RuleCheck checkBuildingRules(const Run& run, int site) {
    const Project& project = *run.inputs;
    // Must come first: the later steps read the settings and `KylUppräkning` from this object.
    RuleCheck check = ruleLimits(project.rules, ruleBasis(project, site, &run));
    takeElectricity(check, run.RunResult);
    takeCooling(check, run.RunResult);
    // The sums below subtract the solar shares, so these must be in place before `sumHeat`.
    shareSolarElectricity(check, run);

    sumHeat(check, run);
    // Either branch sets the corrected cooling and property electricity that the total below adds
    // to the heat.
    if (check.isPrimaryEnergy())
        sumPrimaryEnergy(check, project.primaryEnergyFactors);
    else
        sumSpecificEnergy(check);
    check.Byggnadens_primärenergital = check.SpecifikEnergi_ÄrVärde =
        check.Värme_ÄrVärde_Korr + check.Kylenergi_ÄrVärde_Korr + check.Fastighetsel_ÄrVärde_Korr;
    // The tenants' electricity is reported beside the total and is not part of it.
    check.Brukarel_ÄrVärde = check.Brukarel_Belysning_ÄrVärde + check.Brukarel_Maskiner_ÄrVärde +
                             check.Brukarel_Extra_ÄrVärde - check.Brukarel_Solceller_ÄrVärde_Tot;

    // A mean U-value that cannot be formed stands as -1 and fails its limit.
    check.UM_Ärvärde = meanUValueOf(project.thermalBridges, surfacePartsOf(project.building)).value_or(-1);
    check.heatCovered = run.supply.OkCalc;
    // Judging comes last, once the total, the mean U-value and the heat coverage are set.
    judge(check);
    return check;
}

void applyBuildingRules(Project& project, const ClimateClass& climate, Run& run) {
    // The electricity and cooling that the rules read, as whole days in the run's own figures too.
    for (Term term : {Term::CoolDistrict, Term::CoolMachWaterEl, Term::CoolMachEl, Term::FanPart,
                      Term::LightPart, Term::AuxPart, Term::ExtraEl})
        run.RunResult[term].SumEne();
    // A reference into the run, so the changes below reach the run's own check. It replaces any
    // check from before.
    RuleCheck& check = run.ruleCheck.emplace(checkBuildingRules(run, ruleSite(project, climate)));
    check.MyClimate_Name = climate.Name;
    // Has to be compared before `project.rules` is overwritten below; after that the two versions
    // would agree and the warning would be lost.
    if (check.settings.Version != project.rules.Version)  // BBR %1 cannot be used; checked against BBR %2
        run.warn(Strings(19002).arg(project.rules.Version).arg(check.settings.Version));
    // The fifth place of the heat factors is no use of the check's: it keeps what the project holds.
    for (auto factors :
         {&StoredRuleFigures::Primärenergifaktor_Värme_PE, &StoredRuleFigures::Primärenergifaktor_Värme_TOT})
        (check.*factors)(Värmetyp::Spare) = (project.rules.lastCheck.*factors)(Värmetyp::Spare);
    project.rules = check.settings;
    // `lastCheck` is a member of `project.rules`, so it is set after the whole has been replaced.
    project.rules.lastCheck = check;
    PutToLegacy(project.legacyRules, check);

    run.olderRuleFigures = olderRuleFigures(run, check);
    // This term holds three separate figures in the places of the day parts: specific energy, rule
    // version and requirement. The whole day is not the sum of the day and the night here.
    DayPartValues& keyFigures = run.RunResult[Term::BBR].Ene;
    keyFigures(DayPart::WholeDay) = run.olderRuleFigures.SpecifikEnergi;
    keyFigures(DayPart::Day) = run.olderRuleFigures.Version;
    keyFigures(DayPart::Night) = run.olderRuleFigures.SpecifikEnergi_Krav;
}
