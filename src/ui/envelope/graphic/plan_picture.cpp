#include "ui/envelope/graphic/plan_picture.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/rounding.h"
#include "project/envelope/graphic/plan/body_geometry.h"

namespace {

/// The part of the lot shown is widened by 2 % of its extent on every side.
constexpr double margin = 0.02;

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
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void PlanPicture::setSelected(int body) {
    // Shown with its handles; only a press picks it for the mouse to change.
    selected_ = body;
    if (body >= 1 && body <= static_cast<int>(model_.Cube.size())) keepHandleRadius(body);
    update();
}

void PlanPicture::pickUp(int body) {
    if (body < 1 || body > static_cast<int>(model_.Cube.size())) return;
    setSelected(body);
    pickedMode_ = true;
}

void PlanPicture::keepHandleRadius(int body) const {
    if (static_cast<int>(handleRadii_.size()) < body) handleRadii_.resize(static_cast<std::size_t>(body), 0);
    handleRadii_[static_cast<std::size_t>(body - 1)] = handleRadius();
}

double PlanPicture::handleRadiusOf(int body) const {
    return body >= 1 && body <= static_cast<int>(handleRadii_.size())
               ? handleRadii_[static_cast<std::size_t>(body - 1)]
               : 0;
}

void PlanPicture::removedBody(int body) {
    if (body >= 1 && body <= static_cast<int>(handleRadii_.size()))
        handleRadii_.erase(handleRadii_.begin() + body - 1);
}

void PlanPicture::replacedBodies() { handleRadii_.clear(); }

void PlanPicture::setOutline(std::vector<std::array<float, 4>> segments) {
    outline_ = std::move(segments);
    update();
}

void PlanPicture::setGuides(std::vector<std::array<float, 4>> lines) {
    guides_ = std::move(lines);
    update();
}

PlotView plotView(const BuildingLot& lot, QSizeF area, bool fill, int scroll) {
    // A lot without extent is drawn as one metre, as a picture without extent is taken as one unit.
    const double width = std::max(1.0f, lot.Lot_Width);
    const double length = std::max(1.0f, lot.Lot_Length);
    PlotView view;
    view.fill = fill;
    view.shown = QRectF(0, 0, width, length);
    if (!fill) return view;
    const double HBK = length / width;
    const double rel = HBK / (std::max(1.0, area.height()) / std::max(1.0, area.width()));
    // rel above 1: the lot is relatively longer north–south than the picture is high.
    view.ScrollDirectionX = rel > 1 ? 0 : 1;
    view.ScrollValue = static_cast<float>(rel > 1 ? (1 - 1 / rel) * length : (1 - rel) * width);
    view.scrollMaximum = roundToInt(view.ScrollValue);
    view.scroll = std::clamp(scroll, 0, view.scrollMaximum);
    if (view.ScrollDirectionX == 0)
        view.shown = QRectF(0, view.scroll, width, length - view.scrollMaximum);
    else
        view.shown = QRectF(view.scroll, 0, width - view.scrollMaximum, length);
    return view;
}

void PlanPicture::setView(bool fill, int scroll) {
    fill_ = fill;
    scroll_ = scroll;
    update();
}

PlotView PlanPicture::view() const { return plotView(model_.lot, QSizeF(width(), height()), fill_, scroll_); }

double PlanPicture::scale() const {
    const QRectF shown = view().shown;
    const double widened = 1 + 2 * margin;
    return std::max(1e-3,
                    std::min(width() / (widened * shown.width()), height() / (widened * shown.height())));
}

// The part shown lies in the middle of the widget; drawing and the mouse go through this one mapping.
QPointF PlanPicture::origin() const {
    const QRectF shown = view().shown;
    const double s = scale();
    return {(width() - shown.width() * s) / 2 - shown.x() * s,
            (height() + shown.height() * s) / 2 + shown.y() * s};
}

QPointF PlanPicture::toPixel(double x, double y) const {
    const double s = scale();
    const QPointF o = origin();
    return {o.x() + x * s, o.y() - y * s};
}

QPointF PlanPicture::toLot(QPointF pixel) const {
    const double s = scale();
    const QPointF o = origin();
    return {(pixel.x() - o.x()) / s, (o.y() - pixel.y()) / s};
}

void PlanPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resized) resized();
}

