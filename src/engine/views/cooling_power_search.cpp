/*
 * Searches for the highest permitted daytime supply temperature at which the cooling machines
 * manage with a given power. A trial calculation returns the power needed and the indoor
 * temperature in the warmest class; `Search` compares that power with what is available, shifts
 * the limit in its own project copy and calculates again. The public functions wrap this loop, one
 * taking any calculation and the other building one from a climate. Project, latest power need and
 * stop reason travel together in one `CoolingSearch`, which goes to the step callback and is
 * finally returned.
 */
#include "engine/views/cooling_power_search.h"

#include <algorithm>

#include "engine/calculate.h"
#include "results/run.h"

// Day and night are compared as sums of both machine terms, so the larger part decides. With 10 +
// 2 W/m² by day, 5 + 1 at night and 500 m², the result is 12 * 500 / 1000 = 6 kW.
float neededCoolingPower(const Run& run, DayType dayType, float floorArea) {
    const ResultatClass& result = run.day(dayType).RunResult;
    const auto machines = [&](DayPart part) {
        return result.terms(Term::CoolMachEl).Eff(part) + result.terms(Term::CoolMachWaterEl).Eff(part);
    };
    return std::max(machines(DayPart::Day), machines(DayPart::Night)) * floorArea / 1000;
}

float CoolingSearch::temperature() const {
    return project.control(dayType).setPoints.Lv_MaxTillatenTemp(DayPart::Day);
}

namespace {

// Holds the calculation and the callback by reference, so both must outlive it.
class Search {
public:
    Search(Project project, const CoolingCalculation& calculation, DayType dayType, float available,
           const std::function<bool(const CoolingSearch&)>& step)
        : calculation_(calculation), available_(available), step_(step) {
        state_.project = std::move(project);
        state_.dayType = dayType;
        AirFlowSettings& flows = state_.project.control(dayType).flows;
        // Changed before the first run, so every trial uses the computed flow; the returned
        // project keeps the change.
        if (flows.Bl_UserFlowSel == DesignFlowChoice::Max) flows.Bl_UserFlowSel = DesignFlowChoice::Computed;
        run();
    }

    // With 5 kW available and 7 needed at 25 °C, whole kelvins might end at 27 °C with 4.2 kW.
    // Tenths then go down to 26.3 °C, where 5.1 kW is too much, and one step back gives 26.4 °C. A
    // stop in the coarse phase skips the tenths.
    CoolingSearch result() && {
        // Whole kelvins towards the temperature, then tenths back: it ends on the coolest tenth at which the
        // power there is suffices.
        const bool tooLittle = available_ < needed();
        wholeKelvinsUp_ = tooLittle;
        const bool coarse = tooLittle ? raise(1) : lower(1, true);
        wholeKelvinsUp_ = false;
        if (coarse) {
            if (available_ < needed()) raise(0.1F);
            // Lowering ends a tenth too cool, where the power no longer suffices: back to the last that did.
            else if (lower(0.1F, false) && available_ < needed())
                raise(0.1F);
        }
        return std::move(state_);
    }

private:
    SetPoints& setPoints() { return state_.project.control(state_.dayType).setPoints; }
    float& highest() { return setPoints().Lv_MaxTillatenTemp(DayPart::Day); }
    float needed() const { return state_.neededKw; }

    void run() {
        const CoolingOutcome outcome = calculation_(state_.project);
        state_.neededKw = outcome.neededKw;
        indoorAtWarmest_ = outcome.indoorAtWarmest;
    }

    // Returns false so that callers can pass the stop straight on.
    bool stop(SearchStop reason) {
        state_.stop = reason;
        const bool bound = reason == SearchStop::Above50 || reason == SearchStop::Below0;
        state_.closesSearch = reason == SearchStop::IndoorReached || (bound && wholeKelvinsUp_);
        return false;
    }

    /// Goes to the next temperature within 0 to 50 °C; at a bound the last one tried stays.
    bool moveBy(float by) {
        const float next = highest() + by;
        if (next > 50) return stop(SearchStop::Above50);
        if (next < 0) return stop(SearchStop::Below0);
        highest() = next;
        return true;
    }

    // Needed after lowering, since the set point and the lowest limit must not exceed the new
    // highest one.
    void keepOthersBelow() {
        float& setPoint = setPoints().Lv_BörTemp(DayPart::Day);
        float& lowest = setPoints().Lv_MinTillatenTemp(DayPart::Day);
        setPoint = std::min(setPoint, highest());
        lowest = std::min(lowest, highest());
    }

    bool calculateStep() {
        run();
        if (step_ && !step_(state_)) return stop(SearchStop::Abandoned);
        return true;
    }

    /// Too little power: warmer, until the machine needs no more than there is.
    bool raise(float by) {
        // At a bound `moveBy` fails first, so nothing is recalculated. Equal power ends the loop,
        // here and in `lower`.
        while (available_ < needed())
            if (!moveBy(by) || !calculateStep()) return false;
        return true;
    }

    /// Power to spare: cooler, until it is all used, but never below what the building is by itself.
    bool lower(float by, bool coarse) {
        while (available_ > needed()) {
            if (!moveBy(-by)) return false;
            if (indoorAtWarmest_ >= highest()) {
                highest() = indoorAtWarmest_ + 0.5F;
                keepOthersBelow();
                // Run again so that the stored power need belongs to the adjusted temperature; the
                // callback is not told of this run.
                run();
                return stop(SearchStop::IndoorReached);
            }
            keepOthersBelow();
            if (coarse && needed() == 0) return stop(SearchStop::NoCooling);
            if (!calculateStep()) return false;
        }
        return true;
    }

    const CoolingCalculation& calculation_;
    const float available_;
    const std::function<bool(const CoolingSearch&)>& step_;
    CoolingSearch state_;
    float indoorAtWarmest_ = 0;
    bool wholeKelvinsUp_ =
        false;  ///< warming in whole kelvins, the search's first phase with too little power
};

}  // namespace

CoolingOutcome coolingOutcome(const Run& run, DayType dayType, float floorArea) {
    const int warmest = run.statistics.Kl_HighClass(DayPart::WholeDay);
    const ClassTable& indoor = run.day(dayType).system.Lv_ClassIndoorTemp;
    return {neededCoolingPower(run, dayType, floorArea),
            std::max(indoor(DayPart::Day, warmest), indoor(DayPart::Night, warmest))};
}

CoolingSearch searchHighestTemperature(Project project, const CoolingCalculation& calculation,
                                       DayType dayType, float availableKw,
                                       const std::function<bool(const CoolingSearch&)>& step) {
    return Search(std::move(project), calculation, dayType, availableKw, step).result();
}

CoolingSearch searchHighestTemperature(Project project, const ClimateClass& climate, DayType dayType,
                                       float availableKw,
                                       const std::function<bool(const CoolingSearch&)>& step) {
    // `climate` is captured by reference, which holds because the search finishes before this
    // function returns.
    const CoolingCalculation year = [&climate, dayType](const Project& tried) {
        return coolingOutcome(calculate(tried, climate), dayType, tried.building.Bv_Totalyta);
    };
    return searchHighestTemperature(std::move(project), year, dayType, availableKw, step);
}
