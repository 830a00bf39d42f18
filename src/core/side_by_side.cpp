#include "core/side_by_side.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "platform/threads.h"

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
    const int cores =
        threads > 0 ? threads : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> others;
        for (int h = 1; h < std::min(cores, count); ++h)
            others.emplace_back([&] {
                runBelowNormalPriority();
                work();
            });
        work();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}
