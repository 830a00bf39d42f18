#include <gtest/gtest.h>

#include "platform/desktop.h"

TEST(Desktop, NamesWindowsAsItsUsersDo) {
    const struct {
        int major, minor, generation;
    } cases[] = {{5, 1, 5}, {6, 0, 6}, {6, 1, 7}, {6, 2, 8}, {6, 3, 8}, {10, 0, 10}, {4, 0, 5}};
    for (const auto& [major, minor, generation] : cases)
        EXPECT_EQ(windowsGeneration(major, minor), generation) << major << '.' << minor;
}
