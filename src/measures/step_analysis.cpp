// The automatic step-wise analysis: each step takes the best of the measures still free.

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <optional>

#include "core/messages.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "measures/analysis_progress.h"
#include "measures/co_run_analysis.h"
#include "measures/lookahead.h"
#include "measures/measures_analysis.h"
#include "measures/rates.h"
#include "measures/result_rows.h"
#include "results/run.h"

namespace {

constexpr int heatingType = 8;
constexpr int excluded = 999;
constexpr int setAside = 9999;

}  // namespace

void MeasuresAnalysis::spreadPriorities() {
    const int n = count();
    for (int i = 1; i <= n; ++i) {
        const TotalAnalysÅtgärdClass& source = measure(i);
        if (source.prioritet > 0 && source.KombinationsIndex > 0)
            for (int j = 1; j <= n; ++j)
                if (measure(j).KombinationsIndex == source.KombinationsIndex)
                    package_.Åtgärd(j).prioritet = source.prioritet;
        if (source.prioritet > 0 && source.SkallGrupp > 0)
            for (int j = 1; j <= n; ++j)
                if (measure(j).SkallGrupp == source.SkallGrupp)
                    package_.Åtgärd(j).prioritet = source.prioritet;
    }
}

void MeasuresAnalysis::placeFixed() {
    const int n = count();
    auto taken = [&](int q) { return q >= 1 && q <= 255 && state_.ÅtgärdPåPlats[q] != 0; };
    auto upward = [&](int wanted) {
        int q = wanted;
        while (taken(q) && q < n - 1) ++q;
        if (!taken(q) && q >= 1) return q;
        for (q = wanted - 1; q >= 1; --q)
            if (!taken(q)) return q;
        return 0;
    };
    auto downward = [&](int wanted) {
        for (int q = wanted; q >= 1; --q)
            if (!taken(q)) return q;
        return 0;
    };
    for (int i = 1; i <= n; ++i) {
        const float p = measure(i).prioritet;
        int place = 0;
        // The editor's list: 1 first, 2 last, then the places from the beginning, then those from the end.
        if (p == 1)
            place = upward(1);
        else if (p == 2)
            place = downward(n);
        else if (p > 2 && p <= n)
            place = upward(roundToInt(p - 1));
        else if (p > n && p <= 2 * n - 2)
            place = downward(roundToInt(2 * n - p));
        if (place < 1 || place > 255) continue;
        ++state_.AntalFastaPlatser;
        state_.PlatsAvÅtgärd[i] = static_cast<std::int16_t>(place);
        state_.ÅtgärdPåPlats[place] = static_cast<std::int16_t>(i);
    }
}

