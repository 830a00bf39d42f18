/*
 * Checks the notice's fixed layout and how the width of its bar follows the classes reported
 * through showClass.
 */
#include "ui/results/calculation_notice.h"

#include <QLabel>

#include <gtest/gtest.h>

#include "support/gui/user.h"

TEST(CalculationNotice, SaysACalculationIsUnderWayAndFillsItsBarOverTheClasses) {
    CalculationNotice notice;
    notice.show();
    EXPECT_EQ(notice.size(), QSize(312, 103));
    EXPECT_EQ(control<QLabel>(notice, "descr").text(), "BERÄKNING PÅGÅR");
    EXPECT_EQ(control<QWidget>(notice, "Fr").geometry(), QRect(24, 24, 265, 49));
    const auto& bar = control<QWidget>(notice, "FV");
    EXPECT_EQ(bar.geometry(), QRect(32, 32, 0, 33)) << "empty before the first class";
    // Full width is 249, and the share is counted from the first class: (0 + 20) / 50 of 249 is
    // 99.6, shown as 100.
    for (const auto& [done, width] : {std::pair{-20, 0}, {0, 100}, {30, 249}}) {
        notice.showClass(done, -20, 30);
        EXPECT_EQ(bar.width(), width) << done;
    }
    // First and last coincide, so a plain share would be 0 / 0.
    notice.showClass(7, 7, 7);
    EXPECT_EQ(bar.width(), 249) << "a climate of one class is done with it";
}
