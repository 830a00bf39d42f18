#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "core/side_by_side.h"

TEST(SideBySide, EveryTaskRunsOnceAndTheFirstFailureReachesTheCaller) {
    for (const int threads : {1, 3, 16}) {
        std::vector<int> runs(50);
        EXPECT_THROW(
            {
                try {
                    forEachSideBySide(50, threads, [&](int i) {
                        ++runs[static_cast<std::size_t>(i)];
                        if (i == 7 || i == 31) throw std::runtime_error("task " + std::to_string(i));
                    });
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "task 7") << threads;
                    throw;
                }
            },
            std::runtime_error);
        EXPECT_THAT(runs, testing::Each(1)) << threads;
    }
    forEachSideBySide(0, 4, [](int) { FAIL(); });
}
