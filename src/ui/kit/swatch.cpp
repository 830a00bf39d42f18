/*
 * Draws one filled, framed box of fixed size, repainting when the fill changes.
 */
#include "ui/kit/swatch.h"

#include <QPainter>

#include "printing/canvas/canvas.h"

Swatch::Swatch(QSize size, Fill fill) : fill_(std::move(fill)), size_(size) { setFixedSize(size); }

void Swatch::setFill(const Fill& fill) {
    if (fill == fill_) return;
    fill_ = fill;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Half a pixel inward, the 1-pixel frame lies wholly inside the widget.
    Canvas(painter, rect()).box(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), fill_, {Qt::black, 1});
}
