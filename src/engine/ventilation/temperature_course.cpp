#include "engine/ventilation/temperature_course.h"

#include <cmath>

namespace {

template <typename Real>
double span(const BasicApproach<Real>& a) {
    return static_cast<double>(a.equilibrium) - a.start;
}

template <typename Real>
bool limitLiesBeforeEquilibrium(const BasicApproach<Real>& a) {
    return a.course == Course::Rising ? a.limit < a.equilibrium : a.limit > a.equilibrium;
}

template <typename Real>
double timeToLimit(const BasicApproach<Real>& a) {
    return -std::log((static_cast<double>(a.equilibrium) - a.limit) / span(a)) / a.rate;
}

/// Share of the way to the equilibrium that is covered after `time` hours.
template <typename Real>
double progress(const BasicApproach<Real>& a, double time) {
    return -std::expm1(-a.rate * time);
}

template <typename Real>
double progressOverHours(const BasicApproach<Real>& a) {
    return a.progressOverHours ? *a.progressOverHours : progress(a, a.hours);
}

template <typename Real>
double tempAt(const BasicApproach<Real>& a, double covered) {
    return a.start + span(a) * covered;
}

/// Integral of the temperature over the first `time` hours, of which `covered` is the progress, °C·h.
template <typename Real>
double degreeHours(const BasicApproach<Real>& a, double time, double covered) {
    return a.equilibrium * time - span(a) * covered / a.rate;
}

template <typename Real>
BasicCourseResult<Real> result(double end, double time, double mean) {
    return {static_cast<Real>(end), static_cast<Real>(time), static_cast<Real>(mean)};
}

}  // namespace

template <typename Real>
BasicCourseResult<Real> TimeToReachTemp(const BasicApproach<Real>& a) {
    if (a.upper() <= a.lower()) return {a.lower(), -1, a.lower()};

    const bool limited = limitLiesBeforeEquilibrium(a);
    const double time = limited ? timeToLimit(a) : a.hours;
    // A falling room stops at a limit it reaches within a thousandth of an hour, even if it has less time.
    const bool inTime = time <= a.hours || (a.course == Course::Falling && time <= 0.001);
    const bool stops = limited && inTime;
    const double moving = stops ? time : a.hours;
    const double covered = stops ? progress(a, moving) : progressOverHours(a);
    const double end = stops ? a.limit : tempAt(a, covered);
    if (moving <= 0.001) return result<Real>(end, time, end);
    return result<Real>(end, time, (degreeHours(a, moving, covered) + end * (a.hours - moving)) / a.hours);
}

template <typename Real>
BasicCourseResult<Real> TempAfterTime(const BasicApproach<Real>& a) {
    if (a.upper() <= a.lower()) return {a.lower(), 0, a.lower()};

    const double time = limitLiesBeforeEquilibrium(a) ? timeToLimit(a) : a.hours;
    if (time == 0) return {a.limit, 0, a.limit};
    // A room past its limit is brought back to it over all the hours, at the rate that takes it there.
    if (time < 0) return result<Real>(a.limit, 0, degreeHours(a, time, progress(a, time)) / time);
    if (time < a.hours) return result<Real>(a.limit, time, degreeHours(a, time, progress(a, time)) / time);
    const double covered = progressOverHours(a);
    return result<Real>(tempAt(a, covered), a.hours, degreeHours(a, a.hours, covered) / a.hours);
}

CourseResult TimeToReachTemp(const Approach& a) { return TimeToReachTemp<float>(a); }
CourseResult TempAfterTime(const Approach& a) { return TempAfterTime<float>(a); }
template ExactCourseResult TimeToReachTemp(const ExactApproach&);
template ExactCourseResult TempAfterTime(const ExactApproach&);
