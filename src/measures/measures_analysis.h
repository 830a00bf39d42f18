#pragma once

// The analysis of a measure package on a building. Every building state is a Project value: applying a
// measure gives a new one, and the building that the user has open is never touched. The simulations of one
// step are independent, so they run side by side; they are filed in the order of the measures, so the
// results do not depend on the number of threads.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/side_by_side.h"
#include "measures/analysis_state.h"
#include "measures/measure_application.h"
#include "measures/prices.h"
#include "project/project.h"
#include "results/supply_results.h"

struct ClimateClass;
struct CoRunBuilding;
struct Run;
class Messages;

struct PrimärEnergiUnits;
struct UnitResults;

/// A supply unit's energy of the year at `step`, kWh: what it bought, whatever it counts its fuel in, or the
/// energy it was offered or produced, which its results hold in kWh already.
float GetEne(const PrimärEnergiUnits& unit, const UnitResults& result, EnergyStep step = EnergyStep::Bought);
/// The same summed over the supply units, paired with their results in order; 0 without units.
float GetEne_All(const std::vector<PrimärEnergiUnits>& units, const std::vector<UnitResults>& results,
                 EnergyStep step);
/// Its highest bought power, kW; 0 for a unit without fuel.
float GetEff(const PrimärEnergiUnits& unit, const UnitResults& result);
// What a given energy would cost at a unit's price is never asked: the analysis prices heat by what the
// units' bills come to, so no reading of that kind is kept here.

/// What a measure costs: its investment, kr, or its yearly running cost, kr.
using MeasureCost = std::function<float(const TotalAnalysÅtgärdClass&, const Project&)>;

/// The investment of a measure in kronor, by its cost basis on the building as it stands.
float enteredInvestment(const TotalAnalysÅtgärdClass& measure, const Project& building);
/// Its yearly running cost beside the energy, kronor, by its basis.
float enteredRunningCost(const TotalAnalysÅtgärdClass& measure, const Project& building);

/// What an analysis needs beyond the package and the building.
struct AnalysisEnvironment {
    const ClimateClass* climate = nullptr;
    Messages* messages = nullptr;
    MeasureSources sources;
    AnalysisTariffs tariffs;
    std::int16_t UseAllMeasure = 0;     ///< not 0: steps go on whatever the rates
    std::int16_t ExitIfError_Auto = 0;  ///< 1: a measure that fails stops the analysis
    MeasureCost investment = enteredInvestment;
    MeasureCost runningCost = enteredRunningCost;
    /// The user's wish to stop, asked between simulations and between the passes of each, from every thread.
    std::function<bool()> stopRequested;
    /// Told after every simulation, with the progress text and the rows so far.
    std::function<void(const AnalysisState&)> progressed;
    /// Told after each zone cell that a simulation of a co-run calculates, with the share of the whole
    /// analysis that its cells so far make beyond the simulations done, and with 0 once they are combined.
    /// From the thread that calculates them.
    std::function<void(float)> zonesProgressed;
    /// Seconds on any steady clock, for the time estimate.
    std::function<double()> clock;
    int threads = 0;  ///< 0: as many as the machine has cores
};

/// What filing a simulation into its slot writes, worked out from the simulation alone. A slot keeps its
/// lifetime, its investment total, its saving totals and its package rate from the candidate filed before
/// where this filing leaves them; the flags say which of them it writes.
struct Filing {
    SlotResults slot;
    bool lifetime = false;         ///< `Brukstid`
    bool investmentTotal = false;  ///< `KostnadTot`
    bool savingTotals = false;     ///< `BesparingTot`, `EnergiBesparingTot`
    bool rateTotal = false;        ///< `IntRäntaTot`
    bool heatMissing = false;      ///< the year lacked heat
    bool negativeRadiatorEnergy = false;
    ResultRow row;  ///< the candidate's row, but for the columns of what the slot may keep
};

/// One building state after a measure, and its year.
struct Simulation {
    Project building;
    std::shared_ptr<const Run> run;  ///< null where the measure failed
    bool applied = true;
    QString failure;
    /// The measures applied, each with what its application has to tell.
    std::vector<std::pair<int, MeasureApplication>> applications;
    /// Over a co-run: the zone cells after the measure; `building` and `run` are then the combined building.
    std::shared_ptr<const CoRunBuilding> coRun;
    /// Its filing as a candidate of a step, where it was worked out beside its year.
    std::shared_ptr<Filing> filing;
    /// The thread that made it, which frees it fastest.
    std::thread::id madeOn = std::this_thread::get_id();
};

