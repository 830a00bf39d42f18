/*
 * Edits a day schedule as a list of points whose first and last entries, the two ends of the day,
 * frame the switches. Helpers in the unnamed namespaces insert, repair and merge points, and the
 * public functions combine them into what an editor's user does. Several functions keep the last
 * entry's level in step with the last switch or with the start of the day, so an edit of the list
 * has to settle that level too. Times may be out of order while the user types; sortPoints or
 * acceptSchedule restores the order that the means rely on.
 */
#include "project/hvac/schedule_editing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "core/arithmetic.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"

namespace {

// A view into the schedule's own storage without the two ends of the day; inserting or removing a
// point makes it invalid.
std::span<SchedulePoint> switchesOf(Shema& schedule) {
    return std::span(schedule.Mat).subspan(1, schedule.Ntal());
}

// The check comes before the insertion, so a full schedule is left untouched. An index from 1 to
// Ntal() + 1 keeps the new point between the two ends.
void insertPoint(Shema& schedule, int index, SchedulePoint point) {
    if (schedule.Ntal() >= Shema::maxNtal)
        throw Error(Strings(16000).arg(Shema::maxNtal));  // A schedule holds at most %1 changes.
    schedule.Mat.insert(schedule.Mat.begin() + index, point);
}

/// The end of the day has no duration, so its level must not linger on and lift the axis.
void levelOutEnd(Shema& schedule) { schedule.Mat.back().level = schedule.Mat[schedule.Ntal()].level; }

/// A level or time that is no number becomes 0.
void repairPoint(SchedulePoint& point) {
    // Written as a negated comparison because NaN fails every comparison; negative values take the
    // same way to 0.
    if (!(point.level >= 0)) point.level = 0;
    if (!(point.time >= 0)) point.time = 0;
    point.time = std::min(point.time, minutesPerDay);
}

void repairPoints(Shema& schedule) {
    for (SchedulePoint& point : switchesOf(schedule)) repairPoint(point);
}

// Popping removes the end of the day, and the switch at 1440 takes its place with its own level.
// Only the tail is looked at, so the switches must be in order already.
void dropSwitchesAtMidnight(Shema& schedule) {
    while (schedule.Ntal() > 0 && schedule.Mat[schedule.Ntal()].time == minutesPerDay)
        schedule.Mat.pop_back();
}

/// The points before the pattern and the pattern's own, at most `parts` of these and 99 in all. `firstLeft`
/// is the schedule's first point not taken.
std::vector<SchedulePoint> patternList(const Shema& schedule, const SchedulePattern& pattern, int parts,
                                       int& firstLeft) {
    constexpr std::ptrdiff_t places = 99;
    const std::vector<SchedulePoint>& old = schedule.Mat;
    const int end = schedule.Ntal() + 1;
    std::vector<SchedulePoint> list;
    // `j` runs through the old points and stops before `end`, the index of the closing point,
    // which withPattern adds anew.
    int j = 0;
    while (j < end && std::ssize(list) < places && old[j].time < pattern.Kl1) list.push_back(old[j++]);
    firstLeft = j;
    const std::ptrdiff_t leading = std::ssize(list);
    const auto put = [&](double time, float level) {
        if (time >= minutesPerDay || std::ssize(list) >= places || std::ssize(list) - leading >= parts)
            return false;
        list.push_back({static_cast<float>(time), level});
        return true;
    };
    // Each start is computed from the first rather than summed up, so rounding does not build up.
    // With the default pattern the parts begin at 480, 525, 540, 585 and so on.
    const double length = double{pattern.minutes[0]} + pattern.minutes[1];
    for (int k = 1; k <= pattern.påsl; ++k) {
        const double start = pattern.Kl1 + (k - 1) * length;
        if (!put(start, pattern.levels[0]) || !put(start + pattern.minutes[0], pattern.levels[1])) break;
    }
    return list;
}

/// The schedule's points that stay: without merging, those after the last one listed; with merging, all of
/// them between the pattern's, a pattern's point taking the place of one at its time. Then the end of the
/// day, at the level before it.
std::vector<SchedulePoint> withPattern(const Shema& schedule, const std::vector<SchedulePoint>& list,
                                       int firstLeft, bool merge) {
    const std::vector<SchedulePoint>& old = schedule.Mat;
    const int end = schedule.Ntal() + 1;
    std::vector<SchedulePoint> result;
    int j = firstLeft;
    // A point at the very time of the last one listed is passed over as well, so the pattern wins
    // there. The pattern's last level then holds until the next old switch.
    if (!merge) {
        result = list;
        while (j < end && j < 99 && old[j].time <= result.back().time) ++j;
    } else {
        // Both lists begin at minute 0, so one entry stands for both and the merge starts at the
        // second of each.
        result.push_back(list.front());
        j = 1;
        for (std::size_t p = 1; p < list.size();) {
            // old[end] is the end of the day and acts as a sentinel: listed times lie before it,
            // so `j` never passes it. Points before the pattern are in both lists, and the equal
            // times drop the double.
            if (list[p].time <= old[j].time) {
                if (old[j].time == list[p].time && j < end) ++j;
                result.push_back(list[p++]);
            } else {
                result.push_back(old[j++]);
            }
        }
    }
    for (; j < end; ++j)
        if (old[j].time < minutesPerDay) result.push_back(old[j]);
    result.push_back({minutesPerDay, result.back().level});
    return result;
}

}  // namespace

