#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <functional>
#include <optional>

#include "printing/canvas/style.h"

/// The scale of a canvas: which user coordinates lie at its edges. `bottom` less than `top` makes y grow
/// upwards.
struct Scale {
    double left = 0;
    double right = 1;
    double top = 0;
    double bottom = 1;
};

/// Converts between the user coordinates of an area and the painter's pixels.
class Mapping {
public:
    Mapping() = default;
    Mapping(const QRectF& area, const Scale& scale);

    QPointF toPixels(QPointF user) const { return transform_.map(user); }
    QRectF toPixels(const QRectF& user) const { return transform_.mapRect(user.normalized()); }
    QPolygonF toPixels(const QPolygonF& user) const { return transform_.map(user); }
    QPointF toUser(QPointF pixels) const { return transform_.inverted().map(pixels); }
    /// Pixels per user unit, always positive.
    QSizeF unit() const { return {std::abs(transform_.m11()), std::abs(transform_.m22())}; }
    const QRectF& area() const { return area_; }

private:
    QRectF area_;
    QTransform transform_;
};

/// A rectangle of a screen, image, printer page or PDF, drawn on in user coordinates. It keeps no pen or
/// font between calls, and is cheap to copy.
class Canvas {
public:
    /// The user coordinates start out as the painter's own pixels.
    Canvas(QPainter& painter, const QRectF& area);

    /// The same rectangle with other user coordinates.
    Canvas scaled(const Scale& scale) const;
    /// A part of this canvas, with pixels as user coordinates.
    Canvas part(const QRectF& rect) const { return withArea(mapping_.toPixels(rect)); }
    /// The same canvas, cutting off what is drawn outside it.
    Canvas clipped() const;
    /// The same rectangle, with pixels as user coordinates.
    Canvas inPixels() const { return withArea(area()); }
    /// The largest part in the middle that has the proportions of `shape`, with pixels as user coordinates.
    Canvas fitted(QSizeF shape) const;
    /// The same canvas, keeping its texts on the paper, `paper` in pixels: a text that would run past an edge
    /// is moved back in, and then stands `margin` pixels from the top or bottom edge. A text larger than the
    /// paper stays where it is.
    Canvas keepingTextsWithin(const QRectF& paper, double margin) const;
    /// The same canvas, writing its texts `factor` times their size, while lines and areas stay as they are.
    Canvas withTextsScaled(double factor) const;
    double textScale() const { return textScale_; }
    /// The same canvas, calling `counted` for every text that it and the canvases made from it write;
    /// `counted` must outlive them.
    Canvas countingTexts(const std::function<void()>* counted) const;

    void line(QPointF from, QPointF to, const Stroke& stroke = {}) const;
    void polyline(const QPolygonF& points, const Stroke& stroke = {}) const;
    void polygon(const QPolygonF& points, const Fill& fill, const Stroke& stroke = noStroke) const;
    void box(const QRectF& rect, const Fill& fill, const Stroke& stroke = noStroke) const;
    /// A box whose corners are rounded with `radius` user units across and down.
    void roundedBox(const QRectF& rect, double radius, const Fill& fill,
                    const Stroke& stroke = noStroke) const;
    void ellipse(const QRectF& rect, const Fill& fill, const Stroke& stroke = noStroke) const;
    /// A round marker whose radius is in pixels.
    void dot(QPointF centre, double radius, const Fill& fill, const Stroke& stroke = noStroke) const;
    void arrow(QPointF from, QPointF to, const Stroke& stroke = {}) const;

    /// A text whose side or corner named by `style.align` lies at `anchor`, moved by `offset` pixels.
    void text(QPointF anchor, const QString& text, const TextStyle& style = {}, QPointF offset = {}) const;
    /// A text wrapped to the width of `rect` and aligned in it.
    void paragraph(const QRectF& rect, const QString& text, const TextStyle& style = {}) const;
    /// The size of a text in user units; wrapped, when `width` is given.
    QSizeF textSize(const QString& text, const TextStyle& style = {}, double width = 0) const;
    /// Where a one-line text's letters lie, in user units from the top left corner of its line.
    QRectF inkBox(const QString& text, const TextStyle& style = {}) const;

    /// The canvas's rectangle in the painter's pixels.
    const QRectF& area() const { return mapping_.area(); }
    const Mapping& mapping() const { return mapping_; }
    QPainter& painter() const { return *painter_; }

private:
    class State;
    Canvas withArea(const QRectF& area) const;
    /// Where a text drawn from `at` must go instead, so that it stays on the paper.
    QPointF onPaper(QPointF at, const QString& text, const QFont& font, double zoom,
                    const TextStyle& style) const;
    void shape(const QPainterPath& outline, const Fill& fill, const Stroke& stroke) const;

    QPainter* painter_;
    Mapping mapping_;
    bool clipped_ = false;
    std::optional<QRectF> paper_;
    double paperMargin_ = 0;
    double textScale_ = 1;
    const std::function<void()>* counted_ = nullptr;
};

/// Anything that can be drawn at any size: on screen, on paper or for the clipboard.
using Drawing = std::function<void(const Canvas&)>;

/// Draws over the whole canvas with texts and lines `zoom` times their usual size.
void drawZoomed(const Canvas& canvas, double zoom, const Drawing& drawing);

/// A drawing on white, with `sharpness` image points per pixel.
QImage renderImage(const Drawing& drawing, QSize size, double sharpness = 2);

/// The point at `radius` from the origin and `degrees` from the x axis towards the y axis.
QPointF polar(double radius, double degrees);