bool MeasuresAnalysis::prepare(const Project& building, std::shared_ptr<const CoRunBuilding> coRun,
                               const std::function<void()>& besideBase) {
    const int n = count();
    Messages* messages = environment_.messages;
    state_ = AnalysisState{};
    for (const MeasureGroupKind kind : MeasureGroupKinds{})
        for (const int group : MeasureGroupNumbers{}) package_.groups(kind, group).GruppVal = "0";
    for (int i = 1; i <= n; ++i)
        if (settleMeasure(i)) return false;
    spreadPriorities();

    std::vector<bool> counted(n + 1);
    for (int i = 1; i <= n; ++i) {
        if (counted[i]) continue;
        ++state_.AntalProv;
        for (int j = 1; j <= n; ++j) {
            const bool must = measure(i).SkallGrupp != 0 && measure(j).SkallGrupp == measure(i).SkallGrupp;
            const bool combined = measure(i).KombinationsIndex != 0 &&
                                  measure(j).KombinationsIndex == measure(i).KombinationsIndex;
            if (j == i || must || combined) counted[j] = true;
        }
    }
    placeFixed();

    if (package_.CombinedBuilding && !coRun) {
        if (messages) messages->warn(Strings(11721));  // A co-run is analysed by the co-run's analysis
        return false;
    }
    // Each building simulation of a co-run runs its zone cells, counted as the progress shows them.
    std::int32_t zones = 1;
    if (coRun) {
        const int T = coRun->layout.timeZones();
        const float A = coRun->layout.Bv_ZonAntalArea;
        zones = roundToInt(A > T ? (A + 1) * T : (T + 1) * A);
    }
    int planned = 1;
    for (int i = 1; i <= n; ++i) {
        package_.Åtgärd(i).OrdningsPlats = 0;
        if (measure(i).KombinationsIndex > 0 && measure(i).typ == heatingType && package_.TaVärmeSist == 1) {
            if (messages)
                messages->informPlainly(Strings(11722));  // a heating measure in a combination, heating last
            return false;
        }
        planned += n + 2 - i;
    }
    state_.AntalSimulations = static_cast<std::int16_t>(planned + 1);
    state_.StepWidthA = state_.AntalSimulations ? 1.0F / state_.AntalSimulations : 0;
    state_.StepCombineNrOf = zones;
    // A zone's share of the whole analysis, by which the zone bar grows.
    state_.StepWidthSAA = coRun ? state_.StepWidthA / static_cast<float>(zones) : 0;
    state_.SimuleringsAntal = {static_cast<std::int16_t>(state_.AntalSimulations * zones),
                               state_.AntalSimulations, static_cast<std::int16_t>(zones)};
    state_.Starttid = environment_.clock ? environment_.clock() : 0;
    state_.TotalTid = state_.KvarTid = state_.AntalSimulations * zones;
    state_.RunindicSiffX = InfoOfAnalyticText(state_, coRun != nullptr, 0, 0, state_.Starttid);

    // Every state is made afresh for each analysis, the building as it stands and the reference included:
    // states kept from an analysis before would run zones as they were then, after the files have changed.
    states_.clear();
    coRunStates_.clear();
    kept_.clear();
    states_.insert_or_assign(-1, building);
    if (besideBase) besideBase();
    Simulation base = simulate(building, 0, coRun.get());
    if (cancelled(base)) return false;
    if (!base.applied) {
        if (messages) messages->warn(base.failure);
        return false;
    }
    if (coRun) coRunStates_[-1] = coRun;
    Simulation start = base;
    keepState(0, start);
    RunAndSetResultat(0, 0, 0, base);
    if (stopped()) return false;
    WriteResult(package_, state_, 0, 0, 0);
    state_.Calcmode = 1;
    return true;
}

bool MeasuresAnalysis::AutoAnalys(const Project& building) { return stepWise(building, nullptr); }

bool MeasuresAnalysis::AutoAnalys(const CoRunBuilding& building) {
    package_.CombinedBuilding = true;
    return stepWise(*building.projects(1, 1), std::make_shared<const CoRunBuilding>(building));
}

