#pragma once

// The workbook of variants: its input sheet "Input data", whose columns are variants of one building, and
// the output sheets "Output Day", "Output Night" and "Output Total", where each variant's results go into
// the column that it was read from.

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "core/indices.h"
#include "core/settings/presentation_settings.h"
#include "exchange/workbook.h"
#include "runs/variant_columns.h"

struct ClimateClass;
struct Project;
struct ReadSheet;
struct Run;

inline const QString inputSheetName = QStringLiteral("Input data");

/// The output sheets by day part: the day (1), the night (2), the whole day (3).
enum class OutputKind { Day = 1, Night = 2, Total = 3 };
QString outputSheetName(OutputKind kind);

/// Fills columns A to C of "Input data" with the rows of `project` on `day`, makes sure that the three output
/// sheets are there, and saves the workbook. The other columns, the variants, stay as they were. Throws a
/// FileError that names the workbook.
void prepareVariantWorkbook(const QString& path, const Project& project, DayType day);

/// The cell of a sheet as a variant column gives it.
InputCell inputCell(const ReadSheet& sheet, int row, int column);

/// Writes the results of `run` into column `column` of an output sheet of `kind`: rows 1 to 55 of the column
/// are emptied first, column A gets the labels.
void writeOutputColumn(Sheet& sheet, OutputKind kind, int column, const Run& run,
                       const BarChartSettings& units);

/// A run of the variants of a workbook.
struct VariantWorkbookRun {
    QString path;
    QString firstColumn = "B";  ///< letters
    QString lastColumn = "B";
    QList<OutputKind> outputs{OutputKind::Total};  ///< the sheets to write, in the order to write them
    DayType day = DayType::Workday;
    BarChartSettings units;
    int threads = 0;
    std::function<void(int done, int total)> progress;
    const std::atomic<bool>* stop = nullptr;
};

/// What the run did.
struct VariantWorkbookOutcome {
    int variants = 0;      ///< columns read and calculated
    QStringList notes;     ///< for the user: unreadable cells, missing heat files, failed runs
    bool stopped = false;  ///< then nothing was written and there is no last variant
    /// The project as the last column read left it, which the open project becomes; null when no column was
    /// read or the run was stopped.
    std::shared_ptr<const Project> lastVariant;
    /// The variants' columns of each output sheet written, with the labels of column A.
    std::vector<Sheet> results;
    /// Why the workbook could not take them; empty when it did. The results are still here to be saved
    /// under another name.
    QString unsaved;
};

/// Reads the variant columns from the first to the last, each starting from the project as the column
/// before left it, calculates them side by side, and writes their output columns into the same workbook.
/// `project` itself does not change; the outcome holds the last variant. Throws a FileError when the workbook
/// cannot be read; one that cannot be written is told in the outcome, and so is a missing output sheet, which
/// ends the run in its first variant.
VariantWorkbookOutcome runVariantWorkbook(const VariantWorkbookRun& request, const Project& project,
                                          const ClimateClass& climate);

/// Writes `results` into the output sheets of the workbook at `workbookPath` as it is now, column by column,
/// and saves that under `target`, which may be another name. Throws a FileError that names the file.
void saveVariantResults(const QString& workbookPath, const std::vector<Sheet>& results,
                        const QString& target);
