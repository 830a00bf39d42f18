#include "printing/charts/legend.h"

namespace {

constexpr double sampleWidth = 20;
constexpr double sampleGap = 5;
constexpr double entryGap = 14;
constexpr double lineHeight = 18;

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

double drawLegend(const Canvas& canvas, const QList<LegendEntry>& entries) {
    const QRectF area = canvas.area();
    const Canvas pixels = canvas.inPixels();
    const TextStyle style{.colour = colours::text};
    const auto widthOf = [&](qsizetype index) {
        return sampleWidth + sampleGap + pixels.textSize(entries[index].name, style).width() + entryGap;
    };

    double height = 0;
    for (qsizetype first = 0; first < entries.size(); height += lineHeight) {
        qsizetype end = first + 1;
        double width = widthOf(first);
        while (end < entries.size() && width + widthOf(end) <= area.width()) width += widthOf(end++);
        double x = area.center().x() - (width - entryGap) / 2;
        for (; first < end; x += widthOf(first++))
            drawEntry(pixels, {x, area.top() + height + lineHeight / 2}, entries[first], style);
    }
    return height;
}