bool MeasuresAnalysis::stepWise(const Project& building, std::shared_ptr<const CoRunBuilding> coRun) {
    Bl_AutoAnalysRunning = true;
    const int n = count();
    // Settled once the analysis is prepared: a measure's type may change then.
    bool heatingLast = false;
    const auto settleHeatingLast = [&] {
        int heatingMeasures = 0;
        for (int i = 1; i <= n; ++i) heatingMeasures += measure(i).typ == heatingType;
        heatingLast = package_.TaVärmeSist == 1 && heatingMeasures > 0 && heatingMeasures < n;
    };
    int phase = 1;
    // While a step's years are calculated, the threads they leave idle work out the years of the steps to
    // come on the building of the likely best.
    Lookahead ahead(*this);
    SideBySideRounds rounds(threads_, environment_.threads, [&] { return ahead.workOne(); });
    Taken chosenAt(lastSlot + 1);
    std::vector<bool> tried(n + 1);  ///< the measure's last trial is in `lastTrial`
    // What a step's best keeps of its figures, and whether a candidate's figures beat them.
    const auto topOf = [](const SlotResults& slot) {
        return std::array<float, 6>{0,
                                    slot.Lönsamhet,
                                    slot.Besparing(0),
                                    slot.EnergiLönsamhet,
                                    slot.EnergiBesparing(0),
                                    slot.IntRänta};
    };
    const auto beats = [&](const SlotResults& slot, const std::array<float, 6>& top) {
        switch (package_.ValKod) {
            case MeasureRanking::InternalRate: return slot.IntRänta > top[5];
            case MeasureRanking::SavingPerKrona:
                return slot.Lönsamhet > top[1] || (slot.Lönsamhet == top[1] && slot.Besparing(0) > top[2]);
            case MeasureRanking::EnergyPerKrona:
                return slot.EnergiLönsamhet > top[3] ||
                       (slot.EnergiLönsamhet == top[3] && slot.EnergiBesparing(0) > top[4]);
        }
        return false;
    };

    const bool ranked = package_.ValKod == MeasureRanking::InternalRate ||
                        package_.ValKod == MeasureRanking::SavingPerKrona ||
                        package_.ValKod == MeasureRanking::EnergyPerKrona;

    auto eligible = [&](int i, bool heatingAllowed) {
        return state_.ÅtgärdGenomförd[i] > 0 && state_.PlatsAvÅtgärd[i] == 0 &&
               (measure(i).typ != heatingType || heatingAllowed) && state_.TotalAnalysOrdning[i] == 0;
    };

    // The measures a step tries: those of the first must-group still free (`pending`), or else all those
    // free, a combination by its first.
    const auto candidatesOf = [&](bool heatingAllowed, int& pending) {
        std::vector<int> tag(n + 1);
        pending = 0;
        for (int i = 1; i < n && pending == 0; ++i) {
            const int group = measure(i).SkallGrupp;
            if (!eligible(i, heatingAllowed) || group <= 0) continue;
            for (int j = i + 1; j <= n; ++j)
                if (measure(j).SkallGrupp == group) tag[j] = group, pending = group;
            tag[i] = group;
        }
        std::vector<int> candidates;
        std::vector<bool> represented(256);
        for (int m = 1; m <= n; ++m) {
            const int group = measure(m).KombinationsIndex;
            if (!eligible(m, heatingAllowed) || (pending != 0 && tag[m] != pending)) continue;
            if (group > 0 && represented[group]) continue;
            if (group > 0) represented[group] = true;
            candidates.push_back(m);
        }
        return candidates;
    };

    // One step: true when a measure was taken, false when the selection ends; nothing when stopped.
    auto step = [&](int s) -> std::optional<bool> {
        SlotResults& slot = state_.slot(s);
        slot.ValdÅtgärd = 0;
        const Project& reference = states_.at(s - 1);
        const CoRunBuilding* zones = coRunState(s - 1);
        if (const int fixed = s <= 255 ? state_.ÅtgärdPåPlats[s] : 0; fixed != 0) {
            Simulation simulation = simulate(reference, fixed, zones);
            if (report(simulation) || cancelled(simulation)) return std::nullopt;
            RunAndSetResultat(s, s - 1, fixed, simulation);
            // A fixed measure that cannot be applied leaves its place to the others.
            if (simulation.applied) {
                KeepStep(s);
                slot.ValdÅtgärd = static_cast<std::int16_t>(fixed);
                state_.BästaVärden = topOf(slot);
                state_.AntalÅtgärderValda = static_cast<std::int16_t>(s);
                state_.TotalAnalysOrdning[fixed] = static_cast<std::int16_t>(s);
                keepState(s, simulation);
                chosenAt[static_cast<std::size_t>(s)] = 0;
                acceptStep(s);
                return true;
            }
        }
        state_.ElBehov = state_.slot(0).EnergiResult(1);
        const bool heatingAllowed = !heatingLast || phase == 2;
        state_.BästaVärden.fill(-1000000);

        int pending = 0;
        const std::vector<int> candidates = candidatesOf(heatingAllowed, pending);
        // The years of the next step are worked out ahead where that step will take the best of the measures
        // still free, on the same kind of building.
        chosenAt[static_cast<std::size_t>(s)] = 0;
        ahead.begin(s, chosenAt);
        const auto free = [&](int t) {
            return t <= n && t <= lastSlot && (t > 255 || state_.ÅtgärdPåPlats[t] == 0);
        };
        const bool besides = environment_.threads != 1 && !zones;
        const bool lookAhead = besides && pending == 0 && free(s + 1);
        StepRound round{rounds, {}, {}};
        if (besides) {
            round.ahead = [&](int m, std::shared_ptr<Simulation>& made,
                              const std::function<void(std::shared_ptr<Simulation>)>& later) {
                return ahead.take(s, m, chosenAt, made, later);
            };
            // Those calculated ahead are taken up first, those under way last, when they have most likely
            // ended.
            std::vector<int> progress;
            for (const int m : candidates) progress.push_back(ahead.progress(s, m, chosenAt));
            for (const int stage : {2, 0, 1})
                for (std::size_t c = 0; c < candidates.size(); ++c)
                    if (progress[c] == stage) round.start.push_back(static_cast<int>(c));
        }
        // The next step's years are worked out first for the likely best: the candidate that did best in the
        // step before, where the candidates were tried then. Once that one is filed, they follow the best so
        // far. Where the step leaves threads idle, the years of the step after are worked out too, on the
        // building of the two likely best.
        const auto lead = [&](int m) {
            if (!lookAhead) return;
            rounds.offered(ahead.lead({{s, m}}, reference, groupMembers(m), candidates));
        };
        const auto likeliest = [&](int other) {
            int likely = 0;
            std::array<float, 6> top;
            top.fill(-1000000);
            for (const int m : candidates)
                if (m != other && tried[m] && beats(state_.lastTrial[m], top)) {
                    likely = m;
                    top = topOf(state_.lastTrial[m]);
                }
            return likely;
        };
        const int predicted = likeliest(0);
        bool predictedFiled = false;
        if (predicted != 0) {
            lead(predicted);
            const int second = likeliest(predicted);
            if (lookAhead && second != 0 && free(s + 2) &&
                static_cast<int>(candidates.size()) < rounds.threads()) {
                std::vector<int> members = groupMembers(predicted);
                for (const int i : groupMembers(second)) members.push_back(i);
                rounds.offered(ahead.lead({{s, predicted}, {s + 1, second}}, reference, members, candidates));
            }
        }
        // Each candidate is filed as soon as it and those before it are calculated, while the others still
        // are: in the candidates' order, as one thread would file them. What its filing takes from it alone
        // is worked out beside its year, on the thread that calculated it.
        const auto workedOut = [&](std::size_t c, Simulation& simulation) {
            auto filed = std::make_shared<Filing>();
            workOut(filed->slot, *filed, s, s - 1, candidates[c], simulation);
            filed->row = resultRow(package_, filed->slot, s, candidates[c], s, false);
            simulation.filing = std::move(filed);
        };
        std::optional<Simulation> best;
        const bool whole = simulateInOrder(
            reference, candidates, zones,
            [&](std::size_t c, Simulation& simulation) {
                const int m = candidates[c];
                if (report(simulation) || cancelled(simulation)) return false;
                RunAndSetResultat(s, s - 1, m, simulation);
                if (stopped()) return false;
                // A candidate is shown as it is compared; under a criterion that the analysis does not know
                // it is not compared, and so not shown.
                if (ranked && simulation.filing)
                    WriteResult(state_, s, std::move(simulation.filing->row));
                else if (ranked)
                    WriteResult(package_, state_, s, m, s);
                if (!simulation.applied) return true;  // a failed measure is never the best
                for (int j = 1; j <= n; ++j)
                    if (j == m || (measure(m).KombinationsIndex > 0 &&
                                   measure(j).KombinationsIndex == measure(m).KombinationsIndex))
                        state_.lastTrial[j] = slot;
                tried[m] = true;
                std::array<float, 6>& top = state_.BästaVärden;
                if (m == predicted) predictedFiled = true;
                if (!beats(slot, top)) {
                    // The likely best has lost: the next step's years follow the best so far.
                    if (m == predicted && best) lead(slot.ValdÅtgärd);
                    return true;
                }
                KeepStep(s);
                slot.ValdÅtgärd = static_cast<std::int16_t>(m);
                top = topOf(slot);
                best = std::move(simulation);
                if (predicted == 0 || predictedFiled) lead(m);
                return true;
            },
            workOutBeside() ? workedOut : std::function<void(std::size_t, Simulation&)>{}, &round);
        if (!whole) return std::nullopt;
        if (!best) return false;

        state_.AntalÅtgärderValda = static_cast<std::int16_t>(s);
        const int chosen = slot.ValdÅtgärd;
        const TotalAnalysÅtgärdClass& taken = measure(chosen);
        for (int i = 1; i <= n; ++i)
            if ((taken.SkallGrupp > 0 && measure(i).SkallGrupp == taken.SkallGrupp) ||
                (taken.KombinationsIndex > 0 && measure(i).KombinationsIndex == taken.KombinationsIndex))
                state_.TotalAnalysOrdning[i] = static_cast<std::int16_t>(s);
        if (environment_.UseAllMeasure == 0) {
            const SlotResults& kept = kept_.at(s);
            // The package's rate with this step, from the steps taken and the best candidate.
            std::vector<SlotResults> steps(state_.table.begin() + 1, state_.table.begin() + s);
            steps.push_back(kept);
            const float rate = kept.IntRänta;
            const float packageRate = CalculateRent_Acc_TV(steps);
            const int code = rate == 0                                ? 2
                             : rate < package_.LägstaLönsamhetInd     ? 3
                             : packageRate < package_.LägstaLönsamhet ? 4
                                                                      : 0;
            if (code != 0) {
                RestoreStep(s);
                WriteResultFin(package_, state_, s, code);
                state_.AntalÅtgärderValda = static_cast<std::int16_t>(s - 1);
                return false;
            }
        }
        state_.TotalAnalysOrdning[chosen] = static_cast<std::int16_t>(s);
        if (taken.KombinationsIndex != 0)
            for (int i = 1; i <= n; ++i)
                if (measure(i).KombinationsIndex == taken.KombinationsIndex) {
                    state_.TotalAnalysOrdning[i] = static_cast<std::int16_t>(s);
                    package_.Åtgärd(i).OrdningsPlats = static_cast<std::int16_t>(s);
                }
        current_ = best->run;
        keepState(s, *best);
        chosenAt[static_cast<std::size_t>(s)] = chosen;
        acceptStep(s);
        return true;
    };

    // The steps in turn, the kept threads serving them all.
    const auto walk = [&]() -> bool {
        int s = 1;
        while (true) {
            for (; s <= n && s <= lastSlot; ++s) {
                const std::optional<bool> taken = step(s);
                if (!taken) return false;
                if (!*taken) break;
            }
            // Measures fixed at places that the analysis never reached follow the last step taken.
            for (bool appended = true; appended;) {
                appended = false;
                for (int place = 1; place <= n && place <= 255; ++place) {
                    const int m = state_.ÅtgärdPåPlats[place];
                    if (state_.slot(place).ValdÅtgärd != 0 || m == 0 || state_.TotalAnalysOrdning[m] != 0)
                        continue;
                    const int next = state_.AntalÅtgärderValda + 1;
                    if (next > lastSlot) break;
                    state_.TotalAnalysOrdning[m] = static_cast<std::int16_t>(next);
                    Simulation simulation = simulate(states_.at(next - 1), m, coRunState(next - 1));
                    if (report(simulation) || cancelled(simulation)) return false;
                    RunAndSetResultat(next, next - 1, m, simulation);
                    if (!simulation.applied) continue;
                    state_.slot(next).ValdÅtgärd = static_cast<std::int16_t>(m);
                    KeepStep(next);
                    state_.AntalÅtgärderValda = static_cast<std::int16_t>(next);
                    current_ = simulation.run;
                    keepState(next, simulation);
                    chosenAt[static_cast<std::size_t>(next)] = 0;
                    acceptStep(next);
                    appended = true;
                    break;
                }
            }
            if (heatingLast && phase == 1) {
                for (int i = 1; i <= n; ++i)
                    if (measure(i).typ != heatingType && state_.TotalAnalysOrdning[i] == 0)
                        state_.TotalAnalysOrdning[i] = setAside;
                phase = 2;
                state_.Calcmode = 2;
                s = state_.AntalÅtgärderValda + 1;
                continue;
            }
            break;
        }
        close();
        return true;
    };
    bool whole = false;
    rounds.run([&] {
        // The first step's years are worked out beside the base year, on the building as it is.
        const auto besideBase = [&] {
            settleHeatingLast();
            int pending = 0;
            const std::vector<int> first = candidatesOf(!heatingLast, pending);
            if (environment_.threads != 1 && !coRun && state_.ÅtgärdPåPlats[1] == 0 && pending == 0)
                rounds.offered(ahead.lead({{0, 0}}, states_.at(-1), {}, first));
        };
        if (!prepare(building, coRun, besideBase)) return;
        settleHeatingLast();
        whole = walk();
    });
    return whole;
}

