#include "printing/loads/extra_electricity_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/page.h"
#include "project/loads/extra_electricity_input.h"

namespace {

/// A cell of the sheet: a left-aligned text of 8 points without a frame, 0.6 cm high.
struct SheetCell {
    double x, width;
    QString text;
};

/// The cells of a user's data, by the kind of data it is given as.
QList<SheetCell> dataCells(const ExtraElUser& user) {
    // The label's text ends in the blank before the figure.
    const auto item = [](int label, float value, const QString& unit) {
        return Strings(label) + numberText(value) + unit;
    };
    switch (static_cast<ExtraElInput>(user.typ)) {
        case ExtraElInput::Power: return {{9.5, 8, item(2693, user.Data_1, " [kW]")}};  // Power
        case ExtraElInput::PowerAndFactor:                                              // Power, Load factor
            return {{9.5, 3.2, item(2693, user.Data_1, " [kW]")}, {12.7, 4, item(2694, user.Data_2, " [-]")}};
        case ExtraElInput::Fan:  // Pressure, Air flow, Efficiency
            return {{9.5, 3.2, item(2695, user.Data_1, " [pa]")},
                    {12.7, 2.8, item(1286, user.Data_2, " [m3/s]")},
                    {15.5, 2.5, item(2698, user.Data_3, " [%]")}};
    }
    return {{10, 2, "Datatyp=" + QString::number(user.typ)},
            {12, 2, "D1=" + numberText(user.Data_1)},
            {14, 2, "D2=" + numberText(user.Data_2)},
            {16, 2, "D3=" + numberText(user.Data_3)}};
}

}  // namespace

// The sheet raises nothing of its own: it reads counts that were checked when the project was read, and only
// a failing printer, which ends the job, stops it.
// It draws into a preview as on paper, since the preview's print button prints the pages it shows.
void PrintExtraElSheet(PrintJob& job, const std::vector<ExtraElUser>& users, PageHead::Layout layout) {
    // The editor's own print has no form header and takes more rows a page.
    const bool plain = layout == PageHead::Layout::Plain;
    const double top = plain ? 2.5 : 6;
    const int rowsPerPage = plain ? 70 : 60;
    const int count = static_cast<int>(users.size());
    // One page more whenever the list fills its pages exactly, so that the totals have a page of their own.
    const int pages = (count + rowsPerPage) / rowsPerPage;

    float power = 0, energy = 0;  // kW, MWh a year
    for (const ExtraElUser& user : users) {
        power += user.Effekt;
        energy += yearlyEnergy(user);
    }
    // Total use of electricity …; MWh/year, total power …
    const QString totals = Strings(1105) + numberText(energy) + Strings(1106) + numberText(power) + " kW";

    const CellStyle style{.size = 8, .frame = Frame::None};
    for (int pageIndex = 0; pageIndex < pages; ++pageIndex) {
        const QString title = pages == 1 ? Strings(817)  // Extra electrical users
                                         : Strings(2689) + QString::number(pageIndex + 1) + " (" +
                                               QString::number(pages) + ")";  // …, page
        const Page page = job.newPage({.title = title, .layout = layout});
        const auto cell = [&](double x, double y, double width, const QString& text) {
            page.PrintCell(text, {}, {x, y, width, 0.6}, style, style);
        };
        // Description, Number, Operating time, Power. The number's heading keeps to its column's width, so
        // that a long word shrinks rather than running into the next heading.
        for (const auto& [x, width, text] :
             {std::tuple{2.0, 4.0, 837}, {7.0, 1.0, 984}, {8.0, 4.0, 985}, {18.0, 4.0, 989}})
            cell(x, top, width, Strings(text));
        const int first = rowsPerPage * pageIndex, last = std::min(first + rowsPerPage, count);
        for (int index = first; index < last; ++index) {
            const ExtraElUser& user = users[static_cast<std::size_t>(index)];
            const double y = top + 0.35 * (index - first + 1);
            cell(1.5, y, 4, QString::number(index));
            cell(2, y, 5, user.Beskriv);
            cell(7, y, 1, numberText(user.Antal) + " [st]");
            cell(8, y, 1.5, numberText(user.Drifttid) + " [tim]");
            cell(18, y, 4, numberText(user.Effekt) + " [kW]");
            for (const SheetCell& data : dataCells(user)) cell(data.x, y, data.width, data.text);
        }
        cell(1.5, top + 0.35 * (last - first + 2), 17, totals);
    }
}
