#include "printing/results/monthly_sheet.h"

#include "core/texts.h"
#include "printing/pages/page_flow.h"
#include "results/monthly/month_table.h"
#include "results/monthly/month_values.h"
#include "results/run.h"

namespace {

/// A group's cells, and the band that lies behind its rows on paper in a deeper shade: it shows in the
/// group's caption row.
struct Shades {
    QColor cells, band;
};

Shades shadesOf(MonthRowGroup group) {
    switch (group) {
        case MonthRowGroup::Heat: return {{255, 192, 192}, {255, 176, 176}};
        case MonthRowGroup::Electricity: return {{176, 255, 176}, {128, 255, 128}};
        case MonthRowGroup::Cooling: return {{192, 192, 255}, {176, 176, 255}};
        case MonthRowGroup::FreeHeat: return {{255, 255, 128}, {255, 255, 0}};
        case MonthRowGroup::Production: return {{224, 224, 224}, {192, 192, 192}};
        case MonthRowGroup::Totals: break;
    }
    return {Qt::white, Qt::white};
}

}  // namespace

QColor monthGroupColour(MonthRowGroup group) { return shadesOf(group).cells; }

QColor monthRowColour(const MonthTableRow& row) {
    if (row.group != MonthRowGroup::Totals) return monthGroupColour(row.group);
    return monthGroupColour(row.number == MonthRow::TotalEl         ? MonthRowGroup::Electricity
                            : row.number == MonthRow::TotalHeatMade ? MonthRowGroup::Heat
                                                                    : MonthRowGroup::Cooling);
}

namespace {

/// The choices as the sheet's panel words them, the same in every language.
void printChoices(PageFlow& flow, const MonthTableChoice& choice) {
    const QList<TableColumn> columns{{"Tabell typ", 1, Qt::AlignLeft},
                                     {"Del av dygn", 1, Qt::AlignLeft},
                                     {"Storhet", 1, Qt::AlignLeft},
                                     {"Sort", 1, Qt::AlignLeft}};
    const bool power = choice.quantity == MonthQuantity::Power;
    const QStringList cells{QStringList{"Månadsdata", "Årsdata"}.at(static_cast<int>(choice.tableType)),
                            QStringList{"Totalt", "Dag", "Natt"}.at(static_cast<int>(choice.dayPart)),
                            QStringList{"Energi", "Effekt"}.at(static_cast<int>(choice.quantity)),
                            Strings((power ? 26400 : 26382) + static_cast<int>(choice.unit))};  // kWh … W/m²
    flow.table(columns, {TableRow{cells}}, 8);
}

}  // namespace

void printMonthTable(PrintJob& job, const Run& run, const MonthTableChoice& choice,
                     const ProgramSettings& settings) {
    const MonthTable table = monthTable(run, choice, settings, MonthTableStyle::Print);
    PageFlow flow(job, {"Månadsdata"});
    printChoices(flow, choice);
    flow.space(0.4);

    QList<TableColumn> columns{{table.heading, 3.7, Qt::AlignLeft}};
    for (int column = 0; column < table.columns; ++column) columns << TableColumn{table.heads[column], 1.07};
    QList<TableRow> rows;
    std::optional<MonthRowGroup> group;
    for (const MonthTableRow& row : table.rows) {
        if (!row.shown) continue;
        if (row.group != group) {
            group = row.group;
            if (const QString caption = groupCaption(row.group); !caption.isEmpty())
                rows << TableRow{{caption}, true, shadesOf(row.group).band};
        }
        QStringList cells{row.caption};
        for (int column = 0; column < table.columns; ++column) cells << row.texts[column];
        rows << TableRow{cells, row.group == MonthRowGroup::Totals, monthRowColour(row)};
    }
    flow.table(columns, rows, 7.5);
}
