#include "printing/runs/co_run_sheets.h"

#include <QDir>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/pages/page_frame.h"
#include "project/defaults/new_project.h"
#include "project/project.h"

namespace {

QString whole(float value) { return QString::number(std::round(static_cast<double>(value)), 'f', 0); }

QString timeShare(const CoRunLayout& layout, int t) {
    const CoRunEntry& zone = layout.timeZone(t);
    return whole(zone.Time) + (zone.TimeSort == 0 ? "/7*(" : "% *(");
}

QString areaShare(const CoRunSheetData& coRun, int a) {
    const CoRunEntry& zone = coRun.layout.areaZone(a);
    if (zone.AreaSort == 1) return "(" + whole(zone.Area) + Strings(2465);
    if (zone.Area != 100) return "(" + whole(zone.Area) + "% *(" + whole(coRun.ZoneAreas(a)) + Strings(2465);
    return "(" + whole(coRun.ZoneAreas(a)) + Strings(2465);
}

/// The zone's project file as the layout keeps it, folder and all. A long one makes the line's text smaller,
/// as in any cell.
QString fileOf(const CoRunLayout& layout, int t, int a) { return layout.entry(t, a).Filname; }

}  // namespace

double printCoRunHeader(const Page& page, const CoRunSheetData& coRun, const Project& project,
                        const ProgramSettings& settings, const QDate& date) {
    const CoRunLayout& layout = coRun.layout;
    const CellStyle label8{.size = 8};
    page.PrintLabelBoxFilled(Strings(2461), {}, {1, 28, 7, 0.5}, {.size = 8, .frame = Frame::None});

    QString label = Strings(2466);
    QString value;
    if (layout.areaZones() == 1 && layout.timeZones() == 2) {
        label = Strings(2462);
        // Each share's bracket closes after its file, the first one's before "and" too.
        value = timeShare(layout, 1) + fileOf(layout, 1, 1) + ")" + Strings(2463) + timeShare(layout, 2) +
                fileOf(layout, 2, 1) + ")";
    } else if (layout.areaZones() == 2 && layout.timeZones() == 1) {
        label = Strings(2462);
        value = areaShare(coRun, 1) + fileOf(layout, 1, 1) + ")" + Strings(2463) + areaShare(coRun, 2) +
                fileOf(layout, 1, 2) + ")";
    } else {
        value = whole(layout.timeZones()) + Strings(2467) + whole(layout.Bv_ZonAntalArea) + Strings(2468);
    }
    page.PrintCell(label, spaced(value), {1.5, 1.2, 18.1, 0.6}, label8, {.size = 9});

    // Each cell is labelled with the name of the field it shows, and a field left as a new project has it
    // prints nothing: the header rows that the user arranges for other sheets have no part here.
    const auto fieldLabel = [&](IdText field) {
        return settings.header.BlanketOriginal(static_cast<int>(field));
    };
    const auto text = [&](IdText field) { return printedIdText(project.identification, field, date); };
    const CellStyle value12{.size = 12};
    const struct {
        IdText field;
        double x, y, width;
    } grid[] = {{IdText::AssignmentNumber, 1.5, 3.1, 6},  {IdText::ProjectName, 7.5, 3.1, 6},
                {IdText::Date, 13.5, 3.1, 6.1},           {IdText::Customer, 1.5, 3.7, 6},
                {IdText::CustomerReference, 7.5, 3.7, 6}, {IdText::OurReference, 13.5, 3.7, 6.1}};
    for (const auto& cell : grid)
        page.PrintCell(fieldLabel(cell.field), spaced(text(cell.field)), {cell.x, cell.y, cell.width, 0.6},
                       label8, value12);
    page.PrintCell({}, {}, {1.5, 4.3, 18.1, 1.2}, label8, value12);
    page.PrintCell(fieldLabel(IdText::Description), {}, {1.5, 4.3, 18.1, 0.6},
                   {.size = 8, .frame = Frame::None}, value12);

    const QString description = text(IdText::Description);
    const QStringList lines = QString(description).replace("\r\n", "\r").split('\r');
    if (lines.size() == 1) {
        page.PrintCell(fieldLabel(IdText::Description), spaced(description), {1.5, 4, 18.1, 1.2},
                       {.size = 8, .frame = Frame::None}, value12);
    } else if (lines.size() <= 3) {
        const CellStyle small{.size = 8, .frame = Frame::None};
        page.PrintCell(lines[0], {}, {1.5, 4.4, 18.1, 0.6}, small, {.size = 8});
        page.PrintCell(lines.mid(1).join("\r\n"), {}, {1.5, 4.9, 18.1, 0.6}, small, {.size = 8});
    }
    return 5.5;
}

