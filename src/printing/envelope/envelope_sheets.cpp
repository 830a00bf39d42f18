#include "printing/envelope/envelope_sheets.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/envelope/bridge_texts.h"
#include "printing/envelope/u_value_table.h"
#include "printing/pages/page_flow.h"
#include "project/envelope/bridges/surface_parts.h"

namespace {

constexpr double fontSize = 8;
constexpr double summaryHeight = 12;  ///< with its warning, cm

/// The sheet's own words for what a bridge's value and size are, each with its unit.
struct SheetCaptions {
    QString value, size;
};

SheetCaptions sheetCaptions(BridgeKind kind) {
    switch (kind) {
        // The point bridges' caption has no wording of its own: "per bridge" says what their column holds.
        case BridgeKind::Point: return {Strings(4142), {}};  // Thermal transmittance per bridge
        case BridgeKind::Linear:
            return {Strings(4144) + " [W/°C,m]", Strings(4145)};  // … per metre of bridge; Length per bridge
        case BridgeKind::Area: break;
    }
    return {Strings(4168) + " [W/°C,m²]", Strings(4169) + " [m²]"};  // … per m² of bridge; Area per bridge
}

/// The share of each column: the names, the value, the size (empty for point bridges), the six surfaces and
/// the unit of their numbers. Every list has them all, so that its columns stand under the others'.
QList<double> listShares() {
    QList<double> shares{3.4, 1.5, 1.6};
    for (EnvelopeSurface surface : envelopeSurfaces) shares << (surface == EnvelopeSurface::Base ? 1.7 : 1);
    return shares << 1.1;
}

/// The middle of a column and the left edge of the next, in cm from the body's left.
struct ColumnPlace {
    double middle, end;
};

ColumnPlace columnPlace(const QList<double>& shares, int column, double width) {
    double total = 0;
    for (double share : shares) total += share;
    double left = 0;
    for (int index = 0; index < column; ++index) left += shares[index];
    return {width * (left + shares[column] / 2) / total, width * (left + shares[column]) / total};
}

constexpr double captionLine = 0.4;  ///< cm, a line of the captions over a list

void addBridgeList(PageFlow& flow, BridgeKind kind, const std::vector<BridgeGroup>& groups) {
    const BridgeTexts texts = textsOf(kind);
    const SheetCaptions captions = sheetCaptions(kind);
    const bool sized = kind != BridgeKind::Point;
    const QList<double> shares = listShares();
    // Names to the right, against the figures; the value, the size and the numbers centred.
    QList<TableColumn> columns{{{}, shares[0], Qt::AlignRight},
                               {{}, shares[1], Qt::AlignHCenter},
                               {{}, shares[2], Qt::AlignHCenter}};
    for (EnvelopeSurface surface : envelopeSurfaces)
        columns << TableColumn{nameOf(surface), shares[columns.size()], Qt::AlignHCenter};
    columns << TableColumn{Strings(10052), shares.last()};  // Unit

    QList<TableRow> rows;
    for (const BridgeGroup& group : groups) {
        QStringList cells{group.Name, numberText(group.Uvalue), sized ? numberText(group.size) : QString()};
        for (float number : group.NumberPerDirection) cells << numberText(number);
        rows << TableRow{cells << unitOf(group.Meas)};
    }
    flow.heading(texts.title);

    // The value's caption on the first line and the size's on the second, each from the middle of its column
    // with an arrow down to it; on the third the caption over the six surfaces.
    const QRectF block = flow.take(3 * captionLine);
    const Canvas& canvas = flow.page().canvas();
    const TextStyle style{.size = fontSize};
    const auto caption = [&](int line, int column, const QString& text) {
        const double x = block.left() + columnPlace(shares, column, block.width()).middle;
        const double top = block.top() + line * captionLine;
        canvas.paragraph({x, top, block.right() - x, captionLine}, text, style);
        canvas.arrow({x, top + captionLine}, {x, block.bottom()}, {Qt::black, hairline});
    };
    caption(0, 1, captions.value);
    if (sized) caption(1, 2, captions.size);
    constexpr int first = 3;
    const double left = columnPlace(shares, first - 1, block.width()).end;
    const double right = columnPlace(shares, first + 5, block.width()).end;
    // The point bridges' caption has no wording of its own; theirs is a number on each surface too.
    canvas.paragraph({block.left() + left, block.top() + 2 * captionLine, right - left, captionLine},
                     Strings(4187), {.size = fontSize, .align = Qt::AlignHCenter | Qt::AlignVCenter});
    flow.table(columns, rows, fontSize);
}

void crossOut(const Canvas& page, const QRectF& place) {
    page.line(place.topLeft(), place.bottomRight(), {colours::heat});
    page.line(place.bottomLeft(), place.topRight(), {colours::heat});
}

void addSummary(PageFlow& flow, const Building& building, const UmClass& bridges) {
    const UValueSummary summary = SummariseUValues(bridges, surfacePartsOf(building));
    // Roof, the walls, base slab and sum: the walls' and the slab's headings are the longest words, the sum
    // holds the Um in larger type.
    static const QList<double> shares{1, 1.15, 1.15, 1.15, 1.15, 1.3, 1.15};
    // The row texts to the right, against the columns; the values centred.
    QList<TableColumn> columns{{{}, 4, Qt::AlignRight}};
    const QStringList headings = summaryHeadings();
    for (int column = 0; column < headings.size(); ++column)
        columns << TableColumn{headings[column], shares.value(column, 1), Qt::AlignHCenter};
    QList<TableRow> rows;
    for (const SummaryRow& row : summaryRows(summary, SummaryWeight::NetArea)) {
        // Areas in grey under dark grey captions, UA values in dark red, U-values in black.
        const QColor caption = row.quantity == SummaryQuantity::Area ? QColor(64, 64, 64) : QColor(Qt::black);
        const QColor value = row.quantity == SummaryQuantity::Area ? QColor(128, 128, 128)
                             : row.quantity == SummaryQuantity::UA ? QColor(128, 0, 0)
                                                                   : QColor(Qt::black);
        QList<QColor> inks{caption};
        for (qsizetype cell = 0; cell < row.cells.size(); ++cell) inks << value;
        // The whole envelope's Um stands out at the end of its row.
        const bool um = row.isTotal && row.quantity == SummaryQuantity::UValue;
        rows << TableRow{.cells = QStringList{row.caption} + row.cells,
                         .inks = inks,
                         .boxed = um ? static_cast<int>(row.cells.size()) : -1};
    }

    // "Areafel!" reads the same in every language.
    if (summary.AreaError) flow.paragraph(Strings(15131), {.bold = true, .colour = colours::heat});
    const QRectF top = flow.take(0);
    flow.table(columns, rows, fontSize);
    if (summary.AreaError) crossOut(flow.page().canvas(), {top.topLeft(), flow.take(0).topRight()});
}

}  // namespace

