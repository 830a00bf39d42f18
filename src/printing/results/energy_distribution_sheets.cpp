#include "printing/results/energy_distribution_sheets.h"

#include <cmath>

#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/pages/page.h"

namespace {

using namespace lossRow;

/// Places on the sheets are given in twips, 567 to the centimetre.
constexpr double cm(double twips) { return twips / 567.0; }

const QColor black(0, 0, 0);
const QColor grey(128, 128, 128);

// The summary rows with their tops on sheet 1, twips below the top of the sheet body.
struct RowPlace {
    int row;
    int top;
};
constexpr RowPlace summaryPlaces[] = {
    {lossRow::Walls, 1020}, {WindowsAndDoors, 1320},  {Floor, 1620},       {lossRow::Roof, 1920},
    {Transmission, 2700},   {lossRow::Leakage, 3100}, {Ventilation, 3500}, {Drain, 3900}};
// The tops of their colour keys, 315 twips square at the left of the table.
constexpr int summaryKeyTops[] = {960, 1260, 1560, 1860, 2700, 3100, 3500, 3900};
constexpr int summaryKeySide = 315;

// The detailed table: the tops of its rows, group heads, lines, bars and swatches, in twips.
constexpr RowPlace detailedPlaces[] = {
    {WallSouth, 420},      {WallEast, 720},           {WallWest, 1020},   {WallNorth, 1320},
    {WallsTotal, 1620},    {WindowSouth, 2160},       {WindowEast, 2460}, {WindowWest, 2760},
    {WindowNorth, 3060},   {WindowsTotal, 3360},      {DoorSouth, 3900},  {DoorEast, 4200},
    {DoorWest, 4500},      {DoorNorth, 4800},         {DoorsTotal, 5100}, {DetailFloor, 5460},
    {OpaqueRoof, 6000},    {RoofWindows, 6300},       {RoofTotal, 6600},  {DetailTransmission, 7080},
    {DetailLeakage, 7560}, {DetailVentilation, 8040}, {DetailDrain, 8580}};
constexpr int groupTops[] = {180, 1920, 3660, 5760};
constexpr int lineTops[] = {1560, 3300, 5040, 6540,
                            5400};  // above the sums of walls, windows, doors, roof; floor
struct BarPlace {
    int top;
    int below;  ///< the row under the bar
};
constexpr BarPlace barPlaces[] = {
    {6960, DetailTransmission}, {7440, DetailLeakage}, {7920, DetailVentilation}, {8460, DetailDrain}};
struct Swatch {
    int row;  ///< whose fill it shows
    int top, bottom;
};
constexpr Swatch detailedSwatches[] = {
    {WallsTotal, 240, 1815},     {WindowsTotal, 1920, 3555},      {DoorsTotal, 3660, 5295},
    {DetailFloor, 5400, 5715},   {RoofTotal, 5820, 6855},         {DetailTransmission, 7020, 7335},
    {DetailLeakage, 7500, 7815}, {DetailVentilation, 7980, 8295}, {DetailDrain, 8520, 8835}};

/// Whether a row stands in the table: the ventilation only where it counts.
bool shows(int row, const DistributionChoice& choice) {
    return choice.ventilation || partOfRow(row) != LossPart::Ventilation;
}

TextStyle textStyle(double size = 8.5) {
    return {.size = size, .colour = Qt::black, .align = Qt::AlignLeft | Qt::AlignTop};
}

void drawSwatch(const Canvas& canvas, const QRectF& place, const Fill& fill) {
    canvas.box(place, fill, {black, 0.7});
}

/// The heads of the columns, and the lefts of the value columns, in the order of shownParts.
struct Columns {
    QList<double> lefts;  ///< cm
    double headTop;
};

void drawHeads(const Canvas& canvas, const LossTable& table, const Columns& columns) {
    const QStringList names = barNames(table.choice());
    const QList<DayPart> parts = shownParts(table.choice());
    for (int i = 0; i < parts.size(); ++i)
        canvas.text({columns.lefts[i], columns.headTop}, parts.size() == 1 ? Strings(479) : names[i],
                    textStyle());  // Total
}

void drawValues(const Canvas& canvas, const LossTable& table, int row, double top, const QList<double>& lefts,
                ShareStyle style) {
    const QList<DayPart> parts = shownParts(table.choice());
    for (int i = 0; i < parts.size(); ++i)
        canvas.text({lefts[i], top}, table.text(row, parts[i], style), textStyle());
}

/// The sheets' bars carry no axis title: their heading says what they show.
Chart onSheet(Chart chart) {
    chart.y.title.clear();
    return chart;
}

/// Sheet 1: the summary rows with their swatches, the bars and the pie.
void drawSummarySheet(const Page& page, const LossTable& table, const QString& head) {
    const Canvas& canvas = page.canvas();
    const DistributionChoice& choice = table.choice();
    const QPointF body(1.6, 5);
    const auto at = [&](double left, double top) { return body + QPointF(cm(left), cm(top)); };
    canvas.text(at(360, 120), head, textStyle(10));
    // The names need more room than the 2115 twips of the form.
    const QList<double> lefts = choice.dayAndNight
                                    ? QList<double>{at(3000, 0).x(), at(3900, 0).x(), at(4860, 0).x()}
                                    : QList<double>{at(3000, 0).x()};
    drawHeads(canvas, table, {lefts, at(0, 660).y()});
    for (int i = 0; i < std::ssize(summaryPlaces); ++i) {
        const RowPlace& place = summaryPlaces[i];
        if (!shows(place.row, choice)) continue;
        const double top = at(0, place.top).y();
        // The floor brown, as on the bars; the leakage's lines fall on its key.
        if (std::optional<Fill> fill = rowFill(place.row, true)) {
            if (place.row == lossRow::Leakage) fill->hatch = Hatch::Falling;
            drawSwatch(canvas, {at(0, summaryKeyTops[i]), QSizeF(cm(summaryKeySide), cm(summaryKeySide))},
                       *fill);
        }
        canvas.text({at(480, 0).x(), top}, lossRowName(place.row), textStyle());
        drawValues(canvas, table, place.row, top, lefts, ShareStyle::Sheet);
    }
    canvas.text(at(360, 4560), Strings(choice.ventilation ? 7359 : 7360),
                textStyle());  // Ventilation counted

    const double right = std::min(page.usable().right(), 19.6);
    const QRectF bars(QPointF(cm(5640) + 2.0, cm(120) + 5), QPointF(right, cm(120 + 2535) + 5));
    drawChart(canvas.part(bars), onSheet(summarySheetBars(table)));
    const QRectF pie(QPointF(cm(6120) + 2.8, bars.bottom() + 0.2), QSizeF(cm(2655), cm(2415)));
    drawChart(canvas.part(pie), distributionPie(table));
}

/// Where the detailed table is drawn: on the sheet, with the drained hot water and the ventilation only where
/// it counts; or on the page of the window's graph, which repeats the window's rows but the drain, the
/// ventilation row whatever it says, with its separators across to 12 cm.
enum class DetailedPage { Sheet, Graph };

/// The detailed table with its group heads, swatches and separators, placed by `map` from twips to cm.
void drawDetailedTable(const Canvas& canvas, const LossTable& table, const std::function<double(double)>& map,
                       double captionLeft, double swatchLeft, const QList<double>& lefts, ShareStyle style,
                       DetailedPage kind) {
    const bool withDrain = kind == DetailedPage::Sheet;
    const DistributionChoice& choice = table.choice();
    const auto stands = [&](int row) { return kind == DetailedPage::Graph || shows(row, choice); };
    // On the sheet the underlines end at 5700 twips with day and night and at 3840 without, and the separator
    // bars are 5535 or 3675 twips wide.
    const double lineEnd = kind == DetailedPage::Graph ? 12.0 : 1.6 + cm(choice.dayAndNight ? 5700 : 3840);
    const double barEnd =
        kind == DetailedPage::Graph ? 12.0 : swatchLeft + cm(choice.dayAndNight ? 5535 : 3675);
    for (int group = 0; group < 4; ++group)
        canvas.text({captionLeft, map(groupTops[group])}, groupHead(group), textStyle());
    for (const Swatch& swatch : detailedSwatches) {
        if (!stands(swatch.row) || (swatch.row == DetailDrain && !withDrain)) continue;
        if (const std::optional<Fill> fill = rowFill(swatch.row, true))
            drawSwatch(
                canvas,
                QRectF(QPointF(swatchLeft, map(swatch.top)), QPointF(swatchLeft + 0.5, map(swatch.bottom))),
                *fill);
    }
    for (int top : lineTops) canvas.line({captionLeft - 0.5, map(top)}, {lineEnd, map(top)});
    for (const BarPlace& bar : barPlaces) {
        if (!stands(bar.below) || (bar.below == DetailDrain && !withDrain)) continue;
        if (kind == DetailedPage::Graph)  // a line across the bar's place, from its top to its foot
            canvas.line({swatchLeft, map(bar.top)}, {barEnd, map(bar.top + 75)});
        else
            canvas.box(QRectF(QPointF(swatchLeft, map(bar.top)), QPointF(barEnd, map(bar.top + 75))),
                       Fill{grey});
    }
    for (const RowPlace& place : detailedPlaces) {
        if (!stands(place.row) || (place.row == DetailDrain && !withDrain)) continue;
        const double top = map(place.top);
        canvas.text({captionLeft, top}, lossRowName(place.row), textStyle());
        drawValues(canvas, table, place.row, top, lefts, style);
    }
}

/// Sheet 2: the detailed table beside the bars.
void drawDetailedSheet(const Page& page, const LossTable& table, const QString& head) {
    const Canvas& canvas = page.canvas();
    const DistributionChoice& choice = table.choice();
    const auto map = [](double top) { return 5 + cm(top); };
    const auto left = [](double twips) { return 1.6 + cm(twips); };
    const QList<double> lefts =
        choice.dayAndNight ? QList<double>{left(2880), left(3840), left(4860)} : QList<double>{left(2880)};
    drawHeads(canvas, table, {lefts, map(60) - 0.35});
    drawDetailedTable(canvas, table, map, left(660), left(60), lefts, ShareStyle::Sheet, DetailedPage::Sheet);
    canvas.text({left(660), map(9000)}, Strings(choice.ventilation ? 7359 : 7360), textStyle());

    const double right = std::min(page.usable().right(), 19.6);
    const QPointF corner(cm(5760) + 2.0, 5);
    canvas.text(corner, head, textStyle(10));
    const QRectF bars(corner + QPointF(0, 0.6), QPointF(right, 5 + cm(8415)));
    drawChart(canvas.part(bars), onSheet(ställgraf(table)));
}

QString headOf(HeatFlow kind) {
    switch (kind) {
        case HeatFlow::Sum: return Strings(7356);  // Shares of the losses, heating and cooling
        case HeatFlow::Out: return Strings(7357);  // …, heating
        case HeatFlow::In: return Strings(7358);   // …, cooling
    }
    return {};
}

}  // namespace

