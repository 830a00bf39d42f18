#pragma once

#include "project/loads/load_input.h"
#include "ui/kit/form.h"

class Workspace;

/// The captions of the four columns of a load: day and night in summer, then in winter.
QList<LiveText> loadColumnHeadings();

/// The schedule of one season in small, with its name and the buttons that make, edit and remove it. Without
/// a schedule it shows the typed `values`, faintly. Unless the load `varies` over the year, the winter
/// follows the summer.
void addSchedulePanel(Form form, LoadsDraft& draft, Workspace& workspace,
                      const std::function<ScheduleKey()>& key,
                      const std::function<PerDayPart<float>()>& values, const Condition& varies);
