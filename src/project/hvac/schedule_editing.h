#pragma once

#include <optional>

// What the schedule editors do to a schedule. Points are counted from 0, the start of the day. Whatever adds
// a point throws an Error when the schedule is full, and then changes nothing.

#include "project/hvac/schedule.h"

class Messages;

/// "08:30" for 510.
QString Klockslag(double minutes);
/// Minutes from "8", "8,5", "8:30" or ":45"; none for a time that no 16-bit number holds.
std::optional<int> clockMinutes(const QString& text);
/// The same, with 0 for a time that no 16-bit number holds.
int ParseKlockslag(const QString& text);
/// A whole number where it is one within a hundredth; below 0,05 (negative levels too) three digits and a
/// power of ten, "120E-04"; otherwise two decimals and at least `wholeDigits` digits before the decimal sign.
QString FormatLevel(float level, int wholeDigits = 1);

/// `night` until 08 and from 18, `day` between.
Shema dayAndNightLevels(float day, float night);
/// A fan schedule that offers half speed.
bool hasHalfSpeed(const Shema& schedule);
/// The nearest level that the schedule can take: a speed code, or a power that is not negative.
float allowedLevel(const Shema& schedule, float level);

/// The steps to which the mouse snaps in the editor's graph. Neither is stored with the schedule.
struct ScheduleGrid {
    /// Minutes: what "Minsta valbar tid" says, read as a time of day, over 6. "5" is 5 hours and gives 50.
    float TimeGridStep = 0;
    float LevelGridStep = 10;  ///< percent of the level axis
};
// The graph's drag and click hold the mouse's point through these two; no other routine moves a point with
// the mouse.
/// A time for the mouse: `x` is first held within `lower` to `upper`, in place, and then cut down to a whole
/// number of steps. Without a step it is `lower`.
float Limit_X(float& x, float lower, float upper, float TimeGridStep);
/// A level for the mouse as a share of the axis, percent: `y` is first held within 0 to 100, in place, and
/// then cut down to a whole number of steps. Without a step it is 0.
float Limit_Y(float& y, float LevelGridStep);

/// The point whose level holds at `time`.
int pointInForce(const Shema& schedule, float time);

/// What "new schedule" leaves: one level all day, named "-", with the axis of a new schedule. A fan schedule
/// keeps its flows and its axis.
Shema newSchedule(const Shema& edited);

/// The end of the day follows the last switch point.
void setLevel(Shema& schedule, int point, float level);
/// The level with which the day begins, and ends if it ended with that level before.
void setOffLevel(Shema& schedule, float level);

/// Adds a switch half an hour after the last.
void appendPoint(Shema& schedule);
/// Lets `change.level` hold from `change.time` to the next switch, and gives the number of its point.
int insertChange(Shema& schedule, SchedulePoint change);
/// Puts a switch in the middle of the stretch that begins at `point`.
void splitStretch(Shema& schedule, int point);
/// The stretch before the switch takes over its time. The start and the end of the day stay.
void removePoint(Shema& schedule, int point);
/// The same from the list of changes: the points above move down, the end of the day with its level.
void removeChange(Shema& schedule, int point);
/// Takes the last switch away, and the day then ends at the level that it began with.
void removeLastPoint(Shema& schedule);

/// Every switch lies within the day, and none before the one listed above it. The start and the end of the
/// day take no part.
bool isSorted(const Shema& schedule);
void sortPoints(Shema& schedule);

/// What OK does: repairs the points and renews the means. At the first switch that lies before the one above
/// it the user is asked whether the times may be changed: then it and those after it follow the one above
/// at one minute each. Gives false when the user declines, with the switches above the question repaired.
bool acceptSchedule(Shema& schedule, Messages& messages);

/// Takes over the points of another schedule, their levels as they stand; a fan's are read as its speeds.
/// Whether it is a fan's, and with which flows, stays: a template's record holds its name and points alone,
/// so its other settings are no one's choice.
void takePoints(Shema& schedule, const Shema& source);

/// `name`, with a "*" added for as long as one of `taken` has it.
QString uniqueName(QString name, const std::vector<Shema>& taken);
/// Begins the schedule again under `name`: a day at level 0, or with the points of `from`. Its other
/// settings stay.
void startAfresh(Shema& schedule, const QString& name, const Shema* from);

struct LevelRange {
    float lowest = 0;
    float highest = 0;
    bool isFlat() const { return highest == lowest; }
};
/// The lowest and highest level before the end of the day, the highest not below 0, to the thousandth that
/// the rescaling shows them with.
LevelRange levelRange(const Shema& schedule);
/// Maps the levels linearly onto `range`, the end of the day too. A flat schedule gets `range.highest`.
void rescale(Shema& schedule, LevelRange range);

/// Equal sequences of two parts.
struct SchedulePattern {
    int påsl = 4;                          ///< number of sequences
    float Kl1 = 480;                       ///< start of the first, minutes after midnight
    std::array<float, 2> minutes{45, 15};  ///< length of each part
    std::array<float, 2> levels{1, 0};     ///< level of each part
    /// A fan's part has a state ticked; without one it runs on the hygiene flow, and the preview names none.
    std::array<bool, 2> stateTicked{true, true};
    bool integrera = false;  ///< switches that lie within the pattern are kept
};
/// The pattern ends at midnight, or where the schedule is full.
void applyPattern(Shema& schedule, const SchedulePattern& pattern);
