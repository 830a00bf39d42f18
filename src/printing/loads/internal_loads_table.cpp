#include "printing/loads/internal_loads_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/print_job.h"
#include "printing/pages/value_row.h"
#include "project/loads/internal_loads.h"
#include "project/loads/load_names.h"

namespace {

constexpr double valuesLeft = 8, valuesRight = 18;  ///< cm
constexpr double cellHeight = 0.4;                  ///< cm
constexpr double rowStep = 0.75;                    ///< grid rows from one line of a kind to the next
constexpr double kindStep = 2.16;                   ///< grid rows from one kind of load to the next
constexpr double roomStep = 8.3;                    ///< grid rows from one room type to the next
constexpr double totalsRow = 33.5;                  ///< below the first room type; four fit above it
constexpr double firstRow = -2;                     ///< the first room type's heading, 5.5 cm down the page

using KindTotals = Array<LoadValues, LoadKinds>;

void printRow(const Page& page, double row, const QString& label, const LoadValues& values,
              const QString& unit, Frame frame) {
    QList<float> columns;
    for (Season season : seasons)
        for (DayPart part : dayParts) columns << values(part, season);
    PrintValueRow(page, row, label, columns, unit,
                  {.xValues = valuesLeft,
                   .xEnd = valuesRight,
                   .height = cellHeight,
                   .label = {.size = 8, .frame = frame},
                   .value = {.size = 8}});
}

void printColumnHeads(const Page& page, double row) {
    const CellStyle head{.size = 8, .frame = Frame::None};
    // Summer, Winter
    page.PrintLabelBox(Strings(2662), {}, {10, valueRowTop(row), 4, 0.6}, head);
    page.PrintLabelBox(Strings(2661), {}, {15, valueRowTop(row), 4, 0.6}, head);
    const double second = valueRowTop(row + 1) - 0.2;
    const std::array<std::pair<double, int>, 4> parts{
        {{8.7, 1022}, {11.2, 1023}, {13.7, 1022}, {16.3, 1023}}};
    for (const auto& [x, text] : parts)  // DAY, NIGHT
        page.PrintLabelBox(Strings(text), {}, {x, second, 4, 0.6}, head);
}

void printRoomHead(const Page& page, double row, int number, const RoomType& room) {
    // Room type 2 (25 %), the share cut to whole per cent
    const QString title = Strings(2641) + QString::number(number) + " (" +
                          QString::number(std::floor(room.Lv_diff_area)) + Strings(2673);
    page.PrintLabelBox(title, {}, {1.5, valueRowTop(row), 4, 0.6},
                       {.size = 12, .bold = true, .frame = Frame::None});
    page.PrintLabelBox(room.Ps_Typename, {}, {1.5, valueRowTop(row + 1) - 0.2, 4, 0.6},
                       {.size = 8, .bold = true, .frame = Frame::None});
}

void printRoomLoads(const Page& page, double row, const RoomLoads& room, KindTotals& totals) {
    for (LoadKind kind : loadKinds) {
        const RoomLoad& load = room.kind(kind);
        LoadValues effective;
        for (DayPart part : dayParts)
            for (Season season : seasons) {
                effective(part, season) = load.Lv_Load(part, season) * load.Lv_SamEne(part, season);
                totals(kind)(part, season) += effective(part, season);
            }
        printRow(page, row, nameOf(kind), load.Lv_Load, "[W/m²]", Frame::Single);
        printRow(page, row + rowStep, Strings(2647), load.Lv_SamEne, "[-]",
                 Frame::Single);  // Coincidence factor
        printRow(page, row + 2 * rowStep, Strings(2674), effective, "[W/m²]", Frame::None);  // Effective load
        row += kindStep;
    }
}

void printTotals(const Page& page, double row, const KindTotals& totals) {
    constexpr Array<int, LoadKinds> labels{2670, 2672, 2671};  // Sum of lighting, persons, machines
    LoadValues all;
    for (LoadKind kind : loadKinds) {
        printRow(page, row, Strings(labels(kind)), totals(kind), "[W/m²]", Frame::Single);
        std::ranges::transform(all, totals(kind), all.begin(), std::plus());
        row += rowStep;
    }
    printRow(page, row, Strings(2573), all, "[W/m²]", Frame::None);  // Total
}

}  // namespace

// The table raises nothing of its own: it reads the room types up to their checked count. It has its page,
// not the job: its callers let the windows' waiting events be handled just before it.
void PrintInternalLoadsTable(const Page& page, const InternalLoads& loads, DayType dayType, int first,
                             int last) {
    KindTotals totals;
    const double top = firstRow;
    double row = top;
    for (int number = first; number <= last; ++number, row += roomStep) {
        if (last > 1) printRoomHead(page, row, number, loads.roomType(number));
        printColumnHeads(page, row);
        printRoomLoads(page, row + 1.75, loads.roomType(number).day(dayType), totals);
    }
    // The totals are plain sums of the room types on the page, not weighted by their areas.
    printTotals(page, top + totalsRow + rowStep, totals);
}

void PrintInternalLoads(PrintJob& job, const InternalLoads& loads, DayType dayType, int shown) {
    const int roomTypes = loads.Ll_Max_rumstyper();
    const int first = (std::clamp(shown, 1, std::max(roomTypes, 1)) - 1) / 2 * 2 + 1;
    const Page page = job.newPage({Strings(2561)});  // Internal heat generation
    PrintDoEvents(job);
    PrintInternalLoadsTable(page, loads, dayType, first, std::min(first + 1, roomTypes));
    PrintDoEvents(job);
}
