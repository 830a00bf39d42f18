// The mean day and night indoor temperatures of one class. A building that stores heat follows a chain of
// exponential courses through the day: towards the balance temperature of each part at the minimum or the
// full flow, stopped by the set-point or by the lowest allowed temperature. Two calculations share the chain:
// the night-led one, which may swap the roles of day and night when the night is the warmer part, and the
// day-led one.

#include <cmath>

#include "core/arithmetic.h"
#include "core/texts.h"
#include "engine/ventilation/constant_air_volume/cav_model.h"
#include "engine/ventilation/temperature_course.h"
#include "platform/error.h"

namespace cav {

namespace {

using enum DayPart;

constexpr double airHeatCapacity = 1215.6;

/// The state of one calculation of one class.
struct Cycle {
    Model& model;
    int c;
    bool nightLed;  ///< the night-led calculation; otherwise the day-led one

    DayPart dayPeriod = Day;  ///< the part in which the room warms up
    DayPart nightPeriod = Night;
    float dayHours = 10;
    float nightHours = 14;
    float setPoint = 0;
    float lowestDay = 0;
    float lowestNight = 0;
    float minDay = 0;        ///< lowest allowed temperature of the day, where the chain names it as such
    float morningFloor = 0;  ///< the periodic morning is not let below it
    // The temperatures that the chain carries from one course to the next, in double precision until the
    // record or a table takes them.
    double morning = 0;
    double evening = 0;
    double integral = 0;  ///< of the last course that gave one, °C·h

