/*
 * Calculates a building's year with energy measures applied, and files energy, power, cost,
 * savings and profitability in numbered slots of a shared analysis state. A simulation copies a
 * kept building state, applies a measure or its combination group, and runs the year. The result
 * is then reported, worked out into a slot and taken up into the state. Simulating and working out
 * are const and can go on beside each other, while taking up changes the shared state and counts
 * progress. Savings are measured against a reference slot, which must therefore be filed before
 * the slots that refer to it.
 */
#include "measures/measures_analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/messages.h"
#include "core/rounding.h"
#include "core/side_by_side.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "engine/rules/mean_u_value.h"
#include "measures/analysis_progress.h"
#include "measures/co_run_analysis.h"
#include "measures/packages/interest.h"
#include "measures/rates.h"
#include "measures/result_rows.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/library/energy_catalogue.h"
#include "project/measures/measure_costs.h"
#include "results/run.h"

namespace {

// Values of a measure's typ that are handled apart: 8 cannot come in a combination while heating
// measures go last, 1 has its stated saving taken off the calculated year, and 17 has a first
// value that reads as zero written as "0".
constexpr int heatingType = 8;
constexpr int manualType = 1;
constexpr int doorType = 17;

float wholeYear(const ResultatClass& set, Term term) { return set[term].Ene(DayPart::WholeDay); }
float power(const ResultatClass& set, Term term) { return set[term].Eff(DayPart::WholeDay); }

// Empties the tables of a single step only. Cost, lifetime and the running totals stay, because
// workOut sets cost and lifetime before it clears and results reads them afterwards.
void clearFiled(SlotResults& slot) {
    for (CarrierValues* values : {&slot.EnergiResult, &slot.EffektResult, &slot.DriftKostnad,
                                  &slot.EnergiBesparing, &slot.EffektBesparing, &slot.Besparing})
        *values = {};
}

/// Copies the named figures of one slot into another.
template <typename... Members>
void copyFigures(SlotResults& slot, const SlotResults& from, Members... members) {
    ((slot.*members = from.*members), ...);
}

/// The figures of a step's own candidate, which both a filing and a step taken back carry over.
void copyStepFigures(SlotResults& slot, const SlotResults& from) {
    // Lifetime and totals are left to the callers, which differ on them: takeUp copies them only
    // where the filing marks them as set, RestoreStep copies them regardless.
    copyFigures(slot, from, &SlotResults::EnergiResult, &SlotResults::DriftKostnad,
                &SlotResults::EnergiBesparing, &SlotResults::Besparing, &SlotResults::kostnad,
                &SlotResults::Lönsamhet, &SlotResults::EnergiLönsamhet, &SlotResults::IntRänta);
}

}  // namespace

// Bought energy is held as an amount of the unit's own quantity and is converted to kWh; the other
// steps are returned as they stand. At 10 kWh per amount, 300 bought become 3000.
float GetEne(const PrimärEnergiUnits& unit, const UnitResults& result, EnergyStep step) {
    return step == EnergyStep::Bought ? result.yearly(step) * unit.kwhPerAmount() : result.yearly(step);
}

// The loop ends with the shorter of the two lists, so a unit that has no result yet adds nothing
// to the sum.
float GetEne_All(const std::vector<PrimärEnergiUnits>& units, const std::vector<UnitResults>& results,
                 EnergyStep step) {
    float sum = 0;
    for (std::size_t u = 0; u < units.size() && u < results.size(); ++u)
        sum += GetEne(units[u], results[u], step);
    return sum;
}

// A FuelNr of -1 gives no power, whatever the run holds for the unit. Otherwise the peak is
// converted with the same factor as bought energy, which keeps the two comparable.
float GetEff(const PrimärEnergiUnits& unit, const UnitResults& result) {
    return unit.FuelNr == -1
               ? 0
               : result.MaxPower_Tot(DayPart::WholeDay, HeatConsumer::All) * unit.kwhPerAmount();
}

// Hands the cost function the building's own data and nothing more, so any other field of that
// argument keeps its default. enteredRunningCost does the same for the yearly cost.
float enteredInvestment(const TotalAnalysÅtgärdClass& measure, const Project& building) {
    return TotalKostnad(measure, {.building = building.building});
}

float enteredRunningCost(const TotalAnalysÅtgärdClass& measure, const Project& building) {
    return NormDriftKostnad(measure, {.building = building.building});
}

MeasuresAnalysis::MeasuresAnalysis(TotalAnalysClass& package, AnalysisState& state,
                                   const AnalysisEnvironment& environment)
    : package_(package), state_(state), environment_(environment) {}

// An environment without a stopRequested callback can never be stopped; the callback is tested
// before it is called.
bool MeasuresAnalysis::stopped() const { return environment_.stopRequested && environment_.stopRequested(); }

// Throws std::out_of_range if no state was kept under `nr`, so keepState must have run for that
// step first.
const Project& MeasuresAnalysis::buildingState(int nr) const { return states_.at(nr); }

// The weekend setting counts only when HVACDAY is set; otherwise a value left there would turn
// chillers' electricity into bought cooling in energyResults.
bool MeasuresAnalysis::coolingBought(const Project& building) const {
    return building.control(DayType::Workday).cooling.Bv_CoolFactor == 1 ||
           (building.HVACDAY && building.control(DayType::Weekend).cooling.Bv_CoolFactor == 1);
}