void MeasuresAnalysis::acceptStep(int s) {
    SlotResults& slot = state_.slot(s);
    slot.CalcPart = state_.Calcmode;
    const int c = slot.ValdÅtgärd;
    const TotalAnalysÅtgärdClass& taken = measure(c);
    const int n = count();
    auto inGroups = [&](int i) {
        return (taken.KombinationsIndex != 0 && measure(i).KombinationsIndex == taken.KombinationsIndex) ||
               (taken.SkallGrupp != 0 && measure(i).SkallGrupp == taken.SkallGrupp);
    };
    if (taken.KombinationsIndex != 0 || taken.SkallGrupp != 0) {
        for (int i = 1; i <= n; ++i)
            if (inGroups(i)) package_.Åtgärd(i).OrdningsPlats = static_cast<std::int16_t>(s);
    } else {
        package_.Åtgärd(c).OrdningsPlats = static_cast<std::int16_t>(s);
    }
    stepTotals(s);
    if (const int group = taken.EjKombinationsIndex; group != 0)
        for (int i = 1; i <= n; ++i)
            if (state_.TotalAnalysOrdning[i] == 0 && measure(i).EjKombinationsIndex == group)
                state_.TotalAnalysOrdning[i] = excluded;
    WriteResultFin(package_, state_, s, 5);
    state_.ÅtgärdLåst[c] = 1;
    for (int i = 1; i <= n; ++i)
        if (inGroups(i)) state_.ÅtgärdLåst[i] = 1;
}

