#include "printing/measures/measure_description_printout.h"

#include "measures/measure_description.h"
#include "printing/pages/page_frame.h"
#include "project/measures/measure_description.h"

namespace {

/// The page title of the report, as the consultant's reports have it, wide, with the date and time beside it.
const QString reportTitle = "Vizarudoruda";
const QString separator(56, '-');

constexpr double rowPitch = 0.4;  ///< cm
constexpr double rowLeft = 2.0;   ///< cm from the left edge of the paper
constexpr int rowsOfPage = 64;
const TextStyle rowStyle{.size = 9};

Page startPage(PrintJob& job) {
    return job.newPage({.title = reportTitle, .layout = PageHead::Layout::Plain});
}

/// The rows that fit the page's body at the row pitch, at most `maxRow`.
int lastRow(const Page& page, int maxRow) {
    return std::max(1, std::min(maxRow, static_cast<int>(page.body().height() / rowPitch)));
}

}  // namespace

QStringList descriptionRows(const QString& description, double maxLength,
                            const std::function<double(const QString&)>& width) {
    QStringList rows{separator};
    QStringList lines = description.split('\n');
    lines.removeLast();  // what follows the last line feed is no line
    for (QString rest : lines) {
        if (width(rest) <= maxLength) {
            rows << rest;
            continue;
        }
        while (!rest.isEmpty()) {
            qsizetype length = rest.size();
            while (length > 5 && width(rest.left(length)) > maxLength) length -= 5;
            rows << rest.left(length);
            rest = rest.mid(length);
        }
    }
    return rows;
}

int NicePrintRows(PrintJob& job, std::optional<Page>& page, const QStringList& rows, int startRow,
                  int maxRow) {
    int row = startRow;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!page) page = startPage(job);
        const QRectF body = page->body();
        const QPointF anchor(rowLeft, body.top() + (row - 1) * rowPitch + rowPitch / 2);
        TextStyle style = rowStyle;
        style.bold = i == 1;
        page->canvas().text(anchor, rows[i], style);
        ++row;
        if (row > lastRow(*page, maxRow)) {  // a full page is followed by a new one at once, framed
            page.reset();
            page = startPage(job);
            row = 1;
        }
    }
    return row;
}

Printout measurePackagePrintout(const Project& project) {
    return [package = project.measurePackage, building = project.building,
            loads = project.loads](PrintJob& job) {
        std::optional<Page> page;
        int row = 1;
        for (int place = 1; place <= package.AntalÅtgärder(); ++place) {
            const DescriptionScene scene{.package = package,
                                         .costs = {.building = building},
                                         .loads = loads,
                                         .packageLines = packageLinesAbout(package, place)};
            const QString text = NicePrint(package.Åtgärd(place), scene);
            if (!page) page = startPage(job);
            const Canvas& canvas = page->canvas();
            const auto width = [&](const QString& line) { return canvas.textSize(line, rowStyle).width(); };
            const double widest =
                page->body().right() - 0.5 - rowLeft;  // half a centimetre short of the body
            row = NicePrintRows(job, page, descriptionRows(text, widest, width), row, rowsOfPage);
        }
        if (!page) startPage(job);
    };
}