Fill lossFill(LossPart part, bool detailed) {
    switch (part) {
        case LossPart::Walls: return {.colour = QColor(0, 0, 255), .hatch = Hatch::Horizontal};
        case LossPart::Windows:
        case LossPart::WindowsAndDoors: return {.colour = QColor(255, 255, 0), .hatch = Hatch::Grid};
        case LossPart::Doors: return {.colour = QColor(255, 128, 0), .hatch = Hatch::Vertical};
        case LossPart::Floor: return {.colour = detailed ? QColor(128, 64, 0) : QColor(255, 128, 0)};
        case LossPart::Roof: return {.colour = QColor(0, 255, 0)};
        case LossPart::Leakage:
            return {
                .colour = QColor(255, 192, 192), .hatch = Hatch::Rising, .hatchColour = QColor(192, 0, 0)};
        case LossPart::Ventilation: return {.colour = QColor(255, 0, 0)};
        case LossPart::Drain: return {.colour = QColor(128, 255, 255)};
    }
    return {};
}

std::optional<Fill> rowFill(int row, bool detailed) {
    if (row == Transmission || row == DetailTransmission) return Fill{grey};
    if (const std::optional<LossPart> part = partOfRow(row)) return lossFill(*part, detailed);
    return std::nullopt;
}

Chart ställgraf(const LossTable& table, bool brownFloor) {
    const DistributionChoice& choice = table.choice();
    Chart chart;
    chart.legend = false;
    chart.categories = barNames(choice);
    chart.y.title = choice.energies ? "Wh/m²" : "%";
    if (choice.energies)
        chart.y.fromZero = true;
    else
        chart.y.scale = AxisScale{.min = 0, .max = 100, .divisions = 5, .subdivisions = 2};
    const QList<DayPart> parts = shownParts(choice);
    for (LossPart part : barParts(choice)) {
        const int row = rowOfPart(part, choice.detailed);
        // The bars of the detailed breakdown are named for the groups of the table.
        QString name = lossRowName(row);
        if (choice.detailed) {
            if (part == LossPart::Walls) name = groupHead(0);
            if (part == LossPart::Windows) name = groupHead(1);
            if (part == LossPart::Doors) name = groupHead(2);
            if (part == LossPart::Roof) name = groupHead(3);
        }
        BarSeries series{.name = name, .fill = lossFill(part, choice.detailed || brownFloor)};
        for (DayPart dayPart : parts) series.values << table.barValue(row, dayPart);
        chart.bars << series;
    }
    return chart;
}

