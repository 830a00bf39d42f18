/*
 * Runs numbered tasks on the calling thread and on helper threads beside it. KeptThreads holds its
 * threads from job to job: run opens a job, does its own part on the calling thread, then closes
 * the job and waits for the helpers that joined. SideBySideRounds keeps such helpers through one
 * run, so that the rounds inside it hand out tasks without opening a job each time. The calling
 * thread takes tasks too and passes their results on in index order, while helpers without a task
 * turn to other work. Each class has a lock for its shared state, released while tasks run.
 */
#include "core/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/threads.h"

namespace {

int threadsFor(int count, int threads) {
    // hardware_concurrency may give 0 when the number is unknown, hence the floor of 1. The result
    // includes the calling thread: 8 threads for 3 tasks give 3, which means 2 helpers.
    const int cores =
        threads > 0 ? threads : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return std::min(cores, count);
}

/// Waits awake, for a moment at most, for `counter` to move on from `seen`, and gives whether it did. A
/// thread that has gone to sleep takes tens of microseconds to wake, more than handing over a task takes, and
/// between the tasks of an analysis there is mostly only a moment.
bool movesSoon(const std::atomic<unsigned>& counter, unsigned seen) {
    constexpr auto moment = std::chrono::microseconds(200);
    const auto until = std::chrono::steady_clock::now() + moment;
    for (int k = 1;; ++k) {
        if (counter.load(std::memory_order_acquire) != seen) return true;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        // The clock is read only at every 64th turn, so that most turns cost no more than the load
        // and the pause.
        if (k % 64 == 0 && std::chrono::steady_clock::now() > until) return false;
    }
}

}  // namespace

