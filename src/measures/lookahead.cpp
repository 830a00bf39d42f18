/*
 * Keeps a list of years worked out ahead, shared by the steps and the worker threads under one
 * lock. `lead` adds waiting years, `workOne` calculates them outside the lock, and `take` hands
 * them to the step that needs them. `begin` and `lead` drop those whose expected measures no
 * longer hold.
 */
#include "measures/lookahead.h"

#include <algorithm>

#include "results/run.h"

void Lookahead::begin(int s, const Taken& taken) {
    const std::lock_guard held(lock_);
    drop([&](const Year& year) {
        // At step 5, a year whose chain ends at step 3 is too old, and one whose chain starts at
        // step 5 belongs to an earlier try.
        return year.chain.front().step >= s || year.after() < s - 1 ||
               std::ranges::any_of(year.chain, [&](const Lead& lead) {
                   return lead.step < s && taken[static_cast<std::size_t>(lead.step)] != lead.measure;
               });
    });
}

int Lookahead::lead(const std::vector<Lead>& chain, const Project& reference, const std::vector<int>& members,
                    const std::vector<int>& followers) {
    const std::lock_guard held(lock_);
    drop([&](const Year& year) {
        for (const Lead& lead : chain)
            for (const Lead& other : year.chain)
                if (other.step == lead.step && other.measure != lead.measure) return true;
        return false;
    });
    int added = 0;
    for (const int m : followers) {
        // Comparing the chain's last lead is enough, as years that disagree on a shared step were
        // just dropped.
        const bool there = std::ranges::any_of(
            years_, [&](const Year& y) { return !y.stale && y.m == m && y.chain.back() == chain.back(); });
        const bool inChain = std::ranges::any_of(chain, [&](const Lead& lead) { return lead.measure == m; });
        if (there || inChain) continue;
        years_.push_back({chain, &reference, members, m});
        ++added;
    }
    return added;
}

bool Lookahead::take(int s, int m, const Taken& taken, std::shared_ptr<Simulation>& made,
                     const std::function<void(std::shared_ptr<Simulation>)>& later) {
    const std::lock_guard held(lock_);
    const auto year = find(s, m, taken);
    if (year == years_.end()) return true;
    if (year->state == State::Running) {
        year->later = later;
        return false;
    }
    // A year still waiting has no simulation: `made` becomes null, the year is erased so that no
    // thread starts it, and the step calculates it.
    made = usable(std::move(year->simulation));
    years_.erase(year);
    return true;
}

int Lookahead::progress(int s, int m, const Taken& taken) {
    const std::lock_guard held(lock_);
    const auto year = find(s, m, taken);
    return year == years_.end() ? 0 : year->state == State::Done ? 2 : year->state == State::Running ? 1 : 0;
}

bool Lookahead::workOne() {
    std::unique_lock held(lock_);
    // The simulation is freed after the lock is released, so that no step waits for it.
    if (!dropped_.empty()) {
        std::shared_ptr<Simulation> gone = std::move(dropped_.back());
        dropped_.pop_back();
        held.unlock();
        return true;
    }
    auto year = years_.end();
    for (auto y = years_.begin(); y != years_.end(); ++y)
        if (y->state == State::Waiting && (year == years_.end() || y->after() < year->after())) year = y;
    if (year == years_.end()) return false;
    // From here `drop` only marks the year stale, so the iterator stays valid while the lock is
    // released.
    year->state = State::Running;
    held.unlock();
    std::shared_ptr<Simulation> simulation;
    try {
        simulation = std::make_shared<Simulation>(
            analysis_.simulateAfter(*year->reference, year->members, year->m, YearKept::Filed));
    } catch (...) {
        // The step calculates it itself, and tells what fails.
    }
    held.lock();
    // A waiting step is served even if the year has gone stale. The callback is moved out before
    // the year is erased and called without the lock, so it may call this class again.
    if (year->later) {
        const std::function<void(std::shared_ptr<Simulation>)> later = std::move(year->later);
        years_.erase(year);
        held.unlock();
        later(usable(std::move(simulation)));
        return true;
    }
    year->simulation = std::move(simulation);
    year->state = State::Done;
    if (year->stale) years_.erase(year);
    return true;
}

std::list<Lookahead::Year>::iterator Lookahead::find(int s, int m, const Taken& taken) {
    return std::ranges::find_if(years_, [&](const Year& y) {
        // The chain must end at the step just before `s`, and each of its leads must be what was
        // really taken.
        return !y.stale && y.after() == s - 1 && y.m == m &&
               std::ranges::all_of(y.chain, [&](const Lead& lead) {
                   return lead.step < static_cast<int>(taken.size()) &&
                          taken[static_cast<std::size_t>(lead.step)] == lead.measure;
               });
    });
}

std::shared_ptr<Simulation> Lookahead::usable(std::shared_ptr<Simulation> simulation) {
    return simulation && simulation->applied ? simulation : nullptr;
}
