#pragma once

#include <functional>

#include "project/hvac/schedule_set.h"
#include "ui/kit/dialog.h"

/// Where the lookup of another schedule starts, and what bounds it.
struct ScheduleLookup {
    DayType dayType = DayType::Workday;
    int EditRoom = 1;  ///< room type of the edited schedule: no higher one is looked up
    /// Whether a load of a room type has a schedule of its own for each season; none: no load has.
    std::function<bool(ScheduleKind, int roomType)> differsOverYear;
    int startRoom = 0;  ///< in the room box at first: the edited load schedule's own
};

/// What the lookup was last left at.
struct LookupChoice {
    QString Frrum;  ///< the room type as typed; empty: the lookup's start
    int kind = static_cast<int>(ScheduleKind::Fan);
    int season = static_cast<int>(Season::Summer);
    QString Fr_g_text;  ///< name of the schedule found last
};

/// Looks up another schedule of the day type by room type, season and type, and shows it. With `kept`, it
/// starts from where it was last left, and leaves its choices there.
class CopyScheduleDialog : public Dialog {
public:
    CopyScheduleDialog(const ShemaGrupp& schedules, ScheduleLookup lookup, QWidget* parent,
                       LookupChoice* kept = nullptr);

    /// The schedule found; null while none is.
    const Shema* picked() const;

private:
    /// The season that the lookup takes: the chosen one only where the load has one for each.
    Season seasonLooked() const;
    bool differs() const;
    int room() const;

    ShemaGrupp schedules_;
    ScheduleLookup lookup_;
    LookupChoice own_;
    LookupChoice& choice_;
    QString& Frrum_;
    int& kind_;
    int& season_;
    bool roomsShown_ = false;  ///< whether the room types can be looked through
};
