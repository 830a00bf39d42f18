/*
 * Lays out and draws chart legends, in which each name stands beside a sample of its fill or
 * stroke. drawLegend fills centred lines from the top of a canvas and returns the height they
 * took. For a legend in a box of its own, legendSize measures and drawLegendIn draws, and both
 * take their line breaks from rowsOf, so a change to the breaking rules reaches both alike.
 */
#include "printing/charts/legend.h"

namespace {

// In pixels. An entry takes 20 for the sample, 5 for the gap, its text, and 14 before the next
// entry, so a text 30 wide needs 69.
constexpr double sampleWidth = 20;
constexpr double sampleGap = 5;
constexpr double entryGap = 14;
constexpr double lineHeight = 18;

// `at` is the left end of the sample at mid-height, so the box, 12 high, starts 6 above it and the
// text 25 to its right. A fill takes precedence over the stroke, and a stroke without a pen
// becomes a dot.
void drawEntry(const Canvas& pixels, QPointF at, const LegendEntry& entry, const TextStyle& style) {
    if (entry.fill) {
        pixels.box({at.x(), at.y() - 6, sampleWidth, 12}, *entry.fill, {colours::axis, 0.7});
    } else if (entry.stroke.style == Qt::NoPen) {
        pixels.dot(at + QPointF(sampleWidth / 2, 0), 3.5, {entry.stroke.colour});
    } else {
        pixels.line(at, at + QPointF(sampleWidth, 0), entry.stroke);
    }
    pixels.text(at, entry.name, style, {sampleWidth + sampleGap, 0});
}

}  // namespace

double drawLegend(const Canvas& canvas, const QList<LegendEntry>& entries, double textSize) {
    const QRectF area = canvas.area();
    const Canvas pixels = canvas.inPixels();
    TextStyle style{.colour = colours::text};
    // A size of 0 or less keeps TextStyle's own default.
    if (textSize > 0) style.size = textSize;
    const auto widthOf = [&](qsizetype index) {
        return sampleWidth + sampleGap + pixels.textSize(entries[index].name, style).width() + entryGap;
    };

    double height = 0;
    for (qsizetype first = 0; first < entries.size(); height += lineHeight) {
        // The first entry of a line is taken without a width test, so one wider than the area
        // still gets drawn and the loop moves on. In an area of 200, entries of 69 go two to a
        // line (138), since a third would make 207.
        qsizetype end = first + 1;
        double width = widthOf(first);
        while (end < entries.size() && width + widthOf(end) <= area.width()) width += widthOf(end++);
        // The gap after the last entry is taken off to centre what is visible: two entries of 69
        // start (138 - 14) / 2 = 62 left of the centre.
        double x = area.center().x() - (width - entryGap) / 2;
        for (; first < end; x += widthOf(first++))
            drawEntry(pixels, {x, area.top() + height + lineHeight / 2}, entries[first], style);
    }
    return height;
}

namespace {

constexpr double padding = 4;

/// The entries in lines, each line a list of entry indices, with the width of each entry.
struct LegendRows {
    QList<QList<qsizetype>> rows;
    // `widths` and `heights` go by entry index, not by row. A width holds sample, gap and text,
    // but not the gap to the next entry.
    QList<double> widths;
    QList<double> heights;
};

LegendRows rowsOf(const Canvas& pixels, const QList<LegendEntry>& entries, const LegendLook& look,
                  double width) {
    LegendRows rows;
    // The room left beside the sample, held at 20 or more so that a very narrow box still gives a
    // positive width to wrap at.
    const double textRoom = std::max(20.0, width - 2 * padding - sampleWidth - sampleGap);
    for (const LegendEntry& entry : entries) {
        const QSizeF text = pixels.textSize(entry.name, look.style, look.wrap ? textRoom : 0);
        rows.widths << sampleWidth + sampleGap + text.width();
        // A wrapped text raises its entry above the standard 18: one 32 high gives 36.
        rows.heights << std::max(lineHeight, text.height() + 4);
    }
    double used = 0;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const double need =
            rows.widths[index] + (rows.rows.isEmpty() || rows.rows.last().isEmpty() ? 0 : entryGap);
        // A width of 150 leaves 142 inside the padding. Two entries of 55 use 55 + 14 + 55 = 124,
        // and a third would make 193, so it starts a new row. The half pixel absorbs rounding when
        // a box is just as wide as its longest row.
        if (rows.rows.isEmpty() || look.column || used + need > width - 2 * padding + 0.5) {
            rows.rows.append(QList<qsizetype>{});
            used = 0;
        }
        rows.rows.last() << index;
        used += rows.widths[index] + (rows.rows.last().size() > 1 ? entryGap : 0);
    }
    return rows;
}