// Setting ending_ under the lock keeps a thread that has just found nothing to do from missing the
// wake-up before it sleeps. An open job still goes before ending.
KeptThreads::~KeptThreads() {
    {
        const std::lock_guard held(lock_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

KeptThreads& programThreads() {
    // Never ended: were they joined as the program ends, an analysis still under way then would hold up its
    // end until the analysis had finished.
    static KeptThreads& threads = *new KeptThreads;
    return threads;
}

// Calls `own` here and `beside` up to `threads` times on kept threads, fewer if `own` is done
// before they have joined. `beside` must not throw: serve does not catch, and an exception that
// leaves a thread ends the program.
void KeptThreads::run(const std::function<void()>& own, const std::function<void()>& beside, int threads) {
    if (threads <= 0) return own();
    Job job{beside, threads};
    open(job);
    // Closes the job even when own() throws, since jobs_ points to the Job on this stack frame.
    const struct Closing {
        KeptThreads& kept;
        Job& job;
        ~Closing() { kept.close(job); }
    } closing{*this, job};
    own();
}

void KeptThreads::open(Job& job) {
    {
        const std::lock_guard held(lock_);
        jobs_.push_back(&job);
        int missing = 0;
        for (const Job* open : jobs_) missing += open->wanted - open->joined;
        // A new thread counts as idle before it has begun to run, so the next open() does not
        // start another in its place. With jobs lacking 2 and 2 helpers and 1 thread idle, 3 are
        // started.
        for (; idle_ < missing; ++idle_) threads_.emplace_back([this] { serve(); });
    }
    wake_.notify_all();
}

// Taking the job off the list first stops further threads from joining, so the wait is only for
// those already at work.
void KeptThreads::close(Job& job) {
    std::unique_lock held(lock_);
    std::erase(jobs_, &job);
    left_.wait(held, [&] { return job.running == 0; });
}

void KeptThreads::serve() {
    runBelowNormalPriority();
    std::unique_lock held(lock_);
    for (;;) {
        Job* job = nullptr;
        wake_.wait(held, [&] {
            const auto open = std::ranges::find_if(jobs_, [](const Job* j) { return j->joined < j->wanted; });
            job = open == jobs_.end() ? nullptr : *open;
            return job != nullptr || ending_;
        });
        if (!job) return;
        // joined only grows, which limits the job to `wanted` turns in all; running falls again
        // and tells close when the last helper is out.
        ++job->joined;
        ++job->running;
        --idle_;
        held.unlock();
        job->work();
        held.lock();
        ++idle_;
        // The job must not be touched once the lock is released after this: at 0, close returns
        // and the Job is gone.
        if (--job->running == 0) left_.notify_all();
    }
}

// A failing task does not stop the others. When all have ended, the failure with the lowest index
// is thrown, whichever came first in time.
void forEachSideBySide(int count, int threads, const std::function<void(int)>& task) {
    if (count <= 0) return;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    const std::function<void()> work = [&] {
        // Each thread draws the next index until they run out. With 10 tasks and 4 threads, next
        // may end at 14, since each thread draws once in vain.
        for (int i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                failures[static_cast<std::size_t>(i)] = std::current_exception();
            }
        }
    };
    // These threads serve this call alone: the temporary is destroyed at the end of the statement,
    // which joins them.
    KeptThreads().run(work, work, threadsFor(count, threads) - 1);
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

// One call of inOrderOrLater, on whose stack it lives. The lock guards it, except that a running
// task's failure goes into its own slot without the lock and is read only after ended is set.
struct SideBySideRounds::Round {
    int count;
    const std::function<bool(int)>& task;
    const std::vector<int>& start;  ///< the order in which the tasks start; empty: in index order
    std::vector<std::exception_ptr> failures =
        std::vector<std::exception_ptr>(static_cast<std::size_t>(count));
    std::vector<char> ended = std::vector<char>(static_cast<std::size_t>(count));
    int next = 0;      ///< the next task to start
    int running = 0;   ///< tasks under way on the kept threads
    int later = 0;     ///< tasks gone on elsewhere, not yet ended
    int awaited = -1;  ///< the task whose end the calling thread waits for
    bool halted = false;

    bool open() const { return !halted && next < count; }
    // With start {2, 0, 1} the first call gives task 2. The caller holds the lock and has checked
    // open().
    int take() {
        const int k = next++;
        return start.empty() ? k : start[static_cast<std::size_t>(k)];
    }
};

SideBySideRounds::SideBySideRounds(KeptThreads& kept, int threads, std::function<bool()> spare)
    : kept_(kept),
      threads_(threads > 0 ? threads : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))),
      spare_(std::move(spare)) {}

void SideBySideRounds::run(const std::function<void()>& whole) {
    const std::function<void()> own = [&] {
        const struct Ending {
            // Must happen before kept_.run closes the job, also when whole() throws: close waits
            // for the helpers, and they leave serve only once ending_ is set.
            SideBySideRounds& rounds;
            ~Ending() {
                {
                    const std::lock_guard held(rounds.lock_);
                    rounds.ending_ = true;
                    rounds.serving_ = false;
                    rounds.events_.fetch_add(1, std::memory_order_release);
                }
                rounds.wake_.notify_all();
            }
        } ending{*this};
        {
            const std::lock_guard held(lock_);
            serving_ = threads_ > 1;
        }
        whole();
    };
    kept_.run(
        own, [this] { serve(); }, threads_ - 1);
    std::unique_lock held(lock_);  // no kept thread serves any more
    ending_ = false;
    // What is left belongs to threads that did not come back for it, or to the calling thread,
    // which never serves. It is done here, without the lock.
    const auto left = std::exchange(later_, {});
    held.unlock();
    for (const auto& [owner, work] : left) work();
}

void SideBySideRounds::offered(int pieces) {
    const std::lock_guard held(lock_);
    // offers_ keeps a helper that is about to sleep from doing so, events_ reaches one that is
    // still waiting awake, and the notifications reach the sleepers.
    ++offers_;
    events_.fetch_add(1, std::memory_order_release);
    for (int woken = 0; woken < std::min(pieces, idle_); ++woken) wake_.notify_one();
}

// An empty owner lets any helper do the work. Work of the current thread, or offered while no
// helpers serve, is done at once.
void SideBySideRounds::later(std::function<void()> work, std::thread::id owner) {
    if (owner != std::this_thread::get_id()) {
        const std::lock_guard held(lock_);
        if (serving_) {
            later_.emplace_back(owner, std::move(work));
            ++offers_;
            events_.fetch_add(1, std::memory_order_release);
            // The owner may be among those waiting, and one thread cannot be woken alone.
            if (owner == std::thread::id{})
                wake_.notify_one();
            else if (idle_ > 0)
                wake_.notify_all();
            return;
        }
    }
    work();
}

// Gives false when the task goes on elsewhere and ended() will report it. A task that throws
// counts as ended, with its failure kept for the calling thread.
bool SideBySideRounds::runTask(Round& round, int i) {
    try {
        return round.task(i);
    } catch (...) {
        round.failures[static_cast<std::size_t>(i)] = std::current_exception();
        return true;
    }
}

void SideBySideRounds::end(Round& round, int i) {
    round.ended[static_cast<std::size_t>(i)] = 1;
    endings_.fetch_add(1, std::memory_order_release);
    // Only the calling thread waits, for one task or for the last under way: waking it for any other costs
    // more than the task's filing.
    if (round.awaited == i || (round.halted && round.running == 0 && round.later == 0)) ended_.notify_one();
}

// For a task that returned false. The round is still there, because its closing waits until later
// is 0. The call may come before the task's own thread has counted it, so later can be -1 for a
// moment.
void SideBySideRounds::ended(int i, std::exception_ptr failure) {
    const std::lock_guard held(lock_);
    Round& round = *round_;
    if (failure) round.failures[static_cast<std::size_t>(i)] = std::move(failure);
    --round.later;
    end(round, i);
}

// Tasks of the open round come first, then later work, then spare_, and only then waiting.
void SideBySideRounds::serve() {
    std::unique_lock held(lock_);
    for (;;) {
        if (!ending_ && round_ && round_->open()) {
            Round& round = *round_;
            const int i = round.take();
            ++round.running;
            held.unlock();
            const bool now = runTask(round, i);
            held.lock();
            --round.running;
            if (now)
                end(round, i);
            else
                ++round.later;
            // Needed when ended() came before this thread had the lock again: it saw running at 1
            // and woke nobody, and only now are both counts 0.
            if (round.halted && round.running == 0 && round.later == 0) ended_.notify_one();
            continue;
        }
        const auto mine = std::ranges::find_if(later_, [self = std::this_thread::get_id()](const auto& work) {
            return work.first == std::thread::id{} || work.first == self;
        });
        if (mine != later_.end()) {
            std::function<void()> work = std::move(mine->second);
            later_.erase(mine);
            held.unlock();
            work();
            // Frees what the work holds before the lock is taken again.
            work = nullptr;
            held.lock();
            continue;
        }
        if (ending_) return;  // having done its own later work, which it does fastest
        // Read before spare_ runs without the lock, so that an offer made meanwhile differs from
        // seen and prevents the sleep below.
        const unsigned seen = offers_;
        if (spare_) {
            held.unlock();
            const bool worked = spare_();
            held.lock();
            if (worked) continue;
        }
        const unsigned events = events_.load(std::memory_order_relaxed);
        held.unlock();
        const bool moved = movesSoon(events_, events);
        held.lock();
        if (moved) continue;
        ++idle_;
        wake_.wait(held, [&] { return ending_ || offers_ != seen || (round_ && round_->open()); });
        --idle_;
    }
}

void SideBySideRounds::inOrder(int count, const std::function<void(int)>& task,
                               const std::function<bool(int)>& then, const std::vector<int>& start) {
    inOrderOrLater(
        count,
        [&](int i) {
            task(i);
            return true;
        },
        then, start);
}

// `then` runs on the calling thread in index order, as soon as its turn comes: if task 2 ends
// before task 0, it waits for 0 and 1. When `then` gives false or a task's failure is thrown, no
// further tasks start and later results are dropped.
void SideBySideRounds::inOrderOrLater(int count, const std::function<bool(int)>& task,
                                      const std::function<bool(int)>& then, const std::vector<int>& start) {
    if (count <= 0) return;
    Round round{count, task, start};
    std::unique_lock held(lock_);
    const bool beside = serving_;
    round_ = &round;
    events_.fetch_add(1, std::memory_order_release);
    if (beside) {
        // One task fewer than count, as the calling thread takes one itself.
        for (int woken = 0; woken < std::min(count - 1, idle_); ++woken) wake_.notify_one();
    }
    // However the round is left, nothing of it starts any more, and the calling thread waits for the tasks
    // under way before it goes.
    const struct Closing {
        SideBySideRounds& rounds;
        Round& round;
        std::unique_lock<std::mutex>& held;
        ~Closing() {
            // The lock is free when `then` stopped the round or something was thrown, and held
            // after the last task.
            if (!held.owns_lock()) held.lock();
            round.halted = true;
            rounds.ended_.wait(held, [&] { return round.running == 0 && round.later == 0; });
            if (rounds.round_ == &round) rounds.round_ = nullptr;
        }
    } closing{*this, round, held};
    for (int i = 0; i < count;) {
        if (round.ended[static_cast<std::size_t>(i)]) {
            held.unlock();
            const std::exception_ptr failure = round.failures[static_cast<std::size_t>(i)];
            if (failure) std::rethrow_exception(failure);
            if (!then(i)) return;
            held.lock();
            ++i;
        } else if (round.open()) {
            const int own = round.take();
            held.unlock();
            const bool now = runTask(round, own);
            held.lock();
            // Set without end(), because the only thread that could be waiting for it is this one.
            if (now)
                round.ended[static_cast<std::size_t>(own)] = 1;
            else
                ++round.later;
        } else {
            const unsigned endings = endings_.load(std::memory_order_relaxed);
            held.unlock();
            const bool moved = movesSoon(endings_, endings);
            held.lock();
            if (moved) continue;
            // Set under the lock that end() needs, so the end of task i cannot slip by
            // unannounced.
            round.awaited = i;
            ended_.wait(held, [&] { return round.ended[static_cast<std::size_t>(i)] != 0; });
            round.awaited = -1;
        }
    }
}

void forEachSideBySideInOrder(KeptThreads& kept, int count, int threads, const std::function<void(int)>& task,
                              const std::function<bool(int)>& then) {
    if (count <= 0) return;
    // The count includes the calling thread, so a single task runs without any helper.
    SideBySideRounds rounds(kept, threadsFor(count, threads));
    rounds.run([&] { rounds.inOrder(count, task, then); });
}