void printUValueSummary(PrintJob& job, const Building& building, const UmClass& bridges, int title) {
    printUValueSummary(job, building, bridges, PageHead{.title = Strings(title)});
}

void printUValueSummary(PrintJob& job, const Building& building, const UmClass& bridges,
                        const PageHead& head) {
    PageFlow flow(job, head);
    // The summary begins at 5 cm, or under the form header where that reaches further down.
    flow.space(std::max(0.0, 5 - flow.take(0).top()));
    addSummary(flow, building, bridges);
}

void printThermalBridges(PrintJob& job, const Building& building, const UmClass& bridges,
                         WithoutBridges withoutBridges, const PageHead& head) {
    PageFlow flow(job, head);
    if (bridges.TotalNrBridge() == 0 && withoutBridges == WithoutBridges::FrameOnly) {
        flow.take(0);
        return;
    }
    // The lists begin at 5 cm, or under the form header where that reaches further down.
    const double top = flow.take(0).top();
    flow.space(std::max(0.0, 5 - top));
    bool listed = false;
    for (BridgeKind kind : bridgeKinds)
        if (!bridges.groups(kind).empty()) {
            addBridgeList(flow, kind, bridges.groups(kind));
            listed = true;
        }

    // The summary stands at 8 cm under no lists and at 18 cm under lists that end above it; under longer
    // lists it follows them, on a page of its own when they leave no room (it is never split).
    const double y = flow.take(0).top();
    const double at = listed ? 18 : 8;
    if (y < at)
        flow.space(at - y);
    else {
        flow.take(summaryHeight);
        flow.space(-summaryHeight);
    }
    addSummary(flow, building, bridges);
}
