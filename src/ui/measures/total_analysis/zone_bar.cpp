/*
 * Paints a highlighted stretch of the widget's width, given as shares that setSpan() keeps within
 * it.
 */
#include "ui/measures/total_analysis/zone_bar.h"

#include <QPainter>
#include <algorithm>

ZoneBar::ZoneBar() { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); }

void ZoneBar::setSpan(double start, double width) {
    // The start is clamped first because it limits the width: 0.7 with 0.5 gives a width of 0.3.
    start_ = std::clamp(start, 0.0, 1.0);
    width_ = std::clamp(width, 0.0, 1.0 - start_);
    update();
}

QSize ZoneBar::sizeHint() const { return {100, std::max(4, fontMetrics().height() / 3)}; }

void ZoneBar::paintEvent(QPaintEvent*) {
    if (width_ <= 0) return;
    QPainter painter(this);
    const QRectF whole = rect();
    painter.fillRect(
        QRectF(whole.left() + start_ * whole.width(), whole.top(), width_ * whole.width(), whole.height()),
        palette().highlight());
}