/// How much of a simulation's year is kept: all of it, or what an analysis files of it, the rest let go at
/// once by the thread that calculated it, while it is at hand.
enum class YearKept { Whole, Filed };

/// Whether a measure of a combination group brings the other measures of its group along, as the steps of
/// the step-wise analysis take them, or comes alone, as the combination analysis tries each measure.
enum class Grouping { WithGroup, Alone };

/// The simulations of one step, as one round among the rounds of an analysis.
struct StepRound {
    SideBySideRounds& rounds;
    /// Where the simulation of measure `m` was made already, gives true with it in `made`; where it is being
    /// made, gives false, and hands it to `later` once made, on the thread that made it. Null in `made`, or
    /// handed over: it is to be made here.
    std::function<bool(int m, std::shared_ptr<Simulation>& made,
                       const std::function<void(std::shared_ptr<Simulation>)>& later)>
        ahead;
    /// The order in which the simulations start, by their places; empty: in order.
    std::vector<int> start;
};

class MeasuresAnalysis {
public:
    MeasuresAnalysis(TotalAnalysClass& package, AnalysisState& state, const AnalysisEnvironment& environment);

    /// The automatic step-wise analysis of the package on `building`. Gives false when it was stopped.
    bool AutoAnalys(const Project& building);
    /// The same over a co-run: every step calculates each zone cell and combines them.
    bool AutoAnalys(const CoRunBuilding& building);

    /// The combination analysis: each measure alone, then the most profitable added level by level.
    bool Analys(const Project& building);
    /// The same over a co-run.
    bool Analys(const CoRunBuilding& building);

    /// Applies measure `m` (or its whole combination group) to `reference` and calculates the year. Pure.
    /// With `zones`, the reference is that co-run, and the measure is applied in each of its zone cells.
    Simulation simulate(const Project& reference, int m, const CoRunBuilding* zones = nullptr,
                        YearKept kept = YearKept::Whole, Grouping grouping = Grouping::WithGroup) const;
    /// The same on `reference` with the measures `first` applied before, in turn, as a step applied them: the
    /// year that the next step will calculate for `m`, should that step's building be the one they make. Only
    /// the applications of `m` are kept; where one of `first` cannot be applied, the simulation is not
    /// applied either, and tells nothing.
    Simulation simulateAfter(const Project& reference, const std::vector<int>& first, int m,
                             YearKept kept = YearKept::Whole, Grouping grouping = Grouping::WithGroup) const;
    /// The simulations of the measures `m` on `reference`, side by side, in the order of `m`, each year kept
    /// as an analysis files it (`YearKept::Filed`).
    std::vector<Simulation> simulateAll(const Project& reference, const std::vector<int>& m,
                                        const CoRunBuilding* zones = nullptr) const;
    /// The same, each simulation handed to `then` with its place in `m` as soon as it and all before it are
    /// done, while the later ones are still calculated; what `then` leaves of it is freed after. `then`
    /// gives false to stop: no more simulations start, and this gives false.
    /// `beside`, where given, runs on the thread that made each simulation, right after it. With `round`
    /// the simulations are one round of an analysis's rounds.
    bool simulateInOrder(const Project& reference, const std::vector<int>& m, const CoRunBuilding* zones,
                         const std::function<bool(std::size_t, Simulation&)>& then,
                         const std::function<void(std::size_t, Simulation&)>& beside = {},
                         const StepRound* round = nullptr, Grouping grouping = Grouping::WithGroup) const;

    /// Files `simulation` of measure `m` into slot `n` against reference slot `nr`.
    void file(int n, int nr, int m, const Simulation& simulation);
    /// Calculates measure `m` on building state `nr` and files it into slot `nr`, against that state itself:
    /// every saving of the slot comes out 0. A heating measure in the combination, while heating measures go
    /// last, is told and files nothing.
    void Calculate(int Förutsättning, int Provfall);

    /// The building states: -1 before the analysis, s after step s.
    const Project& buildingState(int nr) const;
    /// The last year filed, that of the building the analysis leaves.
    const Run* lastRun() const { return current_.get(); }