namespace {

/// The box that a body's turned outline fills, m: west, south, east and north.
QRectF bodyBox(const CubeClass& body) {
    const BodyCorners corners = CalcCorners(body.Xo, body.Yo, body.XL, body.YL, body.Angle, {0.1f, 0.1f});
    float minX = corners(1).x, maxX = minX, minY = corners(1).y, maxY = minY;
    for (int k = 2; k <= 4; ++k) {
        minX = std::min(minX, corners(k).x);
        maxX = std::max(maxX, corners(k).x);
        minY = std::min(minY, corners(k).y);
        maxY = std::max(maxY, corners(k).y);
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

}  // namespace

double PlanPicture::handleRadius() const {
    // 50 twips of the picture in the lot's metres, as the lot's width and length to the picture's.
    const double twipsPerPixel = 1440.0 / std::max(1, logicalDpiX());
    const double twips = std::max(1.0, (width() + height()) * twipsPerPixel);
    return 50 * (model_.lot.Lot_Width + model_.lot.Lot_Length) / twips;
}

int PlanPicture::bodyAt(QPointF lot) const {
    for (int n = 1; n <= static_cast<int>(model_.Cube.size()); ++n) {
        const double r = handleRadiusOf(n);
        const QRectF box = bodyBox(model_.Cube[static_cast<std::size_t>(n - 1)]);
        if (lot.x() >= box.left() - r && lot.x() <= box.right() + r && lot.y() >= box.top() - r &&
            lot.y() <= box.bottom() + r)
            return n;
    }
    return 0;
}

void PlanPicture::drawBody(QPainter& painter, const CubeClass& body, bool chosen, bool black) const {
    // A body under the mouse is drawn all black over its dashed outline, as the outline's pen leaves it.
    const auto colour = [black](const QColor& own) { return black ? QColor(Qt::black) : own; };
    float halfDiagonal = 0;
    const BodyCorners corners =
        CalcCorners(body.Xo, body.Yo, body.XL, body.YL, body.Angle, {0.1f, 0.1f}, &halfDiagonal);
    QPolygonF outline;
    for (int k = 1; k <= 4; ++k) outline << toPixel(corners(k).x, corners(k).y);
    const QPointF centre = toPixel(body.Xo, body.Yo);
    painter.setBrush(Qt::NoBrush);
    if (chosen) {
        // The ring that the body turns by, through its corners, under the sides: a disc hatched down to the
        // right in grey inside a dotted light grey rim.
        painter.setPen(QPen(colour(QColor(224, 224, 224)), 1, Qt::DotLine));
        painter.setBrush(QBrush(colour(QColor(176, 176, 176)), Qt::FDiagPattern));
        const double ring = halfDiagonal * scale();
        painter.drawEllipse(centre, ring, ring);
        painter.setBrush(Qt::NoBrush);
    }
    for (int k = 1; k <= 4; ++k) {
        painter.setPen(QPen(colour(bodySideColour(k)), 5));
        painter.drawLine(outline[k - 1], outline[k % 4]);
    }
    if (!chosen) return;
    // The handles, as large as the pointer must come to hold them, each with a black rim: green at the centre
    // (and at the corners of an unturned body, which only mark them), blue at the side middles.
    const double handle = handleRadius() * scale();
    const auto disc = [&](QPointF at, const QColor& own) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(colour(own));
        painter.drawEllipse(at, handle, handle);
    };
    disc(centre, QColor(0, 255, 0));
    if (body.Angle == 0)
        for (int k = 1; k <= 4; ++k) disc(toPixel(corners(k).x, corners(k).y), QColor(0, 255, 0));
    const BodyCorners middles = CalcMittPoints(body.Xo, body.Yo, body.XL, body.YL, body.Angle, {0.1f, 0.1f});
    for (int k = 1; k <= 4; ++k) disc(toPixel(middles(k).x, middles(k).y), QColor(0, 0, 255));
    painter.setBrush(Qt::NoBrush);
}

void PlanPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const BuildingLot& lot = model_.lot;
    const QRectF lotRect(toPixel(0, lot.Lot_Length), toPixel(lot.Lot_Width, 0));
    painter.fillRect(lotRect, QColor(250, 252, 248));
    // The drawn grid on whole metres from the lot's west and south edges, every `Lot_GridDrawThick`-th line
    // thick, with the west and south borders thick unless thick lines are switched off altogether. A
    // spacing that rounds to no metre at all is drawn a metre apart rather than never ending, and no more
    // than 10 000 lines are drawn, so that a lot of a million kilometres does not hold the drawing up for
    // hours.
    if (lot.Lot_GridDraw > 0) {
        const double step = std::max(1.0, std::nearbyint(static_cast<double>(lot.Lot_GridDraw)));
        const int lines = static_cast<int>(std::max(lot.Lot_Width, lot.Lot_Length) / step);
        for (int i = 0; i <= lines && i <= 10000; ++i) {
            const double at = i * step;
            const int every = lot.Lot_GridDrawThick;
            const bool thick = i == 0 ? every >= 0 : every > 0 && i % every == 0;
            painter.setPen(QPen(QColor(224, 224, 224), thick ? 3 : 1));
            if (at <= lot.Lot_Width) painter.drawLine(toPixel(at, 0), toPixel(at, lot.Lot_Length));
            if (at <= lot.Lot_Length) painter.drawLine(toPixel(0, at), toPixel(lot.Lot_Width, at));
        }
    }
    // North up the screen, as the plan's y: an outlined arrow near the lot's north-west corner, its size s a
    // tenth of the lot's width, the head 0.4 s long and the shaft s/10 wide and s/2 long.
    const double s = 0.1 * lot.Lot_Width, X = 0.1 * lot.Lot_Width, Y = 0.9 * lot.Lot_Length;
    QPolygonF arrow;
    for (const auto& [dx, dy] : {std::pair{-s / 20, -s / 2},
                                 {-s / 20, 0.0},
                                 {-s / 10, 0.0},
                                 {0.0, s / 2.5},
                                 {s / 10, 0.0},
                                 {s / 20, 0.0},
                                 {s / 20, -s / 2}})
        arrow << toPixel(X + dx, Y + dy);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(arrow);
    // The "N" in points twice the arrow's size in metres, under the shaft, where it does not cross it. A lot
    // of kilometres would ask for a letter of thousands of points, which is held at 200.
    QFont letter = painter.font();
    if (s > 0) letter.setPointSizeF(std::min(2 * s, 200.0));
    painter.setFont(letter);
    const QSizeF box = QFontMetricsF(letter).size(0, "N");
    painter.drawText(QRectF(toPixel(X, Y - s / 2) + QPointF(-box.width() / 2, 2), box),
                     Qt::AlignHCenter | Qt::AlignTop, "N");
    painter.setFont(font());