// The group's choice is read as a number and rounded before it is compared. Callers check that the
// group number is above 0 first, since a lower one names no group.
bool MeasuresAnalysis::onlyOwnMeasure(int group) const {
    return roundToInt(appliedValue(package_.groups(MeasureGroupKind::Combination, group).GruppVal)) == 1;
}

// Lists the measures that go together with m, m included, in the order of their numbers. If 2, 4
// and 5 share group 3, asking for 4 gives 2, 4, 5; when the group is set to its own measure alone
// it gives just 4.
std::vector<int> MeasuresAnalysis::groupMembers(int m) const {
    const int group = measure(m).KombinationsIndex;
    // A negative index names no group: the measure goes alone. A group's choice of its own measure alone
    // holds for a single step; the step-wise analysis sets every choice to "0" first, so each state it keeps
    // holds the whole group.
    if (group <= 0 || onlyOwnMeasure(group)) return {m};
    std::vector<int> members;
    for (int i = 1; i <= count(); ++i)
        if (measure(i).KombinationsIndex == group) members.push_back(i);
    return members;
}

// With zones the investment is worked out by coRunCost from the co-run building, otherwise
// directly from the one building. The closing flag is false for an investment; results passes true
// when it asks for the running cost.
float MeasuresAnalysis::TotalKostnad(int m, const Project& building, const CoRunBuilding* zones) const {
    if (zones) return coRunCost(measure(m), *zones, environment_.investment, false);
    return environment_.investment(measure(m), building);
}

// Null means that no co-run state is kept under this number, and simulate and TotalKostnad then
// take the single-building path. The map keeps ownership, so the pointer must not outlive its
// entry.
const CoRunBuilding* MeasuresAnalysis::coRunState(int nr) const {
    const auto found = coRunStates_.find(nr);
    return found == coRunStates_.end() ? nullptr : found->second.get();
}

// Moves the building out of the simulation, so filing must be finished before this is called:
// workOut reads simulation.building for costs and areas.
void MeasuresAnalysis::keepState(int s, Simulation& simulation) {
    // Placed, not assigned: a project made empty first costs as much as its copy.
    states_.insert_or_assign(s, std::move(simulation.building));
    if (simulation.coRun) coRunStates_[s] = simulation.coRun;
}

// ---------------------------------------------------------------- simulations

Simulation MeasuresAnalysis::simulate(const Project& reference, int m, const CoRunBuilding* zones,
                                      YearKept kept, Grouping grouping) const {
    // With zones the co-run state is the starting point, and neither `reference` nor `kept` is
    // read. Without them the work goes to simulateAfter with no measures ahead of m.
    if (zones) {
        // A stop is taken between the simulations, so a year under way is calculated to its end.
        const RunOptions options;
        // Stays empty when nobody listens for zone progress. When set, it turns the number of
        // finished cells into progress by multiplying with StepWidthSAA.
        std::function<void(int)> zoneEnded;
        if (environment_.zonesProgressed)
            zoneEnded = [this](int cells) { environment_.zonesProgressed(cells * state_.StepWidthSAA); };
        // An m of 0 gives an empty list of measures, so the zones are calculated as they stand.
        CoRunStep step =
            calculateCoRunStep(*zones, package_, m > 0 ? applied(m, grouping) : std::vector<int>{},
                               environment_.sources, options, zoneEnded);
        return {std::move(step.building), std::move(step.run),          step.applied,
                std::move(step.failure),  std::move(step.applications), std::move(step.after)};
    }
    return simulateAfter(reference, {}, m, kept, grouping);
}

// Applies the measures in `first` to a copy of `reference`, then m with its group, and calculates
// the year once at the end. With first = {3, 1} and m = 5, measure 1 works on the building that 3
// left, and 5 on what both left, so the order can change the outcome. The reference itself is
// untouched.
Simulation MeasuresAnalysis::simulateAfter(const Project& reference, const std::vector<int>& first, int m,
                                           YearKept kept, Grouping grouping) const {
    Simulation simulation{reference, nullptr, true, {}, {}, {}};
    for (const int i : first)
        if (!SetTotalAnalysFaktorer(simulation.building, measure(i), i, environment_.sources).applied) {
            // A failure among the earlier measures ends the simulation at once, with no failure
            // text and no applications, so report has nothing to tell about it.
            simulation.applied = false;
            return simulation;
        }
    if (m > 0) {
        for (const int i : applied(m, grouping)) {
            MeasureApplication application =
                SetTotalAnalysFaktorer(simulation.building, measure(i), i, environment_.sources);
            // The loop goes on after a failure, so that each member of the group gets its own
            // application for report to pass on. Only the first failure's text becomes that of the
            // whole simulation.
            if (!application.applied && simulation.applied) {
                simulation.applied = false;
                simulation.failure = application.failure;
            }
            simulation.applications.emplace_back(i, std::move(application));
        }
    }
    // From here back to the caller `run` is null, so `applied` must be tested before the run is
    // read.
    if (!simulation.applied) return simulation;
    // A step is calculated on a value that never becomes the open project: it leaves no backup and no line
    // in the change log, so it carries no caller's label, and a failure is told by what failed.
    const RunOptions options;  // a stop waits for the end of the year, see above
    try {
        auto run = std::make_shared<Run>(calculate(simulation.building, *environment_.climate, options));
        if (kept == YearKept::Filed) {
            // Filing reads the year's results and the heating system's, and the prices of the end read
            // the last of those; the project as calculated is the building with what the run derived.
            run->letGoOfDetail();
            run->inputs.reset();
        }
        // Handed over only once the year is complete and trimmed; if calculate throws, `run` stays
        // null and the exception's text becomes the failure.
        simulation.run = std::move(run);
    } catch (const std::exception& error) {
        simulation.applied = false;
        simulation.failure = QString::fromUtf8(error.what());
    }
    return simulation;
}

