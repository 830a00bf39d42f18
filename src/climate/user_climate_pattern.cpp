/*
 * Keeps a site's hours by temperature class together with the figures derived from them, and lays
 * simple patterns over them. UserClimateTables::of copies the hours and has
 * RebuildClimateStatistics derive limits, sums, shares and class temperatures. DoOneTemp and
 * DoOneTempCold then change the hours of one day part and write the matching limits directly,
 * while SetConstantClimate writes derived outdoor figures and leaves the hours alone. A later
 * rebuild works from the hours again, so it replaces what SetConstantClimate wrote.
 */
#include "climate/user_climate_pattern.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"

namespace {

// Classes are half a degree wide and numbered by twice the temperature: 20.3 °C gives 40.6 and so
// class 41, and -50 to +50 °C span -100 to 100.
int classOf(double temperature) { return roundToInt(2 * temperature); }

int checkedClass(float temperature) {
    // The negated test also refuses NaN, which fails both comparisons. Callers run this before
    // their first write, so a refused temperature leaves the tables unchanged.
    if (!(temperature >= -50 && temperature <= 50)) throw Error(Strings(27740));  // between -50 and +50 °C
    return classOf(temperature);
}

// Ten day hours and fourteen night hours on each of 365 days, 8760 together.
int hoursOfPart(DayPart part) { return part == DayPart::Day ? 3650 : 5110; }

}  // namespace

UserClimateTables UserClimateTables::of(const HeavinessClassHours& hours) {
    UserClimateTables t;
    t.counts = hours;
    // The building's hours start as those of series 2. They must be in place before the rebuild,
    // which takes the fictive limits and shares from them.
    for (DayPart part : dayParts)
        for (int c : tempClasses) t.Kv_ClassHours(part, c) = hours(part, 2, c);
    for (DayPart part : dayParts)
        for (int step : fineSeries) {
            t.Kv_SeriesTempRange(part, 1, step) = 0;
            t.Kv_SeriesTempRange(part, 2, step) = 0;
        }
    RebuildClimateStatistics(t);
    return t;
}

void DoOneTemp(UserClimateTables& t, DayPart p, PatternKind kind, float temperature) {
    const int c0 = checkedClass(temperature);
    const auto h = static_cast<std::int16_t>(hoursOfPart(p));
    if (kind == PatternKind::Fictive) {
        t.Kv_LowTemp(p) = t.Kv_HighTemp(p) = temperature;
        t.Kl_LowClass(p) = t.Kl_HighClass(p) = c0;
        // This changes `counts` alone. Kv_ClassHours, from which RebuildClimateStatistics takes
        // the fictive figures, keeps its hours.
        for (int c : tempClasses)
            for (int series = 2; series <= 5; ++series) t.counts(p, series, c) = c == c0 ? h : 0;
        // The share is cumulative, up to and including class c: nothing below the one class in
        // use, the whole year from there on.
        for (int c : tempClasses) t.Kv_FikPartOfYear(p, c) = c < c0 ? 0 : 100;
        for (int step : fineSeries)
            t.Kv_SeriesTempRange(p, 1, step) = t.Kv_SeriesTempRange(p, 2, step) = temperature;
    } else {
        t.Kv_LowUteTemp(p) = t.Kv_HighUteTemp(p) = temperature;
        t.Kl_LowUteClass(p) = t.Kl_HighUteClass(p) = c0;
        for (int c : tempClasses) t.counts(p, 1, c) = c == c0 ? h : 0;
        for (int c : tempClasses) t.Kv_UtePartOfYear(p, c) = c < c0 ? 0 : 100;
    }
}

void DoOneTempCold(UserClimateTables& t, DayPart p, PatternKind kind, float temperature) {
    const int c0 = checkedClass(temperature);
    const auto raise = [&](int series) {
        // Moves the hours of the colder classes into c0, so the part keeps its total. For 20 °C,
        // c0 is 40: with 5 hours in class 38, 7 in 39 and 10 in 40, class 40 ends with 22 and the
        // others with 0.
        for (int c = -100; c < c0; ++c) {
            t.counts(p, series, c0) = roundToInt16(t.counts(p, series, c0) + t.counts(p, series, c));
            t.counts(p, series, c) = 0;
        }
    };
    if (kind == PatternKind::Fictive) {
        t.Kv_LowTemp(p) = temperature;
        t.Kl_LowClass(p) = c0;
        for (int series = 2; series <= 5; ++series) raise(series);
        // Only the classes below c0 need a new share. The cumulative share at c0 already included
        // their hours, so it and the warmer ones stay right.
        for (int c = -100; c < c0; ++c) t.Kv_FikPartOfYear(p, c) = 0;
        for (int step : fineSeries) t.Kv_SeriesTempRange(p, 2, step) = temperature;
    } else {
        t.Kv_LowUteTemp(p) = temperature;
        t.Kl_LowUteClass(p) = c0;
        raise(1);
    }
}