QString Klockslag(double minutes) { return clockText(minutes); }

std::optional<int> clockMinutes(const QString& text) {
    const double minutes = 60 * TextToValue(text.section(':', 0, 0)) + TextToValue(text.section(':', 1));
    // The negated form also turns away NaN, which must not reach the rounding.
    if (!(std::abs(minutes) <= std::numeric_limits<std::int16_t>::max())) return std::nullopt;
    return roundToInt(minutes);
}

int ParseKlockslag(const QString& text) { return clockMinutes(text).value_or(0); }

QString FormatLevel(float level, int wholeDigits) {
    if (std::abs(level - std::trunc(level)) < 0.01f) return formatFixed(level, 0);
    if (level < 0.05f) {
        // Three digits before the power of ten and none after: 0,012 is 120E-04.
        int exponent = static_cast<int>(std::floor(std::log10(std::abs(double{level})))) - 2;
        // Rounding can carry into a fourth digit: -9.996 gives 1000 with exponent -2, which
        // becomes 100 with exponent -1, shown as -100E-01.
        double mantissa = std::round(std::abs(double{level}) / std::pow(10.0, exponent));
        if (mantissa >= 1000) {
            mantissa /= 10;
            ++exponent;
        }
        return QString("%1%2E%3%4")
            .arg(level < 0 ? "-" : "")
            .arg(static_cast<int>(mantissa))
            .arg(exponent < 0 ? '-' : '+')
            .arg(std::abs(exponent), 2, 10, QChar('0'));
    }
    const QString text = formatFixed(level, 2);
    // Zeros are added in front up to the wanted width: 2.5 with two whole digits becomes 02,50.
    // Whole numbers and powers of ten have returned above and are not padded.
    return QString(std::max<qsizetype>(0, wholeDigits - text.indexOf(decimalSign())), '0') + text;
}

// The switches lie on the bounds of the day part that the means use, so neither mean mixes the two
// levels.
Shema dayAndNightLevels(float day, float night) {
    Shema schedule;
    schedule.Mat = {{0, night}, {8 * 60, day}, {18 * 60, night}, {minutesPerDay, night}};
    return schedule;
}

// The grid's level step doubles as the mark for half speed, so changing UppEVärde of a fan
// schedule changes the speeds it offers.
bool hasHalfSpeed(const Shema& schedule) { return schedule.Vag && schedule.UppEVärde == fanHalfSpeed; }

float allowedLevel(const Shema& schedule, float level) {
    if (level <= 0) return 0;
    if (!schedule.Vag) return level;
    // The limit is midway between half and full speed: 0.6 becomes 0.5 and 0.8 becomes 1. Without
    // half speed any level above 0 becomes full speed.
    return hasHalfSpeed(schedule) && level < 0.75f ? fanHalfSpeed : fanFullSpeed;
}

namespace {

/// A whole number of steps, counted down from `value`; 0 where that cannot be counted.
float wholeSteps(float value, float step) {
    const double steps = std::floor(double{value} / step);
    const double snapped = steps * step;
    return std::isfinite(snapped) ? static_cast<float>(snapped) : 0;
}

}  // namespace

