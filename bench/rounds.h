#pragma once

#include <cstdlib>

/// The iterations of a benchmark that fixes its own count: `count`, or one where QH5_BENCHMARK_ONCE is set,
/// as when the tests walk each benchmark's road once (`--benchmark_min_time=0` does that for the others).
inline int rounds(int count) { return std::getenv("QH5_BENCHMARK_ONCE") ? 1 : count; }
