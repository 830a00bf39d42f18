/*
 * Turns a finished run into the yearly figures that the older rule sets ask for. The electricity
 * terms are already per m² and need only their unit changed and, for some, a weight; bought heat
 * is first summed over the supply units and then divided by the rules' own area.
 */
#include "results/rules/rule_set_energy.h"

#include "core/rounding.h"
#include "project/project.h"
#include "project/rules/standard_links.h"
#include "results/run.h"

RuleSetEnergy ruleSetEnergy(const Swedish_Roules_Class& rules, const Run& run) {
    // The year's energies of the result set are Wh/m².
    const auto yearly = [&](Term term) { return run.RunResult[term].Ene(DayPart::WholeDay) / 1000.0; };
    RuleSetEnergy energy;
    energy.Energy_CoolMashine =
        rules.CountUppOfCoolMashine * (yearly(Term::CoolMachWaterEl) + yearly(Term::CoolMachEl));
    energy.Energy_Light = rules.LightPart * yearly(Term::LightPart);
    energy.Energy_Fan = yearly(Term::FanPart);
    energy.Energy_ExtraEl = yearly(Term::ExtraEl);
    energy.Energy_Aux = rules.AuxPart_ * yearly(Term::AuxPart);
    // Collected for the whole building, unlike the terms above: 12000 kWh over an AreaATemp of 150
    // m² gives 80 kWh/m².
    double bought = 0;
    for (const UnitResults& unit : run.supply.units)
        for (HeatConsumer consumer : heatConsumers) bought += unit.yearly(EnergyStep::Bought, consumer);
    energy.Energy_Heat = divideOr(bought, rules.AreaATemp);  // nothing per m² of no floor
    energy.Energy_Total = energy.Energy_CoolMashine + energy.Energy_Light + energy.Energy_Fan +
                          energy.Energy_ExtraEl + energy.Energy_Aux + energy.Energy_Heat;
    return energy;
}
