#pragma once

#include <QtGlobal>

/// The milliseconds that a test allows for what takes less than `milliseconds` in an optimised build. The
/// sanitizers make the program some ten to twenty times as slow (the thread sanitizer, which checks every
/// access, up to forty), on a busy machine more; a budget so widened
/// still tells a reading that goes over its input once from one that goes over it again for every line, and
/// a window that answers while it works from one that waits for the work.
constexpr qint64 timeBudget(qint64 milliseconds) {
#if defined(__SANITIZE_ADDRESS__)
    return milliseconds * 20;
#elif defined(__SANITIZE_THREAD__)
    return milliseconds * 40;
#else
    return milliseconds;
#endif
}

#include <ctime>

/// Milliseconds of processor time since it was made or restarted: what others run on a busy machine does not
/// count, so a reading's budget tells its own work only. For work done on one thread.
class ProcessorClock {
public:
    ProcessorClock() : start_(std::clock()) {}
    void restart() { start_ = std::clock(); }
    qint64 elapsed() const { return static_cast<qint64>((std::clock() - start_) * 1000 / CLOCKS_PER_SEC); }

private:
    std::clock_t start_;
};
