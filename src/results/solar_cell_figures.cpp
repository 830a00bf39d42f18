/*
 * Gives the solar cell window what each field of cells produced and what each use needs. A field
 * is known by its zero-based place among the heating system's units, which solarCellFields finds
 * and the production functions take. Production comes from the hourly year where that holds the
 * field, otherwise from the class results. Month 0 means the whole year.
 */
#include "results/solar_cell_figures.h"

#include "core/texts.h"
#include "project/project.h"
#include "results/rules/property_shares.h"
#include "results/run.h"

QString solarUseCaption(int use) {
    // The window's own captions, the same in every language.
    static constexpr const char* captions[] = {
        "Fastighetsbelysning", "Fastighetsmaskiner",    "Fastighetsel extra",
        "Kompressor luftkyla", "Kompressor vattenkyla", "Fläktel",
        "Brukarbelysning",     "Brukarmaskiner",        "Brukarextrael",
        "Radiatorvärme",       "Värme ventilation",     "Värme varmvatten"};
    // The use must lie within SolarWindowUses, and the captions keep the order of the numbers that
    // solarUseValue switches on.
    return captions[SolarWindowUses::offset(use)];
}

std::vector<std::size_t> solarCellFields(const Run& run) {
    std::vector<std::size_t> fields;
    const auto& units = run.inputs->HeatingSystem.units;
    for (std::size_t index = 0; index < units.size(); ++index)
        if (units[index].isSolarCells()) fields.push_back(index);
    return fields;
}

double solarCellProduction(const Run& run, std::size_t index, int month) {
    if (month == 0) {
        double year = 0;
        for (int m : months) year += solarCellProduction(run, index, m);
        return year;
    }
    // Positions in the hourly year count from 1, so index 2 looks for position 3. A field not
    // found there falls through to the class results.
    if (run.solarCells)
        for (const SolarCellUnitYear& unit : run.solarCells->units)
            if (unit.position == static_cast<int>(index) + 1)
                return unit.delivered.MonthSum(month, SolarConsumer::AllCollected);
    // The index counts the project's units; where the supply results hold fewer, the field yields
    // 0.
    if (index >= run.supply.units.size()) return 0;
    double sum = 0;
    for (int c : run.statistics.classes())
        sum += solarCellClassProduction(run, index, c) * run.statistics.Kv_ClassMonthHours(month, c);
    return sum;
}

double solarCellClassProduction(const Run& run, std::size_t index, int c) {
    if (index >= run.supply.units.size()) return 0;
    const UnitClassResult mean = run.supply.weekMean(index, c);
    return mean.SolCellEnergy(DayPart::Day) + mean.SolCellEnergy(DayPart::Night);
}

double solarUseValue(const Run& run, int use, int month) {
    const ResultatClass& set = month == 0 ? run.RunResult : run.MonthResults(month);
    const auto energy = [&](Term term) { return static_cast<double>(set[term].Ene(DayPart::WholeDay)); };
    const auto shared = [&](Term term, SharedUse kind, bool property) {
        // Without a rule check there are no shares to split by: the tenant's uses 7 to 9 take the
        // whole energy and the property's 1 to 3 nothing, so each pair still adds up to its term.
        if (!run.ruleCheck) return property ? 0.0 : energy(term);
        return energy(term) *
               (property ? GETFASTPART(*run.ruleCheck, kind) : GETBRUKPART(*run.ruleCheck, kind));
    };
    switch (use) {
        case 1: return shared(Term::LightPart, SharedUse::Lighting, true);
        case 2: return shared(Term::AuxPart, SharedUse::Equipment, true);
        case 3: return shared(Term::ExtraEl, SharedUse::Extra, true);
        case 4: return energy(Term::CoolMachEl);
        case 5: return energy(Term::CoolMachWaterEl);
        case 6: return energy(Term::FanPart);
        case 7: return shared(Term::LightPart, SharedUse::Lighting, false);
        case 8: return shared(Term::AuxPart, SharedUse::Equipment, false);
        case 9: return shared(Term::ExtraEl, SharedUse::Extra, false);
        default: break;
    }
    if (!SolarWindowUses::contains(use)) return 0;
    // Uses 10, 11 and 12 become the values 1, 2 and 3, so the order of HeatConsumer has to match
    // the last three captions.
    const HeatConsumer consumer = static_cast<HeatConsumer>(use - 9);
    const Project& project = *run.inputs;
    double value = 0;
    for (std::size_t index = 0; index < project.HeatingSystem.units.size(); ++index) {
        const PrimärEnergiUnits& unit = project.HeatingSystem.units[index];
        const bool serves = consumer == HeatConsumer::Radiators     ? unit.DoRad
                            : consumer == HeatConsumer::Ventilation ? unit.DoVent
                                                                    : unit.DoWater;
        if (!unit.isElectric() || !serves || index >= run.supply.units.size()) continue;
        const UnitResults& results = run.supply.units[index];
        const EnergyTable& table = month == 0 ? results.Energy : results.EnergyMonth(month);
        // Brings the building's kWh to the Wh/m² of the result sets: 3000 kWh over 150 m² becomes
        // 20000.
        value = table(DayPart::WholeDay, consumer, EnergyStep::Need) * 1000.0 / project.building.Bv_Totalyta;
    }
    return value;
}