// Collects the simulations in the order of `m`, whichever is finished first. The callback answers
// true each time, so it never cuts the series short.
std::vector<Simulation> MeasuresAnalysis::simulateAll(const Project& reference, const std::vector<int>& m,
                                                      const CoRunBuilding* zones) const {
    std::vector<Simulation> simulations;
    simulateInOrder(reference, m, zones, [&](std::size_t, Simulation& simulation) {
        simulations.push_back(std::move(simulation));
        return true;
    });
    return simulations;
}

// Splits the work in two: `task` makes a simulation, possibly on another thread, and `taken` hands
// it to `then` in the order of `m`. The answer is what `then` last returned, so false means the
// caller ended the series; an empty `m` gives true.
bool MeasuresAnalysis::simulateInOrder(const Project& reference, const std::vector<int>& m,
                                       const CoRunBuilding* zones,
                                       const std::function<bool(std::size_t, Simulation&)>& then,
                                       const std::function<void(std::size_t, Simulation&)>& beside,
                                       const StepRound* round, Grouping grouping) const {
    // One element for each simulation, sized before any work starts, so that threads write to
    // different elements and the vector never moves under them.
    std::vector<std::shared_ptr<Simulation>> done(m.size());
    bool whole = true;
    // Makes simulation `slot`, where it was not made ahead, and works out what goes beside it.
    const auto complete = [&](std::size_t slot) {
        // A simulation made ahead is already in its slot and is not calculated again. `beside`
        // runs before the slot counts as complete, so what it works out is ready when `then` gets
        // the simulation.
        if (!done[slot])
            done[slot] =
                std::make_shared<Simulation>(simulate(reference, m[slot], zones, YearKept::Filed, grouping));
        if (beside) beside(slot, *done[slot]);
    };
    // Returns true when the slot is complete on return, and false when the callback will complete
    // it later and tell so through rounds.ended. The callback holds this method's locals by
    // reference, so it must have run before the method returns.
    const auto task = [&](int i) {
        const auto slot = static_cast<std::size_t>(i);
        if (round && round->ahead) {
            // Under way ahead: completed on the thread that makes it, while this one goes on.
            const bool now =
                round->ahead(m[slot], done[slot], [&, i, slot](std::shared_ptr<Simulation> made) {
                    std::exception_ptr failure;
                    // An exception must not escape on the making thread. It is caught and carried
                    // to rounds.ended, which is called either way, so the slot is reported as
                    // ended after a failure too.
                    try {
                        done[slot] = std::move(made);
                        complete(slot);
                    } catch (...) {
                        failure = std::current_exception();
                    }
                    round->rounds.ended(i, failure);
                });
            if (!now) return false;
        }
        complete(slot);
        return true;
    };
    const auto taken = [&](int i) {
        const auto slot = static_cast<std::size_t>(i);
        whole = then(slot, *done[slot]);
        // A building and its year are a megabyte: freed while the other threads still calculate, and where
        // there are threads beside, by the one that made them.
        if (round) {
            // Read into a variable first: the arguments of a call may be evaluated in any order,
            // and the move in the lambda's capture could empty done[slot] before madeOn was read.
            // The lambda has no body because destroying its capture is what lets go of the
            // simulation.
            const std::thread::id maker = done[slot]->madeOn;
            round->rounds.later([gone = std::move(done[slot])] {}, maker);
        } else
            done[slot].reset();
        return whole;
    };
    // Only a round can leave a task for later. Without one, `task` completes each slot before it
    // returns, and so its answer can be dropped.
    if (round)
        round->rounds.inOrderOrLater(static_cast<int>(m.size()), task, taken, round->start);
    else
        forEachSideBySideInOrder(
            threads_, static_cast<int>(m.size()), environment_.threads, [&](int i) { task(i); }, taken);
    return whole;
}

// Passes on what the applications noted and returns true if the analysis should stop, which takes
// an input error or a failure together with ExitIfError_Auto set to 1. It belongs before filing:
// takeUp writes a failure text only where this has left none.
bool MeasuresAnalysis::report(const Simulation& simulation) {
    bool stop = false;
    for (const auto& [n, application] : simulation.applications) {
        state_.ÅtgärdGenomförd[n] = application.applied;
        state_.ÅtgärdFelText[n] = application.failure;
        for (const MeasureNote& note : application.notes) {
            switch (note.kind) {
                case MeasureNote::Kind::Plain:
                    if (environment_.messages) environment_.messages->informPlainly(note.text);
                    break;
                case MeasureNote::Kind::InputError: {
                    // Remembered for each measure and kind of input error, so a measure simulated
                    // in ten steps tells the same error once. The break leaves the switch, so a
                    // repeat does not ask for a stop either.
                    std::int16_t& shown = state_.FelVisat[n][note.inputError];
                    if (shown) break;
                    shown = 1;
                    warnTitled("FEL I INDATA", note.text);
                    stop |= environment_.ExitIfError_Auto == 1;
                    break;
                }
                case MeasureNote::Kind::Failure:
                    warnTitled("ERROR", note.text);
                    stop |= environment_.ExitIfError_Auto == 1;
                    break;
            }
        }
    }
    return stop;
}