Letterhead coRunLetterhead(const Letterhead& own, const CoRunSheetData& coRun, const Project& project,
                           const ProgramSettings& settings, const QString& sheetPart) {
    Letterhead head = own;
    head.system = Strings(2456) + sheetPart;  // Co-run of zone files, and which page of several
    head.systemFlow.clear();
    const QDate date = own.time.date();
    head.headerInPlace = [coRun, &project, &settings, date](const Page& page) {
        return printCoRunHeader(page, coRun, project, settings, date);
    };
    return head;
}

void PrintBatchResultSheet(PrintJob& job, const CoRunSheetData& data, const Project& project,
                           const ProgramSettings& settings) {
    CoRunSheetData coRun = data;
    CoRunLayout& layout = coRun.layout;
    const int T = layout.timeZones();
    const int A = layout.areaZones();
    // One zone of a kind stands for all of the time or of the area.
    if (T == 1) layout.timeZone(1) = {.TimeSort = 1, .Time = 100};
    if (A == 1) {
        layout.areaZone(1).Area = 100;
        layout.areaZone(1).AreaSort = 0;
    }
    const bool severalPages = T * A > 40;
    int pageNumber = 0;
    const auto newPage = [&] {
        ++pageNumber;
        // The zone files of the co-run; continued
        const QString title = pageNumber == 1 ? Strings(2487) : Strings(2492);
        // The system cell tells which page of several this is.
        const Letterhead head =
            coRunLetterhead(job.letterhead(), coRun, project, settings,
                            severalPages ? Strings(pageNumber == 1 ? 2454 : 2455) : QString());
        job.setLetterhead(&head);
        Page page = job.newPage({title, std::nullopt, PageHead::Layout::Form});
        job.setLetterhead(nullptr);
        const CellStyle heading{.size = 10, .bold = true, .frame = Frame::None};
        const struct {
            int text;
            double x;
        } headings[] = {{2488, 1.5}, {2489, 11}, {2490, 14}, {2491, 15}, {1048, 16}, {2491, 17}};
        // Each heading ends a blank before the next one's text begins. It stands an "O" in from its cell's
        // left side, as the next one does, and fits when it and the separator " : " that the fitting counts
        // are narrower than its cell, so its cell is the distance to the next one, less a blank, and the
        // separator wide. A longer one is set smaller instead of running into it.
        const double separator = page.canvas().textSize(": ", {.size = heading.size, .bold = true}).width();
        for (std::size_t i = 0; i < std::size(headings); ++i) {
            const double width =
                i + 1 < std::size(headings) ? headings[i + 1].x - headings[i].x + separator : 3;
            page.PrintCell(Strings(headings[i].text), {}, {headings[i].x, 6.5, width, 0.6}, heading);
        }
        return page;
    };
    Page page = newPage();
    double y = 7;
    int rowsOnPage = 0;
    const CellStyle cellLabel{.size = 10, .bold = true, .frame = Frame::None};
    const CellStyle cellValue{.size = 12, .bold = true};
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a) {
            if (++rowsOnPage > 40) {
                page = newPage();
                y = 7;
                rowsOnPage = 1;
            }
            y += 0.5;
            const CoRunEntry& cell = layout.entry(t, a);
            const CoRunEntry& area = layout.areaZone(a);
            const CoRunEntry& time = layout.timeZone(t);
            const auto print = [&](const QString& text, double x, double width) {
                page.PrintCell(text, {}, {x, y, width, 0.6}, cellLabel, cellValue);
            };
            print(QDir::toNativeSeparators(cell.Filname) + " (" + whole(coRun.ZoneAreas(a)) + " m²)", 1.5, 9);
            print(cell.FileId, 11, 3);
            if (area.AreaSort == 0 && area.Area == 100) {
                print(Strings(2494), 14, 2);  // the whole area
            } else if (area.AreaSort == 0 || area.AreaSort == 1) {
                print(whole(area.Area), 14, 1);
                print(area.AreaSort == 0 ? "%" : "m²", 15, 1);
            }
            print(numberText(time.Time), 16, 1);
            print(time.TimeSort == 0 ? Strings(255) : time.TimeSort == 1 ? QString("%") : QString(), 17, 2);
        }
}
