#pragma once

// The printed sheets of a co-run: the zone files with their shares, under a header that tells how the
// building is composed.

#include "printing/pages/print_job.h"
#include "project/corun/co_run_layout.h"

struct ProgramSettings;
struct Project;
struct StoredRun;

/// What the sheets need of a co-run.
struct CoRunSheetData {
    CoRunLayout layout;
    Array<float, AreaZoneIndex> ZoneAreas{};  ///< m² of each area zone as the co-run found them
    QString RunLabel;
};

/// How the building is composed of zone files, and the project's description, from `top` down; gives the
/// lower edge, cm. A date field never filled in shows `date`.
double printCoRunHeader(const Page& page, const CoRunSheetData& coRun, const Project& project,
                        const ProgramSettings& settings, const QDate& date = {});

/// The letterhead of a page printed while a co-run's results are shown: its system cell names the co-run,
/// with `sheetPart` after it where that is given, and the co-run header stands in place of the header rows.
Letterhead coRunLetterhead(const Letterhead& own, const CoRunSheetData& coRun, const Project& project,
                           const ProgramSettings& settings, const QString& sheetPart = {});

/// The zone files, at most 40 to a page. One time zone counts as the whole time and one area zone as the
/// whole area.
void PrintBatchResultSheet(PrintJob& job, const CoRunSheetData& coRun, const Project& project,
                           const ProgramSettings& settings);
