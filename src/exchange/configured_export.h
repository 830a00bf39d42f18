#pragma once

// One run's results written into a sheet as an export template lays them out: the project lines, then the
// chosen blocks in their order, each with its titles and one row per chosen item.

#include <functional>

#include "exchange/export_template.h"
#include "exchange/workbook.h"

class Messages;
struct Project;
struct Run;

/// What the export writes from.
struct ExportSource {
    const Run& run;
    const Project& project;  ///< as calculated
    QString projectPath;     ///< empty for a project never saved
};

/// The rows one run's block takes.
int CountRows(const ExcelResults_Class& layout);
/// The columns one run takes from `startColumn`.
int CountCols(const ExcelResults_Class& layout, int startColumn);

/// Writes the run from `startRow` and `startColumn` into `sheet`, or, while the template's Test is 1, into
/// the preview grid that `sheet` stands for, where only the cells within one run's block exist. Outside a
/// preview it sets NextFreeColumn behind the block. A message that the user cancels stops it after that
/// block, with "EXPORT AVBRÖTS!". `progress`, where given, hears the share of the blocks written.
void Export(ExcelResults_Class& layout, Sheet& sheet, const ExportSource& source, int startRow,
            int startColumn, Messages* messages = nullptr, const std::function<void(double)>& progress = {});

/// The captions of the block's items, in Swedish, for the dialog's boxes. Those of the energy and power
/// blocks are their figure rows'; the produced and bought heat writes its captions as its labels.
QStringList blockRowLabels(ExportBlock block);
