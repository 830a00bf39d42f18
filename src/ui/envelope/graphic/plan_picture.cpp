#include "ui/envelope/graphic/plan_picture.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/arithmetic.h"
#include "project/envelope/graphic/plan/body_geometry.h"

namespace {

constexpr double marginPixels = 24;

}  // namespace

QColor bodySideColour(int side) {
    switch (side) {
        case 1: return {255, 0, 0};
        case 2: return {0, 0, 255};
        case 3: return {192, 192, 192};
        default: return {0, 192, 0};
    }
}

PlanPicture::PlanPicture(const QH5ArchFile& model, QWidget* parent) : QWidget(parent), model_(model) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void PlanPicture::setSelected(int body) {
    selected_ = body;
    update();
}

void PlanPicture::setOutline(std::vector<std::array<float, 4>> segments) {
    outline_ = std::move(segments);
    update();
}

double PlanPicture::scale() const {
    const double width = std::max(1.0f, model_.lot.Lot_Width);
    const double length = std::max(1.0f, model_.lot.Lot_Length);
    return std::max(
        1e-3, std::min((this->width() - 2 * marginPixels) / width, (height() - 2 * marginPixels) / length));
}

// The lot lies in the middle of the widget.
QPointF PlanPicture::toPixel(double x, double y) const {
    const double s = scale();
    const double left = (width() - model_.lot.Lot_Width * s) / 2;
    const double bottom = (height() + model_.lot.Lot_Length * s) / 2;
    return {left + x * s, bottom - y * s};
}

QPointF PlanPicture::toLot(QPointF pixel) const {
    const double s = scale();
    const double left = (width() - model_.lot.Lot_Width * s) / 2;
    const double bottom = (height() + model_.lot.Lot_Length * s) / 2;
    return {(pixel.x() - left) / s, (bottom - pixel.y()) / s};
}

int PlanPicture::bodyAt(QPointF lot) const {
    for (int n = static_cast<int>(model_.Cube.size()); n >= 1; --n) {
        const CubeClass& body = model_.Cube[static_cast<std::size_t>(n - 1)];
        const BodyCorners corners = bodyCorners(body.Xo, body.Yo, body.XL, body.YL, body.Angle, 0.1f);
        QPolygonF outline;
        for (int k = 1; k <= 4; ++k) outline << QPointF(corners(k).x, corners(k).y);
        if (outline.containsPoint(lot, Qt::OddEvenFill)) return n;
    }
    return 0;
}

void PlanPicture::drawBody(QPainter& painter, const CubeClass& body, int number, bool chosen) const {
    const BodyCorners corners = bodyCorners(body.Xo, body.Yo, body.XL, body.YL, body.Angle, 0.1f);
    QPolygonF outline;
    for (int k = 1; k <= 4; ++k) outline << toPixel(corners(k).x, corners(k).y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(chosen ? QColor(255, 240, 200) : QColor(235, 235, 235));
    painter.drawPolygon(outline);
    for (int k = 1; k <= 4; ++k) {
        painter.setPen(QPen(bodySideColour(k), chosen ? 3 : 2));
        painter.drawLine(outline[k - 1], outline[k % 4]);
    }
    const QPointF centre = toPixel(body.Xo, body.Yo);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(centre - QPointF(60, 10), QSizeF(120, 20)), Qt::AlignCenter,
                     QString::number(number));
    if (!chosen) return;
    // The handles: centre and side middles, and the ring that the body turns by.
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 4, 4);
    const BodyCorners middles = bodyMiddles(body.Xo, body.Yo, body.XL, body.YL, body.Angle, 0.1f);
    for (int k = 1; k <= 4; ++k) painter.drawEllipse(toPixel(middles(k).x, middles(k).y), 3, 3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    const double radius = std::hypot(body.XL, body.YL) / 2 * scale();
    painter.drawEllipse(centre, radius, radius);
}

void PlanPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const BuildingLot& lot = model_.lot;
    const QRectF lotRect(toPixel(0, lot.Lot_Length), toPixel(lot.Lot_Width, 0));
    painter.fillRect(lotRect, QColor(240, 250, 235));
    // The drawn grid, every `Lot_GridDrawThick`-th line thicker.
    if (lot.Lot_GridDraw > 0) {
        const int lines = static_cast<int>(std::max(lot.Lot_Width, lot.Lot_Length) / lot.Lot_GridDraw);
        for (int i = 0; i <= lines && i <= 2000; ++i) {
            const double at = i * lot.Lot_GridDraw;
            const bool thick = lot.Lot_GridDrawThick > 0 && i % lot.Lot_GridDrawThick == 0;
            painter.setPen(QPen(QColor(200, 215, 200), thick ? 2 : 1));
            if (at <= lot.Lot_Width) painter.drawLine(toPixel(at, 0), toPixel(at, lot.Lot_Length));
            if (at <= lot.Lot_Length) painter.drawLine(toPixel(0, at), toPixel(lot.Lot_Width, at));
        }
    }
    painter.setPen(QPen(Qt::darkGreen, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(lotRect);
    // North up the screen, as the plan's y.
    const QPointF arrow = toPixel(lot.Lot_Width, lot.Lot_Length) + QPointF(-16, 8);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(arrow + QPointF(0, 22), arrow);
    painter.drawLine(arrow, arrow + QPointF(-4, 7));
    painter.drawLine(arrow, arrow + QPointF(4, 7));
    painter.drawText(arrow + QPointF(-4, 36), "N");

    for (int n = 1; n <= static_cast<int>(model_.Cube.size()); ++n) {
        CubeClass body = model_.Cube[static_cast<std::size_t>(n - 1)];
        if (n == dragged_) {
            body.Xo += static_cast<float>(dragOffset_.x());
            body.Yo += static_cast<float>(dragOffset_.y());
        }
        drawBody(painter, body, n, n == selected_);
    }
    painter.setPen(QPen(Qt::black, 3));
    for (const auto& [x1, y1, x2, y2] : outline_) painter.drawLine(toPixel(x1, y1), toPixel(x2, y2));
}

void PlanPicture::mousePressEvent(QMouseEvent* event) {
    const QPointF lot = toLot(event->position());
    const int body = bodyAt(lot);
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        dragged_ = body;
        grip_ = lot;
        dragOffset_ = {};
        if (picked) picked(body);
    } else if (body > 0 && menuAsked) {
        if (picked) picked(body);
        menuAsked(body, event->globalPosition().toPoint());
    }
}

void PlanPicture::mouseMoveEvent(QMouseEvent* event) {
    if (dragged_ == 0) return;
    const QPointF lot = toLot(event->position());
    dragOffset_ = {SnapToStep(static_cast<float>(lot.x() - grip_.x()), 0.1f),
                   SnapToStep(static_cast<float>(lot.y() - grip_.y()), 0.1f)};
    update();
}

void PlanPicture::mouseReleaseEvent(QMouseEvent*) {
    const int body = dragged_;
    dragged_ = 0;
    if (body > 0 && !dragOffset_.isNull() && moved) {
        const CubeClass& cube = model_.Cube[static_cast<std::size_t>(body - 1)];
        moved(body, SnapToStep(cube.Xo + static_cast<float>(dragOffset_.x()), 0.1f),
              SnapToStep(cube.Yo + static_cast<float>(dragOffset_.y()), 0.1f));
    }
    dragOffset_ = {};
    update();
}

void PlanPicture::contextMenuEvent(QContextMenuEvent* event) {
    // The keyboard's menu key opens the menu of the chosen body.
    if (event->reason() == QContextMenuEvent::Keyboard && selected_ > 0 && menuAsked)
        menuAsked(selected_, event->globalPos());
}
