#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "measures/measures_analysis.h"

/// The steps taken so far and the measure each took: a step's best whose building became the next step's
/// reference, by step; 0 where a step's building came otherwise, or it has not ended.
using Taken = std::vector<int>;

/// The years of the steps to come, worked out ahead on threads that a step's own years leave idle: the
/// candidates still free, each on the building that the likely best of a step makes, or of it and the step
/// after. A step takes up those of its candidates whose building that turned out to be, and calculates the
/// others. A year is the same wherever and whenever it is worked out, so what is taken up does not depend on
/// the number of threads.
class Lookahead {
public:
    /// A step and the measure that it is expected to take.
    struct Lead {
        int step;
        int measure;
        bool operator==(const Lead&) const = default;
    };

    explicit Lookahead(const MeasuresAnalysis& analysis) : analysis_(analysis) {}

    /// Step `s` begins: what was worked out ahead of an earlier try of it or of a later step, for a step
    /// before the last, or on a building that a step before did not make, is dropped.
    void begin(int s, const Taken& taken);

    /// `chain`, steps in turn from the step whose reference is `reference`, is now expected, its measures
    /// applied as `members`: the years of `followers` on its building are worked out ahead, those of other
    /// leaders of the chain's last step, or of other leaders of its steps, no more. Gives the years added.
    int lead(const std::vector<Lead>& chain, const Project& reference, const std::vector<int>& members,
             const std::vector<int>& followers);

    /// The year of candidate `m` of step `s` on the building that the steps taken made, where it was worked
    /// out ahead: true with it in `made` where it was, and calculated; false where it is being worked out,
    /// which then hands it to `later` on its own thread (null where it could not be calculated).
    bool take(int s, int m, const Taken& taken, std::shared_ptr<Simulation>& made,
              const std::function<void(std::shared_ptr<Simulation>)>& later);

    /// How far the year of candidate `m` of step `s` is: 2 calculated, 1 under way, 0 waiting or not worked
    /// out ahead.
    int progress(int s, int m, const Taken& taken);

    /// Frees a year dropped, or works out the waiting year nearest to come; false where there is neither.
    bool workOne();

private:
    enum class State { Waiting, Running, Done };
    struct Year {
        std::vector<Lead> chain;   ///< the steps whose measures made the building, in turn
        const Project* reference;  ///< the reference of the chain's first step
        std::vector<int> members;  ///< the chain's measures, in the order applied
        int m;
        State state = State::Waiting;
        bool stale = false;  ///< dropped while worked out: erased once done
        /// The step that waits for it, once it is worked out: it is handed over, not kept.
        std::function<void(std::shared_ptr<Simulation>)> later;
        std::shared_ptr<Simulation> simulation;

        int after() const { return chain.back().step; }
    };

    /// The year of candidate `m` of step `s` on the building that the steps taken made.
    std::list<Year>::iterator find(int s, int m, const Taken& taken);

    /// Erases the years that `gone` names, but for those being worked out or waited for.
    template <class Gone>
    void drop(const Gone& gone) {
        for (auto year = years_.begin(); year != years_.end();) {
            if (!gone(*year) || year->stale) {
                ++year;
            } else if (year->state == State::Running) {
                year->stale = true;
                ++year;
            } else {
                if (year->simulation) dropped_.push_back(std::move(year->simulation));
                year = years_.erase(year);
            }
        }
    }

    /// A year that could not be applied, or not calculated, is calculated again in its step, which tells why.
    static std::shared_ptr<Simulation> usable(std::shared_ptr<Simulation> simulation);

    const MeasuresAnalysis& analysis_;
    std::mutex lock_;
    std::list<Year> years_;  ///< stays in place while one is worked out outside the lock
    std::vector<std::shared_ptr<Simulation>> dropped_;  ///< freed by the threads beside, not the step's own
};