// The title is set for this one message and emptied again, or later messages would carry it.
// Without a message receiver nothing is shown, but report still works out its stop.
void MeasuresAnalysis::warnTitled(const QString& title, const QString& text) const {
    Messages* messages = environment_.messages;
    if (!messages) return;
    messages->setTitle(title);
    messages->informPlainly(text);
    messages->setTitle({});
}

// Makes sure the measure's type and subtype name a change that exists, and returns true only if
// the user chooses to stop. It writes to the package, so it has to run before simulations read
// that package on other threads.
bool MeasuresAnalysis::settleMeasure(int m) {
    TotalAnalysÅtgärdClass& changed = package_.Åtgärd(m);
    if (!hasChange(changed.typ, changed.UnderTyp)) {
        const QString question = Strings(11717).arg(m).arg(changed.typ).arg(changed.UnderTyp) + " " +
                                 Strings(11720);  // Do you want to stop?
        if (Messages* messages = environment_.messages) {
            messages->setTitle("ERROR");
            const bool stop = messages->askYesNoPlainly(question);
            messages->setTitle({});
            if (stop) return true;
        }
        // Falls back in two stages to keep as much as possible of the entry: a type 6 with an
        // unknown subtype 9 becomes 6 with subtype 1 if that exists, otherwise the manual type
        // with subtype 1. Without a message receiver this happens without a question.
        changed.UnderTyp = 1;
        if (!hasChange(changed.typ, changed.UnderTyp)) changed.typ = manualType;
    }
    // Settled here, before the years are calculated side by side from the package.
    if (changed.typ == doorType && changed.UnderTyp == 1 && changed.Data(1) != "0" &&
        appliedValue(changed.Data(1)) == 0)
        changed.setData(1, "0");
    return false;
}

// ---------------------------------------------------------------- filing a step

float MeasuresAnalysis::fuelContent(const PrimärEnergiUnits& unit) const {
    // The catalogue's value goes first; the energy content stored with the unit is used only when
    // there is no catalogue or it lacks the fuel.
    const PrimEnergyData* catalogue = environment_.sources.catalogue;
    if (catalogue && catalogue->Fuels.contains(unit.FuelNr))
        return catalogue->Fuels.Unit(unit.FuelNr).FuelsEnergy;
    return unit.Fuel.Energi;
}

// energyResults is const and gives its warnings in a Filing; they are merged into the shared state
// here. The merge only ever sets the flags, so a later good year does not clear a warning.
void MeasuresAnalysis::HämtaEnergiResultat(int n, int m, const Project& building, const Run& run) {
    Filing filed;
    energyResults(state_.slot(n), filed, m, building, run);
    state_.VÄRMESAKNAS |= filed.heatMissing;
    state_.negativeRadiatorEnergy |= filed.negativeRadiatorEnergy;
}

