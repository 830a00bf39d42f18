#pragma once

// A room that stores heat nears its equilibrium as 1 - exp(-rate·t), until a limit stops it.

#include <optional>

enum class Course { Rising, Falling };

inline constexpr float noTempLimit = 9999;

/// The room on its way from `start` towards `equilibrium`.
struct Approach {
    Course course;
    float start;        ///< °C
    float equilibrium;  ///< °C
    float limit;        ///< where heating or cooling takes over, °C
    float rate;         ///< 1/h, above 0
    float hours;        ///< time at hand, h
    /// The share of the way to the equilibrium covered in all the hours, where it is known already.
    std::optional<double> progressOverHours = std::nullopt;

    float upper() const { return course == Course::Rising ? equilibrium : start; }
    float lower() const { return course == Course::Rising ? start : equilibrium; }
};

struct CourseResult {
    float end;   ///< °C
    float time;  ///< until the limit, h
    float mean;  ///< °C
};

/// Follows the room over all the hours; it stays at the limit once it is there. The time may lie beyond the
/// hours, and is negative when the room starts past the limit. A room with no way to go in its direction is
/// at `lower()` throughout, with the time -1.
CourseResult TimeToReachTemp(const Approach& approach);

/// Follows the room only until it meets the limit or the hours are over; the mean covers that time. A room
/// with no way to go in its direction is at `lower()`, and one at or past its limit ends at the limit, with
/// the time 0; the mean of one past it is that of its way back to the limit over all the hours.
CourseResult TempAfterTime(const Approach& approach);
