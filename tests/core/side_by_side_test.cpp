/*
 * Exercises running numbered tasks side by side at several thread counts, one of them a single
 * thread. The tasks and the functions that take up their outcomes leave traces in counters and
 * lists, which are compared with the expected ones after the call has returned. The tests build up
 * from plain calls to outcomes taken in order, then to calls nested in tasks, and last to rounds
 * that share kept threads with spare work and with work bound to one thread.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/side_by_side.h"

TEST(SideBySide, EveryTaskRunsOnceAndTheFirstFailureReachesTheCaller) {
    for (const int threads : {1, 3, 16}) {
        // Plain ints are enough, as each task writes only the element of its own index.
        std::vector<int> runs(50);
        EXPECT_THROW(
            {
                try {
                    forEachSideBySide(50, threads, [&](int i) {
                        ++runs[static_cast<std::size_t>(i)];
                        // Task 31 may fail before task 7 does, yet 7 must be the one reported:
                        // first goes by index, not by time. The tasks after a failure still run,
                        // which the check for a count of 1 in each element relies on.
                        if (i == 7 || i == 31) throw std::runtime_error("task " + std::to_string(i));
                    });
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "task 7") << threads;
                    // Thrown on so that EXPECT_THROW sees it; caught for good here, the statement
                    // would count as throwing nothing.
                    throw;
                }
            },
            std::runtime_error);
        EXPECT_THAT(runs, testing::Each(1)) << threads;
    }
    forEachSideBySide(0, 4, [](int) { FAIL(); });
}

TEST(SideBySide, OutcomesAreTakenUpInOrderEachOnceItsTaskHasEnded) {
    KeptThreads kept;  // the same threads for every call
    std::vector<int> all(50);
    std::iota(all.begin(), all.end(), 0);
    for (const int threads : {1, 3, 16}) {
        std::vector<std::atomic<bool>> ended(50);
        std::vector<int> taken;
        forEachSideBySideInOrder(
            kept, 50, threads, [&](int i) { ended[static_cast<std::size_t>(i)] = true; },
            [&](int i) {
                EXPECT_TRUE(ended[static_cast<std::size_t>(i)]) << i;
                // No lock guards this list, so the outcomes must be taken up one at a time.
                taken.push_back(i);
                return true;
            });
        EXPECT_EQ(taken, all) << threads;

        // Stopped at 20: nothing after it is taken up, and one thread starts nothing after it.
        std::atomic<int> started = 0;
        taken.clear();
        forEachSideBySideInOrder(
            kept, 50, threads, [&](int) { ++started; },
            [&](int i) {
                taken.push_back(i);
                // The index is stored before the answer is given, so 20 itself is in the list: 0
                // to 20, 21 entries.
                return i < 20;
            });
        EXPECT_EQ(taken, std::vector<int>(all.begin(), all.begin() + 21)) << threads;
        // With more threads, tasks past 20 may have begun before outcome 20 is taken up, so the
        // number started is exact only for one.
        if (threads == 1) {
            EXPECT_EQ(started, 21);
        }

        // A failure reaches the caller in its turn, the first of two.
        taken.clear();
        try {
            forEachSideBySideInOrder(
                kept, 50, threads,
                [](int i) {
                    if (i == 7 || i == 31) throw std::runtime_error("task " + std::to_string(i));
                },
                [&](int i) {
                    taken.push_back(i);
                    return true;
                });
            ADD_FAILURE() << threads;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "task 7") << threads;
        }
        // Outcomes 0 to 6 are taken up; the failed 7 is not, nor is any later one, though most of
        // those tasks succeed.
        EXPECT_EQ(taken, std::vector<int>(all.begin(), all.begin() + 7)) << threads;
    }
}

// Calls made at once on the same kept threads, from several threads and from within tasks, each still run
// every one of their tasks once and return.
TEST(SideBySide, CallsAtOnceAndCallsFromWithinATaskAllEnd) {
    KeptThreads kept;
    constexpr int outer = 6, inner = 40;
    std::vector<std::atomic<int>> runs(outer * inner);
    std::vector<std::thread> callers;
    for (int c = 0; c < 3; ++c)
        callers.emplace_back([&, c] {
            forEachSideBySide(outer, 4, [&](int o) {
                // Each caller goes through all six outer indices but works only on its own: caller
                // 1 on 1 and 4. Together they cover each outer index once, so every count must end
                // at 1.
                if (o % 3 != c) return;
                std::vector<int> taken;
                forEachSideBySideInOrder(
                    kept, inner, 8, [&](int i) { ++runs[static_cast<std::size_t>(o * inner + i)]; },
                    [&](int i) {
                        taken.push_back(i);
                        return true;
                    });
                EXPECT_EQ(taken.size(), std::size_t{inner});
            });
        });
    // Joined before the counts are read, and before the locals the threads hold by reference go
    // away.
    for (std::thread& caller : callers) caller.join();
    for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);
}

// Rounds on the same kept threads: each round's outcomes in order; spare work only on the kept threads, going
// on across the rounds; and all of it ended once the whole has returned.
TEST(SideBySide, RoundsTakeUpTheirOutcomesInOrderAndSpareWorkRunsBesideThem) {
    KeptThreads kept;
    for (const int threads : {1, 4}) {
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> spareLeft = 0;
        std::atomic<int> spareDone = 0;
        std::atomic<bool> spareOnCaller = false;
        std::atomic<int> underWay = 0;
        SideBySideRounds rounds(kept, threads, [&] {
            if (std::this_thread::get_id() == caller) spareOnCaller = true;
            // Claims a piece and tests in one step, so that two threads cannot take the same one.
            // With 1 left it returns 1 and the piece is run; at 0 it returns 0, and the claim is
            // given back below.
            if (spareLeft.fetch_sub(1) <= 0) {
                ++spareLeft;
                return false;
            }
            ++underWay;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++spareDone;
            --underWay;
            return true;
        });
        std::vector<int> taken;
        rounds.run([&] {
            for (int round = 0; round < 3; ++round) {
                // Raised before the offer is made, so that a thread answering it finds the pieces
                // there.
                spareLeft += 5;
                rounds.offered(5);
                rounds.inOrder(
                    20, [](int) {},
                    [&](int i) {
                        taken.push_back(round * 20 + i);
                        return true;
                    });
            }
        });
        std::vector<int> all(60);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(taken, all) << threads;
        EXPECT_FALSE(spareOnCaller) << threads;
        EXPECT_EQ(underWay, 0) << threads;
        // Three rounds offer 5 pieces each. Spare work need not be finished by the end, so a piece
        // counts either as done or as left.
        EXPECT_EQ(spareDone + spareLeft, 15) << threads;  // none run twice
        if (threads == 1) {
            EXPECT_EQ(spareDone, 0);  // no kept thread, no spare work
        }
    }
}

TEST(SideBySide, WorkLeftForLaterRunsOnTheThreadThatOwnsIt) {
    KeptThreads kept;
    SideBySideRounds rounds(kept, 4);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> madeOn(12);
    std::vector<std::thread::id> freedOn(12);
    std::atomic<int> freed = 0;
    rounds.run([&] {
        rounds.inOrder(
            12,
            [&](int i) {
                madeOn[static_cast<std::size_t>(i)] = std::this_thread::get_id();
                // Keeps each task busy long enough for other threads to get a share; otherwise one
                // thread might make them all.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            [&](int i) {
                const auto at = static_cast<std::size_t>(i);
                // The index is captured by value because the work may run after this function has
                // returned; what it holds by reference outlives the rounds.
                rounds.later(
                    [&, at] {
                        freedOn[at] = std::this_thread::get_id();
                        ++freed;
                    },
                    madeOn[at]);
                // What the calling thread made it frees at once.
                if (madeOn[at] == caller) {
                    EXPECT_EQ(freedOn[at], caller) << i;
                }
                return true;
            });
    });
    EXPECT_EQ(freed, 12);  // none is left when the rounds end
    // An element whose work never ran would still hold the default id, which no running thread
    // has.
    EXPECT_EQ(freedOn, madeOn);
}
