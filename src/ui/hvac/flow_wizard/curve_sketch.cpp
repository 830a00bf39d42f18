/*
 * Draws a fixed falling curve and sets the caller's four boxes around it in a grid, each near the
 * end of the line it describes. The drawing does not follow the numbers in the boxes.
 */
#include "ui/hvac/flow_wizard/curve_sketch.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

/// Two axes and a falling line between them: a quantity against the outdoor temperature.
class CurveSketch : public QWidget {
public:
    CurveSketch() { setMinimumSize(160, 90); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
        painter.drawLine(area.bottomLeft(), area.topLeft());
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        const double x0 = area.left() + area.width() * 0.15, x1 = area.left() + area.width() * 0.85;
        // Downwards y grows, so y0 is the upper level. At 160 by 90 the slope runs from (26.8,
        // 16.3) to (133.2, 73.7), with a level stretch on either side.
        const double y0 = area.top() + area.height() * 0.15, y1 = area.top() + area.height() * 0.85;
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        painter.drawLine(QPointF(area.left(), y0), QPointF(x0, y0));
        painter.drawLine(QPointF(x0, y0), QPointF(x1, y1));
        painter.drawLine(QPointF(x1, y1), QPointF(area.right(), y1));
    }
};

}  // namespace

QWidget* curveWithBoxes(const QString& vertical, const QString& horizontal, const QString& unit,
                        QWidget* high, QWidget* low, QWidget* left, QWidget* right) {
    auto* host = new QWidget;
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(vertical), 0, 0, 1, 2);
    grid->addWidget(high, 1, 0);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit), 2, 0);
    grid->addWidget(low, 3, 0);
    // Spans rows 1 to 3, which puts high beside its top and low beside its bottom. An empty unit
    // leaves row 2 of the first column blank without moving them.
    grid->addWidget(new CurveSketch, 1, 1, 3, 3);
    grid->addWidget(left, 4, 1);
    grid->addWidget(right, 4, 3);
    auto* axis = new QLabel(horizontal);
    axis->setAlignment(Qt::AlignCenter);
    grid->addWidget(axis, 5, 1, 1, 3);
    // The middle column takes the spare width and keeps left and right under the two ends.
    grid->setColumnStretch(2, 1);
    return host;
}
