#include "printing/loads/month_operation_sheet.h"

#include <array>
#include <utility>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/pages/print_job.h"
#include "project/loads/operating_periods_draft.h"

namespace {

constexpr double columnLeft(int month) { return 4 + 1.2 * month; }  ///< month 0 is the whole year

/// The two lines of a load's label, as the sheet has them whatever the language.
std::pair<QString, QString> labelOf(OperatingRow row) {
    switch (row) {
        case OperatingRow::Total: return {};
        case OperatingRow::Lighting: return {"Belysning", {}};
        case OperatingRow::Persons: return {"Person", {}};
        case OperatingRow::Machines: return {"Maskiner", {}};
        case OperatingRow::Sun: return {"Solin-", "strålning"};
        case OperatingRow::HotWater: return {"Varm-", "vatten"};
        default: return {"Externa", "elbrukare"};
    }
}

constexpr std::array monthLabels{"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                 "Jul",    "Aug", "Sep", "Okt", "Nov", "Dec"};

}  // namespace

void PrintMonthCutOffsSheet(PrintJob& job, const OperatingPeriodsDraft& times) {
    const Page page = job.newPage({"Månadsdrifttider"});
    const bool percent = times.input != OperatingInput::Days;
    const QString unit = percent ? " [%]" : " [dagar i månaden]";
    const CellStyle text{.size = 10, .frame = Frame::None};
    const CellStyle centred{.size = 10, .frame = Frame::None, .align = Qt::AlignHCenter};
    const auto top = [](int row) { return 2.0 * row + 5 + (row > 0 ? 1 : 0); };

    page.PrintTextBox("Drift för hela byggnaden olika kalendermånader" + unit, {2, top(0) - 0.9, 14, 0.8},
                      text);
    page.PrintTextBox("Drift för olika brukare vid olika kalendermånader" + unit, {2, top(1) - 0.9, 14, 0.8},
                      text);
    for (int index = 0; index <= static_cast<int>(OperatingRow::ExtraElectricity); ++index) {
        const auto row = static_cast<OperatingRow>(index);
        const double y = top(index);
        const auto [first, second] = labelOf(row);
        page.PrintTextBox(first, {2, y + 0.5, 2, 0.5}, text);
        page.PrintTextBox(second, {2, y + 1, 2, 0.5}, text);
        // A bar over each month, as high as the month's share of full operation
        for (int month : months) {
            const double share =
                std::clamp(divideOr(times.values(row, month), times.fullMonth(month), 0.0F), 0.0F, 1.0F);
            const QRectF frame{columnLeft(month) + 0.1, y, 1.0, 0.5};
            page.canvas().box(frame, {}, {.width = hairline});
            page.canvas().box({frame.left(), frame.bottom() - 0.5 * share, 1.0, 0.5 * share}, {Qt::darkGray});
        }
        for (int month = 0; month <= 12; ++month) {
            page.PrintTextBox(monthLabels.at(month), {columnLeft(month), y + 0.5, 1.2, 0.5}, centred);
            const float value = month == 0 ? times.total(row) : times.values(row, month);
            page.PrintTextBox(FormatPrintValue(value, 1), {columnLeft(month), y + 1, 1.2, 0.5}, centred);
        }
    }
}
