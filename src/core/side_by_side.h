#pragma once

#include <functional>

/// Runs `task(i)` for i = 0 .. count − 1 on up to `threads` threads (0: one per core), the calling thread
/// among them; the other threads run below normal priority. Each task writes only its own slot, so that the
/// outcome does not depend on the order in which they run. When tasks fail, the others still run, and then
/// the first failure in index order is thrown again.
void forEachSideBySide(int count, int threads, const std::function<void(int)>& task);
