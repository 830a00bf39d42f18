#include "core/side_by_side.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/threads.h"

namespace {

int threadsFor(int count, int threads) {
    const int cores =
        threads > 0 ? threads : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return std::min(cores, count);
}

}  // namespace

void forEachSideBySide(int count, int threads, const std::function<void(int)>& task) {
    if (count <= 0) return;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                failures[static_cast<std::size_t>(i)] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> others;
        for (int h = 1; h < threadsFor(count, threads); ++h)
            others.emplace_back([&] {
                runBelowNormalPriority();
                work();
            });
        work();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

void forEachSideBySideInOrder(int count, int threads, const std::function<void(int)>& task,
                              const std::function<bool(int)>& then) {
    if (count <= 0) return;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    std::vector<bool> ended(static_cast<std::size_t>(count));  // under `lock`
    std::mutex lock;
    std::condition_variable endedOne;
    std::atomic<int> next = 0;
    std::atomic<bool> halted = false;
    // The next task to start, or `count` once all have started or no more shall.
    const auto take = [&] {
        if (halted) return count;
        const int i = next++;
        return i < count ? i : count;
    };
    const auto run = [&](int i) {
        try {
            task(i);
        } catch (...) {
            failures[static_cast<std::size_t>(i)] = std::current_exception();
        }
        {
            const std::lock_guard held(lock);
            ended[static_cast<std::size_t>(i)] = true;
        }
        endedOne.notify_one();
    };
    const auto hasEnded = [&](int i) {
        const std::lock_guard held(lock);
        return ended[static_cast<std::size_t>(i)];
    };
    std::exception_ptr failure;
    {
        std::vector<std::jthread> others;
        // However the calling thread leaves, the others start nothing more before they are joined.
        struct Halt {
            std::atomic<bool>& halted;
            ~Halt() { halted = true; }
        } halt{halted};
        for (int h = 1; h < threadsFor(count, threads); ++h)
            others.emplace_back([&] {
                runBelowNormalPriority();
                for (int i = take(); i < count; i = take()) run(i);
            });
        for (int i = 0; i < count;) {
            if (hasEnded(i)) {
                if ((failure = failures[static_cast<std::size_t>(i)]) || !then(i)) break;
                ++i;
            } else if (const int own = take(); own < count) {
                run(own);
            } else {
                std::unique_lock held(lock);
                endedOne.wait(held, [&] { return ended[static_cast<std::size_t>(i)]; });
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
}
