#include "printing/results/monthly_sheet.h"

#include <algorithm>
#include <cmath>
#include "core/texts.h"

#include "printing/pages/print_job.h"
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

/// Twips, the unit of the sheet's drawing, in centimetres.
constexpr double twip = 1 / 567.0;

/// The panel of the four choices, with every option and the chosen one marked, as on the window.
void printChoices(const Page& page, QPointF corner, const MonthTableChoice& choice) {
    const Canvas& paper = page.canvas();
    struct Choices {
        const char* title;
        QStringList options;
        int chosen;
    };
    const Choices frames[] = {
        {"Tabell typ", {"Månadsdata", "Årsdata"}, static_cast<int>(choice.tableType)},
        {"Del av dygn", {"Totalt", "Dag", "Natt"}, static_cast<int>(choice.dayPart)},
        {"Storhet", {"Energi", "Effekt"}, static_cast<int>(choice.quantity)},
        // A table of powers is in kW, MW or W/m²: its panel must not tick an energy unit.
        {"Sort",
         choice.quantity == MonthQuantity::Power ? QStringList{Strings(26400), Strings(26401), Strings(26402)}
                                                 : QStringList{"kWh", "MWh", "Wh/m2"},
         static_cast<int>(choice.unit)},
    };
    constexpr double width = 8175 * twip / 4, height = 1575 * twip, line = 300 * twip;
    const CellStyle words{.size = 8, .frame = Frame::None};
    for (int f = 0; f < 4; ++f) {
        const Choices& frame = frames[f];
        const QRectF box(corner.x() + f * width, corner.y(), width - 0.1, height);
        paper.box(box.adjusted(0, line / 2, 0, 0), {}, {Qt::black, 1});
        // The title breaks the frame's top line.
        const QRectF title(box.left() + 0.15, box.top(),
                           0.18 * static_cast<double>(qstrlen(frame.title)) + 0.3, line);
        paper.box(title, {.colour = Qt::white});
        page.PrintTextBox(frame.title, title, words);
        for (int o = 0; o < frame.options.size(); ++o) {
            const double y = box.top() + line * (o + 1.5);
            const QPointF centre(box.left() + 0.35, y);
            const auto round = [&](double radius) {
                return QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            };
            paper.ellipse(round(0.11), {.colour = Qt::white}, {Qt::black, 1});
            if (o == frame.chosen) paper.ellipse(round(0.05), {.colour = Qt::black});
            page.PrintTextBox(frame.options[o], {box.left() + 0.55, y - line / 2, width - 0.7, line}, words);
        }
    }
}

/// The tops of a row's label and cells in the table, in twips.
double rowTop(int number) {
    if (number <= MonthRow::CoolHX) return 360 + 300 * number;
    if (number == MonthRow::PersonPart || number == MonthRow::SolarPart)
        return 5280 + 300 * (number - MonthRow::PersonPart);
    if (number >= MonthRow::FirstProduction && number <= MonthRow::FirstProduction + 3)
        return 6000 + 240 * (number - MonthRow::FirstProduction);
    if (number <= MonthRow::LastProduction) return 7080 + 240 * (number - MonthRow::FirstProduction - 4);
    return 8280 + 240 * (number - MonthRow::TotalEl);
}

double rowLeft(int number) {
    if (number <= MonthRow::CoolHX) return 300;
    return number == MonthRow::PersonPart || number == MonthRow::SolarPart ? 315 : 360;
}

