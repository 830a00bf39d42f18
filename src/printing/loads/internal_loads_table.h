#pragma once

#include "core/indices.h"

class Page;
class PrintJob;
struct InternalLoads;

/// The loads of the room types `first` to `last`, at most four, and their sums, on a page that is begun.
void PrintInternalLoadsTable(const Page& page, const InternalLoads& loads, DayType dayType, int first,
                             int last);

/// Every room type, two to a page.
void PrintInternalLoads(PrintJob& job, const InternalLoads& loads, DayType dayType);
