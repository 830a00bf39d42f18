/*
 * Paints a day's use as bars and a year's empty grid, and builds the rows of names that go with
 * such pictures. Both drawings first rescale the canvas, so that hours or months serve directly as
 * coordinates. The name rows repeat those scales as integer stretch factors, so a changed scale
 * needs changed stretches too.
 */
#include "ui/loads/hot_water/hot_water_pictures.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/indices.h"
#include "core/texts.h"

namespace {

const QColor lightGrey(224, 224, 224), grey(128, 128, 128), red(255, 0, 0);

// Callers may give the edges in either order, since the rectangle is normalized.
void box(const Canvas& canvas, double left, double top, double right, double bottom, const QColor& colour) {
    canvas.box(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(), {colour});
}

}  // namespace

void drawDayBars(const Canvas& whole, float dayShare, float nightShare) {
    const Canvas canvas = whole.scaled({-1, 25, 12, -1});
    box(canvas, 0, 11, 24, 0, lightGrey);
    box(canvas, 8, 11, 18, 0, Qt::white);
    // Shares become hourly rates over 14 and 10 hours; the 0.01 avoids dividing by zero without
    // night use. Shares 70 and 30 give r ≈ 7 / 2.15 ≈ 3.25, so the night bars stand about 3.1
    // high.
    const double n = nightShare / 14.0, d = dayShare / 10.0, r = d / (n + 0.01);
    if (r >= 0.97 && r <= 1.03) {
        box(canvas, 0, 0, 24, 10, red);
    } else if (r >= 1) {
        box(canvas, 0, 0, 8, 10 / r, red);
        box(canvas, 8, 0, 18, 10, red);
        box(canvas, 18, 0, 24, 10 / r, red);
    } else {
        box(canvas, 0, 0, 8, 10, red);
        box(canvas, 8, 0, 18, 10 * r, red);
        box(canvas, 18, 0, 24, 10, red);
    }
    // Drawn last, so the hour marks stay visible over the bars.
    for (int x = 0; x <= 24; ++x) {
        const double height = x % 6 == 0 ? 11 : x % 3 == 0 ? 8 : 5;
        canvas.line({double(x), 0}, {double(x), height}, {grey, x % 12 == 0 ? 3.0 : 1.0});
    }
}

Canvas monthFrame(const Canvas& whole, const QColor& grid, const QColor& ink) {
    const Canvas canvas = whole.scaled({0, 13, 1.4, -0.1});
    for (int m : months) canvas.line({double(m), 0}, {double(m), 1.3}, {grid});
    canvas.line({1, 1}, {12, 1}, {grid});
    canvas.line({1, 0}, {12, 0}, {ink});
    canvas.line({1, 0}, {1, 1.3}, {ink});
    return canvas;
}

QWidget* periodNames(const QStringList& names, const QList<int>& stretches) {
    auto* widget = new QWidget;
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins({});
    line->setSpacing(0);
    for (qsizetype period = 0; period < stretches.size(); ++period) {
        // A stretch beyond the last name gets an empty label and still keeps its width.
        auto* name = new QLabel(names.value(period).trimmed());
        name->setAlignment(Qt::AlignCenter);
        line->addWidget(name, stretches[period]);
    }
    return widget;
}

QWidget* dayPeriodNames() {
    // The outer stretches include the scale's one-hour margins: 1 + 8, 10 and 6 + 1 make 26.
    return periodNames(Strings(7553).split('|'), {9, 10, 7});  // night | day | night
}

QWidget* weekdayNames() {
    // Half a day's room at either end of the scale, with no name.
    return periodNames(QStringList{QString()} + Strings(31354).split('|'), {1, 2, 2, 2, 2, 2, 2, 2, 1});
}