/// The table as the window lays it out, its bands behind the rows and the groups' names down the left edge.
void printTable(const Page& page, QPointF corner, const MonthTable& table) {
    const Canvas& paper = page.canvas();
    const auto at = [&](double left, double top, double width, double height) {
        return QRectF(corner.x() + left * twip, corner.y() + top * twip, width * twip, height * twip);
    };
    constexpr double tableWidth = 10000, first = 2100, bandWidth = tableWidth + 100;
    const double column = std::round((tableWidth - first) / 13);
    const auto shown = [&](int first, int last) {
        return std::ranges::any_of(table.rows, [&](const MonthTableRow& row) {
            return row.shown && row.number >= first && row.number <= last;
        });
    };
    struct Band {
        double top, height;
        MonthRowGroup group;
        bool shown;
    };
    const Band bands[] = {
        {300, 1545, MonthRowGroup::Heat, true},
        {1800, 2145, MonthRowGroup::Electricity, true},
        {3900, 1245, MonthRowGroup::Cooling, true},
        {5160, 735, MonthRowGroup::FreeHeat, true},
        {5880, 1150, MonthRowGroup::Production, true},
        {7020, 1155, MonthRowGroup::Production,
         shown(MonthRow::FirstProduction + 4, MonthRow::LastProduction)},
        {8160, 975, MonthRowGroup::Totals, true},
    };
    for (const Band& band : bands)
        if (band.shown)
            paper.box(at(0, band.top, bandWidth, band.height), {.colour = shadesOf(band.group).band});

    const CellStyle words{.size = 7, .frame = Frame::None};
    CellStyle figures = words;
    figures.align = Qt::AlignRight;
    page.PrintTextBox(table.heading, at(0, 0, 2025, 300), words);
    for (int c = 0; c < table.columns; ++c)
        page.PrintTextBox(table.heads[c], at(first + c * column, 0, column, 270), figures);
    for (const MonthTableRow& row : table.rows) {
        if (!row.shown) continue;
        // The label is a little lower than the figures' cells, but for the first row's.
        const double top = rowTop(row.number), height = 240;
        const QColor ground = monthRowColour(row);
        for (int c = 0; c < table.columns; ++c) {
            const QRectF cell = at(first + c * column, top, column, height);
            paper.box(cell, {.colour = ground});
            page.PrintTextBox(row.texts[c], cell, figures);
        }
        // The label reaches into the first figure's cell and a long caption beyond it, so it comes after the
        // figures, whose ground would otherwise cover the caption's end; the figures stand at the right.
        const QRectF label = at(rowLeft(row.number), top, 1800, row.number == 0 ? 240 : 225);
        paper.box(label, {.colour = ground});
        page.PrintTextBox(row.caption, label, words);
    }
    // The groups' names, a letter under the other.
    const std::pair<MonthRowGroup, double> captions[] = {{MonthRowGroup::Heat, 375},
                                                         {MonthRowGroup::Electricity, 1935},
                                                         {MonthRowGroup::Cooling, 4020},
                                                         {MonthRowGroup::FreeHeat, 5160},
                                                         {MonthRowGroup::Production, 6000}};
    for (const auto& [group, top] : captions) {
        QString letters = groupCaption(group);
        letters.remove(' ');
        for (int i = 0; i < letters.size(); ++i)
            page.PrintTextBox(letters.mid(i, 1), at(40, top + 125 * i, 240, 125),
                              {.size = 6, .frame = Frame::None});
    }
}

}  // namespace

void printMonthTable(PrintJob& job, const Run& run, const MonthTableChoice& choice,
                     const ProgramSettings& settings) {
    // Its one failure is a row that the table lacks, which its own rows never ask for: nothing a user chooses
    // stops the build halfway.
    // The sheet has electricity boxes of its own, as they are drawn but for the chillers', which follows the
    // cooling; the window's boxes do not reach the totals on paper.
    MonthTableChoice printed = choice;
    printed.electricity = MonthTableChoice{}.electricity;
    if (run.inputs) printed.electricity[2] = coolingElectricityBox(*run.inputs).ticked;
    const MonthTable table = monthTable(run, printed, settings, MonthTableStyle::Print);
    Page page = job.newPage({"Månadsdata", QString()});  // over an empty second line
    // A preview shows the page as it prints: the options panel above the table.
    printChoices(page, {3.6, 5}, printed);
    printTable(page, {1.6, 8}, table);
}
