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

/// A value as the dialog's box shows it: as many decimals as it has, with the locale's decimal sign.
QString boxText(float value) {
    QString text = QString::number(value, 'g', 6);
    return text == "-0" ? "0" : text.replace('.', decimalSign());
}

// Printed from the monthly operating-times dialog, of its entries: it raises nothing of its own. No other
// window prints the times: the summer-season window has only OK, Cancel, its "Hela året" buttons and its
// graph choice, and it divides the year between seasons, not the loads' months, so there are no stored times
// to print as plain numbers. It counts no printed items either: the print panel moves by pages, counted by
// running the printout once before it prints.
void PrintMonthCutOffsSheet(PrintJob& job, const OperatingPeriodsDraft& times) {
    const Page page = job.newPage({"Månadsdrifttider"});
    const bool percent = times.input != OperatingInput::Days;
    const QString unit = percent ? " [%]" : " [dagar i månaden]";
    const CellStyle text{.size = 10, .frame = Frame::None};
    // Texts stand in the middle of their cells' height: a cell of 0.5 cm holds its text where a cell of 1 cm
    // with its text at the top would.
    const auto top = [](int row) { return 2.0 * row + 5 + (row > 0 ? 1 : 0); };
    // Each row's chart stands at the right, above the later months' labels and clear of them.
    constexpr double chartLeft = 12, chartWidth = 7.4, chartHeight = 0.5;
    const float fullYear = percent ? 1200 : 365;

    page.PrintTextBox("Drift för hela byggnaden olika kalendermånader" + unit, {2, 4.5, 12, 0.5}, text);
    page.PrintTextBox("Drift för olika brukare vid olika kalendermånader" + unit, {2, 7.5, 12, 0.5}, text);
    for (int index = 0; index <= static_cast<int>(OperatingRow::ExtraElectricity); ++index) {
        const auto row = static_cast<OperatingRow>(index);
        const double y = top(index);
        const QRectF chart{chartLeft, y, chartWidth, chartHeight};
        float sum = 0;
        for (int month : months) sum += times.values(row, month);
        page.canvas().box(chart, {}, {.width = hairline});
        if (sum == fullYear) {
            page.canvas().box(chart, {Qt::darkGray});  // operating all year: one bar over the whole box
        } else {
            // A bar for each month standing on the bottom, as high as the month's share of full operation
            for (int month : months) {
                const double share = divideOr(times.values(row, month), times.fullMonth(month), 0.0F);
                const double width = chartWidth / 12;
                page.canvas().box({chartLeft + (month - 1) * width, chart.bottom() - chartHeight * share,
                                   width, chartHeight * share},
                                  {Qt::darkGray});
            }
        }
        const auto [first, second] = labelOf(row);
        page.PrintTextBox(first, {2, y + 0.5, 2, 0.5}, text);
        page.PrintTextBox(second, {2, y + 1, 2, 0.5}, text);
        for (int month = 0; month <= 12; ++month) {
            page.PrintTextBox(monthLabels.at(month), {columnLeft(month), y + 0.5, 1, 0.5}, text);
            const QString value =
                month == 0 ? formatFixed(times.total(row), 0) : boxText(times.values(row, month));
            page.PrintTextBox(value, {columnLeft(month), y + 1, 1, 0.5}, text);
        }
    }
    PrintDoEvents(job);
}
