/*
 * Turns a co-run's result into a worksheet and a printout. The worksheet is filled at once, from
 * cell texts already formatted for the chosen units and digits. The printout is a function that
 * does its work only when called with a print job: first the zone list, then the building's
 * summary under a letterhead of its own.
 */
#include "ui/runs/co_run_output.h"

#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/results/result_table_sheet.h"
#include "printing/runs/co_run_sheets.h"
#include "project/project.h"
#include "ui/kit/prompts.h"

Sheet coRunWorkbookSheet(const ResultatClass& set, const CoRunTableFormat& format,
                         const QString& changeTime) {
    Sheet sheet{.name = "Sheet1"};  // a new workbook's first sheet
    sheet.setText(1, 1, Strings(2456));
    sheet.setText(1, 2, Strings(2914) + changeTime);  // Changed:
    // The title goes in row `top`, the headings below it and the lines from `top + 2`. With tops 2
    // and 22, energy lines start at row 4 and must end by row 21, or the second table overwrites
    // them.
    const auto table = [&](int top, int title, bool energy) {
        sheet.setText(top, 1, Strings(title));
        const int headings[] = {684, 481, 480, 2745};  // Kind, day, night, year
        for (int column = 1; column <= 4; ++column)
            sheet.setText(top + 1, column, Strings(headings[column - 1]), column > 1);
        int row = top + 2;
        for (const CoRunTableGroup& group : coRunTableGroups())
            for (const CoRunTableRow& line : group.rows) {
                sheet.setText(row, 1, Strings(line.name));
                const QStringList cells =
                    energy ? energyCells(set[line.term], format) : powerCells(set[line.term], format);
                // The window's texts go in as numbers, as a spreadsheet would read them.
                for (int column = 2; column <= 4; ++column) {
                    // A text that does not parse as a number is kept as text, so no cell is lost.
                    if (const std::optional<double> number = parseNumber(cells[column - 2]))
                        sheet.setNumber(row, column, *number, {}, true);
                    else
                        sheet.setText(row, column, cells[column - 2], true);
                }
                ++row;
            }
    };
    table(2, 2871, true);    // Energy
    table(22, 2875, false);  // Peak power
    sheet.columnWidths[1] = 15;
    return sheet;
}

Printout coRunPrintout(const CoRunLayout& layout, const CoRunResult& result,
                       const ProgramSettings& settings) {
    const CoRunSheetData data{.layout = layout, .ZoneAreas = result.ZoneAreas, .RunLabel = result.RunLabel};
    const Run building = coRunAsRun(result);
    const Project project = *building.inputs;
    // Layout data, building and project are captured by copy, but `settings` by reference: it must
    // outlive the returned function.
    return [=, &settings](PrintJob& job) {
        // A list that fails keeps what it printed, and the summary follows it.
        try {
            PrintBatchResultSheet(job, data, project, settings);
        } catch (const PrinterFailure&) {
            // Caught ahead of the general handler, a printer failure ends the whole job, summary
            // included.
            throw;
        } catch (const std::exception& error) {
            if (!job.counting())
                Prompts(nullptr, "PRINTOUT BATCH")
                    .withoutIcon()
                    .inform("Error:" + QString::fromUtf8(error.what()));
        }
        // Its pages are those of the co-run too.
        const Letterhead head = coRunLetterhead(job.letterhead(), data, project, settings);
        // The job gets a pointer to the local `head`, so both ways out below must reset it before
        // `head` is destroyed.
        job.setLetterhead(&head);
        try {
            PrintResultSummarySheet(job, building, project, settings);
        } catch (...) {
            job.setLetterhead(nullptr);
            throw;
        }
        job.setLetterhead(nullptr);
    };
}
