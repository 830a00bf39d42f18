#pragma once

// A series of runs of one project collected in one workbook: the first run makes it, each later run adds its
// columns behind the last. Each run's project is saved under a file name of its own.

#include <functional>

#include "exchange/configured_export.h"

class Messages;

/// Saves the project under the path given; throws an Error when it cannot.
using SaveRunProject = std::function<void(const QString& path)>;

/// Makes the result workbook with the first run, after asking where the questions of an existing or missing
/// workbook arise. The old workbook is replaced only after a good write. Gives whether the run was written.
bool StartExcelDoc(ExcelResults_Class& layout, const ExportSource& source, Messages& messages,
                   const SaveRunProject& saveRun);

/// Adds the run behind the last one, keeping the workbook's other sheets and cells. Gives whether it was
/// added; a failed write leaves the workbook, the run counter and the free column as they were.
bool AddExcelDoc(ExcelResults_Class& layout, const ExportSource& source, Messages& messages,
                 const SaveRunProject& saveRun);