void SetConstantClimate(UserClimateTables& t, float temperature) {
    for (DayPart part : dayPartsAndWhole) t.Kv_LowUteTemp(part) = t.Kv_HighUteTemp(part) = temperature;
    for (DayPart part : dayParts)
        for (int c : tempClasses) t.Kv_ClassTemp(part, c) = temperature;
    // The elements are in walking order: whole day, day, night. They are full years already, hence
    // the scales of 1.
    t.Kv_PartUteHours = {8760, 3650, 5110};
    t.Kv_UteHourScale(DayPart::Day) = t.Kv_UteHourScale(DayPart::Night) = 1;
    // Nothing is thrown here: a temperature beyond the classes is stored as it is, and only its
    // class is held at the end of the range. At 60 °C the limits say 60 and the shares use class
    // 100.
    const int c0 = classOf(std::clamp(temperature, -50.0f, 50.0f));
    for (DayPart part : dayParts)
        for (int c : tempClasses) {
            t.Kv_UteClassPercent(part, c) = c == c0 ? 100 : 0;
            t.Kv_UtePartOfYear(part, c) = c < c0 ? 0 : 100;
        }
}

void RebuildClimateStatistics(UserClimateTables& t) {
    const auto scan = [](auto holds, float& low, float& high) {
        // Without hours `low` stays at 50 and `high` at -50. Being the wrong way round, they never
        // win the min and max for the whole day against a part that has hours.
        low = 50;
        for (int c = -100; c <= 100; ++c)
            if (holds(c)) {
                low = classTemperature(c);
                break;
            }
        high = -50;
        for (int c = 100; c >= -100; --c)
            if (holds(c)) {
                high = classTemperature(c);
                break;
            }
    };
    for (DayPart p : dayParts) {
        scan([&](int c) { return t.counts(p, 1, c) != 0; }, t.Kv_LowUteTemp(p), t.Kv_HighUteTemp(p));
        scan([&](int c) { return t.Kv_ClassHours(p, c) != 0; }, t.Kv_LowTemp(p), t.Kv_HighTemp(p));
    }
    using enum DayPart;
    t.Kv_LowTemp(WholeDay) = std::min(t.Kv_LowTemp(Day), t.Kv_LowTemp(Night));
    t.Kv_HighTemp(WholeDay) = std::max(t.Kv_HighTemp(Day), t.Kv_HighTemp(Night));
    t.Kv_LowUteTemp(WholeDay) = std::min(t.Kv_LowUteTemp(Day), t.Kv_LowUteTemp(Night));
    t.Kv_HighUteTemp(WholeDay) = std::max(t.Kv_HighUteTemp(Day), t.Kv_HighUteTemp(Night));
    t.Kv_LowTempAll = std::min(t.Kv_LowUteTemp(WholeDay), t.Kv_LowTemp(WholeDay));
    t.Kv_HighTempAll = std::max(t.Kv_HighUteTemp(WholeDay), t.Kv_HighTemp(WholeDay));
    t.Kl_LowClassAll(WholeDay) = classOf(t.Kv_LowTempAll);
    t.Kl_HighClassAll(WholeDay) = classOf(t.Kv_HighTempAll);
    for (DayPart p : dayPartsAndWhole) {
        // The whole day's entry was set above from outdoor and fictive limits together; those of
        // day and night cover the outdoor temperature alone.
        if (p != WholeDay) {
            t.Kl_LowClassAll(p) = classOf(t.Kv_LowUteTemp(p));
            t.Kl_HighClassAll(p) = classOf(t.Kv_HighUteTemp(p));
        }
        t.Kl_LowUteClass(p) = classOf(t.Kv_LowUteTemp(p));
        t.Kl_HighUteClass(p) = classOf(t.Kv_HighUteTemp(p));
        t.Kl_LowClass(p) = classOf(t.Kv_LowTemp(p));
        t.Kl_HighClass(p) = classOf(t.Kv_HighTemp(p));
    }
    // Starting values, split at class 20 (10 °C). The last loop replaces those between the lowest
    // and highest fictive class.
    for (DayPart p : dayParts)
        for (int c : tempClasses) t.Kv_ClassTemp(p, c) = c < 20 ? t.Kv_LowUteTemp(p) : t.Kv_HighUteTemp(p);

    t.Kv_PartHours = {};
    t.Kv_PartUteHours = {};
    // If neither part has any hours, the limits are reversed, 100 and -100; `from` is then above
    // `to`, and the sums stay 0.
    const int from = std::max(t.Kl_LowClassAll(WholeDay) - 1, -100);
    const int to = std::min(t.Kl_HighClassAll(WholeDay) + 1, 100);
    for (DayPart p : dayParts) {
        for (int c = from; c <= to; ++c) {
            t.Kv_PartHours(p) += t.Kv_ClassHours(p, c);
            t.Kv_PartUteHours(p) += t.counts(p, 1, c);
        }
        // A part without hours keeps a scale of 1 rather than an infinite one.
        t.Kv_HourScale(p) = divideOr(static_cast<float>(hoursOfPart(p)), t.Kv_PartHours(p), 1.0f);
        t.Kv_UteHourScale(p) = divideOr(static_cast<float>(hoursOfPart(p)), t.Kv_PartUteHours(p), 1.0f);
        for (int c : tempClasses) {
            t.Kv_FikPartOfYear(p, c) = t.Kv_UtePartOfYear(p, c) = c < 20 ? 0 : 100;
            t.Kv_ClassPercent(p, c) = t.Kv_UteClassPercent(p, c) = 0;
        }
    }
    for (DayPart p : dayParts) {
        float fictive = 0;
        float outdoor = 0;
        // Adds up percentages from cold to warm: hours of 10, 30 and 60 give running shares of 10,
        // 40 and 100. Classes outside the limits keep the 0 or 100 set above.
        for (int c = t.Kl_LowClassAll(WholeDay); c <= t.Kl_HighClassAll(WholeDay); ++c) {
            if (!tempClasses.contains(c)) continue;
            t.Kv_ClassPercent(p, c) = divideOr(t.Kv_ClassHours(p, c), t.Kv_PartHours(p)) * 100;
            fictive += t.Kv_ClassPercent(p, c);
            t.Kv_FikPartOfYear(p, c) = fictive;
            t.Kv_UteClassPercent(p, c) =
                divideOr(static_cast<float>(t.counts(p, 1, c)), t.Kv_PartUteHours(p)) * 100;
            outdoor += t.Kv_UteClassPercent(p, c);
            t.Kv_UtePartOfYear(p, c) = outdoor;
        }
    }
    // Each fictive class gets the outdoor temperature at which the outdoor hours reach the same share.
    PerDayPart<float> bound{t.Kv_LowUteTemp(Day), t.Kv_LowUteTemp(Night)};
    // Classes must go upwards, since each starts from the temperature of the class below. Starting
    // at -99 at the earliest keeps c - 1 within the table.
    for (int c = std::max(t.Kl_LowClass(WholeDay), -99); c <= t.Kl_HighClass(WholeDay); ++c)
        for (DayPart p : dayParts) {
            float k = 2 * t.Kv_ClassTemp(p, c - 1);
            const float share = t.Kv_FikPartOfYear(p, c);
            const auto at = [&](float x) { return std::clamp(classOf(x), -100, 100); };
            while (t.Kv_UtePartOfYear(p, at(k)) < share && k < 100 && t.Kv_UtePartOfYear(p, at(k)) < 100) {
                bound(p) = k / 2;
                k += 1;
            }
            float temperature = k / 2;
            if (const float percent = t.Kv_UteClassPercent(p, at(k)); percent > 0) {
                temperature -= (t.Kv_UtePartOfYear(p, at(k)) - share) * 0.5f / percent;
                temperature = std::max(temperature, bound(p));
            }
            t.Kv_ClassTemp(p, c) = temperature;
        }
}