// Steps are counted from 0 and not from `lower`: 130 with a step of 50 returns 100, while `x`
// itself stays 130.
float Limit_X(float& x, float lower, float upper, float TimeGridStep) {
    if (x > upper) x = upper;
    if (x < lower) x = lower;
    return TimeGridStep == 0 ? lower : wholeSteps(x, TimeGridStep);
}

float Limit_Y(float& y, float LevelGridStep) {
    y = std::clamp(y, 0.0f, 100.0f);
    return LevelGridStep == 0 ? 0 : wholeSteps(y, LevelGridStep);
}

// A switch counts from its own minute on, and of several at one time the last wins. The end of the
// day is never returned.
int pointInForce(const Shema& schedule, float time) {
    int point = 0;
    while (point < schedule.Ntal() && schedule.Mat[point + 1].time <= time) ++point;
    return point;
}

Shema newSchedule(const Shema& edited) {
    Shema fresh;
    fresh.Vag = edited.Vag;
    fresh.VagHygDag = edited.VagHygDag;
    fresh.VagHygNatt = edited.VagHygNatt;
    fresh.VagHel = edited.VagHel;
    fresh.VagHalv = edited.VagHalv;
    if (edited.Vag) {
        // hasHalfSpeed reads this step, so without it a new fan schedule could lose its half
        // speed.
        fresh.UppEVärde = edited.UppEVärde;
        fresh.MaxEVärde = edited.MaxEVärde;
    }
    return fresh;
}

void setLevel(Shema& schedule, int point, float level) {
    schedule.Mat.at(point).level = level;
    if (point == schedule.Ntal()) levelOutEnd(schedule);
}

void setOffLevel(Shema& schedule, float level) {
    // The comparison must come before the start is changed. With night, day, night levels both
    // outer stretches get the new level; off stretches between other switches keep theirs.
    if (schedule.Mat[schedule.Ntal()].level == schedule.Mat.front().level)
        setLevel(schedule, schedule.Ntal(), level);
    setLevel(schedule, 0, level);
}

void appendPoint(Shema& schedule) {
    const SchedulePoint last = schedule.Mat[schedule.Ntal()];
    // A fan alternates: full speed is followed by hygiene flow, and any other speed by full speed.
    const float otherSpeed = last.level == fanFullSpeed ? fanHygieneFlow : fanFullSpeed;
    insertPoint(schedule, schedule.Ntal() + 1, {last.time + 30, schedule.Vag ? otherSpeed : last.level + 1});
    // The day ends at the level that it began with.
    schedule.Mat.back().level = schedule.Mat.front().level;
}

int insertChange(Shema& schedule, SchedulePoint change) {
    int point = 0;
    while (point <= schedule.Ntal() && change.time > schedule.Mat[point].time) ++point;
    // A point at the same time is reused, so no second one arises and a full schedule can still
    // take the change. Otherwise the new point goes in front of the first later one.
    if (schedule.Mat[point].time != change.time) insertPoint(schedule, point, change);
    setLevel(schedule, point, change.level);
    return point;
}

void splitStretch(Shema& schedule, int point) {
    const SchedulePoint start = schedule.Mat.at(point), end = schedule.Mat.at(point + 1);
    // Both halves keep the old level, so the means stay the same until one is edited. The middle
    // is a whole minute: 480 to 525 gives 503.
    insertPoint(schedule, point + 1, {std::round((start.time + end.time) / 2), start.level});
}

void removeChange(Shema& schedule, int point) {
    if (point < 1 || point > schedule.Ntal()) return;
    schedule.Mat.erase(schedule.Mat.begin() + point);
}

void removePoint(Shema& schedule, int point) {
    removeChange(schedule, point);
    levelOutEnd(schedule);
}

void removeLastPoint(Shema& schedule) {
    if (schedule.Ntal() < 1) return;
    schedule.Mat.erase(schedule.Mat.end() - 2);
    schedule.Mat.back().level = schedule.Mat.front().level;
}

// Equal times count as in order. A time that is NaN fails the first test.
bool isSorted(const Shema& schedule) {
    const int last = schedule.Ntal();
    for (int point = 1; point <= last; ++point) {
        const float time = schedule.Mat[point].time;
        if (!(time >= 0) || time > minutesPerDay) return false;
        if (point < last && time > schedule.Mat[point + 1].time) return false;
    }
    return true;
}

