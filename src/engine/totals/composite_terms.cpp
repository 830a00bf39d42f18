#include "engine/totals/composite_terms.h"

#include "project/hvac/set_point_rules.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using enum Term;
using enum DayPart;

constexpr std::array electricityUsers{LightPart, FanPart, AuxPart, ExtraEl, CoolMachEl, CoolMachWaterEl};

bool buysCooling(const ClimateControl& control) { return control.cooling.Bv_CoolFactor == 1; }

/// Makes `total` the sum of `factor` times `first`, and `second`.
void setSum(FysikalClass& total, const FysikalClass& first, const FysikalClass& second, float factor = 1) {
    for (DayPart part : dayParts) {
        total.Eff(part) = factor * first.Eff(part) + second.Eff(part);
        total.setEne(part, factor * first.Ene(part) + second.Ene(part));
    }
    total.resetFromOwnParts();
}

void clearMissingParts(ResultatClass& set, const PlantParts& plant) {
    const auto keepIf = [&](bool present, std::initializer_list<Term> terms) {
        if (present) return;
        for (Term term : terms) set[term] = {};
    };
    keepIf(plant.heatingCoil, {HeatBatt});
    keepIf(plant.cooling, {CoolBatt, CoolNeed, CoolHX, CoolCh});
    keepIf(plant.districtCooling, {CoolMachDi, CoolMachWaterDi});
    keepIf(plant.coolingMachine, {CoolMachEl, CoolMachWaterEl});
    keepIf(plant.waterBorneCooling, {CoolMachWaterEl, CoolMachWaterDi, CoolMachWaterFree});
}

void sumInto(ResultatClass& set, Term total, std::span<const Term> terms) {
    for (DayPart part : dayParts) {
        set[total].setEne(part, 0);
        for (Term term : terms) set[total].Ene_Add(part, set[term].Ene(part));
    }
    set[total].SumEne();
}

void sumHeatEnergies(ResultatClass& set) {
    sumInto(set, HeatRad, std::array{BuildingHeat, SecHeat});
    sumInto(set, TotalHeat, std::array{HeatRad, HeatBatt, HotWater});
}

void sumCoolingAndElectricity(ResultatClass& set) {
    sumInto(set, CoolTotal, std::array{CoolBatt, CoolMachWater});
    sumInto(set, ElTotal, electricityUsers);
}

}  // namespace

PlantParts plantPartsOf(const Project& project) {
    const auto onSomeDay = [&](auto test) {
        return test(project.control(DayType::Workday)) ||
               (project.HVACDAY && test(project.control(DayType::Weekend)));
    };
    PlantParts plant;
    plant.heatingCoil =
        onSomeDay([](const ClimateControl& control) { return !drawsOutdoorAir(control.Bv_Systemval); });
    plant.cooling = plant.heatingCoil && onSomeDay([](const ClimateControl& control) {
                        return control.supplyAir.Bv_SupplyAirTemp_high != notSet;
                    });
    if (!plant.cooling) return plant;
    plant.districtCooling = onSomeDay(buysCooling);
    plant.coolingMachine = onSomeDay(std::not_fn(buysCooling));
    plant.waterBorneCooling = onSomeDay(
        [](const ClimateControl& control) { return control.Bv_Systemval == SystemType::WaterBorneCooling; });
    return plant;
}

float CoolFactorUsed(const Project& project, const Run& run) {
    const auto factor = [&](DayType dayType) { return project.control(dayType).cooling.Bv_CoolFactor; };
    // Where both day types buy their cooling, the factor is that of bought cooling, 1: a run starts afresh,
    // so there is no factor of its own from before to keep, only one of the project calculated before.
    if (!project.HVACDAY || buysCooling(project.control(DayType::Weekend))) return factor(DayType::Workday);
    if (buysCooling(project.control(DayType::Workday))) return factor(DayType::Weekend);

    float electricity = 0, cooling = 0, byDays = 0;
    for (DayType dayType : dayTypes) {
        const ResultatClass& set = run.day(dayType).RunResult;
        const float share = run.dayTypeShare(dayType);
        for (DayPart part : dayParts) {
            const float used = share * (set[CoolMachEl].Ene(part) + set[CoolMachWaterEl].Ene(part));
            electricity += used;
            cooling += used * factor(dayType);
        }
        byDays += share * factor(dayType);
    }
    return electricity > 0.001f ? cooling / electricity : byDays;
}

FysikalClass yearlyExtraElectricity(const Project& project) {
    float power = 0, energy = 0;
    for (const ExtraElUser& user : project.Bv_ExtraEl) {
        power += user.Effekt * 1000 / project.building.Bv_Totalyta;
        energy += user.Effekt * 1000 * user.Drifttid / project.building.Bv_Totalyta;
    }
    FysikalClass term;
    term.SetTermParts(power, power, energy * 10 / 24, energy * 14 / 24);
    return term;
}

FysikalClass yearlyHotWater(const Project& project) {
    const QVV_Class& record = project.hotWaterRecord;
    const float perPercent = record.Ene(WholeDay) * 10;  // kWh to Wh, for one percent
    FysikalClass term;
    term.SetTermParts(record.Eff(Day), record.Eff(Night), perPercent * record.ford,
                      perPercent * (100 - record.ford));
    return term;
}

void formCompositeTerms(ResultatClass& set, const Project& project, float coolFactor) {
    // These two are needs, and stand whatever plant there is to meet them.
    setSum(set[BuildingCool], set[CoolCh], {}, -1);
    for (DayPart part : dayParts)
        set[TotalHeat].Eff(part) =
            std::max(0.0f, set[HeatRad].Eff(part) + set[HeatBatt].Eff(part)) + set[HotWater].Eff(part);
    // The total heat takes the battery's energy together with its power, before a plant without a battery
    // clears them.
    sumHeatEnergies(set);

    clearMissingParts(set, plantPartsOf(project));
    setSum(set[CoolMach], set[CoolMachEl], set[CoolMachDi], coolFactor);
    setSum(set[CoolMachWater], set[CoolMachWaterEl], set[CoolMachWaterDi], coolFactor);
    setSum(set[CoolDistrict], set[CoolMachDi], set[CoolMachWaterDi]);
    setSum(set[CoolTotal], set[CoolMachWater], set[CoolBatt]);

    for (DayPart part : dayParts) {
        set[ElTotal].Eff(part) = 0;
        for (Term term : electricityUsers) set[ElTotal].Eff(part) += set[term].MaxEff(part);
        // The drained hot water's share of the month, with the other month sums of the hot water.
        set[HeatWaterWaist].Ene(part) =
            set[HotWater].Ene(part) * (1 - project.hotWaterModel.HeatBalance / 100);
    }
    sumCoolingAndElectricity(set);
    for (Term term : {BuildingHeat, SecHeat, HeatRad, HeatBatt, HeatHX, TotalHeat, ElTotal})
        set[term].resetFromOwnParts();
    // The whole day of every term, the sun's and the solar cells' too: the classes book a month's terms by
    // day part only, so a term left out here would show no whole day in its month.
    for (Term term : BalanceTerms{}) set[term].SumTermParts();
}

void sumCompositeEnergies(ResultatClass& set) {
    sumHeatEnergies(set);
    sumCoolingAndElectricity(set);
}
