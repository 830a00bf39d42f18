#include "printing/envelope/graphic_model_sheet.h"

#include <algorithm>
#include <functional>

#include "core/texts.h"
#include "printing/pages/print_job.h"
#include "project/envelope/graphic/model_listing.h"

namespace {

/// Where the lines of the listing go on each page.
struct ListingLayout {
    double left;       ///< cm from the page's left edge
    double top;        ///< of the first line, cm; lower where the page's header reaches further down
    double step;       ///< cm from one line to the next; less where the header leaves less room
    int linesPerPage;  ///< the same on every page, so that the page count is known before the first page
    int leastPages;    ///< 1: an empty listing still prints its page
    std::function<PageHead(int page, int pages)> head;

    int pagesFor(int lines) const { return std::max(leastPages, (lines + linesPerPage - 1) / linesPerPage); }
};

/// The lines that are printed: all but the first, which only sums up.
QStringList printedLines(const QH5ArchFile& model) { return Printme(model).mid(1); }

const CellStyle lineStyle{.size = 9, .frame = Frame::None};

void printListing(PrintJob& job, const QH5ArchFile& model, const ListingLayout& layout) {
    const QStringList lines = printedLines(model);
    const auto count = static_cast<int>(lines.size());
    const int pages = layout.pagesFor(count);
    for (int page = 1; page <= pages; ++page) {
        const Page sheet = job.newPage(layout.head(page, pages));
        const QRectF body = sheet.body();
        const double top = std::max(layout.top, body.top());
        const double step = std::min(layout.step, (body.bottom() - top) / layout.linesPerPage);
        const int first = (page - 1) * layout.linesPerPage;
        for (int i = 0; i < layout.linesPerPage && first + i < count; ++i)
            sheet.PrintTextBox(lines[first + i],
                               {layout.left, top + i * step, body.right() - layout.left, step}, lineStyle);
    }
}

const ListingLayout editorLayout{
    .left = 3, .top = 7.4, .step = 0.4, .linesPerPage = 40, .leastPages = 1, .head = [](int, int pages) {
        const QString title = Strings(7102);  // Graphic input
        // The title tells how many pages there are; the subtitle is left blank.
        return PageHead{.title = pages > 1 ? Strings(11532).arg(title).arg(pages) : title,
                        .subtitle = QString()};
    }};

/// 51 lines at 0.45 cm from 4.5 cm end above the footer.
const ListingLayout sheetLayout{
    .left = 1.6,
    .top = 4.5,
    .step = 0.45,
    .linesPerPage = 51,
    .leastPages = 0,
    .head = [](int page, int pages) {
        // The sheet's own words, the same in every language
        return PageHead{.title = "Grafisk indata",
                        .subtitle = pages < 2 ? QString("En sida")
                                              : QString("Sida %1 av totalt %2").arg(page).arg(pages)};
    }};

}  // namespace

void PrintGraph(PrintJob& job, const QH5ArchFile& model) { printListing(job, model, editorLayout); }

int PrintArch::NrOfPage(const QH5ArchFile& model) {
    return sheetLayout.pagesFor(static_cast<int>(printedLines(model).size()));
}

void PrintArch::PrintData(PrintJob& job, const QH5ArchFile& model) { printListing(job, model, sheetLayout); }
