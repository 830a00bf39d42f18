/*
 * Draws lines, areas and texts given in user coordinates through a QPainter. A canvas is a small
 * value: the methods that return a canvas build a changed copy, and all copies share the one
 * painter, which must outlive them. Each drawing call maps its points to pixels, sets the painter
 * up through a State and leaves it as it was. The closed figures all end in shape(), which expects
 * an outline already in pixels; texts go through SizedFont, so that measuring and drawing use the
 * same font and zoom.
 */
#include "printing/canvas/canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include <QtMath>
#include "core/rounding.h"

namespace {

constexpr double pixelsPerPoint = 96.0 / 72;
// Stands for "no limit" when textSize() measures a text, in pixels of the font.
constexpr double unlimited = 1e5;

QPen penOf(const Stroke& stroke) {
    return {stroke.colour, stroke.width, stroke.style, Qt::FlatCap, Qt::RoundJoin};
}

/// Fonts come in whole pixels only; `zoom` makes up the difference.
struct SizedFont {
    // A size of 10 points is 13.33 pixels: the font gets 13 and `zoom` 1.026, by which the caller
    // must scale the painter or its measurements. The lower limits keep both above 0 for a size of
    // 0.
    SizedFont(QFont base, const TextStyle& style, double scale) : font(std::move(base)) {
        const double pixels = std::max(style.size * scale, 0.5) * pixelsPerPoint;
        if (!style.family.isEmpty()) font.setFamilies({style.family});
        font.setPixelSize(std::max(1, qRound(pixels)));
        // The style can add bold or italic to the painter's own font, but not take them away.
        font.setBold(style.bold || font.bold());
        font.setItalic(style.italic || font.italic());
        font.setStrikeOut(style.struck);
        font.setUnderline(style.underline);
        font.setHintingPreference(QFont::PreferNoHinting);
        zoom = pixels / font.pixelSize();
    }