    Building& b() { return model.b; }
    Tables& t() { return model.tables; }
    void trace(int row, int side) { t().Dl_ClassTrace(c, row) = static_cast<std::uint8_t>(side); }
    void caseCode(int code) { t().caseCode(c) = static_cast<float>(code); }
    double rate(float curve, float correction) const { return static_cast<double>(curve) * correction; }
};

void requireRate(double rate) {
    if (!(rate > 0) || !std::isfinite(rate)) throw Error(Strings(449) + "\n" + Strings(31563));  // no rate
}

struct Course {
    int direction;  ///< +1 rising from `lower`, -1 falling from `upper`
    double upper;
    double lower;
    double limit;
    double hours;
    double rate;
};

struct CourseEnd {
    double end;
    double time;
    double mean;
};

ExactApproach approachOf(const Course& k) {
    return k.direction > 0 ? ExactApproach{::Course::Rising, k.lower, k.upper, k.limit, k.rate, k.hours}
                           : ExactApproach{::Course::Falling, k.upper, k.lower, k.limit, k.rate, k.hours};
}

float single(double value) { return static_cast<float>(value); }

/// Integral of the course over its first `moving` hours, °C·h.
double courseIntegral(const Course& k, double moving) {
    const double span = k.upper - k.lower;
    if (k.direction > 0) return k.upper * moving + std::expm1(-k.rate * moving) * span / k.rate;
    return k.upper * moving + (-std::expm1(-k.rate * moving) / k.rate - moving) * span;
}

/// The course held at its limit for the rest of the period once it gets there.
CourseEnd reach(Cycle& y, const Course& k) {
    requireRate(k.rate);
    const ExactCourseResult r = TimeToReachTemp(approachOf(k));
    if (k.upper > k.lower) {
        const bool limited = k.direction > 0 ? k.limit < k.upper : k.limit > k.lower;
        const double moving = limited && r.time <= k.hours ? r.time : k.hours;
        if (moving > 0.001) y.integral = courseIntegral(k, moving);
    }
    return {r.end, r.time, r.mean};
}

/// The course until it meets its limit; the mean covers that time only.
CourseEnd untilLimit(const Course& k) {
    requireRate(k.rate);
    const ExactCourseResult r = TempAfterTime(approachOf(k));
    return {r.end, r.time, r.mean};
}

void StoreSystemState(Cycle& y, int mode, int part, float start, float duration, int row,
                      const std::array<float, 11>& values) {
    PhaseRecord& record = y.t().phases(static_cast<int>(std::abs(row)), y.c);
    record.row = static_cast<std::int16_t>(row);
    record.mode = static_cast<std::int16_t>(mode <= 0 ? -1 : mode);
    record.start = part == 1 ? start : start + 10;
    record.duration = duration;
    record.values = values;
}

int partNumber(DayPart part) { return static_cast<int>(part); }

void storeCourse(Cycle& y, int mode, DayPart part, double start, double duration, int row, const Course& k,
                 const CourseEnd& r) {
    StoreSystemState(
        y, mode, partNumber(part), single(start), single(duration), row,
        {0, static_cast<float>(k.direction), single(k.upper), single(k.lower), single(k.limit), single(r.end),
         single(r.time), single(r.mean), single(k.hours), single(k.rate), single(y.integral)});
}

void storeHolding(Cycle& y, int mode, DayPart part, double start, double duration, int row, double temp) {
    StoreSystemState(y, mode, partNumber(part), single(start), single(duration), row,
                     {0, 99, single(temp), single(temp), 0, 0, single(duration)});
}

/// A whole-period course at the minimum flow, with its holding phase where it meets its limit early.
CourseEnd followPeriod(Cycle& y, int mode, int holdingMode, DayPart part, int row, const Course& k,
                       bool holding) {
    const CourseEnd r = reach(y, k);
    storeCourse(y, mode, part, 0, k.hours, row, k, r);
    if (holding && r.time < k.hours) {
        storeHolding(y, holdingMode, part, r.time, k.hours - r.time, row + 1, r.end);
        y.t().Lv_LimitReachTime(part, y.c) = single(r.time);
    }
    return r;
}

/// The means are not let below the lowest temperatures, traced at `nightRow` and the row after it.
void keepMeansUp(Cycle& y, int nightRow) {
    Building& b = y.b();
    if (b.AverageTempNight < y.lowestNight) {
        y.trace(nightRow, 1);
        b.AverageTempNight = y.lowestNight;
    }
    if (b.AverageTempDay < y.lowestDay) {
        y.trace(nightRow + 1, 1);
        b.AverageTempDay = y.lowestDay;
    }
}

// The full flow can hold the set-point by day and by night.

/// Gives false where the set-point is the lowest temperature and the chain ends at once.
bool holdAtSetPoint(Cycle& y, double nightDecay) {
    Building& b = y.b();
    const float sp = y.setPoint;
    if (sp == y.minDay) {
        if (y.nightLed) {
            y.trace(195, 1);
            b.AverageTempDay = y.lowestDay;
            b.AverageTempNight = y.lowestNight;
            b.IndoorTempMax(y.c) = b.IndoorTempMin(y.c) = y.lowestDay;
            y.caseCode(0);
            y.morning = y.evening = y.lowestDay;
        } else {
            b.AverageTempDay = b.AverageTempNight = sp;
            b.IndoorTempMax(y.c) = b.IndoorTempMin(y.c) = sp;
        }
        return false;
    }
    if (y.evening < y.minDay) {
        if (y.nightLed) y.trace(197, 1);
        y.evening = y.minDay + (static_cast<double>(b.IndoorTempWithMinCoolDay) - y.minDay) * nightDecay;
    }
    if (y.evening > sp) {
        y.trace(197, 1);
        y.evening = sp;
    }
    y.morning = b.IndoorTempWithMinCoolNight <= y.evening
                    ? y.evening - (y.evening - b.IndoorTempWithMaxCoolNight) * nightDecay
                    : y.evening;
    if (y.morning < y.lowestNight) {
        y.trace(198, 1);
        y.morning = y.lowestNight;
    }
    const double rnn = y.rate(b.CurvFactorForMinFlowNight, b.FlowCorrectionNight);
    const double rnd = y.rate(b.CurvFactorForMinFlowDay, b.FlowCorrectionDay);
    int code = 0;
    if (y.evening >= sp) {
        y.trace(199, 1);
        if (y.morning >= sp) {
            y.trace(200, 1);
            b.AverageTempNight = b.AverageTempDay = sp;
            y.morning = y.evening = sp;
            code = 1;
        } else {
            y.trace(200, 2);
            const CourseEnd night =
                followPeriod(y, 5, 51, y.nightPeriod, 3,
                             {-1, sp, b.IndoorTempWithMinCoolNight, y.lowestNight, y.nightHours, rnn}, true);
            b.AverageTempNight = single(night.mean);
            const CourseEnd day =
                followPeriod(y, 6, 61, y.dayPeriod, 1,
                             {1, b.IndoorTempWithMinCoolDay, night.end, sp, y.dayHours, rnd}, true);
            b.AverageTempDay = single(day.mean);
            y.morning = night.end;
            y.evening = day.end;
            code = 2;
        }
    } else {
        y.trace(199, 2);
        if (y.evening < y.lowestDay) {
            y.trace(201, 1);
            b.AverageTempNight = b.AverageTempDay = y.lowestNight;
            y.morning = y.evening = y.lowestNight;
            code = 3;
        } else {
            y.trace(201, 2);
            Tables& t = y.t();
            t.Ds_ClassVarTitle(16) = Strings(451);  // Highest indoor temperature
            t.Dv_ClassVars(y.c, 16) = single(y.evening);
            t.Ds_ClassVarTitle(17) = Strings(452);  // Balance temperature at night with the minimum flow
            t.Dv_ClassVars(y.c, 17) = b.IndoorTempWithMinCoolNight;
            const auto nightFrom = [&](double evening) {
                return Course{-1,
                              evening,
                              b.IndoorTempWithMinCoolNight,
                              y.lowestNight,
                              y.nightHours,
                              b.CurvFactorForMinFlowNight};
            };
            const auto dayFrom = [&](double morning) {
                return Course{1,          b.IndoorTempWithMinCoolDay, morning, sp,
                              y.dayHours, b.CurvFactorForMinFlowDay};
            };
            CourseEnd night = followPeriod(y, 7, 71, y.nightPeriod, 3, nightFrom(y.evening), true);
            t.Ds_ClassVarTitle(18) = Strings(453);  // Indoor temperature at the end of the night
            t.Dv_ClassVars(y.c, 18) = single(night.end);
            CourseEnd day{};
            if (night.end < y.lowestDay) {
                day = followPeriod(y, 8, 0, y.dayPeriod, 1, dayFrom(y.lowestDay), false);
                night = followPeriod(y, 7, 0, y.nightPeriod, 3, nightFrom(day.end), false);
            } else {
                day = followPeriod(y, 8, 0, y.dayPeriod, 1, dayFrom(night.end), false);
            }
            b.AverageTempNight = single(night.mean);
            b.AverageTempDay = single(day.mean);
            t.Ds_ClassVarTitle(19) = Strings(454);  // Mean indoor temperature, day
            t.Ds_ClassVarTitle(20) = Strings(455);  // Mean indoor temperature, night
            t.Dv_ClassVars(y.c, 19) = b.AverageTempDay;
            t.Dv_ClassVars(y.c, 20) = b.AverageTempNight;
            y.morning = night.end;
            y.evening = day.end;
            code = 4;
        }
    }
    y.caseCode(code);
    keepMeansUp(y, 203);
    return true;
}

// The full flow cannot hold the set-point: passes through the day until the morning settles.

/// The warm part of a pass: the minimum flow until the set-point, then the full flow. Gives the part's mean.
void warmThroughSetPoint(Cycle& y, bool dayWarmer) {
    Building& b = y.b();
    Tables& t = y.t();
    const float sp = y.setPoint;
    const DayPart part = dayWarmer ? y.dayPeriod : y.nightPeriod;
    const float hours = dayWarmer ? y.dayHours : y.nightHours;
    const float toward = dayWarmer ? b.IndoorTempWithMinCoolDay : b.IndoorTempWithMinCoolNight;
    const float fullTemp = dayWarmer ? b.IndoorTempWithMaxCoolDay : b.IndoorTempWithMaxCoolNight;
    const double minRate = dayWarmer ? y.rate(b.CurvFactorForMinFlowDay, b.FlowCorrectionDay)
                                     : y.rate(b.CurvFactorForMinFlowNight, b.FlowCorrectionNight);
    const double maxRate = dayWarmer ? y.rate(b.CurvFactorForMaxFlowDay, b.FlowCorrectionDay)
                                     : y.rate(b.CurvFactorForMaxFlowNight, b.FlowCorrectionNight);
    const Course warmUp{1, toward, y.morning, sp, hours, minRate};
    const CourseEnd first = untilLimit(warmUp);
    storeCourse(y, dayWarmer ? 11 : 13, part, 0, first.time, dayWarmer ? 1 : -3, warmUp, first);
    const double rest = hours - first.time;
    const DayPart stored = dayWarmer ? Day : Night;
    t.Lv_PartHours(stored, y.c, 0) = single(first.time);
    if (dayWarmer) t.Lv_LimitReachTime(part, y.c) = single(first.time);
    float& mean = dayWarmer ? b.AverageTempDay : b.AverageTempNight;
    if (rest > 0) {
        if (!dayWarmer) t.Lv_LimitReachTime(part, y.c) = single(first.time);
        t.Lv_PartHours(stored, y.c, 1) = single(rest);
        y.trace(dayWarmer ? 207 : 208, 1);
        const Course cooling{1, fullTemp, sp, fullTemp, rest, maxRate};
        const CourseEnd second = reach(y, cooling);
        storeCourse(y, dayWarmer ? 12 : 14, part, first.time, rest, dayWarmer ? 2 : 4, cooling, second);
        y.evening = second.end;
        mean = single((first.time * first.mean + rest * second.mean) / hours);
        y.caseCode(dayWarmer ? 6 : 16);
    } else {
        y.trace(dayWarmer ? 207 : 208, 2);
        mean = single(first.mean);
        y.evening = first.end;
        y.caseCode(dayWarmer ? 7 : 17);
    }
}

/// The day of a pass that starts at or above the set-point: the full flow all day.
void coolFromMorning(Cycle& y) {
    Building& b = y.b();
    const double rxd = y.rate(b.CurvFactorForMaxFlowDay, b.FlowCorrectionDay);
    if (b.IndoorTempWithMaxCoolDay > y.morning) {
        y.trace(209, 1);
        const Course k{1, b.IndoorTempWithMaxCoolDay, y.morning, noTempLimit, y.dayHours, rxd};
        const CourseEnd r = reach(y, k);
        storeCourse(y, 15, y.dayPeriod, 0, y.dayHours, 1, k, r);
        b.AverageTempDay = single(r.mean);
        y.evening = r.end;
        StoreSystemState(y, 0, 0, 0, 0, 2, {});
        if (y.nightLed) y.caseCode(8);
        return;
    }
    if (b.IndoorTempWithMaxCoolNight > y.morning) {
        y.trace(209, 2);
        const Course k{1, b.IndoorTempWithMaxCoolDay, y.morning, y.setPoint, y.dayHours, rxd};
        const CourseEnd r = reach(y, k);
        storeCourse(y, 16, y.dayPeriod, 0, y.dayHours, 1, k, r);
        b.AverageTempDay = single(r.mean);
        y.evening = r.end;
    } else {
        y.trace(209, 3);
        b.AverageTempDay = b.IndoorTempWithMaxCoolDay;
        y.evening = b.AverageTempDay;
    }
    y.caseCode(8);
}

/// The night of a pass; gives the next morning.
double coolThroughNight(Cycle& y) {
    Building& b = y.b();
    Tables& t = y.t();
    const float sp = y.setPoint;
    const double rxn = y.rate(b.CurvFactorForMaxFlowNight, b.FlowCorrectionNight);
    const double rnn = y.rate(b.CurvFactorForMinFlowNight, b.FlowCorrectionNight);
    const DayPart part = y.nightPeriod;
    const float hours = y.nightHours;
    if (b.MaxLoweringTempNight != 0) {
        y.trace(210, 1);
        const Course forced{-1, y.evening, b.IndoorTempWithMaxCoolNight, sp, hours, rxn};
        const CourseEnd first = untilLimit(forced);
        storeCourse(y, 17, part, 0, first.time, -3, forced, first);
        t.Lv_PartHours(Night, y.c, 0) = single(first.time);
        if (first.time < hours) {
            y.trace(211, 1);
            t.Lv_LimitReachTime(part, y.c) = single(first.time);
            const double rest = hours - first.time;
            t.Lv_PartHours(Night, y.c, 1) = single(rest);
            double next = 0;
            double restMean = 0;
            if (sp > b.IndoorTempWithMinCoolNight) {
                y.trace(212, 1);
                const Course after{-1, sp, b.IndoorTempWithMinCoolNight, y.minDay, rest, rnn};
                const CourseEnd second = reach(y, after);
                storeCourse(y, 18, part, first.time, rest, 4, after, second);
                next = second.end;
                restMean = second.mean;
            } else {
                y.trace(212, 2);
                restMean = sp;
                next = sp;
                y.morning = sp;
                StoreSystemState(y, 31, partNumber(part), single(first.time), hours, 4,
                                 {0, 99, sp, sp, 0, 0, 14});
            }
            b.AverageTempNight = single((first.time * first.mean + rest * restMean) / hours);
            y.caseCode(9);
            return next;
        }
        y.trace(211, 2);
        const Course whole{-1, y.evening, b.IndoorTempWithMaxCoolNight, sp, hours, rxn};
        const CourseEnd r = reach(y, whole);
        storeCourse(y, 19, part, 0, hours, -3, whole, r);
        b.AverageTempNight = single(r.mean);
        y.caseCode(10);
        return r.end;
    }
    y.trace(210, 2);
    const bool minimum = y.lowestNight > b.IndoorTempWithMinCoolNight;
    y.trace(213, minimum ? 1 : 2);
    const Course k = minimum ? Course{-1, y.evening, b.IndoorTempWithMinCoolNight, y.lowestNight, hours, rnn}
                             : Course{-1, y.evening, b.IndoorTempWithMaxCoolNight, y.lowestNight, hours, rxn};
    const CourseEnd r = reach(y, k);
    storeCourse(y, minimum ? 20 : 21, part, 0, hours, minimum ? -3 : 3, k, r);
    b.AverageTempNight = single(r.mean);
    if (r.time < hours) {
        t.Lv_LimitReachTime(part, y.c) = single(r.time);
        storeHolding(y, 221, part, r.time, hours - r.time, 4, r.end);
    }
    return r.end;
}

void iterate(Cycle& y) {
    y.trace(194, 2);
    y.caseCode(11);
    for (int repeats = 0;; ++repeats) {
        if (y.morning < y.setPoint) {
            y.trace(205, 1);
            const bool dayWarmer = y.b().IndoorTempWithMinCoolDay > y.b().IndoorTempWithMinCoolNight;
            y.trace(206, dayWarmer ? 1 : 2);
            warmThroughSetPoint(y, dayWarmer);
        } else {
            y.trace(205, 2);
            coolFromMorning(y);
        }
        double next = coolThroughNight(y);
        if (next < y.minDay) {
            y.trace(214, 1);
            next = y.minDay;
        }
        if (!(repeats < 5 && std::abs(next - y.morning) > 0.1f)) break;
        y.trace(215, 1);
        y.morning = next;
    }
}

/// Bounds of the means and the class's extremes once the chain is done.
void endOfCycle(Cycle& y) {
    Building& b = y.b();
    keepMeansUp(y, 216);
    b.IndoorTempMax(y.c) = single(y.evening);
    b.IndoorTempMin(y.c) = single(y.morning);
    if (b.IndoorTempMax(y.c) < y.lowestDay) {
        y.trace(220, 1);
        b.IndoorTempMax(y.c) = y.lowestDay;
    }
    if (b.IndoorTempMin(y.c) < y.lowestNight) {
        y.trace(221, 1);
        b.IndoorTempMin(y.c) = y.lowestNight;
    }
    if (y.nightPeriod == Day) y.trace(222, 1);
}

/// The day-night chain of a building of middle storage.
void followDay(Cycle& y, float dayTarget) {
    Building& b = y.b();
    // The day-led calculation keeps no marks of its own for choosing the chain and its morning.
    if (y.nightLed) y.trace(181, 3);
    StoreSystemState(
        y, 100, partNumber(y.dayPeriod), 0, y.dayHours, 1,
        {0, 99, b.StaticTempDay, b.StaticTempDay, 0, b.StaticTempDay, y.dayHours, b.StaticTempDay});
    StoreSystemState(
        y, 101, partNumber(y.nightPeriod), 0, y.nightHours, 3,
        {0, 99, b.StaticTempNight, b.StaticTempNight, 0, b.StaticTempNight, y.nightHours, b.StaticTempNight});
    const double dayDecay = -std::expm1(-y.dayHours * static_cast<double>(b.CurvFactorForMinFlowDay));
    const double nightDecay = -std::expm1(-y.nightHours * static_cast<double>(b.CurvFactorForMinFlowNight));
    if (y.nightLed && y.c == y.model.run.Kl_HighClass) y.trace(192, 1);
    const double together = nightDecay + dayDecay - nightDecay * dayDecay;
    if (!(std::abs(together) > 0) || !std::isfinite(together))
        throw Error(Strings(449) + "\n" + Strings(31564));  // day and night have no rate
    // The start of a day that repeats itself: the day nears its static temperature, then the night its own.
    y.morning = (b.StaticTempDay * (1 - nightDecay) * dayDecay + b.StaticTempNight * nightDecay) / together;
    if (y.morning < y.morningFloor) {
        if (y.nightLed) y.trace(193, 1);
        y.morning = y.morningFloor;
    }
    y.evening = y.morning + (dayTarget - y.morning) * dayDecay;
    const bool holds = b.IndoorTempWithMaxCoolDay <= y.setPoint && b.IndoorTempWithMaxCoolNight <= y.setPoint;
    y.trace(194, holds ? 1 : 2);
    if (holds) {
        if (!holdAtSetPoint(y, nightDecay)) return;
        if (y.nightLed) endOfCycle(y);
        return;
    }
    iterate(y);
    endOfCycle(y);
}

/// What closes every path: forced night cooling at the end of the night, equal means, the listing and
/// window airing.
void close(Cycle& y, std::int16_t lowTempAction) {
    Model& m = y.model;
    Building& b = m.b;
    Tables& t = m.tables;
    const int c = y.c;
    if (Active(m, c / 2.0f) && b.SelectedSystem == 1 && lowTempAction == 0 && m.run.Bv_NightFan == 0) {
        if (b.IndoorTempWithMaxCoolNight < y.lowestNight) {
            const Course k{-1,
                           y.evening,
                           b.IndoorTempWithMaxCoolNight,
                           y.lowestNight,
                           y.nightHours,
                           y.rate(b.CurvFactorForMaxFlowNight, b.FlowCorrectionNight)};
            const CourseEnd r = untilLimit(k);
            if (r.time < 14) {
                storeCourse(y, 125, y.nightPeriod, 0, r.time, -3, k, r);
                t.Lv_PartHours(Night, c, 0) = single(r.time);
                t.Lv_LimitReachTime(Night, c) = single(r.time);
            }
        } else {
            t.Lv_LimitReachTime(Night, c) = 14;
        }
    }
    if (std::abs(b.AverageTempDay - b.AverageTempNight) < 0.005f) {
        y.trace(223, 1);
        b.AverageTempNight = b.AverageTempDay;
    }
    BalansTemp(m, c);
    t.Ds_ClassVarTitle(7) = Strings(456);   // Lowest indoor temperature
    t.Ds_ClassVarTitle(8) = Strings(451);   // Highest indoor temperature
    t.Ds_ClassVarTitle(9) = Strings(457);   // Indoor temperature, day
    t.Ds_ClassVarTitle(10) = Strings(458);  // Indoor temperature, night
    t.Dv_ClassVars(c, 7) = single(y.morning);
    t.Dv_ClassVars(c, 8) = single(y.evening);
    t.Dv_ClassVars(c, 9) = b.AverageTempDay;
    t.Dv_ClassVars(c, 10) = b.AverageTempNight;
    // Open windows pull the day towards the outdoor air of the day hours.
    const double outdoor = (10.0 * m.run.Kv_ClassTemp(Day, c) + 14.0 * m.run.Kv_ClassTemp(Night, c)) / 24;
    const int band = outdoor > 20 ? 2 : outdoor > 15 ? 1 : outdoor > 10 ? 0 : -1;
    if (band < 0) return;
    const double share = m.run.Lv_AiringShare(band) / 100.0;
    b.AverageTempDay =
        static_cast<float>((1 - share) * b.AverageTempDay + share * m.run.Kv_ClassTemp(Day, c));
}

/// Rate of the temperature course of a flow, 1/h: the surface and air conductance of the walls against the
/// building's storage.
float curveFactor(const RunValues& run, float flow) {
    const double factor = (2.5 + flow * run.Bv_Totalyta * airHeatCapacity / 1000 / run.Bv_TotalWallArea) /
                          (run.Lv_MaxStoreEffekt * 0.1 / 3600);
    if (!std::isfinite(factor)) throw Error(Strings(449) + "\n" + Strings(31562));  // no wall area or storage
    return static_cast<float>(factor);
}

/// A part that the full flow cools where it is above the set-point, down to the set-point at most, and that
/// never falls below its lowest temperature. The tests are traced at three rows from `firstRow`.
float heldBetween(Cycle& y, float start, bool fromSetPoint, float fullFlowTemp, float lowest, int firstRow) {
    float mean = start;
    if (fromSetPoint ? mean >= y.setPoint : mean > y.setPoint) {
        y.trace(firstRow, 1);
        mean = fullFlowTemp;
        if (mean < y.setPoint) {
            y.trace(firstRow + 1, 1);
            mean = y.setPoint;
        }
    }
    if (mean < lowest) {
        y.trace(firstRow + 2, 1);
        mean = lowest;
    }
    return mean;
}

}  // namespace

void GetIndoorTempWarmNight(Model& model, int c) {
    Building& b = model.b;
    const RunValues& run = model.run;
    Tables& t = model.tables;
    float outdoor = c / 2.0f;
    Cycle y{.model = model, .c = c, .nightLed = true};
    y.setPoint = b.LimitTemp_Set(Day);
    y.minDay = y.lowestDay = b.LimitTemp_Min(Day);
    y.lowestNight = Active(model, outdoor) ? b.FNC.IndoorTempMin : b.LimitTemp_Min(Day);
    b.MaxLoweringTempNight = b.IndoorTempWithMinCoolNight - b.IndoorTempWithMaxCoolNight;
    GetMAXFlow(model, Day, outdoor, true);
    b.FlowCorrectionDay = 1;
    GetMAXFlow(model, Night, outdoor, true);
    b.FlowCorrectionNight = 1;
    t.Lv_PartHours(Day, c, 0) = 10;
    t.Lv_PartHours(Night, c, 0) = 14;
    t.Lv_PartHours(Day, c, 1) = 0;
    t.Lv_PartHours(Night, c, 1) = 0;

    const bool dayHeld = b.IndoorTempWithMaxCoolDay <= y.setPoint;
    const bool nightHeld = b.IndoorTempWithMaxCoolNight <= b.LimitTemp_Set(Night);
    const bool dayFullWarmer = b.IndoorTempWithMaxCoolDay + 0.01 > b.IndoorTempWithMaxCoolNight;
    const bool nightStaticLower = b.StaticTempNight < b.StaticTempDay;
    const bool warmNight = dayHeld && nightHeld ? !nightStaticLower
                           : dayHeld            ? true
                           : nightHeld          ? false
                                                : !dayFullWarmer;
    const auto factor = [&](DayPart part, bool full) {
        const float flow =
            full ? GetMAXFlow(model, part, outdoor, true).value_or(0) : GetMinFlow(model, part, outdoor);
        return curveFactor(run, flow);
    };
    if (warmNight) {
        y.trace(178, 2);
        b.CurvFactorForMinFlowNight = factor(Day, false);
        b.CurvFactorForMaxFlowNight = factor(Day, true);
        b.CurvFactorForMinFlowDay = factor(Night, false);
        b.CurvFactorForMaxFlowDay = factor(Night, true);
        y.dayPeriod = Night;
        y.nightPeriod = Day;
        y.dayHours = 14;
        y.nightHours = 10;
    } else {
        y.trace(178, 1);
        b.CurvFactorForMinFlowDay = factor(Day, false);
        b.CurvFactorForMaxFlowDay = factor(Day, true);
        b.CurvFactorForMinFlowNight = factor(Night, false);
        b.CurvFactorForMaxFlowNight = factor(Night, true);
    }
    if (b.MaxLoweringTempDay < 0.1f) {
        y.trace(179, 1);
        b.MaxLoweringTempDay = 0;
    }
    if (b.MaxLoweringTempNight < 0.1f) {
        y.trace(180, 1);
        b.MaxLoweringTempNight = 0;
    }
    y.morningFloor = warmNight ? y.lowestDay : y.lowestNight;

    const float storage = run.Lv_MaxStoreEffekt;
    if (storage >= 10'000 && storage <= 20'000'000) {
        followDay(y, b.IndoorTempWithMinCoolDay);
    } else {
        if (storage > 20'000'000) {
            y.trace(181, 1);
            const auto mean = static_cast<float>(
                (b.IndoorTempWithMinCoolNight * 14.0 + b.IndoorTempWithMinCoolDay * 10.0) / 24);
            b.AverageTempDay = heldBetween(y, mean, false, b.IndoorTempWithMaxCoolDay, y.lowestDay, 182);
            b.AverageTempNight = b.AverageTempDay;
        } else {
            // A light building: each part starts where it would run freely.
            y.trace(181, 2);
            b.AverageTempDay =
                heldBetween(y, b.StaticTempDay, true, b.IndoorTempWithMaxCoolDay, y.lowestDay, 185);
            b.AverageTempNight =
                heldBetween(y, b.StaticTempNight, true, b.IndoorTempWithMaxCoolNight, y.lowestNight, 189);
        }
        y.morning = y.evening = y.lowestDay;
        b.IndoorTempMax(c) = y.evening;
        b.IndoorTempMin(c) = y.morning;
    }
    close(y, run.Bv_ForcedNightCool_Lowtempaction);
}

void GetIndoorTempWarnDay(Model& model, int c) {
    Building& b = model.b;
    Cycle y{.model = model, .c = c, .nightLed = false};
    y.setPoint = b.LimitTemp_Set(Day);
    y.minDay = b.LimitTemp_Min(Day);
    y.lowestDay = b.LowestTempDay;
    y.lowestNight = b.LowestTempNight;
    y.morningFloor = b.LimitTemp_Min(Night);
    const float storage = b.MaxStoreHeat;
    if (storage > 20'000'000) {
        // Hour-weighted in double precision, as every intermediate of the model.
        b.AverageTempDay = static_cast<float>((10.0 * b.StaticTempDay + 14.0 * b.StaticTempNight) / 24);
        if (b.AverageTempDay < y.minDay) b.AverageTempDay = y.minDay;
        b.AverageTempNight = b.AverageTempDay;
        b.IndoorTempMax(c) = b.IndoorTempMin(c) = b.AverageTempNight;
    } else if (storage < 10'000) {
        b.AverageTempDay = LargerOf(b.StaticTempDay, y.minDay);
        b.AverageTempNight = LargerOf(b.StaticTempNight, b.LimitTemp_Min(Night));
        b.IndoorTempMax(c) = LargerOf(b.AverageTempDay, b.AverageTempNight);
        b.IndoorTempMin(c) = SmallerOf(b.AverageTempDay, b.AverageTempNight);
    } else {
        followDay(y, b.StaticTempDay);
    }
    close(y, b.FNC.Lowtempaction);
}

void computeClass(Model& model, int c) {
    indoortemp(model, c);
    GetIndoorTempWarmNight(model, c);
    GetIndoorTempWarnDay(model, c);
}

}  // namespace cav