double rowWidth(const LegendRows& rows, const QList<qsizetype>& row) {
    double width = 0;
    for (qsizetype index : row) width += rows.widths[index];
    // Gaps stand only between entries, so three entries add two of them.
    return width + entryGap * static_cast<double>(std::max<qsizetype>(0, row.size() - 1));
}

double rowHeight(const LegendRows& rows, const QList<qsizetype>& row) {
    // The standard height is the least, and the tallest entry sets the rest.
    double height = lineHeight;
    for (qsizetype index : row) height = std::max(height, rows.heights[index]);
    return height;
}

}  // namespace

QSizeF legendSize(const Canvas& pixels, const QList<LegendEntry>& entries, const LegendLook& look,
                  double width) {
    // No entries take no room at all, not even the padding.
    if (entries.isEmpty()) return {0, 0};
    const LegendRows rows = rowsOf(pixels, entries, look, width);
    double wide = 0, high = 0;
    for (const auto& row : rows.rows) {
        wide = std::max(wide, rowWidth(rows, row));
        high += rowHeight(rows, row);
    }
    // The width is held to the one offered, but the height is not limited: two plain rows give 36
    // + 8 = 44.
    return {std::min(width, wide + 2 * padding), high + 2 * padding};
}

void drawLegendIn(const Canvas& pixels, const QRectF& box, const QList<LegendEntry>& entries,
                  const LegendLook& look) {
    // Drawn before the test for entries, so an empty legend still shows its ground, and before the
    // samples and names, so that it lies beneath them.
    if (look.ground) pixels.box(box, Fill{*look.ground}, {colours::axis, 0.7});
    if (entries.isEmpty()) return;
    const LegendRows rows = rowsOf(pixels, entries, look, box.width());
    double total = 0;
    for (const auto& row : rows.rows) total += rowHeight(rows, row);
    const Qt::Alignment align = look.style.align;
    const QRectF inner = box.adjusted(padding, padding, -padding, -padding);
    // The vertical alignment moves the block of rows as a whole, centred when neither top nor
    // bottom is set.
    double y = align & Qt::AlignBottom ? inner.bottom() - total
               : align & Qt::AlignTop  ? inner.top()
                                       : inner.center().y() - total / 2;
    TextStyle style = look.style;
    // The look's alignment serves to place the rows. Within its own cell each name stays next to
    // its sample, at mid-height.
    style.align = Qt::AlignLeft | Qt::AlignVCenter;
    for (const auto& row : rows.rows) {
        const double height = rowHeight(rows, row);
        const double width = rowWidth(rows, row);
        // Each row is placed by its own width, so in a right-aligned legend the shorter rows start
        // further right.
        double x = align & Qt::AlignRight     ? inner.right() - width
                   : align & Qt::AlignHCenter ? inner.center().x() - width / 2
                                              : inner.left();
        for (qsizetype index : row) {
            const LegendEntry& entry = entries[index];
            // The middle of the row, which keeps the sample centred beside a name of several
            // lines.
            const QPointF at(x, y + height / 2);
            if (entry.fill)
                pixels.box({at.x(), at.y() - 6, sampleWidth, 12}, *entry.fill, {colours::axis, 0.7});
            else
                pixels.line(at, at + QPointF(sampleWidth, 0), entry.stroke);
            const double textWidth = rows.widths[index] - sampleWidth - sampleGap;
            // The extra pixel over the measured width leaves room for rounding.
            pixels.paragraph({at.x() + sampleWidth + sampleGap, y, textWidth + 1, height}, entry.name, style);
            x += rows.widths[index] + entryGap;
        }
        y += height;
    }
}