void MeasuresAnalysis::energyResults(SlotResults& slot, Filing& filed, int m, const Project& building,
                                     const Run& run) const {
    if (Bl_AutoAnalysRunning) {
        // Shown on the analysis's window, where a year calculated alone would tell it in a message.
        if (!run.supply.OkCalc || run.negativeRadiatorNeed) filed.heatMissing = true;
        if (run.negativeRadiatorNeed) filed.negativeRadiatorEnergy = true;
    }
    const ResultatClass& set = run.RunResult;
    // Figures in the result set are per floor area, and the division by 1000 goes to the next
    // larger unit: 50 with an area of 2000 gives 100 for the building.
    const float area = building.building.Bv_Totalyta / 1000;
    const bool bought = coolingBought(building);
    float el = 0;
    float elPower = 0;
    for (const Term term : {Term::LightPart, Term::AuxPart, Term::ExtraEl, Term::FanPart}) {
        el += wholeYear(set, term);
        elPower += power(set, term);
    }
    // Place 14 is filled before chillers and solar cells enter `el`. Without a solar deduction,
    // places 12, 13 and 14 then add up to place 1: units 20, chillers 5 and building 40 give 65.
    slot.EnergiResult(14) = el * area;
    slot.EffektResult(14) = elPower * area;
    const float chillers = wholeYear(set, Term::CoolMachWaterEl) + wholeYear(set, Term::CoolMachEl);
    const float chillerPower = power(set, Term::CoolMachWaterEl) + power(set, Term::CoolMachEl);
    // When cooling is bought it is filed as a carrier of its own in place 3, so the chillers'
    // electricity stays out of place 1 and is shown in place 5 only.
    if (!bought) el += chillers, elPower += chillerPower;
    // The solar cells' share comes off the electricity only when the step's own measure is of type
    // 15 or heating and is not locked; otherwise it is seen in place 18 alone. Testing m first
    // keeps measure(0) from being read for the base year.
    if (m != 0 && state_.ÅtgärdLåst[m] == 0 && (measure(m).typ == 15 || measure(m).typ == heatingType)) {
        el -= wholeYear(set, Term::SolCellPart);
        elPower -= power(set, Term::SolCellPart);
    }
    slot.EnergiResult(1) = el * area;
    slot.EffektResult(1) = elPower * area;

    float e12 = 0, p12 = 0, e3 = 0, p3 = 0, e15 = 0, p15 = 0, eo = 0, po = 0;
    int noted = 0;
    float notedContent = 0;  // kWh per unit of quantity; -1 for a fuel whose content is not known
    bool mixed = false;
    const std::vector<PrimärEnergiUnits>& units = building.HeatingSystem.units;
    for (std::size_t u = 0; u < units.size() && u < run.supply.units.size(); ++u) {
        const PrimärEnergiUnits& unit = units[u];
        const UnitResults& result = run.supply.units[u];
        const float energy = GetEne(unit, result);
        const float peak = GetEff(unit, result);
        // Sorts the units by fuel. Fuels 1 and 2 go to place 11 and the other fuels to place 15,
        // which together make the heat in place 2. Fuel 3 goes to place 12 and is added to the
        // electricity in place 1. Fuel 15 has place 19 to itself and enters none of the carriers
        // that place 0 sums.
        switch (unit.FuelNr) {
            case 1:
            case 2: e12 += energy, p12 += peak; break;
            case 3: e3 += energy, p3 += peak; break;
            case 15: e15 += energy, p15 += peak; break;
            default:
                eo += energy, po += peak;
                if (noted == 0)
                    noted = unit.FuelNr, notedContent = fuelContent(unit);
                else if (noted != unit.FuelNr)
                    mixed = true;
        }
    }
    slot.EnergiResult(1) += e3;
    slot.EffektResult(1) += p3;
    slot.EnergiResult(2) = eo + e12;
    slot.EffektResult(2) = p12 + po;
    slot.EnergiResult(11) = e12, slot.EffektResult(11) = p12;
    slot.EnergiResult(12) = e3, slot.EffektResult(12) = p3;
    slot.EnergiResult(15) = eo, slot.EffektResult(15) = po;
    // Names the one fuel behind place 15. Two units with fuel 7 give 7, while fuels 7 and 9 give
    // the marker, as do no such fuel, fuel -1 and a fuel of unknown content.
    const float single = noted == 0 || noted == -1 || mixed || notedContent == -1 ? marker::noSingleFuel
                                                                                  : static_cast<float>(noted);
    slot.EnergiResult(16) = slot.EffektResult(16) = single;
    slot.EnergiResult(17) = CalcMeanUValueBBR(building.thermalBridges, surfacePartsOf(building.building));
    if (bought) {
        slot.EnergiResult(3) = wholeYear(set, Term::CoolTotal) * area;
        slot.EffektResult(3) = power(set, Term::CoolTotal) * area;
        slot.EnergiResult(13) = slot.EffektResult(13) = 0;
    } else {
        slot.EnergiResult(3) = slot.EffektResult(3) = 0;
        slot.EnergiResult(13) = chillers * area;
        slot.EffektResult(13) = chillerPower * area;
    }
    slot.EnergiResult(5) = chillers * area;
    slot.EffektResult(5) = chillerPower * area;
    slot.EnergiResult(18) = wholeYear(set, Term::SolCellPart) * area;
    slot.EffektResult(18) = power(set, Term::SolCellPart) * area;
    slot.EnergiResult(19) = e15, slot.EffektResult(19) = p15;
}

void MeasuresAnalysis::SättManuellBesparing(int n, int m, const Project& building) {
    manualSaving(state_.slot(n), m, building);
}

// Takes a manual measure's stated savings off the energy already in the slot, and leaves other
// types alone. From 20000, an amount of 10 leaves 18000 with code "0" (percent), 10000 with "1"
// (thousands) and 15000 with "2" (per floor area, here 500). Any other code changes nothing. A
// second call starts from what the first left, so each measure must be taken off once per filing.
void MeasuresAnalysis::manualSaving(SlotResults& slot, int m, const Project& building) const {
    const TotalAnalysÅtgärdClass& stated = measure(m);
    if (stated.typ != manualType) return;
    // electricity, heat, cooling: amount and unit of each
    static constexpr int places[3][3] = {{1, 2, 6}, {2, 1, 5}, {3, 3, 7}};
    // What each carrier is made of: electricity of the units, of the chillers and of the building; heat of
    // fuels 1 and 2 and of the other fuels. Cooling bought is a carrier of its own.
    static const std::vector<int> parts[3] = {{12, 13, 14}, {11, 15}, {}};
    for (const auto& [k, amount, unit] : places) {
        float& energy = slot.EnergiResult(k);
        const float before = energy;
        const double v = appliedValue(stated.Data(amount));
        const QString code = stated.Data(unit);
        if (code == "0")
            energy = static_cast<float>(energy * (1 - v * 0.01));
        else if (code == "1")
            energy = static_cast<float>(energy - v * 1000);
        else if (code == "2")
            energy = static_cast<float>(energy - v * building.building.Bv_Totalyta);
        // A saving larger than the carrier's energy stops at 0, and its parts then become 0 too.
        // In the ordinary case heat of 100 made of 60 and 40, cut to 75, leaves parts of 45 and
        // 30.
        if (energy < 0) energy = 0;
        // The parts keep their shares, so that what they save adds up to what the carrier saves.
        if (before > 0)
            for (const int part : parts[k - 1]) slot.EnergiResult(part) *= energy / before;
    }
}

