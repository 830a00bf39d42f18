#pragma once

#include "exchange/workbook.h"
#include "measures/co_run.h"
#include "printing/pages/print_job.h"
#include "runs/co_run_table.h"

struct ProgramSettings;

/// Both tables in the first sheet of a workbook, as the window shows them.
Sheet coRunWorkbookSheet(const ResultatClass& set, const CoRunTableFormat& format, const QString& changeTime);

/// The zone files, and then the building's results in the units of `settings`.
Printout coRunPrintout(const CoRunLayout& layout, const CoRunResult& result, const ProgramSettings& settings);