    // The chosen body keeps its handles' radius from its last drawing with them.
    if (selected_ >= 1 && selected_ <= static_cast<int>(model_.Cube.size())) keepHandleRadius(selected_);
    // While a drag changes the chosen body, the others are drawn first, then the dashed outline of what the
    // drag makes of it, then the body itself as it stands.
    const bool dragging = shape_ && selected_ >= 1;
    for (int n = 1; n <= static_cast<int>(model_.Cube.size()); ++n) {
        if (dragging && n == selected_) continue;
        drawBody(painter, model_.Cube[static_cast<std::size_t>(n - 1)], n == selected_);
    }
    if (dragging) {
        const BodyCorners corners =
            CalcCorners(shape_->Xo, shape_->Yo, shape_->XL, shape_->YL, shape_->Angle, {0.1f, 0.1f});
        QPolygonF outline;
        for (int k = 1; k <= 4; ++k) outline << toPixel(corners(k).x, corners(k).y);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(outline);
        // The centre as a ring of 0.3 m.
        painter.drawEllipse(toPixel(shape_->Xo, shape_->Yo), 0.3 * scale(), 0.3 * scale());
        if (selected_ <= static_cast<int>(model_.Cube.size()))
            drawBody(painter, model_.Cube[static_cast<std::size_t>(selected_ - 1)], true, true);
    }
    // The outline of the lowest band as the calculation found it, five pixels wide.
    painter.setPen(QPen(Qt::black, 5));
    for (const auto& [x1, y1, x2, y2] : outline_) painter.drawLine(toPixel(x1, y1), toPixel(x2, y2));
    painter.setPen(QPen(Qt::black, 1));
    for (const auto& [x1, y1, x2, y2] : guides_) painter.drawLine(toPixel(x1, y1), toPixel(x2, y2));
}

