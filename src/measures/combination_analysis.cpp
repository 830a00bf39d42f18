// The combination analysis: every measure alone, then the most profitable added to the building, every
// remaining measure simulated on top of that, and so on until one measure is left.

#include "core/messages.h"
#include "core/texts.h"
#include "measures/co_run_analysis.h"
#include "measures/measures_analysis.h"
#include "results/run.h"

namespace {

/// Slots 1..255 carry the text of their measure, so the levels of 21 measures are the most there is room for.
constexpr int mostCombined = 21;

float wholeYear(const ResultatClass& set, Term term) { return set[term].Ene(DayPart::WholeDay); }
float power(const ResultatClass& set, Term term) { return set[term].Eff(DayPart::WholeDay); }

}  // namespace

// Fills slot `n` with the energy and power of one calculated year; KombinationsSteg uses it for
// every simulation that succeeded, combinations() for the base case in slot 0. Index 1 is
// electricity, 2 heat, 3 cooling, 5 the part of the electricity that the cooling machines use, and
// 0 the total.
void MeasuresAnalysis::combinationFigures(int n, const Project& building, const Run& run) {
    SlotResults& slot = state_.slot(n);
    const ResultatClass& set = run.RunResult;
    // The division by 1000 is folded into the area, so one multiplication takes a figure to the
    // whole building. The heat below comes from the supply units and is not scaled by it.
    const float area = building.building.Bv_Totalyta / 1000;
    float el = 0;
    float elPower = 0;
    for (const Term term : {Term::LightPart, Term::AuxPart, Term::ExtraEl, Term::FanPart,
                            Term::CoolMachWaterEl, Term::CoolMachEl}) {
        el += wholeYear(set, term);
        elPower += power(set, term);
    }
    slot.EnergiResult(1) = el * area;
    slot.EffektResult(1) = elPower * area;
    // The heat that the supply units are asked for, which is in kWh whatever they burn.
    slot.EnergiResult(2) = GetEne_All(building.HeatingSystem.units, run.supply.units, EnergyStep::Need);
    // Cooling counts as a carrier of its own only where it is bought; otherwise index 3 is 0, and
    // the cooling machines still show in the electricity.
    const bool bought = coolingBought(building);
    slot.EnergiResult(3) = bought ? wholeYear(set, Term::CoolTotal) * area : 0;
    slot.EffektResult(3) = bought ? power(set, Term::CoolTotal) * area : 0;
    slot.EnergiResult(4) = 0;
    slot.EnergiResult(5) = (wholeYear(set, Term::CoolMachWaterEl) + wholeYear(set, Term::CoolMachEl)) * area;
    slot.EffektResult(5) = (power(set, Term::CoolMachWaterEl) + power(set, Term::CoolMachEl)) * area;
    // Index 5 is left out of the total because both of its terms are already in index 1; adding it
    // would count the machines' electricity twice.
    slot.EnergiResult(0) =
        slot.EnergiResult(1) + slot.EnergiResult(2) + slot.EnergiResult(3) + slot.EnergiResult(4);
    state_.MaxTal = std::max<std::int16_t>(state_.MaxTal, static_cast<std::int16_t>(n));
}

// Files the simulation of measure `m`, made on top of the measures in `combined`, in the next
// slot. Its savings are taken against the base case in slot 0, not against the level before, so
// that slot must be filled and priced first.
void MeasuresAnalysis::KombinationsSteg(int m, int& s, const Simulation& simulation,
                                        const std::vector<int>& combined) {
    // The slot is used up even when the simulation failed. combinations() works out where each
    // level starts and ends from the counts alone, so a skipped slot would shift every later
    // level.
    ++s;
    SlotResults& slot = state_.slot(s);
    slot.ProcessSimulationText = QString::number(m);
    if (!simulation.applied) {
        // A measure that cannot be applied is filed as failed, so that no level is built on it.
        state_.ÅtgärdGenomförd[m] = 0;
        // The arrays are cleared first, since the failure marks below go into their index 0.
        slot.EnergiResult = slot.EnergiBesparing = slot.Besparing = {};
        slot.kostnad = marker::failedInvestment;
        slot.Lönsamhet = slot.Besparing(0) = slot.EnergiBesparing(0) = marker::failed;
        progress();
        return;
    }
    combinationFigures(s, simulation.building, *simulation.run);
    // A stated saving changes no building: it comes off the figures of every simulation that holds it.
    for (const int held : combined) SättManuellBesparing(s, held, simulation.building);
    SättManuellBesparing(s, m, simulation.building);
    const SlotResults& base = state_.slot(0);
    // This comes after the stated savings, so that they are in the differences too.
    for (int k = 0; k <= 25; ++k) slot.EnergiBesparing(k) = base.EnergiResult(k) - slot.EnergiResult(k);
    const AnalysisPrices price = prices();
    // Prices the step from base to simulation by both power and energy, on the simulated building
    // and its year. Only heat passes the base running cost as `old`.
    auto saving = [&](const char* carrier, int k, HeatUses uses, float old) {
        return price.GetPriceOfSaving(carrier, base.EffektResult(k), slot.EffektResult(k),
                                      base.EnergiResult(k), slot.EnergiResult(k), 0, uses, old,
                                      simulation.building, *simulation.run);
    };
    slot.Besparing(1) = saving("El", 1, {}, 0);
    slot.Besparing(2) = saving("Värme", 2, HeatUses::all(), base.DriftKostnad(2));
    slot.Besparing(3) = saving("Kyla", 3, {}, 0);
    slot.Besparing(4) = 0;
    slot.Besparing(5) = saving("El", 5, {}, 0);
    // Index 5 stays out of the sum, being part of the electricity at index 1.
    slot.Besparing(0) = slot.Besparing(1) + slot.Besparing(2) + slot.Besparing(3) + slot.Besparing(4);
    // `BasKostnad` holds the cost of the measures already built in, so the cost and the
    // profitability are those of the whole combination, while the lifetime is that of `m` alone.
    // On the first level it is 0.
    slot.kostnad = TotalKostnad(m, simulation.building, simulation.coRun.get()) + state_.BasKostnad;
    slot.Brukstid = package_.lifetimes(measure(m).Brukstid).BrukstidsTid;
    // A cost of practically nothing would divide by zero, so it gets a very large profitability
    // instead.
    slot.Lönsamhet = std::abs(slot.kostnad) > 0.00001F ? slot.Besparing(0) / slot.kostnad : 1E+20F;
    current_ = simulation.run;
    progress();
}