    QFont font;
    double zoom;
};

/// Parallel lines at `angle` that cover `rect`. They are laid from the page's origin, so neighbours join up.
void hatchLines(QPainter& painter, const QRectF& rect, double angle, double spacing) {
    QTransform turn;
    turn.rotate(angle);
    // Turned back by the angle, the rectangle gets a bounding box in which the lines run level.
    // Lines laid through that box and turned forward again reach every corner of `rect`.
    const QRectF cover = turn.inverted().mapRect(rect);
    // The first line lies on a multiple of the spacing: a top of 23 with a spacing of 7 starts at
    // 21, whatever rectangle asks.
    for (double y = std::floor(cover.top() / spacing) * spacing; y < cover.bottom(); y += spacing)
        painter.drawLine(turn.map(QLineF(std::floor(cover.left() / spacing) * spacing, y, cover.right(), y)));
}

void hatch(QPainter& painter, const QRectF& rect, const Fill& fill) {
    const double spacing = std::max(fill.spacing, 1.0);
    QPen pen(fill.hatchColour, fill.hatchWidth);
    if (fill.hatch == Hatch::Dots) {
        pen.setWidthF(1.5);
        pen.setCapStyle(Qt::RoundCap);
        // Dashes count in pen widths: 0.01 and the gap add up to spacing / 1.5, which times the
        // width of 1.5 is the spacing again. The round cap turns the tiny dash into a dot.
        pen.setDashPattern({0.01, spacing / 1.5 - 0.01});
    }
    painter.setPen(pen);
    const auto is = [&](auto... kinds) { return ((fill.hatch == kinds) || ...); };
    if (is(Hatch::Horizontal, Hatch::Grid, Hatch::Dots)) hatchLines(painter, rect, 0, spacing);
    if (is(Hatch::Vertical, Hatch::Grid)) hatchLines(painter, rect, 90, spacing);
    // The painter's y grows downwards, so a negative angle rises to the right.
    if (is(Hatch::Rising, Hatch::Crossed)) hatchLines(painter, rect, -45, spacing);
    if (is(Hatch::Falling, Hatch::Crossed)) hatchLines(painter, rect, 45, spacing);
}

/// On a screen or an image the hatching is one small tile repeated, which draws many times faster than line
/// by line. The tile repeats in whole pixels, so a slanted hatching's spacing is rounded to them. Printers
/// and files get the lines.
std::optional<QBrush> hatchPattern(const QPainter& painter, const Fill& fill) {
    const int device = painter.device()->devType();
    // A painter that scales or turns gets lines, as in renderImage() with its usual sharpness of
    // 2; so do dots.
    if ((device != QInternal::Widget && device != QInternal::Pixmap && device != QInternal::Image) ||
        painter.worldTransform().type() > QTransform::TxTranslate || fill.hatch == Hatch::Dots)
        return std::nullopt;
    const auto is = [&](auto... kinds) { return ((fill.hatch == kinds) || ...); };
    const bool slanted = is(Hatch::Rising, Hatch::Falling, Hatch::Crossed);
    const int period = std::max(2, qRound(std::max(fill.spacing, 1.0) * (slanted ? std::sqrt(2.0) : 1.0)));
    if (period > 64) return std::nullopt;
    const double p = period;
    QImage tile(period, period, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter draw(&tile);
    draw.setRenderHint(QPainter::Antialiasing);
    draw.setPen(QPen(fill.hatchColour, fill.hatchWidth, Qt::SolidLine, Qt::FlatCap));
    // Each line also where it comes in again from the neighbouring tiles.
    for (const double c : {-p, 0.0, p, 2 * p}) {
        if (is(Hatch::Horizontal, Hatch::Grid)) draw.drawLine(QLineF(-1, c, p + 1, c));
        if (is(Hatch::Vertical, Hatch::Grid)) draw.drawLine(QLineF(c, -1, c, p + 1));
        // These lines follow x + y = c: p gives the diagonal, while 0 and 2p only touch two
        // corners, which would otherwise lack the ends of the neighbours' lines.
        if (is(Hatch::Rising, Hatch::Crossed)) draw.drawLine(QLineF(c + 1, -1, c - p - 1, p + 1));
        if (is(Hatch::Falling, Hatch::Crossed)) draw.drawLine(QLineF(c - 1, -1, c + p + 1, p + 1));
    }
    draw.end();
    return QBrush(tile);
}

}  // namespace

// A point passes these steps from the last to the first: it is moved by the scale's start,
// stretched, then moved to the area. With 0 to 10 across an area from 100 to 300, the user's 5
// becomes 5 × 20 + 100 = 200. A `bottom` less than `top` makes the vertical factor negative.
Mapping::Mapping(const QRectF& area, const Scale& scale) : area_(area) {
    transform_.translate(area.left(), area.top());
    transform_.scale(divideOr(area.width(), scale.right - scale.left, 1),
                     divideOr(area.height(), scale.bottom - scale.top, 1));
    transform_.translate(-scale.left, -scale.top);
}

/// Sets the painter up for one call, and restores it afterwards.
class Canvas::State {
public:
    explicit State(const Canvas& canvas) : painter_(*canvas.painter_) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        // Set after save(), so that restore() takes it back. The extra pixel leaves room for the
        // outer half of a line along the edge, and intersecting keeps a clip that the caller has
        // set.
        if (canvas.clipped_) painter_.setClipRect(canvas.area().adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    }
    ~State() { painter_.restore(); }

private:
    QPainter& painter_;
};

// With the area's own edges as the scale, the mapping changes nothing.
Canvas::Canvas(QPainter& painter, const QRectF& area)
    : painter_(&painter), mapping_(area, {area.left(), area.right(), area.top(), area.bottom()}) {}

// The new mapping starts from the area in pixels, so a second scale replaces the first instead of
// adding to it.
Canvas Canvas::scaled(const Scale& scale) const {
    Canvas canvas = *this;
    canvas.mapping_ = Mapping(area(), scale);
    return canvas;
}

// A shape of 2 × 1 in an area of 300 × 300 gets 300 × 150, with 75 pixels free above and below.
Canvas Canvas::fitted(QSizeF shape) const {
    QRectF place({}, shape.scaled(area().size(), Qt::KeepAspectRatio));
    place.moveCenter(area().center());
    return withArea(place);
}

// What concerns texts is carried over one by one; a new member that parts should inherit must be
// added here. Clipping is not passed on, so a part has to ask for clipped() itself.
Canvas Canvas::withArea(const QRectF& area) const {
    Canvas canvas(*painter_, area);
    canvas.paper_ = paper_;
    canvas.paperMargin_ = paperMargin_;
    canvas.textScale_ = textScale_;
    canvas.counted_ = counted_;
    return canvas;
}

Canvas Canvas::countingTexts(const std::function<void()>* counted) const {
    Canvas canvas = *this;
    canvas.counted_ = counted;
    return canvas;
}

// Factors multiply: 1.5 on a canvas that already has 2 gives 3.
Canvas Canvas::withTextsScaled(double factor) const {
    Canvas canvas = *this;
    canvas.textScale_ *= factor;
    return canvas;
}

Canvas Canvas::keepingTextsWithin(const QRectF& paper, double margin) const {
    Canvas canvas = *this;
    canvas.paper_ = paper;
    canvas.paperMargin_ = margin;
    return canvas;
}

QPointF Canvas::onPaper(QPointF at, const QString& text, const QFont& font, double zoom,
                        const TextStyle& style) const {
    if (!paper_) return at;
    const QRectF inFont = QFontMetricsF(font).boundingRect(QRectF(), static_cast<int>(style.align), text);
    // The same turn and zoom as in text(), so the box is the one the text will take; a change
    // there is needed here as well.
    QTransform turn;
    turn.rotate(-style.angle);
    turn.scale(zoom, zoom);
    QRectF taken = turn.mapRect(inFont).translated(at);
    const QRectF& paper = *paper_;
    // Each direction is checked by itself, and one in which the text is larger than the paper is
    // left alone.
    if (taken.width() <= paper.width()) {
        if (taken.right() > paper.right()) taken.moveRight(paper.right());
        if (taken.left() < paper.left()) taken.moveLeft(paper.left());
    }
    if (taken.height() <= paper.height()) {
        if (taken.bottom() > paper.bottom()) taken.moveBottom(paper.bottom() - paperMargin_);
        if (taken.top() < paper.top()) taken.moveTop(paper.top() + paperMargin_);
    }
    // Only the shift of the box counts, as the anchor need not be its top left corner. A box from
    // 780 to 830 on paper 800 wide moves the anchor 30 pixels to the left.
    return at + (taken.topLeft() - turn.mapRect(inFont).translated(at).topLeft());
}

Canvas Canvas::clipped() const {
    Canvas canvas = *this;
    canvas.clipped_ = true;
    return canvas;
}

void Canvas::line(QPointF from, QPointF to, const Stroke& stroke) const { polyline({from, to}, stroke); }

void Canvas::polyline(const QPolygonF& points, const Stroke& stroke) const {
    // A line that goes nowhere draws nothing, yet a PDF would get a path closed before it began.
    if (std::ranges::all_of(points, [&](QPointF point) { return point == points.value(0); })) return;
    const State state(*this);
    painter_->setPen(penOf(stroke));
    painter_->drawPolyline(mapping_.toPixels(points));
}

void Canvas::shape(const QPainterPath& outline, const Fill& fill, const Stroke& stroke) const {
    const State state(*this);
    if (fill.colour.alpha() > 0) painter_->fillPath(outline, fill.colour);
    if (fill.hatch != Hatch::None && fill.spacing > 0) {
        // A second State confines the clip and the brush origin to the hatching. Were they still
        // set below, the outline's stroke would lose its outer half.
        const State hatching(*this);
        if (const std::optional<QBrush> pattern = hatchPattern(*painter_, fill)) {
            // Laid from the page's origin, as the lines are, so that neighbours join up.
            painter_->setBrushOrigin(0, 0);
            painter_->setClipRect(area(), Qt::IntersectClip);
            painter_->fillPath(outline, *pattern);
        } else if (const QRectF covered = outline.boundingRect() & area(); !covered.isEmpty()) {
            // An outline without an inside gets no lines: a PDF would hold strokes that outline nothing.
            painter_->setClipPath(outline, Qt::IntersectClip);
            hatch(*painter_, covered, fill);
        }
    }
    // Stroked last, so that neither fill nor hatching covers it.
    if (stroke.style != Qt::NoPen) painter_->strokePath(outline, penOf(stroke));
}

void Canvas::polygon(const QPolygonF& points, const Fill& fill, const Stroke& stroke) const {
    QPainterPath outline;
    outline.addPolygon(mapping_.toPixels(points));
    // Joins the last point to the first, so the stroke goes all the way round.
    outline.closeSubpath();
    shape(outline, fill, stroke);
}

void Canvas::box(const QRectF& rect, const Fill& fill, const Stroke& stroke) const {
    polygon({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}, fill, stroke);
}

void Canvas::roundedBox(const QRectF& rect, double radius, const Fill& fill, const Stroke& stroke) const {
    QPainterPath outline;
    // Across and down may have different units: at 20 and 10 pixels per unit, a radius of 0.5
    // gives corners of 10 × 5 pixels.
    const QSizeF corner = mapping_.unit() * radius;
    outline.addRoundedRect(mapping_.toPixels(rect), corner.width(), corner.height());
    shape(outline, fill, stroke);
}

void Canvas::ellipse(const QRectF& rect, const Fill& fill, const Stroke& stroke) const {
    QPainterPath outline;
    outline.addEllipse(mapping_.toPixels(rect));
    shape(outline, fill, stroke);
}

void Canvas::dot(QPointF centre, double radius, const Fill& fill, const Stroke& stroke) const {
    QPainterPath outline;
    outline.addEllipse(mapping_.toPixels(centre), radius, radius);
    shape(outline, fill, stroke);
}

void Canvas::arrow(QPointF from, QPointF to, const Stroke& stroke) const {
    // The line starts at the tip, so lengths in `point` count from there back along the shaft.
    const QLineF back(mapping_.toPixels(to), mapping_.toPixels(from));
    const double headLength = 5 + 2 * stroke.width;
    const auto point = [&](double length, double turn) {
        return back.p1() + QLineF::fromPolar(length, back.angle() + turn).p2();
    };
    // The points are in pixels already and must not be mapped twice. Unlike inPixels(), scaled()
    // keeps the clipping.
    const Canvas pixels = scaled({area().left(), area().right(), area().top(), area().bottom()});
    // The shaft ends inside the head and does not blunt the tip: with a width of 1 the head's
    // sides are 7 pixels long, its base lies 6.3 from the tip and the shaft stops at 5.6.
    pixels.line(back.p2(), point(0.8 * headLength, 0), stroke);
    pixels.polygon({back.p1(), point(headLength, 25), point(headLength, -25)}, {stroke.colour});
}

void Canvas::text(QPointF anchor, const QString& text, const TextStyle& style, QPointF offset) const {
    if (counted_) (*counted_)();
    const State state(*this);
    const SizedFont sized(painter_->font(), style, textScale_);
    // The order matters: the anchor and offset are in pixels, so moving comes before the turn and
    // the zoom.
    painter_->translate(onPaper(mapping_.toPixels(anchor) + offset, text, sized.font, sized.zoom, style));
    painter_->rotate(-style.angle);
    painter_->scale(sized.zoom, sized.zoom);
    painter_->setFont(sized.font);
    painter_->setPen(style.colour);
    // The empty rectangle lies at the anchor, and the alignment places the text around that point.
    // TextDontClip is needed as nothing fits into it.
    painter_->drawText(QRectF(), static_cast<int>(style.align) | Qt::TextDontClip, text);
}

void Canvas::paragraph(const QRectF& rect, const QString& text, const TextStyle& style) const {
    if (counted_) (*counted_)();
    const State state(*this);
    const SizedFont sized(painter_->font(), style, textScale_);
    const QRectF pixels = mapping_.toPixels(rect);
    painter_->translate(pixels.topLeft());
    painter_->scale(sized.zoom, sized.zoom);
    painter_->setFont(sized.font);
    painter_->setPen(style.colour);
    const int flags = static_cast<int>(style.align) | Qt::TextWordWrap | Qt::TextDontClip;
    // The painter is zoomed, so the room is divided by the zoom to keep its width on the page.
    // Neither the style's angle nor the paper's edges play a part here.
    painter_->drawText(QRectF(QPointF(), pixels.size() / sized.zoom), flags, text);
}

QSizeF Canvas::textSize(const QString& text, const TextStyle& style, double width) const {
    const SizedFont sized(painter_->font(), style, textScale_);
    // Font pixels per user unit. At 20 pixels per unit and 10 points, a width of 5 is 100 pixels,
    // or 97.5 of the font's.
    const QSizeF unit = mapping_.unit() / sized.zoom;
    const QRectF room(0, 0, width > 0 ? width * unit.width() : unlimited, unlimited);
    const QSizeF size = QFontMetricsF(sized.font).boundingRect(room, Qt::TextWordWrap, text).size();
    return {divideOr(size.width(), unit.width()), divideOr(size.height(), unit.height())};
}

QRectF Canvas::inkBox(const QString& text, const TextStyle& style) const {
    const SizedFont sized(painter_->font(), style, textScale_);
    const QSizeF unit = mapping_.unit() / sized.zoom;
    const QFontMetricsF metrics(sized.font);
    // The metrics measure from the baseline, where ink has a negative top. With an ascent of 12, a
    // top of -9 becomes 3 below the line's top.
    const QRectF ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    return {divideOr(ink.left(), unit.width()), divideOr(ink.top(), unit.height()),
            divideOr(ink.width(), unit.width()), divideOr(ink.height(), unit.height())};
}

void drawZoomed(const Canvas& canvas, double zoom, const Drawing& drawing) {
    QPainter& painter = canvas.painter();
    painter.save();
    painter.translate(canvas.area().topLeft());
    painter.scale(zoom, zoom);
    drawing(
        Canvas(painter, QRectF(QPointF(), canvas.area().size() / zoom)).withTextsScaled(canvas.textScale()));
    painter.restore();
}

QImage renderImage(const Drawing& drawing, QSize size, double sharpness) {
    QImage image(size * sharpness, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The drawing sees `size` in its own pixels: 400 × 300 with a sharpness of 2 fills an image of
    // 800 × 600.
    painter.scale(sharpness, sharpness);
    drawing(Canvas(painter, QRectF(QPointF(), size)));
    painter.end();
    return image;
}

QPointF polar(double radius, double degrees) {
    // Where y grows downwards, as in pixels, the degrees run clockwise.
    return radius * QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
}