PlanPicture::Handle PlanPicture::handleAt(QPointF lot) const {
    if (selected_ < 1 || selected_ > static_cast<int>(model_.Cube.size())) return Handle::None;
    const CubeClass& body = model_.Cube[static_cast<std::size_t>(selected_ - 1)];
    const double r = handleRadiusOf(selected_);
    const auto near = [&](double x, double y) { return std::hypot(lot.x() - x, lot.y() - y) < r; };
    if (near(body.Xo, body.Yo)) return Handle::Centre;
    // The middles come as sides 1, 4, 3 and 2; they are tried as sides 1 to 4.
    const BodyCorners middles = CalcMittPoints(body.Xo, body.Yo, body.XL, body.YL, body.Angle, {0.1f, 0.1f});
    const std::pair<int, Handle> sides[] = {
        {1, Handle::Side1}, {4, Handle::Side2}, {3, Handle::Side3}, {2, Handle::Side4}};
    for (const auto& [k, side] : sides)
        if (near(middles(k).x, middles(k).y)) return side;
    const QRectF box = bodyBox(body);
    if (lot.x() > box.left() + r && lot.x() < box.right() - r && lot.y() > box.top() + r &&
        lot.y() < box.bottom() - r)
        return Handle::Inside;
    if (std::hypot(lot.x() - body.Xo, lot.y() - body.Yo) < std::hypot(body.XL, body.YL) / 2 + r)
        return Handle::Ring;
    return Handle::None;
}

CubeClass PlanPicture::dragged(const CubeClass& body, Handle handle, QPointF from, QPointF to) {
    CubeClass changed = body;
    const auto dx = static_cast<float>(to.x() - from.x()), dy = static_cast<float>(to.y() - from.y());
    switch (handle) {
        case Handle::Centre:
        case Handle::Inside:
            changed.Xo = body.Xo + dx;
            changed.Yo = body.Yo + dy;
            break;
        case Handle::Side1:
        case Handle::Side2:
        case Handle::Side3:
        case Handle::Side4: {
            // The side moves with the pointer along the axis that its quarter of turn makes it face, and the
            // centre by half as much; its length grows as it moves outwards, to no less than 0.2 m.
            float angle = body.Angle;
            while (angle > 315) angle -= 360;
            while (angle < -45) angle += 360;
            const int quarter = angle <= 45 ? 0 : angle <= 135 ? 1 : angle <= 225 ? 2 : 3;
            const int side = static_cast<int>(handle) - static_cast<int>(Handle::Side1);  // north, east, ...
            const int facing = (side + quarter) % 4;  // north, east, south, west of the lot
            const bool alongX = facing == 1 || facing == 3;
            const float shift = alongX ? dx : dy;
            const float outwards = facing <= 1 ? shift : -shift;
            const bool acrossY = side == 0 || side == 2;
            (acrossY ? changed.YL : changed.XL) = std::max((acrossY ? body.YL : body.XL) + outwards, 0.2f);
            (alongX ? changed.Xo : changed.Yo) += shift / 2;
            changed.Angle = angle;
            break;
        }
        case Handle::Ring: {
            // Bearings about the centre, clockwise as a body's angle turns; the body turns in whole degrees
            // from where the drag took its first step.
            const auto bearing = [&](QPointF p) {
                return static_cast<float>(-AngleOfVector(p.x(), body.Xo, p.y(), body.Yo) * 180 / planPi);
            };
            changed.Angle = std::floor(bearing(to) - bearing(from)) + body.Angle;
            break;
        }
        case Handle::None: break;
    }
    changed.Xo = SnapToStep(changed.Xo, 0.1f);
    changed.Yo = SnapToStep(changed.Yo, 0.1f);
    changed.XL = SnapToStep(changed.XL, 0.1f);
    changed.YL = SnapToStep(changed.YL, 0.1f);
    changed.Angle = SnapToStep(changed.Angle, 1);
    return changed;
}