bool MeasuresAnalysis::Analys(const Project& building) { return combinations(building, nullptr); }

// The project of cell (1, 1) stands as the single building that the shared code expects, while the
// zones carry the real state. The copy shares the cells' projects and climates through their
// pointers.
bool MeasuresAnalysis::Analys(const CoRunBuilding& building) {
    package_.CombinedBuilding = true;
    return combinations(*building.projects(1, 1), std::make_shared<const CoRunBuilding>(building));
}

// Runs the whole analysis for both overloads; `coRun` is null for a single building. Gives false
// when it is refused, cancelled or fails, and slots filled before that stay in `state_`.
bool MeasuresAnalysis::combinations(const Project& building, std::shared_ptr<const CoRunBuilding> coRun) {
    const int n = count();
    Messages* messages = environment_.messages;
    if (package_.CombinedBuilding && !coRun) {
        if (messages) messages->warn(Strings(11721));
        return false;
    }
    if (n > mostCombined) {
        if (messages)
            messages->warn(Strings(11723).arg(mostCombined));  // At most %1 measures can be combined
        return false;
    }
    state_ = AnalysisState{};
    states_.clear();
    coRunStates_.clear();
    // Key -1 holds the building as it was given, key L the building that level L is simulated on,
    // and n + 1 the last one built.
    states_.insert_or_assign(-1, building);
    if (coRun) coRunStates_[-1] = coRun;
    for (int i = 1; i <= n; ++i)
        if (settleMeasure(i)) return false;
    // The count stands at 10 until the simulations made are counted at the end; the progress is measured
    // against the simulations planned.
    const auto planned = static_cast<std::int16_t>(n * (n + 1) / 2);
    state_.AntalSimulations = 10;
    state_.SimuleringsAntal = {planned, planned, 1};
    state_.StepWidthA = planned ? 1.0F / planned : 0;
    state_.Starttid = environment_.clock ? environment_.clock() : 0;

    // The base case, priced as the savings will be.
    const Simulation base = simulate(building, 0, coRun.get());
    // A cancelled run ends silently, so it is told apart before a failure is reported.
    if (cancelled(base)) return false;
    if (!base.applied) {
        if (messages) messages->warn(base.failure);
        return false;
    }
    combinationFigures(0, base.building, *base.run);
    SlotResults& zero = state_.slot(0);
    const AnalysisPrices price = prices();
    // These running costs must stand before the first level, because KombinationsSteg reads the
    // one for heat when it prices savings.
    for (const auto& [carrier, k] : {std::pair{"El", 1}, {"Värme", 2}, {"Kyla", 3}, {"El", 5}}) {
        const HeatUses uses = k == 2 ? HeatUses::all() : HeatUses{};
        zero.DriftKostnad(k) = price.GetPrice(carrier, zero.EffektResult(k), zero.EnergiResult(k), 0, uses,
                                              base.building, *base.run);
    }
    zero.DriftKostnad(0) = zero.DriftKostnad(1) + zero.DriftKostnad(2) + zero.DriftKostnad(3);
    current_ = base.run;
    state_.ProcessSimulation = 1;

    // The measure simulated in each slot, by slot number; it turns the best slot of a level back
    // into a measure.
    std::vector<int> order(Slots::size);
    std::vector<int> combinedSoFar;
    int s = 0;
    // Simulates `measures` one by one on `reference` and files each in the next slot. `s` and
    // `combinedSoFar` are captured by reference, so each level goes on from the slot where the
    // last one ended and sees the measures built in since.
    auto level = [&](const Project& reference, const CoRunBuilding* zones, const std::vector<int>& measures) {
        // Each simulation applies its measure alone, whatever group it is in: the step charges that measure's
        // investment only, and the next level is built on that measure only.
        return simulateInOrder(
            reference, measures, zones,
            [&](std::size_t i, Simulation& simulation) {
                if (report(simulation) || stopped()) return false;
                // KombinationsSteg raises `s` itself, so the slot about to be filled is s + 1.
                order[s + 1] = measures[i];
                KombinationsSteg(measures[i], s, simulation, combinedSoFar);
                return true;
            },
            {}, nullptr, Grouping::Alone);
    };
    std::vector<int> all;
    for (int e = 1; e <= n; ++e) all.push_back(e);
    if (!level(building, coRun.get(), all)) return false;
    // On the first level the slot number equals the measure number; the totals at the end rely on
    // this as well.
    for (int e = 1; e <= n; ++e) state_.slot(e).Beskrivning = measure(e).Namn;

    std::vector<bool> used(n + 1);
    Project combined = building;
    std::shared_ptr<const CoRunBuilding> combinedZones = coRun;
    QString prefix = "Kombination ";
    // `a` and `b` are the first and last slot of the level before. With four measures they go
    // 1..4, 5..7, 8..9, so three measures are built in and the fourth is only simulated on top of
    // them.
    for (int L = 2, a = 1, b = n; L <= n; ++L) {
        // Only a strictly higher profitability takes over, so among equals the lowest slot wins.
        int best = a;
        for (int slot = a + 1; slot <= b; ++slot)
            if (state_.slot(slot).Lönsamhet > state_.slot(best).Lönsamhet) best = slot;
        const int chosen = order[best];
        used[chosen] = true;
        combinedSoFar.push_back(chosen);
        // Carries the building and the outcome of applying the chosen measure to `report`; no year
        // is calculated, so its run is null.
        Simulation added{combined, nullptr, true, {}, {}, {}};
        if (combinedZones)
            added.coRun =
                applyToCoRun(*combinedZones, package_, {chosen}, environment_.sources, added.applications);
        else
            added.applications.emplace_back(chosen, SetTotalAnalysFaktorer(added.building, measure(chosen),
                                                                           chosen, environment_.sources));
        if (report(added)) return false;
        // For a co-run this project is unchanged, since the measure was applied to the zone
        // projects; `combinedZones` holds the real state.
        combined = std::move(added.building);
        combinedZones = added.coRun;
        states_.insert_or_assign(L, combined);
        if (combinedZones) coRunStates_[L] = combinedZones;
        prefix += QString::number(chosen);
        // Marks the first slot of the new level.
        state_.slot(s + 1).NollStällning = 1;
        // Must be raised before the level runs, as each of its slots adds it to its own cost.
        state_.BasKostnad += TotalKostnad(chosen, combined, combinedZones.get());
        std::vector<int> free;
        for (int e = 1; e <= n; ++e)
            if (!used[e]) free.push_back(e);
        const int first = s + 1;
        if (!level(combined, combinedZones.get(), free)) return false;
        // With measure 3 built in and measure 1 on top, the text is "Kombination 3 ,1".
        for (int slot = first; slot <= s; ++slot)
            state_.slot(slot).Beskrivning = prefix + " ," + QString::number(order[slot]);
        prefix += " ,";
        // The next level starts after `b` and is one slot shorter: from 1..4, `a` becomes 5 and
        // `b` becomes 4 + 3 = 7.
        const int next = b + 1;
        b = b + (b - a);
        a = next;
    }
    state_.AntalSimulations = static_cast<std::int16_t>(s);
    states_.insert_or_assign(n + 1, combined);
    if (combinedZones) coRunStates_[n + 1] = combinedZones;

    // The totals take each measure alone, from slots 1..n and on the building as given, not from
    // the combinations.
    state_.TotalBesparing = state_.TotalInvestering = 0;
    float weighted = 0;
    float years = 0;
    for (int i = 1; i <= n; ++i) {
        state_.TotalBesparing += state_.slot(i).Besparing(0);
        const float cost = TotalKostnad(i, building, coRun.get());
        const float lifetime = package_.lifetimes(measure(i).Brukstid).BrukstidsTid;
        state_.TotalInvestering += cost;
        weighted += cost * lifetime;
        years += lifetime;
    }
    // Measures that cost nothing have their plain mean lifetime.
    state_.MedelBrukstid = state_.TotalInvestering != 0 ? weighted / state_.TotalInvestering
                           : n > 0                      ? years / n
                                                        : 0;
    if (environment_.progressed) environment_.progressed(state_);
    return true;
}