void MeasuresAnalysis::SättResultat(int n, int nr, float I, int m, const Project& building, const Run& run,
                                    const CoRunBuilding* zones) {
    Filing filed;
    results(state_.slot(n), filed, n, nr, I, m, building, run, zones);
    state_.VÄRMESAKNAS |= filed.heatMissing;
    state_.negativeRadiatorEnergy |= filed.negativeRadiatorEnergy;
}

// Works in a fixed order: energy, manual savings, the sum, running costs, savings against slot
// `nr`, and profitability last, each reading what the one before wrote. With an investment other
// than 0, slot.Brukstid must already be set, since GetRent reads it.
void MeasuresAnalysis::results(SlotResults& slot, Filing& filed, int n, int nr, float I, int m,
                               const Project& building, const Run& run, const CoRunBuilding* zones) const {
    energyResults(slot, filed, m, building, run);
    slot.EnergiResult(4) = 0;
    if (m > 0) {
        // A combination is filed as one step, so the manual savings of all its members are taken
        // off together. If the group stands for its own measure alone, only m's saving is.
        const int group = measure(m).KombinationsIndex;
        if (group > 0 && !onlyOwnMeasure(group)) {
            for (int i = 1; i <= count(); ++i)
                if (measure(i).KombinationsIndex == group) manualSaving(slot, i, building);
        } else {
            manualSaving(slot, m, building);
        }
    }
    // A manual saving is taken off the figures and not the building, so later steps must take it
    // off again. One taken in step 2 is repeated here from n = 3 on; an order of 0 is passed over,
    // and the step's own measure was handled above.
    for (int i = 1; i <= count(); ++i)
        if (state_.TotalAnalysOrdning[i] > 0 && state_.TotalAnalysOrdning[i] < n)
            manualSaving(slot, i, building);
    for (int j = 1; j < n; ++j) {
        // The choice is checked against the number of measures before it is used as an index. Once
        // an earlier step has chosen a manual measure, the carriers and the chillers are not
        // allowed below 0.
        const int chosen = state_.slot(j).ValdÅtgärd;
        if (chosen > 0 && chosen <= count() && measure(chosen).typ == manualType)
            for (const int k : {1, 2, 3, 5}) slot.EnergiResult(k) = std::max(slot.EnergiResult(k), 0.0F);
    }
    // Only the carriers are added. Places 11 to 15 are parts of heat and electricity and would be
    // counted twice.
    slot.EnergiResult(0) =
        slot.EnergiResult(2) + slot.EnergiResult(1) + slot.EnergiResult(3) + slot.EnergiResult(4);

    const AnalysisPrices price = prices();
    auto cost = [&](const char* carrier, int k) {
        const HeatUses uses = QString(carrier) == "Värme" ? HeatUses::all() : HeatUses{};
        return price.GetPrice(carrier, slot.EffektResult(k), slot.EnergiResult(k), 0, uses, building, run);
    };
    CarrierValues& running = slot.DriftKostnad;
    running(5) = cost("El", 5);
    running(1) = cost("El", 1);
    running(2) = cost("Värme", 2);
    running(3) = cost("Kyla", 3);
    running(4) = 0;
    running(0) = running(2) + running(1) + running(3) + running(4);
    running(11) = cost("Värme", 11);
    running(12) = cost("El", 12);
    running(13) = cost("El", 13);
    running(14) = cost("El", 14);
    running(15) = slot.EnergiResult(15);

    // This slot must already hold its energy, power and running costs. When a step is filed
    // against itself, as Calculate does, the energy savings come out as 0.
    const SlotResults& reference = state_.slot(nr);
    for (int k = 0; k <= 25; ++k)
        slot.EnergiBesparing(k) = n < 1 ? 0 : reference.EnergiResult(k) - slot.EnergiResult(k);
    auto saving = [&](const char* carrier, int k, float old = 0) {
        const HeatUses uses = QString(carrier) == "Värme" ? HeatUses::all() : HeatUses{};
        return price.GetPriceOfSaving(carrier, reference.EffektResult(k), slot.EffektResult(k),
                                      reference.EnergiResult(k), slot.EnergiResult(k), 0, uses, old, building,
                                      run);
    };
    CarrierValues& saved = slot.Besparing;
    saved(1) = saving("El", 1);
    saved(2) = saving("Värme", 2, reference.DriftKostnad(2));
    saved(3) = saving("Kyla", 3);
    saved(4) = 0;
    saved(5) = saving("El", 5);
    const float running_cost = m <= 0  ? 0
                               : zones ? coRunCost(measure(m), *zones, environment_.runningCost, true)
                                       : environment_.runningCost(measure(m), building);
    // The measure's own yearly cost lowers the total only; the savings by carrier stay gross.
    // Savings of 500 on heat and 300 on electricity with a yearly cost of 100 give 700.
    saved(0) = saved(2) + saved(1) + saved(3) + saved(4) - running_cost;
    saved(11) = saving("Värme", 11, reference.DriftKostnad(11));
    saved(12) = saving("El", 12);
    saved(13) = saving("El", 13);
    saved(14) = saving("El", 14);
    saved(15) = slot.EnergiBesparing(15);
    slot.KostnadTot = 0;
    filed.investmentTotal = true;

    // The base has nothing to be profitable against, so its figures are set to 0. The lifetime is
    // marked as set so that takeUp copies this 0 as well.
    if (n == 0) {
        slot.kostnad = slot.Lönsamhet = slot.IntRänta = slot.Brukstid = slot.EnergiLönsamhet = 0;
        filed.lifetime = true;
        return;
    }
    // An investment of 2000 that saves 700 a year gets a profitability of 0.35. A negative one
    // gets the failure marker, and one of at most 0.00001 is multiplied up instead of divided by,
    // which gives a very large figure without a division by almost nothing. An investment of 0
    // goes on to the totals below.
    if (I != 0) {
        slot.kostnad = I;
        if (I < 0) {
            slot.Lönsamhet = slot.EnergiLönsamhet = marker::failedInvestment;
        } else if (I <= 0.00001F) {
            slot.Lönsamhet = saved(0) * 1E+20F;
            slot.EnergiLönsamhet = slot.EnergiBesparing(0) * 1E+20F;
        } else {
            slot.Lönsamhet = saved(0) / I;
            slot.EnergiLönsamhet = slot.EnergiBesparing(0) / I;
        }
        slot.IntRänta = GetRent(slot.Lönsamhet, slot.Brukstid, environment_.messages);
        if (n == 1) slot.IntRäntaTot = slot.IntRänta, filed.rateTotal = true;
        return;
    }
    slot.kostnad = 0;
    for (int k = 0; k <= 25; ++k) {
        float money = 0, energy = 0;
        for (int i = 1; i <= n; ++i) {
            // The step being filed may be worked out in a slot outside the state, so its own
            // figures are read from `slot` and only the earlier steps from the state.
            const SlotResults& at = i == n ? slot : state_.slot(i);
            money += at.Besparing(k);
            energy += at.EnergiBesparing(k);
        }
        slot.BesparingTot(k) = money;
        slot.EnergiBesparingTot(k) = energy;
    }
    filed.savingTotals = true;
    // With no investment to divide by, the savings summed over steps 1 to n decide: above 0 gives
    // the marker for a free saving, otherwise 0.
    slot.Lönsamhet = slot.IntRänta = slot.BesparingTot(0) > 0 ? marker::freeSaving : 0;
    slot.EnergiLönsamhet = slot.EnergiBesparingTot(0) > 0 ? marker::freeSaving : 0;
}