void MeasuresAnalysis::stepTotals(int s) {
    const int c = state_.slot(s).ValdÅtgärd;
    if (measure(c).typ == 14 || measure(c).typ == 15) state_.SolarArea -= measure(c).SolarAreaÅtgärd(1);
    RestoreStep(s);
    SlotResults& slot = state_.slot(s);
    ++state_.AntalImplementeringar;
    slot.BruksTidTot = slot.Brukstid;
    if (s == 1) {
        slot.KostnadTot = slot.KostnadI = slot.kostnad;
        slot.EnergiResultTot = slot.EnergiResult;
        slot.BesparingTot = slot.BesparingI = slot.Besparing;
        slot.EnergiBesparingTot = slot.EnergiBesparing;
        slot.LönsamhetTot = slot.LönsamhetI = slot.Lönsamhet;
        slot.IntRäntaTot = slot.IntRäntaI = slot.IntRänta;
        slot.BruksTidTot = slot.BrukstidI = slot.Brukstid;
        return;
    }
    const SlotResults& previous = state_.slot(s - 1);
    slot.KostnadTot = previous.KostnadTot + slot.kostnad;
    slot.KostnadI = slot.kostnad;
    for (int k = 0; k <= 25; ++k) {
        slot.EnergiResultTot(k) = slot.EnergiResult(k);
        slot.BesparingTot(k) = previous.BesparingTot(k) + slot.Besparing(k);
        slot.BesparingI(k) = slot.Besparing(k);
        slot.EnergiBesparingTot(k) = previous.EnergiBesparingTot(k) + slot.EnergiBesparing(k);
    }
    if (slot.KostnadTot == 0 || slot.kostnad == 0) {
        slot.LönsamhetTot = slot.LönsamhetI = slot.IntRäntaTot = slot.IntRäntaI = 9999;
        slot.BruksTidTot = slot.Brukstid;
    } else {
        slot.LönsamhetTot = slot.BesparingTot(0) / slot.KostnadTot;
        slot.LönsamhetI = slot.Besparing(0) / slot.kostnad;
        slot.IntRäntaTot = CalculateRent_Acc_TV({state_.table.begin() + 1, state_.table.begin() + s + 1});
        slot.IntRäntaI = slot.IntRänta;
        slot.BrukstidI = slot.Brukstid;
        float weighted = 0;
        for (int i = 1; i <= s; ++i) weighted += state_.slot(i).BrukstidI * state_.slot(i).KostnadI;
        slot.BruksTidTot = weighted / slot.KostnadTot;
    }
    slot.BrukstidI = slot.Brukstid;
}