Chart summarySheetBars(const LossTable& table) {
    Chart chart = ställgraf(table, true);
    const QList<LossPart> parts = barParts(table.choice());
    for (int i = 0; i < parts.size(); ++i) {
        Fill& fill = chart.bars[i].fill;
        switch (parts[i]) {
            case LossPart::Walls: fill.hatch = Hatch::None; break;
            case LossPart::WindowsAndDoors:
                fill.hatch = table.choice().ventilation ? Hatch::Grid : Hatch::Horizontal;
                break;
            case LossPart::Leakage: fill.hatchColour = black; break;
            default: break;
        }
    }
    return chart;
}

Chart distributionPie(const LossTable& table) {
    Chart chart;
    chart.legend = false;
    const std::array<double, 4> shares = table.pie();
    const int rows[] = {Transmission, Ventilation, lossRow::Leakage, Drain};
    for (int i = 0; i < 4; ++i)
        chart.slices << PieSlice{lossRowName(rows[i]), shares[i], rowFill(rows[i], false)->colour};
    chart.pieStart = table.pieStart();
    chart.pieLabelsFrom = 0.07;  // a smaller slice has no room for its figure beside leakage's
    return chart;
}

std::optional<int> pieRowAt(const LossTable& table, double degrees) {
    const std::array<double, 4> shares = table.pie();
    const int rows[] = {Transmission, Ventilation, lossRow::Leakage, Drain};
    double from = std::fmod(std::fmod(degrees - table.pieStart(), 360) + 360, 360);
    for (int i = 0; i < 4; ++i) {
        if (shares[i] <= 0) continue;
        from -= shares[i] * 3.6;
        if (from < 0) return rows[i];
    }
    return std::nullopt;
}

