#include "printing/loads/internal_use_sheet.h"

#include <algorithm>

#include "core/texts.h"
#include "printing/loads/internal_loads_table.h"
#include "printing/pages/print_job.h"
#include "project/loads/internal_loads.h"

namespace {

constexpr int roomTypesPerPage = 4;

/// A page's table, with the windows' waiting events handled before and after it.
void printTable(PrintJob& job, const QString& title, const InternalLoads& loads, DayType dayType, int first,
                int last) {
    const Page page = job.newPage({title});
    PrintDoEvents(job);
    PrintInternalLoadsTable(page, loads, dayType, first, last);
    PrintDoEvents(job);
}

}  // namespace

// The sheet raises nothing of its own: it reads counts that were checked when the project was read, and only
// a failing printer, which ends the job, stops it.
void PrintInternalUseSheet(PrintJob& job, const InternalLoads& loads, DayType dayType) {
    const int count = loads.Ll_Max_rumstyper();
    if (count <= roomTypesPerPage) {
        QString title = Strings(2561);  // Internal heat generation
        if (loads.USERDAY)              // weekday, holiday
            title += ' ' + withinSentence(Strings(dayType == DayType::Workday ? 7563 : 7564));
        printTable(job, title, loads, dayType, 1, count);
        return;
    }
    const int pages = (count + roomTypesPerPage - 1) / roomTypesPerPage;
    for (int page = 1; page <= pages; ++page) {
        const int first = roomTypesPerPage * (page - 1) + 1;
        // Internal heat generation, page 2(3)
        const QString title = Strings(2562) + QString("%1(%2)").arg(page).arg(pages);
        printTable(job, title, loads, dayType, first, std::min(first + roomTypesPerPage - 1, count));
    }
}