void MeasuresAnalysis::RunAndSetResultat(int n, int nr, int m, const Simulation& simulation) {
    if (n < 0) {  // no caller files below the base slot; should one, it is told and nothing is filed
        if (environment_.messages) environment_.messages->informPlainly(Strings(24091));
        return;
    }
    // A filing worked out beside the simulation only needs taking up. Otherwise the figures are
    // worked out straight in the stored slot, and takeUp then finds source and target to be the
    // same and copies nothing.
    if (simulation.filing) {
        takeUp(n, m, simulation, *simulation.filing, simulation.filing->slot);
        return;
    }
    Filing filed;
    workOut(state_.slot(n), filed, n, nr, m, simulation);
    takeUp(n, m, simulation, filed, state_.slot(n));
}

// Writes only to `slot` and `filed`, so it can run off the main thread on a slot of its own. It
// reads the reference slot and earlier steps from the state, which must not change meanwhile.
void MeasuresAnalysis::workOut(SlotResults& slot, Filing& filed, int n, int nr, int m,
                               const Simulation& simulation) const {
    if (!simulation.applied) {
        // A measure that could not be applied is not calculated, and is filed as failed: its values do not
        // come from some other building's year.
        clearFiled(slot);
        slot.kostnad = marker::failedInvestment;
        slot.EnergiBesparing(0) = slot.EffektBesparing(0) = slot.Besparing(0) = marker::failed;
        slot.EnergiLönsamhet = slot.Lönsamhet = slot.IntRänta = marker::failed;
        return;
    }
    if (m > 0 && n != 0) {
        const int must = measure(m).SkallGrupp;
        const int group = measure(m).KombinationsIndex;
        const float lifetime = package_.lifetimes(measure(m).Brukstid).BrukstidsTid;
        // Measures that share either group are paid for together. Their lifetime is the common one
        // if all agree, otherwise the mean weighted by cost: 1000 for 20 years and 3000 for 40
        // years give 140000 / 4000 = 35 years.
        if (must > 0 || group > 0) {
            float investment = 0;
            float weighted = 0;
            bool same = true;
            for (int i = 1; i <= count(); ++i) {
                if (!((group > 0 && measure(i).KombinationsIndex == group) ||
                      (must > 0 && measure(i).SkallGrupp == must)))
                    continue;
                const float cost = TotalKostnad(i, simulation.building, simulation.coRun.get());
                const float years = package_.lifetimes(measure(i).Brukstid).BrukstidsTid;
                investment += cost;
                weighted += std::abs(cost) * years;
                same &= years == lifetime;
            }
            slot.kostnad = investment;
            slot.Brukstid = same ? lifetime : investment > 0 ? weighted / std::abs(investment) : weighted;
        } else {
            slot.kostnad = TotalKostnad(m, simulation.building, simulation.coRun.get());
            slot.Brukstid = lifetime;
        }
        filed.lifetime = true;
    } else {
        slot.kostnad = 0;
        slot.Lönsamhet = 0;
    }
    // Cleared so that places that results does not write hold no figures from an earlier filing of
    // this slot. The cost and lifetime set above survive, and the cost is handed on as the
    // investment.
    clearFiled(slot);
    results(slot, filed, n, nr, slot.kostnad, m, simulation.building, *simulation.run,
            simulation.coRun.get());
}

