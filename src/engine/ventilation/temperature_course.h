#pragma once

// A room that stores heat nears its equilibrium as 1 - exp(-rate·t), until a limit stops it.

#include <optional>

enum class Course { Rising, Falling };

inline constexpr float noTempLimit = 9999;

/// The room on its way from `start` towards `equilibrium`. `Approach` holds the temperatures as the tables
/// do; a calculation that carries its temperatures from course to course before it stores them uses
/// `ExactApproach`.
template <typename Real>
struct BasicApproach {
    Course course;
    Real start;        ///< °C
    Real equilibrium;  ///< °C
    Real limit;        ///< where heating or cooling takes over, °C
    Real rate;         ///< 1/h, above 0
    Real hours;        ///< time at hand, h
    /// The share of the way to the equilibrium covered in all the hours, where it is known already.
    std::optional<double> progressOverHours = std::nullopt;

    Real upper() const { return course == Course::Rising ? equilibrium : start; }
    Real lower() const { return course == Course::Rising ? start : equilibrium; }
};
using Approach = BasicApproach<float>;
using ExactApproach = BasicApproach<double>;

template <typename Real>
struct BasicCourseResult {
    Real end;   ///< °C
    Real time;  ///< until the limit, h
    Real mean;  ///< °C
};
using CourseResult = BasicCourseResult<float>;
using ExactCourseResult = BasicCourseResult<double>;

/// Follows the room over all the hours; it stays at the limit once it is there. The time may lie beyond the
/// hours, and is negative when the room starts past the limit. A room with no way to go in its direction is
/// at `lower()` throughout, with the time -1.
CourseResult TimeToReachTemp(const Approach& approach);

/// Follows the room only until it meets the limit or the hours are over; the mean covers that time. A room
/// with no way to go in its direction is at `lower()`, and one at or past its limit ends at the limit, with
/// the time 0; the mean of one past it is that of its way back to the limit over all the hours.
CourseResult TempAfterTime(const Approach& approach);

/// The same two in double precision.
template <typename Real>
BasicCourseResult<Real> TimeToReachTemp(const BasicApproach<Real>& approach);
template <typename Real>
BasicCourseResult<Real> TempAfterTime(const BasicApproach<Real>& approach);
extern template ExactCourseResult TimeToReachTemp(const ExactApproach&);
extern template ExactCourseResult TempAfterTime(const ExactApproach&);
