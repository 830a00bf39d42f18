#pragma once

#include <QString>
#include <vector>

#include "core/indices.h"
#include "core/stored_flag.h"

class BinaryReader;
class BinaryWriter;

inline constexpr float minutesPerDay = 1440;

/// The levels of a fan schedule. Any other level means no flow.
inline constexpr float fanFullSpeed = 1;
inline constexpr float fanHalfSpeed = 0.5f;
/// Top of a fan schedule's level axis: its codes 0 to 1 with room above full speed.
inline constexpr float fanAxisTop = 1.2f;
inline constexpr float fanHygieneFlow = 0;

/// A switch point of a schedule. Its level holds until the next point.
struct SchedulePoint {
    float time = 0;   ///< minutes after midnight
    float level = 0;  ///< W/m² in a load schedule, a speed code in a fan schedule
    bool operator==(const SchedulePoint&) const = default;
};

/// The highest and lowest level of a schedule, for the whole day and for each of its parts.
struct ScheduleExtremes {
    DayPartValues max;
    DayPartValues min;
};

/// A day schedule: a step function over the minutes of a day. The calculation uses only its means over the
/// day part and the night part.
struct Shema {
    static constexpr int maxNtal = 99;

    QString Namn = "-";  ///< name
    /// In time order: one at minute 0, up to `maxNtal` switch points, and one at minute 1440.
    std::vector<SchedulePoint> Mat = {{0, 1}, {minutesPerDay, 1}};
    PerDayPart<float> Avg;  ///< mean level or flow, as of the last CalcAver or CalcAverFan

    bool Vag = false;      ///< a fan schedule: levels are speed codes, means are flows
    float VagHygDag = 0;   ///< hygiene flow in the day part, in the caller's flow unit
    float VagHygNatt = 0;  ///< hygiene flow in the night part
    float VagHel = 0;      ///< flow at full speed
    float VagHalv = 0;     ///< flow at half speed

    bool OneStep = false;                ///< editor option
    bool TwoStep = false;                ///< editor option
    float UppTVärde = 5;                 ///< time step of the editor's grid, minutes
    float MinTVärde = 0;                 ///< start of the time axis, minutes
    float MaxTVärde = minutesPerDay;     ///< end of the time axis, minutes
    float UppEVärde = 0.5f;              ///< level step of the editor's grid
    float MinEVärde = 0;                 ///< bottom of the level axis
    float MaxEVärde = 10;                ///< top of the level axis
    StoredSwitch MaxEVärdeAuto = false;  ///< SetMax derives MaxEVärde from the levels
    float ScaleVärde = 0;                ///< leading digit (1, 2 or 5) of an automatic axis; picks the grid
    bool Satt = false;                   ///< made by the schedule set for an assignment; kept as read

    /// Number of switch points between the first and the last point.
    int Ntal() const { return static_cast<int>(Mat.size()) - 2; }

    /// Mean levels of a load schedule.
    PerDayPart<float> meanLevels() const;
    /// Mean flows of a fan schedule. One without switch points runs at its one level all day.
    PerDayPart<float> meanFlows() const;
    ScheduleExtremes extremes() const;

    void CalcAver() { Avg = meanLevels(); }
    void CalcAverFan() { Avg = meanFlows(); }

    /// Puts the top of an automatic level axis at the first 1, 2 or 5 times a power of ten that holds every
    /// level.
    void SetMax();

    bool operator==(const Shema&) const = default;
};

/// The stored records keep a row before the first point, which holds the day's first level once the day has
/// switches, as the means leave it; no reader takes it back.
inline SchedulePoint pointBeforeStart(const Shema& schedule) {
    return {0, schedule.Ntal() == 0 ? 0 : schedule.Mat.front().level};
}

/// The record of the project file.
void write(BinaryWriter& file, const Shema& schedule);
void read(BinaryReader& file, Shema& schedule);

/// The short record of a template: name and points.
void writeTemplate(BinaryWriter& file, const Shema& schedule);
void readTemplate(BinaryReader& file, Shema& schedule);

/// The record of a climate-control-system file, with a check word after every value.
void writeChecked(BinaryWriter& file, const Shema& schedule);
void readChecked(BinaryReader& file, Shema& schedule);
