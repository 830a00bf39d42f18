#include "results/figures/duration_point.h"

#include <gmock/gmock.h>

#include "results/class_statistics.h"

TEST(DurationPoint, InterpolatesWithinTheClassByItsHours) {
    constexpr DayPart night = DayPart::Night;
    ClassStatistics statistics;
    statistics.Kl_LowClass(night) = -10;
    statistics.Kl_HighClass(night) = -9;
    statistics.Kv_PartHours(night) = 5110;
    statistics.Kv_ClassHours(night, -10) = statistics.Kv_ClassHours(night, -9) = 2555;
    statistics.Kv_ClassTemp(night, -10) = -8;
    statistics.Kv_ClassTemp(night, -9) = -6;

    const auto at = [&](double share) {
        const DurationPoint point = durationPoint(statistics, night, share);
        return std::tuple(point.fictiveTemp, point.outdoorTemp, point.hours);
    };
    EXPECT_EQ(at(0), std::tuple(-5.5f, -8.0f, 0));
    EXPECT_EQ(at(0.75), std::tuple(-4.75f, -8.0f, 3830));
    EXPECT_EQ(at(1), std::tuple(-4.5f, -6.0f, 5110));
    // Where the classes' hours fall short of the part's by rounding, the right edge stays at the top of the
    // warmest class instead of walking on into a class without hours.
    statistics.Kv_ClassHours(night, -9) = 2554.9F;
    EXPECT_EQ(at(1), std::tuple(-4.5f, -6.0f, 5110));
    // Where the class below the one in which the hours are reached has none, the outdoor temperature is that of
    // the class that has them: a class without hours has no temperature of the site.
    statistics.Kl_HighClass(night) = -8;
    statistics.Kv_ClassHours(night, -9) = 0;
    statistics.Kv_ClassHours(night, -8) = 2555;
    statistics.Kv_ClassTemp(night, -8) = -3;
    EXPECT_EQ(at(0.75), std::tuple(-4.25f, -3.0f, 3830));
}
