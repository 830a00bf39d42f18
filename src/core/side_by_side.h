#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Threads kept from one call side by side to the next, below normal priority, for work that calls again and
/// again, as an analysis does once for each of its steps: starting the threads anew each time took a good
/// part of a year's calculation, and a thread's first year ran slower than the ones after it. The threads
/// end with the object.
class KeptThreads {
public:
    KeptThreads() = default;
    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;
    ~KeptThreads();

    /// Runs `own` on the calling thread and `beside` on up to `threads` kept threads, once on each, and
    /// returns when all have returned, also when `own` throws. Each call gets all those threads at once, so
    /// that calls made at once from several threads, or from within a task, never wait for each other.
    void run(const std::function<void()>& own, const std::function<void()>& beside, int threads);

private:
    struct Job {
        const std::function<void()>& work;
        int wanted;
        int joined = 0;
        int running = 0;
    };
    void open(Job& job);
    void close(Job& job);
    void serve();

    std::mutex lock_;
    std::condition_variable wake_;  ///< a job was opened, or the threads are to end
    std::condition_variable left_;  ///< a kept thread left its job
    std::vector<Job*> jobs_;        ///< the open jobs, oldest first
    std::vector<std::thread> threads_;
    int idle_ = 0;  ///< kept threads without a job
    bool ending_ = false;
};

/// The threads that the program keeps for all its analyses, made as they are first needed and gone with the
/// program. Any number of analyses may use them at once.
KeptThreads& programThreads();

/// Rounds of tasks, one after another, on threads kept for all of them, with spare work beside: a kept thread
/// that finds no task of the round left takes up spare work, and may still be at it when the next round
/// begins. The calling thread runs the whole, hands out the rounds and takes up their outcomes; it never does
/// spare work, so that spare work never holds up a round.
class SideBySideRounds {
public:
    /// Up to `threads` threads (0: one per core), the calling thread among them. `spare` runs one piece of
    /// spare work and gives true, or gives false where there is none; it runs on the kept threads only,
    /// several at once, and must not throw.
    SideBySideRounds(KeptThreads& kept, int threads, std::function<bool()> spare = {});
    SideBySideRounds(const SideBySideRounds&) = delete;
    SideBySideRounds& operator=(const SideBySideRounds&) = delete;

    /// Runs `whole` on the calling thread, the kept threads serving its rounds meanwhile, and returns once
    /// it and all the spare work under way have ended.
    void run(const std::function<void()>& whole);
    /// Within `whole`, one round: `task(i)` for i = 0 .. count − 1, and `then` as forEachSideBySideInOrder
    /// has it. Outside `whole` the calling thread runs the round alone. The tasks start in the order of
    /// `start` where it is given, a permutation of 0 .. count − 1; their outcomes are still taken up in index
    /// order.
    void inOrder(int count, const std::function<void(int)>& task, const std::function<bool(int)>& then,
                 const std::vector<int>& start = {});
    /// The same, but a task that gives false goes on elsewhere, and whoever ends it calls `ended`.
    void inOrderOrLater(int count, const std::function<bool(int)>& task, const std::function<bool(int)>& then,
                        const std::vector<int>& start = {});
    /// Task `i` of the round under way, which went on elsewhere, has ended, having failed with `failure`
    /// where that is not null.
    void ended(int i, std::exception_ptr failure = nullptr);
    /// The threads in all, the calling thread among them.
    int threads() const { return threads_; }
    /// Tells up to `pieces` idle kept threads that there is spare work again.
    void offered(int pieces);
    /// Has `work` done on a kept thread before any spare work, or at once without kept threads: work that
    /// the calling thread had better not wait for, such as freeing what a round has done with. Where
    /// `owner` is given, that thread does it, and at once where it is the calling thread: memory is freed
    /// fastest by the thread that allocated and last wrote it, without taking the allocator's lock from it.
    void later(std::function<void()> work, std::thread::id owner = {});

private:
    struct Round;
    void serve();
    /// Runs task i, and gives whether it has ended.
    static bool runTask(Round& round, int i);
    /// Notes under the lock that task i has ended, and wakes the calling thread where it waits for that.
    void end(Round& round, int i);

    KeptThreads& kept_;
    int threads_;
    std::function<bool()> spare_;
    std::mutex lock_;
    std::condition_variable wake_;   ///< a round has tasks, work was offered, or the whole has ended
    std::condition_variable ended_;  ///< a task of the round ended
    Round* round_ = nullptr;
    /// Work to do later, each with the thread that is to do it, or none where any may.
    std::vector<std::pair<std::thread::id, std::function<void()>>> later_;
    unsigned offers_ = 0;
    int idle_ =
        0;  ///< kept threads waiting for work: waking one costs the waker, so no more are woken than needed
    bool serving_ = false;
    bool ending_ = false;
    /// Moves on, under the lock, wherever a waiting kept thread is to look again: read without it by those
    /// that wait awake.
    std::atomic<unsigned> events_ = 0;
    std::atomic<unsigned> endings_ = 0;  ///< moves on, under the lock, as each task ends
};

/// Runs `task(i)` for i = 0 .. count − 1 on up to `threads` threads (0: one per core), the calling thread
/// among them; the other threads run below normal priority. Each task writes only its own slot, so that the
/// outcome does not depend on the order in which they run. When tasks fail, the others still run, and then
/// the first failure in index order is thrown again.
void forEachSideBySide(int count, int threads, const std::function<void(int)>& task);

/// The same on threads kept in `kept`, and each task's outcome is taken up on the calling thread by
/// `then(i)`, in index order, as soon as task i and all before it have ended, while the later tasks still
/// run: whatever `then` does depends only on the tasks before it, never on the number of threads. Between
/// outcomes the calling thread runs tasks too. When `then` gives false, or task i failed (its failure is
/// thrown again in its turn), no more tasks start and nothing after i is taken up; the tasks under way end
/// first.
void forEachSideBySideInOrder(KeptThreads& kept, int count, int threads, const std::function<void(int)>& task,
                              const std::function<bool(int)>& then);
