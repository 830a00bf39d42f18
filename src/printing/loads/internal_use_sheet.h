#pragma once

#include "core/indices.h"

class PrintJob;
struct InternalLoads;

/// The loads of every room type for one day type, four room types to a page.
void PrintInternalUseSheet(PrintJob& job, const InternalLoads& loads, DayType dayType);
