#pragma once

#include "ui/loads/schedule/schedule_fields.h"
#include "ui/loads/schedule/schedule_options_dialog.h"

/// A time and a level to type for each point of a schedule.
QWidget* switchPointTable(Bindings& bindings, Shema& schedule, const LevelQuantity& quantity);

/// Two lists, of the times of the switches and of the levels between them, fifteen intervals at a time, and
/// boxes that read out the interval or the switch that is clicked. Its level and its time can be typed; a
/// level typed for the start of the day is the off level too. Gives the action that shows the change's
/// read-out in place of the interval's.
Action skriv_lista(Form form, Shema& schedule, const LevelQuantity& quantity, ScheduleOptions& options);
