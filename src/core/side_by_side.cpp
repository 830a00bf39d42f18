#include "core/side_by_side.h"

#include <algorithm>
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

KeptThreads::~KeptThreads() {
    {
        const std::lock_guard held(lock_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void KeptThreads::run(const std::function<void()>& own, const std::function<void()>& beside, int threads) {
    if (threads <= 0) return own();
    Job job{beside, threads};
    open(job);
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
        for (; idle_ < missing; ++idle_) threads_.emplace_back([this] { serve(); });
    }
    wake_.notify_all();
}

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
        ++job->joined;
        ++job->running;
        --idle_;
        held.unlock();
        job->work();
        held.lock();
        ++idle_;
        if (--job->running == 0) left_.notify_all();
    }
}

void forEachSideBySide(int count, int threads, const std::function<void(int)>& task) {
    if (count <= 0) return;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    const std::function<void()> work = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                failures[static_cast<std::size_t>(i)] = std::current_exception();
            }
        }
    };
    KeptThreads().run(work, work, threadsFor(count, threads) - 1);
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

void forEachSideBySideInOrder(KeptThreads& kept, int count, int threads, const std::function<void(int)>& task,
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
    const std::function<void()> beside = [&] {
        for (int i = take(); i < count; i = take()) run(i);
    };
    // The calling thread takes up the outcomes in order and runs tasks between them. However it leaves, the
    // others start nothing more before the call returns.
    const std::function<void()> own = [&] {
        struct Halt {
            std::atomic<bool>& halted;
            ~Halt() { halted = true; }
        } halt{halted};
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
    };
    kept.run(own, beside, threadsFor(count, threads) - 1);
    if (failure) std::rethrow_exception(failure);
}