QPoint PlanPicture::menuCorner(QPointF press, QSize menu) const {
    const double height = menu.height() / scale();  // m
    double top = press.y();
    if (toLot(press).y() < height) top = toPixel(0, 1.5 * height).y();
    double left = press.x();
    if (width() - left < menu.width()) left = width() - menu.width();
    return QPointF(left, top).toPoint();
}

bool PlanPicture::farFromMenu(QPointF pointer, QRect menu) const {
    constexpr double reach = 20;  // m
    const QPointF at = toLot(pointer);
    const QPointF corner = toLot(menu.topLeft());
    const double width = menu.width() / scale(), height = menu.height() / scale();
    return at.x() < corner.x() - reach || at.x() > corner.x() + width + reach ||
           at.y() > corner.y() + reach || at.y() < corner.y() - height - reach;
}

void PlanPicture::mousePressEvent(QMouseEvent* event) {
    if (pressed) pressed();
    const QPointF lot = toLot(event->position());
    grip_ = lot;
    turnFrom_.reset();
    shape_.reset();
    const auto pick = [this](int body) {
        setSelected(body);
        if (body > 0) pickedMode_ = true;
        if (picked) picked(body);
    };
    const auto menuOf = [&](int body) {
        if (body > 0) {
            pick(body);
            if (menuAsked) menuAsked(body, event->globalPosition().toPoint());
        } else {
            pick(0);                     // the body picked before is let go
            if (listAsked) listAsked();  // beside every body the list of them is wanted
        }
    };
    // With Shift, Ctrl or Alt, whatever the button, the body whose centre is nearest, however far.
    if (event->modifiers() != Qt::NoModifier) return menuOf(nearestBody(lot));
    const bool wasPicked = pickedMode_;
    if (event->button() == Qt::RightButton) {
        menuOf(bodyAt(lot));
    } else if (event->button() == Qt::LeftButton && !wasPicked) {
        pick(bodyAt(lot));
    } else if (event->button() == Qt::LeftButton && handleAt(lot) == Handle::None) {
        // A press on none of the picked body's handles lets it go; the next press picks again.
        pick(0);
        pickedMode_ = false;
    }
    if (!wasPicked) moved_ = false;
}

int PlanPicture::nearestBody(QPointF lot) const {
    int nearest = 0;
    float best = 0;
    for (int n = 1; n <= static_cast<int>(model_.Cube.size()); ++n) {
        const CubeClass& body = model_.Cube[static_cast<std::size_t>(n - 1)];
        const float distance = Distance(lot.x(), lot.y(), body.Xo, body.Yo);
        if (nearest == 0 || distance < best) {
            nearest = n;
            best = distance;
        }
    }
    return nearest;
}