void MeasuresAnalysis::close() {
    const int taken = state_.AntalImplementeringar;
    state_.AntalSimulations = static_cast<std::int16_t>(taken);
    state_.AntalÅtgärderValda = static_cast<std::int16_t>(taken);
    SlotResults& base = state_.slot(0);
    SlotResults& last = state_.slot(taken);
    state_.MedelBrukstid = last.BruksTidTot;
    state_.TotalInvestering = 0;
    state_.TotalBesparing = 0;
    for (int i = 1; i <= taken; ++i) {
        // A step of a group invests in all its members, as its row and the package's chart count it.
        state_.TotalInvestering += state_.slot(i).kostnad;
        state_.TotalBesparing += state_.slot(i).Besparing(0);
    }
    for (int k = 0; k <= 25; ++k)
        base.EnergiBesparing(k) = last.EnergiBesparingTot(k) = base.EnergiResult(k) - last.EnergiResult(k);
    if (current_) {
        const AnalysisPrices price = prices();
        const Project& building = states_.at(taken);
        auto saving = [&](const char* carrier, int k, HeatUses uses, float old) {
            return price.GetPriceOfSaving(carrier, base.EffektResult(k), last.EffektResult(k),
                                          base.EnergiResult(k), last.EnergiResult(k), 0, uses, old, building,
                                          *current_);
        };
        base.Besparing(1) = saving("El", 1, {}, 0);
        base.Besparing(2) = saving("Värme", 2, HeatUses::all(), base.DriftKostnad(2));
        base.Besparing(3) = saving("Kyla", 3, {}, 0);
        base.Besparing(4) = saving("El", 5, {}, 0);
        // The chillers' electricity is part of the electricity wherever cooling is not bought, and is not
        // bought at all where it is: their saving is shown apart, but not added again.
        base.Besparing(0) = base.Besparing(2) + base.Besparing(1) + base.Besparing(3);
    }
    // The rows of the steps are one a step, sorted and exported as such: a blank in one column alone has no
    // row to stand in.
    state_.ResCoop = summaryText(state_, taken);
    const double now = environment_.clock ? environment_.clock() : 0;
    // Analysis done, total time, annual simulations in all
    const QString took = TidVisning(static_cast<std::int32_t>(std::floor(now - state_.Starttid)));
    state_.RunindicSiffX = Strings(32135).arg(formatNumber(1.0, u"0%")) + "  " + Strings(32131).arg(took) +
                           Strings(32136).arg(state_.SimuleringsAntal(0)) + " ";
    if (package_.CombinedBuilding) state_.RunindicSiffX += coRunCounts(state_);
    if (environment_.progressed) environment_.progressed(state_);
    Bl_AutoAnalysRunning = false;
}
