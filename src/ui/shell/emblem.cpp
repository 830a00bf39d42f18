/*
 * Paints the program's emblem, a white house with three blue bars under a yellow sun, without an
 * image file. The icon and the panel share one drawing routine, which scales to the square it is
 * given. The panel works out its layout from its current size at each paint and keeps no state.
 */
#include "ui/shell/emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "core/texts.h"
#include "ui/shell/update/version.h"

namespace {

const QColor nightBlue(16, 42, 84);
const QColor skyBlue(38, 106, 176);
const QColor warmYellow(255, 196, 64);

/// A house under the sun, drawn on a square of 100 × 100.
void drawHouse(QPainter& painter, const QRectF& square) {
    // The caller goes on to draw text in its own coordinates, so the scaling must not outlive this
    // call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.topLeft());
    painter.scale(square.width() / 100, square.height() / 100);
    painter.setPen(Qt::NoPen);
    painter.setBrush(warmYellow);
    painter.drawEllipse(QPointF(80, 21), 10, 10);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{47, 18}, {87, 52}, {77, 52}, {77, 86}, {17, 86}, {17, 52}, {7, 52}}));
    painter.setBrush(skyBlue);
    // The bars step down to the right on a common foot: tops at 48, 57 and 66, heights 31, 22 and
    // 13, each ending at 79.
    for (int bar = 0; bar < 3; ++bar) painter.drawRect(QRectF(27 + 14 * bar, 48 + 9 * bar, 11, 31 - 9 * bar));
    painter.restore();
}

class EmblemPanel : public QWidget {
public:
    EmblemPanel() {
        setFixedWidth(260);
        setMinimumHeight(300);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, nightBlue);
        sky.setColorAt(1, skyBlue);
        painter.fillRect(rect(), sky);

        // At the least height of 300 this gives 15, so the description ends at 245, clear of the
        // version line at 270.
        const int top = (height() - 270) / 2;
        drawHouse(painter, QRectF((width() - 130) / 2.0, top, 130, 130));
        painter.setPen(Qt::white);
        constexpr int centred = Qt::AlignHCenter | Qt::TextWordWrap;
        // Energy calculation for buildings
        painter.drawText(QRect(16, top + 190, width() - 32, 40), centred, Strings(18001));
        // The version is told once; a second label with the same words would only repeat it.
        painter.drawText(QRect(0, height() - 30, width(), 20), centred, versionCaption(runningVersion));
        // Set last, since the two texts above use the widget's own font.
        QFont large = font();
        large.setPixelSize(44);
        large.setBold(true);
        painter.setFont(large);
        painter.drawText(QRect(0, top + 130, width(), 56), centred, "QH5");
    }
};

}  // namespace

QIcon programIcon() {
    QPixmap picture(128, 128);
    picture.fill(skyBlue);
    QPainter painter(&picture);
    drawHouse(painter, picture.rect());
    painter.end();
    return picture;
}

// Made without a parent, so the caller must give it one or delete it.
QWidget* emblemPanel() { return new EmblemPanel; }