void drawDistributionSheet(const Page& page, const ResultatClass& set, DistributionChoice choice) {
    choice.energies = false;
    const LossTable table(set, choice);
    if (choice.detailed)
        drawDetailedSheet(page, table, headOf(choice.TypeData));
    else
        drawSummarySheet(page, table, headOf(choice.TypeData));
}

namespace {
HeatFlow printedHeatFlow = HeatFlow::Out;
}  // namespace

HeatFlow lastPrintedHeatFlow() { return printedHeatFlow; }

void printDistributionSheet(PrintJob& job, const ResultatClass& set, DistributionChoice choice) {
    // The detailed sheet keeps its own way of the heat; the summary sheet has one of its own.
    if (choice.detailed) printedHeatFlow = choice.TypeData;
    // Energy distribution, …; an empty subtitle, as both sheets have
    const Page page = job.newPage({Strings(choice.detailed ? 7361 : 7355), QString()});
    drawDistributionSheet(page, set, choice);
}

void printDistributionGraph(PrintJob& job, const LossTable& table) {
    drawDistributionGraph(job.newPage({Strings(7300), QString()}), table);  // Energy distribution
}

void drawDistributionGraph(const Page& page, const LossTable& table) {
    const Canvas& canvas = page.canvas();
    const DistributionChoice& choice = table.choice();
    const QList<double> lefts = choice.dayAndNight ? QList<double>{8, 9.5, 11} : QList<double>{10};
    drawHeads(canvas, table, {lefts, 8});
    const double right = std::min(page.usable().right(), 19.6);
    const double barsHeight = cm(choice.detailed ? 7815 : 2715);
    drawChart(canvas.part(QRectF(QPointF(12, 9), QPointF(right, 9 + barsHeight))), ställgraf(table));
    if (!choice.detailed) {
        // The pie goes under the bars.
        drawChart(canvas.part(QRectF(12, 9 + barsHeight + 0.2, 4.5, 4.5)), distributionPie(table));
        const int rows[] = {lossRow::Walls, WindowsAndDoors,  Floor,      lossRow::Roof,
                            Transmission,   lossRow::Leakage, Ventilation};
        // The window's seven rows, the ventilation whether it counts or not.
        for (int i = 0; i < 7; ++i) {
            const double top = i < 4 ? 9 + i : 10 + i;
            drawSwatch(canvas, QRectF(2.0, top, 0.5, 0.5), *rowFill(rows[i], false));
            canvas.text({3, top}, lossRowName(rows[i]), textStyle());
            drawValues(canvas, table, rows[i], top, lefts, ShareStyle::Window);
        }
        return;
    }
    const auto map = [](double top) { return (top - 5760) / 600 + 18; };
    drawDetailedTable(canvas, table, map, 3, 2.0, lefts, ShareStyle::Window, DetailedPage::Graph);
}
