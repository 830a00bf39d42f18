#pragma once

#include "ui/loads/schedule/schedule_fields.h"

/// A time and a level to type for each point of a schedule.
QWidget* switchPointTable(Bindings& bindings, Shema& schedule, const LevelQuantity& quantity);

/// A list of the stretches of a schedule, with boxes for the one that is chosen.
void addStretchList(Form form, Shema& schedule, const LevelQuantity& quantity);
