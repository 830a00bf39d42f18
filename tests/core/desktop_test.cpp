/*
 * Checks which Windows generation a major and minor version pair maps to; pairs it does not
 * recognise, such as 10.1, 11.0 and 4.0, come out as 5.
 */
#include <gtest/gtest.h>

#include "platform/desktop.h"

TEST(Desktop, NamesWindowsAsItsUsersDo) {
    const struct {
        int major, minor, generation;
    } cases[] = {{5, 0, 5}, {5, 2, 5},   {6, 0, 6},  {6, 1, 7},  {6, 2, 8}, {6, 3, 8},
                 {6, 4, 5}, {10, 0, 10}, {10, 1, 5}, {11, 0, 5}, {4, 0, 5}};
    for (const auto& [major, minor, generation] : cases)
        EXPECT_EQ(windowsGeneration(major, minor), generation) << major << '.' << minor;
}

TEST(Desktop, AnotherSystemCountsAsAWindowsNotRecognised) {
#ifndef Q_OS_WIN
    EXPECT_EQ(windowsGeneration(), 5);
#endif
}