Qt::CursorShape PlanPicture::handleCursor(Handle handle, float angle) {
    // The quadrant of the body's angle: whether its north side faces north or south (1, 3), or east or west.
    const float a = angle - 360 * std::floor((angle + 45) / 360);
    const bool across = static_cast<int>(std::floor((a + 45) / 90)) % 2 == 1;
    switch (handle) {
        case Handle::Centre:
        case Handle::Inside: return Qt::SizeAllCursor;
        case Handle::Side1:
        case Handle::Side3: return across ? Qt::SizeHorCursor : Qt::SizeVerCursor;
        case Handle::Side2:
        case Handle::Side4: return across ? Qt::SizeVerCursor : Qt::SizeHorCursor;
        case Handle::Ring: return Qt::ForbiddenCursor;
        case Handle::None: break;
    }
    return Qt::ArrowCursor;
}

void PlanPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPointF lot = toLot(event->position());
    if (event->buttons() == Qt::NoButton) {
        // The pointer shows what a drag would hold, and the drag holds what it showed last.
        hover_ = handleAt(lot);
        const float angle = selected_ >= 1 && selected_ <= static_cast<int>(model_.Cube.size())
                                ? model_.Cube[static_cast<std::size_t>(selected_ - 1)].Angle
                                : 0;
        // Inside the body away from its handles the pointer stays the arrow; only a handle changes it.
        setCursor(hover_ == Handle::Inside ? Qt::ArrowCursor : handleCursor(hover_, angle));
        return;
    }
    if (event->buttons() != Qt::LeftButton) return;
    moved_ = true;
    if (selected_ < 1 || selected_ > static_cast<int>(model_.Cube.size())) return;
    const CubeClass& body = model_.Cube[static_cast<std::size_t>(selected_ - 1)];
    switch (hover_) {
        case Handle::Side1:
        case Handle::Side2:
        case Handle::Side3:
        case Handle::Side4:
            // A side takes a step at most every 300 ms; the steps between are dropped.
            if (sideStep_.isValid() && sideStep_.elapsed() < 300) return;
            sideStep_.start();
            shape_ = dragged(body, hover_, grip_, lot);
            break;
        case Handle::Ring:
            if (!turnFrom_) turnFrom_ = lot;
            shape_ = dragged(body, hover_, *turnFrom_, lot);
            break;
        default: shape_ = dragged(body, hover_, grip_, lot); break;
    }
    update();
}

void PlanPicture::mouseReleaseEvent(QMouseEvent*) {
    const int body = selected_;
    if (pickedMode_ && moved_ && body >= 1 && body <= static_cast<int>(model_.Cube.size())) {
        // The picked values are stored as they are, rounded, and the body is let go.
        const CubeClass committed =
            shape_ ? *shape_ : dragged(model_.Cube[static_cast<std::size_t>(body - 1)], Handle::None, {}, {});
        selected_ = 0;
        shape_.reset();
        if (reshaped) reshaped(body, committed);
    }
    moved_ = false;
    shape_.reset();
    update();
}

void PlanPicture::contextMenuEvent(QContextMenuEvent* event) {
    // The keyboard's menu key opens the menu of the chosen body, or with none chosen the list of them.
    if (event->reason() != QContextMenuEvent::Keyboard) return;
    if (selected_ > 0 && menuAsked)
        menuAsked(selected_, event->globalPos());
    else if (selected_ == 0 && listAsked)
        listAsked();
}

PlotOverview::PlotOverview(const QH5ArchFile& model, const PlanPicture& picture, QWidget* parent)
    : QWidget(parent), model_(model), picture_(picture) {}

void PlotOverview::paintEvent(QPaintEvent*) {
    // The whole lot, with the part that the picture shows framed in red.
    QPainter painter(this);
    const PlotView view = picture_.view();
    const double width = std::max(1.0f, model_.lot.Lot_Width);
    const double length = std::max(1.0f, model_.lot.Lot_Length);
    const double sx = (this->width() - 1) / width, sy = (height() - 1) / length;
    const auto at = [&](double x, double y) { return QPointF(x * sx, (length - y) * sy); };
    painter.fillRect(rect(), QColor(250, 252, 248));
    const QRectF& shown = view.shown;
    painter.setPen(QPen(Qt::red, 1));
    painter.drawRect(QRectF(at(shown.left(), shown.bottom()), at(shown.right(), shown.top())));
}
