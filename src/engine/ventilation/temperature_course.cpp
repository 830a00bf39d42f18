#include "engine/ventilation/temperature_course.h"

#include <cmath>

namespace {

double span(const Approach& a) { return static_cast<double>(a.equilibrium) - a.start; }

bool limitLiesBeforeEquilibrium(const Approach& a) {
    return a.course == Course::Rising ? a.limit < a.equilibrium : a.limit > a.equilibrium;
}

double timeToLimit(const Approach& a) {
    return -std::log((static_cast<double>(a.equilibrium) - a.limit) / span(a)) / a.rate;
}

/// Share of the way to the equilibrium that is covered after `time` hours.
double progress(const Approach& a, double time) { return -std::expm1(-a.rate * time); }

double progressOverHours(const Approach& a) {
    return a.progressOverHours ? *a.progressOverHours : progress(a, a.hours);
}

double tempAt(const Approach& a, double covered) { return a.start + span(a) * covered; }

/// Integral of the temperature over the first `time` hours, of which `covered` is the progress, °C·h.
double degreeHours(const Approach& a, double time, double covered) {
    return a.equilibrium * time - span(a) * covered / a.rate;
}

CourseResult result(double end, double time, double mean) {
    return {static_cast<float>(end), static_cast<float>(time), static_cast<float>(mean)};
}

}  // namespace

CourseResult TimeToReachTemp(const Approach& a) {
    if (a.upper() <= a.lower()) return {a.lower(), -1, a.lower()};

    const bool limited = limitLiesBeforeEquilibrium(a);
    const double time = limited ? timeToLimit(a) : a.hours;
    const bool stops = limited && time <= a.hours;
    const double moving = stops ? time : a.hours;
    const double covered = stops ? progress(a, moving) : progressOverHours(a);
    const double end = stops ? a.limit : tempAt(a, covered);
    if (moving <= 0.001) return result(end, time, end);
    return result(end, time, (degreeHours(a, moving, covered) + end * (a.hours - moving)) / a.hours);
}

CourseResult TempAfterTime(const Approach& a) {
    if (a.upper() <= a.lower()) return {a.lower(), 0, a.lower()};

    const double time = limitLiesBeforeEquilibrium(a) ? timeToLimit(a) : a.hours;
    if (time == 0) return {a.limit, 0, a.limit};
    // A room past its limit is brought back to it over all the hours, at the rate that takes it there.
    if (time < 0) return result(a.limit, 0, degreeHours(a, time, progress(a, time)) / time);
    if (time < a.hours) return result(a.limit, time, degreeHours(a, time, progress(a, time)) / time);
    const double covered = progressOverHours(a);
    return result(tempAt(a, covered), a.hours, degreeHours(a, a.hours, covered) / a.hours);
}
