#pragma once

#include "project/loads/load_input.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The refrigerated counter or other local cooling unit of one room type on one day type.
class LocalCoolingDialog : public DraftDialog<LoadsDraft> {
public:
    LocalCoolingDialog(const LoadsDraft& loads, int roomType, DayType dayType, Workspace& workspace,
                       QWidget* parent);

private:
    Row addRow(const QString& label, LoadValues& values, const NumberOptions& options);
    ScheduleKey scheduleKey(Season season) const {
        return {dayType_, ScheduleKind::ExtraLoad, season, roomType_};
    }
    bool& varies() { return draft().loads.roomType(roomType_).Ll_CoolDisp.YearVaries; }
    LocalCooling& unit() { return draft().loads.roomType(roomType_).day(dayType_).localCooling; }

    int roomType_;
    DayType dayType_;
};