// The order of steps matters: NaN would break the sort's comparison, and switches at midnight
// reach the tail only by sorting. Switches at equal times keep their order.
void sortPoints(Shema& schedule) {
    repairPoints(schedule);
    std::ranges::stable_sort(switchesOf(schedule), {}, &SchedulePoint::time);
    dropSwitchesAtMidnight(schedule);
}

bool acceptSchedule(Shema& schedule, Messages& messages) {
    const std::span<SchedulePoint> switches = switchesOf(schedule);
    for (auto point = switches.begin(); point != switches.end(); ++point) {
        repairPoint(*point);
        if (point == switches.begin() || point->time >= point[-1].time) continue;
        // The times are out of order. Change them automatically?
        if (!messages.askYesNoPlainly(Strings(16001))) return false;
        // Every later time is rewritten, even one that was in order: 600, 500, 900 becomes 600,
        // 601, 602. The outer loop then finds no further disorder, so the question comes once, and
        // it still repairs the remaining levels.
        for (auto later = point; later != switches.end(); ++later)
            later->time = std::min(later[-1].time + 1, minutesPerDay);
    }
    dropSwitchesAtMidnight(schedule);
    schedule.SetMax();
    if (schedule.Vag) schedule.MaxEVärde = fanAxisTop;  // the editor's axis, which it keeps
    // Comes last because the means walk the points in time order and need them repaired.
    schedule.Avg = schedule.Vag ? schedule.meanFlows() : schedule.meanLevels();
    return true;
}

void takePoints(Shema& schedule, const Shema& source) {
    schedule.Mat = source.Mat;
    // A fan runs at its speeds alone: any other level would give it no air at all.
    if (schedule.Vag)
        for (SchedulePoint& point : schedule.Mat) point.level = allowedLevel(schedule, point.level);
}

QString uniqueName(QString name, const std::vector<Shema>& taken) {
    while (std::ranges::find(taken, name, &Shema::Namn) != taken.end()) name += "*";
    return name;
}

void startAfresh(Shema& schedule, const QString& name, const Shema* from) {
    schedule.Namn = name;
    // A copy is the template itself, its levels as they stand.
    if (from)
        schedule.Mat = from->Mat;
    else
        schedule.Mat = {{0, 0}, {minutesPerDay, 0}};
}

LevelRange levelRange(const Shema& schedule) {
    const auto [lowest, highest] =
        std::ranges::minmax(std::span(schedule.Mat).first(schedule.Ntal() + 1), {}, &SchedulePoint::level);
    const auto shown = [](float level) {
        // Rounding can make nearly equal levels the same, and rescale then treats the schedule as
        // flat.
        return static_cast<float>(std::round(double{level} * 1000) / 1000);
    };
    return {shown(lowest.level), shown(std::max(highest.level, 0.0f))};
}

void rescale(Shema& schedule, LevelRange range) {
    const LevelRange old = levelRange(schedule);
    // Levels 2 to 6 mapped onto 0 to 10 give a stretch of 2.5, so 4 becomes 5. The old range is
    // taken before the loop overwrites the levels.
    const double stretch = divideOr<double, double>(range.highest - range.lowest, old.highest - old.lowest);
    for (SchedulePoint& point : schedule.Mat)
        point.level = old.isFlat()
                          ? range.highest
                          : static_cast<float>(range.lowest + (double{point.level} - old.lowest) * stretch);
}

void applyPattern(Shema& schedule, const SchedulePattern& pattern) {
    if (pattern.påsl <= 0) return;
    // Where the schedule's points after the pattern would overfill the day, the pattern ends sooner.
    // No more parts than the schedule has places for, however many sequences are asked for.
    const int mostParts = static_cast<int>(std::min<long long>(2LL * pattern.påsl, 2 * Shema::maxNtal));
    // Each round builds the whole result with one part fewer until at most 99 switches remain.
    // Without merging, 10 switches before the pattern and 50 after it leave room for 39 of 60
    // parts. The count may be odd, so a sequence can be cut in half.
    for (int parts = mostParts; parts >= 0; --parts) {
        int firstLeft = 0;
        const std::vector<SchedulePoint> list = patternList(schedule, pattern, parts, firstLeft);
        if (list.empty()) return;
        std::vector<SchedulePoint> points = withPattern(schedule, list, firstLeft, pattern.integrera);
        if (std::ssize(points) - 2 > Shema::maxNtal) continue;
        schedule.Mat = std::move(points);
        return;
    }
}