    // Pieces of the analysis, public for their tests.
    /// The energy content that the catalogue gives the unit's fuel, or the unit's own where it has none.
    float fuelContent(const PrimärEnergiUnits& unit) const;
    void HämtaEnergiResultat(int n, int m, const Project& building, const Run& run);
    void SättManuellBesparing(int n, int m, const Project& building);
    void SättResultat(int n, int nr, float I, int m, const Project& building, const Run& run,
                      const CoRunBuilding* zones = nullptr);
    /// The investment of measure `m` on `building`, or over a co-run on all its zones.
    float TotalKostnad(int m, const Project& building, const CoRunBuilding* zones = nullptr) const;
    void KeepStep(int n);
    void RestoreStep(int n);

private:
    struct Kept;
    TotalAnalysClass& package_;
    AnalysisState& state_;
    const AnalysisEnvironment& environment_;
    std::map<int, Project> states_;
    std::map<int, std::shared_ptr<const CoRunBuilding>>
        coRunStates_;  ///< the zones of each state of a co-run
    std::shared_ptr<const Run> current_;
    std::map<int, SlotResults> kept_;
    /// The years of each step calculate on them: the program's, since starting and ending threads for each
    /// analysis took some 6 % of an analysis of twenty measures.
    KeptThreads& threads_ = programThreads();
    bool Bl_AutoAnalysRunning = false;  ///< the step-wise analysis is under way

    const TotalAnalysÅtgärdClass& measure(int m) const { return package_.Åtgärd(m); }
    int count() const { return package_.AntalÅtgärder(); }
    AnalysisPrices prices() const { return {package_, environment_.tariffs, environment_.messages}; }
    bool stopped() const;
    /// The year was not calculated because the user asked to stop: it is not filed, not even as failed.
    bool cancelled(const Simulation& simulation) const { return !simulation.applied && stopped(); }
    bool coolingBought(const Project& building) const;
    bool onlyOwnMeasure(int group) const;
    std::vector<int> groupMembers(int m) const;
    std::vector<int> applied(int m, Grouping grouping) const {
        return grouping == Grouping::Alone ? std::vector{m} : groupMembers(m);
    }

    /// Shows what the applications have to tell, each input error once a run. True: the user asked to stop.
    bool report(const Simulation& simulation);
    /// Warns with `text` in a box titled `title`.
    void warnTitled(const QString& title, const QString& text) const;
    /// Settles measure `m` before the analysis applies it. A measure whose type has no change is asked about;
    /// true: stop. Otherwise it is now of subtype 1 or, once asked, of type 1. A door value that reads as no
    /// number is kept as the "0" that the doors get from it.
    bool settleMeasure(int m);
    void RunAndSetResultat(int n, int nr, int m, const Simulation& simulation);
    /// What filing `simulation` of measure `m` into slot `n` against slot `nr` writes into `slot`, from the
    /// simulation and the slots before `n` alone: it reads the analysis's state and changes nothing in it.
    void workOut(SlotResults& slot, Filing& filed, int n, int nr, int m, const Simulation& simulation) const;
    /// Takes up in slot `n` what `workOut` wrote into `from` and `filed`; `from` may be that slot itself.
    void takeUp(int n, int m, const Simulation& simulation, const Filing& filed, const SlotResults& from);
    /// Whether a step's candidates may be worked out on the threads that calculate them: their prices
    /// tell nothing, and there are such threads.
    bool workOutBeside() const;
    void energyResults(SlotResults& slot, Filing& filed, int m, const Project& building,
                       const Run& run) const;
    void manualSaving(SlotResults& slot, int m, const Project& building) const;
    void results(SlotResults& slot, Filing& filed, int n, int nr, float I, int m, const Project& building,
                 const Run& run, const CoRunBuilding* zones) const;
    void progress();

    /// The zones of state `nr` of a co-run; null for a single building.
    const CoRunBuilding* coRunState(int nr) const;
    /// Keeps the building after `simulation` as state `s`.
    void keepState(int s, Simulation& simulation);

    // The step-wise analysis
    bool stepWise(const Project& building, std::shared_ptr<const CoRunBuilding> coRun);
    /// Prepares the state and calculates the base year; `besideBase`, where given, is called just before.
    bool prepare(const Project& building, std::shared_ptr<const CoRunBuilding> coRun,
                 const std::function<void()>& besideBase = {});
    void spreadPriorities();
    void placeFixed();
    void acceptStep(int s);
    void stepTotals(int s);
    void close();

    // The combination analysis
    bool combinations(const Project& building, std::shared_ptr<const CoRunBuilding> coRun);
    void combinationFigures(int n, const Project& building, const Run& run);
    /// `combined`: the measures that the simulated building already holds.
    void KombinationsSteg(int m, int& s, const Simulation& simulation, const std::vector<int>& combined);
};
