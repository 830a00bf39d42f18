#pragma once

#include "core/indices.h"

class Page;
class PrintJob;
struct InternalLoads;

/// The loads of the room types `first` to `last`, at most four, and their sums, on a page that is begun.
void PrintInternalLoadsTable(const Page& page, const InternalLoads& loads, DayType dayType, int first,
                             int last);

/// The page of the room type `shown`, of two room types a page: 1 and 2, 3 and 4, and so on.
void PrintInternalLoads(PrintJob& job, const InternalLoads& loads, DayType dayType, int shown);
