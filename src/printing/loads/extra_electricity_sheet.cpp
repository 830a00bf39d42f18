#include "printing/loads/extra_electricity_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/page_flow.h"
#include "project/loads/extra_electricity_input.h"

namespace {

QString dataText(const ExtraElUser& user) {
    const auto item = [](int label, float value, const QString& unit) {
        return Strings(label).trimmed() + " " + numberText(value) + unit;
    };
    const QString power = item(2693, user.Data_1, " [kW]");  // Power
    switch (static_cast<ExtraElInput>(user.typ)) {
        case ExtraElInput::Power: return power;
        case ExtraElInput::PowerAndFactor:
            return power + "; " + item(2694, user.Data_2, " [-]");  // Load factor
        case ExtraElInput::Fan:                                     // Pressure, Air flow, Efficiency
            return item(2695, user.Data_1, " [Pa]") + "; " + item(1286, user.Data_2, " [m³/s]") + "; " +
                   item(2698, user.Data_3, " [%]");
    }
    return Strings(16150).arg(user.typ).arg(numberText(user.Data_1), numberText(user.Data_2),
                                            numberText(user.Data_3));  // Data type
}

}  // namespace

void PrintExtraElSheet(PrintJob& job, const std::vector<ExtraElUser>& users, PageHead::Layout layout) {
    QList<TableRow> rows;
    for (const ExtraElUser& user : users)
        rows.append({{QString::number(rows.size()), user.Beskriv,
                      numberText(user.Antal) + " [" + Strings(3640) + "]",                      // pcs
                      numberText(user.Drifttid) + " [" + Strings(32738) + "]", dataText(user),  // h
                      numberText(user.Effekt) + " [kW]"}});

    PageFlow flow(job, {.title = Strings(817), .layout = layout});  // Extra electrical users
    flow.table({{Strings(16045), 0.8},                              // No.
                {Strings(837), 3.8, Qt::AlignLeft},                 // Description
                {Strings(984), 1.4},                                // Number
                {Strings(985), 2.7},                                // Operating time
                {Strings(16151), 7.6, Qt::AlignLeft},               // Input per unit
                {Strings(989), 1.9}},                               // Power
               rows, 8);
    flow.paragraph(extraElTotalsText(users), {.bold = true});
}
