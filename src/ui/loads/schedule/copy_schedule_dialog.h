#pragma once

#include <functional>

#include "project/hvac/schedule_set.h"
#include "ui/kit/dialog.h"

/// What the window for copying a schedule of the project was last set to. The editor keeps it from one
/// opening to the next, but the room starts at the edited schedule's own each time.
struct ScheduleCopyChoice {
    int kind =
        -1;  ///< a ScheduleKind from the fan to machines; -1 while none is chosen, which counts as the fan
    int season = 0;  ///< 2 for winter; any other value counts as summer
};

/// Picks a schedule of the project's day type by its kind, season and room type, from 1 to the edited
/// schedule's room type.
class CopyScheduleDialog : public Dialog {
public:
    /// `differsInYear` tells whether a load of a room type has a schedule of its own for the winter.
    CopyScheduleDialog(ShemaGrupp schedules, DayType dayType, int roomType,
                       std::function<bool(ScheduleKind, int)> differsInYear, ScheduleCopyChoice& choice,
                       QWidget* parent);

    /// Null while the choice names no stored schedule.
    const Shema* picked() const;

private:
    ScheduleKind kind() const;
    /// The season that the choice names: the winter only where the load differs over the year.
    Season season() const;
    /// The typed room type, where it lies within 1 to the edited one.
    std::optional<int> room() const;

    ShemaGrupp schedules_;
    DayType dayType_;
    int roomType_;
    std::function<bool(ScheduleKind, int)> differsInYear_;
    ScheduleCopyChoice& choice_;
    double room_;
    bool roomShown_;
};
