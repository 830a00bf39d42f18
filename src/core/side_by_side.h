#pragma once

#include <functional>

/// Runs `task(i)` for i = 0 .. count − 1 on up to `threads` threads (0: one per core), the calling thread
/// among them; the other threads run below normal priority. Each task writes only its own slot, so that the
/// outcome does not depend on the order in which they run. When tasks fail, the others still run, and then
/// the first failure in index order is thrown again.
void forEachSideBySide(int count, int threads, const std::function<void(int)>& task);

/// The same, and each task's outcome is taken up on the calling thread by `then(i)`, in index order, as soon
/// as task i and all before it have ended, while the later tasks still run: whatever `then` does depends
/// only on the tasks before it, never on the number of threads. Between outcomes the calling thread runs
/// tasks too. When `then` gives false, or task i failed (its failure is thrown again in its turn), no more
/// tasks start and nothing after i is taken up; the tasks under way end first.
void forEachSideBySideInOrder(int count, int threads, const std::function<void(int)>& task,
                              const std::function<bool(int)>& then);
