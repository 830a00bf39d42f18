#pragma once

#include <array>

#include "project/loads/load_input.h"
#include "ui/kit/form.h"

class Workspace;

/// The captions of the four columns of a load: day and night in summer, then in winter. The seasons and the
/// winter's columns are named only while the `seasonsApart`, when it is given.
/// `words` gives the numbers of the texts for summer, winter, day and night, where a window has its own.
QList<LiveText> loadColumnHeadings(const Condition& seasonsApart = {},
                                   std::array<int, 4> words = {3130, 3128, 1022, 1023});

/// A box of the grid that is hidden leaves its place empty, so that the columns stay under their headings.
void keepPlaceWhenHidden(QWidget* box);

/// The schedule of one season in small, with its name and the buttons that make, edit and remove it; without
/// a schedule only the button that makes one. Unless the load `varies` over the year, the winter follows the
/// summer and is not shown. A schedule that is not `renamable` shows its name and keeps it.
void addSchedulePanel(Form form, LoadsDraft& draft, Workspace& workspace,
                      const std::function<ScheduleKey()>& key, const Condition& varies,
                      bool renamable = true);