// Moves worked-out figures into the state and counts the simulation, failed or not. Lifetime and
// totals are copied only where `filed` marks them, because otherwise `from` holds no worked-out
// value and would overwrite the one in the state.
void MeasuresAnalysis::takeUp(int n, int m, const Simulation& simulation, const Filing& filed,
                              const SlotResults& from) {
    SlotResults& slot = state_.slot(n);
    if (&from != &slot) {
        copyStepFigures(slot, from);
        copyFigures(slot, from, &SlotResults::EffektResult, &SlotResults::EffektBesparing);
        if (filed.lifetime) slot.Brukstid = from.Brukstid;
        if (filed.investmentTotal) slot.KostnadTot = from.KostnadTot;
        if (filed.savingTotals) {
            slot.BesparingTot = from.BesparingTot;
            slot.EnergiBesparingTot = from.EnergiBesparingTot;
        }
        if (filed.rateTotal) slot.IntRäntaTot = from.IntRäntaTot;
    }
    if (!simulation.applied) {
        if (m > 0) {
            state_.ÅtgärdGenomförd[m] = 0;
            // A text that report has already stored for this measure is kept; the simulation's own
            // failure only fills an empty one.
            if (state_.ÅtgärdFelText[m].isEmpty()) state_.ÅtgärdFelText[m] = simulation.failure;
        }
    } else {
        state_.VÄRMESAKNAS |= filed.heatMissing;
        state_.negativeRadiatorEnergy |= filed.negativeRadiatorEnergy;
        // Holds on to the latest run that succeeded; a failed simulation leaves the earlier one in
        // place.
        current_ = simulation.run;
    }
    progress();
}

// Tells whether workOut may run on the simulating threads. With one thread there is nothing to
// gain, and without a message receiver the order of messages does not matter.
bool MeasuresAnalysis::workOutBeside() const {
    if (environment_.threads == 1) return false;
    // Only the existing price of electricity or cooling tells something, and what is told keeps its order.
    return !environment_.messages || (package_.PrisElVal != 1 && package_.PrisKylaVal != 1);
}

void MeasuresAnalysis::progress() {
    ++state_.ActualSimulations;
    state_.StepWidthSI = state_.ActualSimulations * state_.StepWidthA;
    const double now = environment_.clock ? environment_.clock() : 0;
    state_.RunindicSiffX = InfoOfAnalyticText(state_, package_.CombinedBuilding, state_.StepWidthSI, 0, now);
    if (environment_.progressed) environment_.progressed(state_);
}

void MeasuresAnalysis::file(int n, int nr, int m, const Simulation& simulation) {
    RunAndSetResultat(n, nr, m, simulation);
}

// Calculates one measure on a kept state and files it in that state's own slot, which is also its
// reference. A Provfall of 0 recalculates the state without a measure. The state must have been
// kept before, or at() throws.
void MeasuresAnalysis::Calculate(int Förutsättning, int Provfall) {
    // A heating measure cannot come with its combination while heating measures go last: told, and nothing
    // is calculated, filed or counted. The step-wise analysis refuses such a package before its first step.
    const int group = Provfall > 0 ? measure(Provfall).KombinationsIndex : 0;
    if (!package_.CombinedBuilding && package_.TaVärmeSist == 1 && group > 0 && !onlyOwnMeasure(group))
        for (const int i : groupMembers(Provfall))
            if (measure(i).typ == heatingType) {
                if (environment_.messages) environment_.messages->informPlainly(Strings(11722));
                return;
            }
    const Simulation simulation = simulate(states_.at(Förutsättning), Provfall, coRunState(Förutsättning));
    // The notes are told before anything is filed. If they ask for a stop, or the simulation was
    // cancelled, the slot keeps its earlier figures and the step is not counted.
    if (report(simulation) || cancelled(simulation)) return;
    RunAndSetResultat(Förutsättning, Förutsättning, Provfall, simulation);
}

// Keeps a copy of the whole slot for RestoreStep; a second call for the same step replaces the
// first copy.
void MeasuresAnalysis::KeepStep(int n) { kept_[n] = state_.slot(n); }

// Puts back the listed figures from KeepStep's copy and does nothing if the step was never kept.
// The rest of the slot, ValdÅtgärd among it, stays as it is, and the copy remains, so a step can
// be restored more than once.
void MeasuresAnalysis::RestoreStep(int n) {
    const auto found = kept_.find(n);
    if (found == kept_.end()) return;
    SlotResults& slot = state_.slot(n);
    const SlotResults& kept = found->second;
    copyStepFigures(slot, kept);
    copyFigures(slot, kept, &SlotResults::EnergiResultTot, &SlotResults::BesparingTot,
                &SlotResults::EnergiBesparingTot, &SlotResults::KostnadTot, &SlotResults::LönsamhetTot,
                &SlotResults::IntRäntaTot, &SlotResults::Brukstid, &SlotResults::BruksTidTot,
                &SlotResults::EnergiLönsamhetTot);
}
