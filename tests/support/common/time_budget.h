#pragma once

#include <QtGlobal>

/// The milliseconds that a test allows for what takes less than `milliseconds` in an optimised build. The
/// sanitizers make the program some ten to twenty times as slow, on a busy machine more; a budget so widened
/// still tells a reading that goes over its input once from one that goes over it again for every line, and
/// a window that answers while it works from one that waits for the work.
constexpr qint64 timeBudget(qint64 milliseconds) {
#ifdef __SANITIZE_ADDRESS__
    return milliseconds * 20;
#else
    return milliseconds;
#endif
}
