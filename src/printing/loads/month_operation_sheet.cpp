#include "printing/loads/month_operation_sheet.h"

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/pages/print_job.h"
#include "project/loads/operating_periods_draft.h"

namespace {

constexpr double columnLeft(int month) { return 4 + 1.2 * month; }  ///< month 0 is the whole year

/// Lighting, Persons, Equipment, Solar gain, Hot water, External electricity users
int labelOf(OperatingRow row) {
    switch (row) {
        case OperatingRow::Lighting: return 879;
        case OperatingRow::Persons: return 880;
        case OperatingRow::Machines: return 881;
        case OperatingRow::Sun: return 1014;
        case OperatingRow::HotWater: return 14127;
        default: return 14128;
    }
}

}  // namespace

void PrintMonthCutOffsSheet(PrintJob& job, const OperatingPeriodsDraft& times) {
    const Page page = job.newPage({Strings(14131)});  // Monthly operating times
    const bool percent = times.input != OperatingInput::Days;
    const QString unit = percent ? QString(" [%]") : Strings(28070);  // days of the month
    const CellStyle text{.size = 10, .frame = Frame::None};
    const CellStyle centred{.size = 10, .frame = Frame::None, .align = Qt::AlignHCenter};
    const auto top = [](int row) { return 2.0 * row + 5 + (row > 0 ? 1 : 0); };

    // Operation of the whole building, and of each load, in each calendar month
    page.PrintTextBox(Strings(14136) + unit, {2, top(0) - 0.9, 14, 0.8}, text);
    page.PrintTextBox(Strings(14137) + unit, {2, top(1) - 0.9, 14, 0.8}, text);
    for (int index = 0; index <= static_cast<int>(OperatingRow::ExtraElectricity); ++index) {
        const auto row = static_cast<OperatingRow>(index);
        const double y = top(index);
        if (row != OperatingRow::Total)  // on two lines where it needs them
            page.canvas().paragraph({1.6, y + 0.5, 2.3, 1}, Strings(labelOf(row)), {.size = 9});
        // A bar over each month, as high as the month's share of full operation
        for (int month : months) {
            const double share =
                std::clamp(divideOr(times.values(row, month), times.fullMonth(month), 0.0F), 0.0F, 1.0F);
            const QRectF frame{columnLeft(month) + 0.1, y, 1.0, 0.5};
            page.canvas().box(frame, {}, {.width = hairline});
            page.canvas().box({frame.left(), frame.bottom() - 0.5 * share, 1.0, 0.5 * share}, {Qt::darkGray});
        }
        for (int month = 0; month <= 12; ++month) {
            page.PrintTextBox(month == 0 ? Strings(479) : shortMonthName(month),  // Total
                              {columnLeft(month), y + 0.5, 1.2, 0.5}, centred);
            const float value = month == 0 ? times.total(row) : times.values(row, month);
            page.PrintTextBox(FormatPrintValue(value, 1), {columnLeft(month), y + 1, 1.2, 0.5}, centred);
        }
    }
}
