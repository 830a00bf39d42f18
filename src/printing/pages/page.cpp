#include "printing/pages/page.h"

#include <algorithm>

#include "core/rounding.h"

namespace {

constexpr double smallestSize = 2;  ///< points
constexpr double sizeStep = 1;      ///< points

QRectF innerFrame(const QRectF& cell) { return cell.adjusted(0.05, 0.05, -0.1, -0.1); }

QString joined(const QString& label, const QString& value) {
    return value.isEmpty() ? label : label + " : " + value;
}

/// What a one-font box measures in fitting its text: the separator and the value count even when the value
/// is empty.
QString measured(const QString& label, const QString& value) { return label + " : " + value; }

TextStyle textStyleOf(const CellStyle& style) {
    return {.size = style.size,
            .bold = style.bold,
            .italic = style.italic,
            .colour = style.colour,
            .align = style.align | Qt::AlignVCenter,
            .struck = style.struck,
            .family = style.family};
}

}  // namespace

void Page::countItems(const std::function<void()>* step) {
    step_ = step;
    counting_ = canvas_.countingTexts(step);
}

QRectF Page::inside(const QRectF& cell) const {
    const QRectF limit = usable_.adjusted(0.01, 0.01, -0.01, -0.01);
    const auto clamp = [&](QPointF point) {
        return QPointF(std::max(limit.left(), std::min(point.x(), limit.right())),
                       std::max(limit.top(), std::min(point.y(), limit.bottom())));
    };
    return {clamp(cell.topLeft()), clamp(cell.bottomRight())};
}

void Page::ground(const QRectF& cell, Frame frame) const {
    if (frame != Frame::None)
        canvas_.box(inside(frame == Frame::Double ? innerFrame(cell) : cell), {Qt::white});
}

void Page::outline(const QRectF& cell, const CellStyle& style) const {
    const Stroke stroke{.width = hairline * style.lineWidth};
    if (style.frame != Frame::None) canvas_.box(inside(cell), {}, stroke);
    if (style.frame == Frame::Double) canvas_.box(inside(innerFrame(cell)), {}, stroke);
}

namespace {

/// A text stands the width of an "O" in from the cell's left side.
double margin(const Canvas& canvas, const TextStyle& style) { return canvas.textSize("O", style).width(); }

/// Fitting goes down a point at a time, from the size in whole points until the text is narrower than the
/// width or, for a check box, from the size as given until it is no wider.
double sizeWithin(const Canvas& canvas, const QString& text, double width, TextStyle style, double smallest,
                  bool whole = true) {
    if (whole) style.size = std::max(1, roundToInt(style.size));
    const auto tooWide = [&] {
        const double needed = canvas.textSize(text, style).width();
        return whole ? needed >= width : needed > width;
    };
    while (tooWide() && style.size > smallest) style.size -= sizeStep;
    return style.size;
}

}  // namespace

double Page::fittingSize(const QString& text, const QRectF& cell, const CellStyle& cellStyle) const {
    return sizeWithin(canvas_, text, cell.width(), textStyleOf(cellStyle), smallestSize);
}

void Page::fittedText(const QString& text, const QRectF& cell, const CellStyle& cellStyle, double smallest,
                      const QString& measuredText, bool whole, double fitWidth) const {
    if (text.isEmpty()) return;
    TextStyle style = textStyleOf(cellStyle);
    style.size = sizeWithin(canvas_, measuredText.isEmpty() ? text : measuredText,
                            fitWidth > 0 ? fitWidth : cell.width(), style, smallest, whole);
    const double inset = margin(canvas_, style);
    const QRectF room = cell.adjusted(inset, 0, -inset, 0);
    const QSizeF size = canvas_.textSize(text, style);

    const double spare = room.width() - size.width();
    const double left = room.left() + (style.align & Qt::AlignRight     ? spare
                                       : style.align & Qt::AlignHCenter ? spare / 2
                                                                        : 0);
    const double x = std::max(usable_.left(), std::min(left, usable_.right() - size.width()));
    // A text that runs past the foot or the top of the usable area is moved in to stand 0.2 cm clear of it.
    constexpr double clearance = 0.2;
    double top = cell.center().y() - size.height() / 2;
    if (top + size.height() > usable_.bottom()) top = usable_.bottom() - size.height() - clearance;
    if (top < usable_.top()) top = usable_.top() + clearance;
    const double y = top + size.height() / 2;
    style.align = Qt::AlignLeft | Qt::AlignVCenter;
    canvas_.text({x, y}, text, style);
}

// A cell's label and value start at the cell's corner held within the usable area, as its ground and frame
// do. A text that runs on past the area's edge is printed as it runs: moved back on its own, apart from the
// cell, it would stand over the text before it, and left off it would be lost from the paper without a word.
void Page::PrintCell(const QString& label, const QString& value, const QRectF& cell,
                     const CellStyle& labelStyle, const CellStyle& valueStyle) const {
    step();
    ground(cell, labelStyle.frame == Frame::None ? Frame::None : Frame::Single);
    outline(cell, labelStyle);
    TextStyle first = textStyleOf(labelStyle);
    TextStyle second = textStyleOf(valueStyle);
    // Whole points; the value keeps its ratio to the label, rounded.
    first.size = roundToInt(labelStyle.size);
    second.size = roundToInt(valueStyle.size);
    const float ratio = static_cast<float>(divideOr(labelStyle.size, valueStyle.size, 1.0));
    // The label and its separator, then the value, narrower than the cell; both are measured in the label's
    // face, the value at its own size.
    const auto needed = [&] {
        TextStyle valueInLabelFace = first;
        valueInLabelFace.size = second.size;
        return canvas_.textSize(label + " : ", first).width() +
               canvas_.textSize(value, valueInLabelFace).width();
    };
    while (needed() >= cell.width() && first.size > 1) {
        first.size -= sizeStep;
        second.size = roundToInt(first.size / ratio);
    }
    // The larger font's height sets both lines. Of two sizes, the smaller label stands above the cell's
    // middle and the smaller value hangs from it; a label and value of one size are centred on it.
    const double left = inside(cell).left();
    const double middle = inside(cell).center().y();
    const double height = canvas_.textSize("O", first.size < second.size ? second : first).height();
    const double labelTop = first.size < second.size ? middle - height : middle - height / 2;
    const double valueTop = first.size > second.size ? middle : middle - height / 2;
    first.align = second.align = Qt::AlignLeft | Qt::AlignTop;
    if (!label.isEmpty()) {
        // The label is cleared behind, so that it can be read over a drawing in a cell without a frame, and
        // over the cell's top line where it stands above the middle. The ground reaches as high and as low as
        // the label's letters and no further, so that it wipes out nothing of a line printed close above or
        // below.
        const QRectF letters = canvas_.inkBox(label, first);
        canvas_.box(inside({QPointF(left + canvas_.textSize("M", first).width(), labelTop + letters.top()),
                            QPointF(left + canvas_.textSize(label + "M", first).width(),
                                    labelTop + letters.bottom())}),
                    {Qt::white});
        canvas_.text({left + margin(canvas_, first), labelTop}, label, first);
    }
    // The value follows the label directly, measured in the value's own face at the label's size: a caller
    // that wants a blank between them puts it into its texts.
    TextStyle valueFace = second;
    valueFace.size = first.size;
    canvas_.text({left + canvas_.textSize("O" + label, valueFace).width(), valueTop}, value, second);
}

void Page::PrintLabelBoxFilled(const QString& label, const QString& value, const QRectF& cell,
                               const CellStyle& style) const {
    step();
    ground(cell, style.frame);
    fittedText(joined(label, value), cell, style, smallestSize, measured(label, value));
    outline(cell, style);
}

void Page::PrintLabelBox(const QString& label, const QString& value, const QRectF& cell,
                         const CellStyle& style) const {
    step();
    fittedText(joined(label, value), cell, style, smallestSize, measured(label, value));
    outline(cell, style);
}

void Page::PrintTextBox(const QString& text, const QRectF& cell, const CellStyle& style) const {
    step();
    ground(cell, style.frame);
    fittedText(text, cell, style);
}

namespace {

/// A point of a check or option box's mark, given in heights of its cell from the cell's top left corner.
auto markPoints(const QRectF& cell) {
    return [cell](double x, double y) { return cell.topLeft() + QPointF(x, y) * cell.height(); };
}

}  // namespace

// The square and the cross keep their cell's place and shape: clamped corner by corner into the usable area
// they would be squeezed out of square at its edge.
void Page::PrintCheckBox(bool ticked, const QString& label, const QString& value, const QRectF& cell,
                         const CellStyle& style) const {
    outline(cell, style);
    const auto at = markPoints(cell);
    canvas_.box({at(0.2, 0.2), at(0.7, 0.7)}, {}, {.width = hairline * style.lineWidth});
    if (ticked) {
        const Stroke cross{.width = 4 * hairline * style.lineWidth};
        canvas_.line(at(0.3, 0.3), at(0.6, 0.6), cross);
        canvas_.line(at(0.3, 0.6), at(0.6, 0.3), cross);
    }
    markedText(label, value, cell, style);
}

void Page::PrintOptionBox(bool chosen, const QString& label, const QString& value, const QRectF& cell,
                          const CellStyle& style) const {
    outline(cell, style);
    const auto at = markPoints(cell);
    canvas_.ellipse({at(0.2, 0.2), at(0.7, 0.7)}, {}, {.width = hairline * style.lineWidth});
    if (chosen) canvas_.ellipse({at(0.35, 0.35), at(0.55, 0.55)}, {Qt::black});
    markedText(label, value, cell, style);
}

void Page::markedText(const QString& label, const QString& value, const QRectF& cell,
                      const CellStyle& style) const {
    constexpr double smallestTickedSize = 1;  // points
    // Measured against the whole cell, written right of the box.
    fittedText(joined(label, value), cell.adjusted(0.8 * cell.height(), 0, 0, 0), style, smallestTickedSize,
               measured(label, value), false, cell.width());
}

void Page::PrintPicture(const QImage& picture) const {
    canvas_.painter().drawImage(canvas_.mapping().toPixels(QPointF(100000, -20000)), picture);
    canvas_.text({100000, -25000}, "Zedededodovuro", {.align = Qt::AlignLeft | Qt::AlignTop});
}

QRectF Page::PrintPictureBox(const Drawing& drawing, QSizeF size, QRectF place) const {
    if (place.height() <= 0) place.setHeight(place.width() * size.height() / size.width());
    const QRectF pixels = canvas_.mapping().toPixels(place);
    QPainter& painter = canvas_.painter();
    painter.save();
    painter.translate(pixels.topLeft());
    painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
    // Lettering that would run off the paper is moved onto it, 0.2 cm from its top and bottom edges.
    const QTransform toDrawing =
        QTransform::fromTranslate(-pixels.left(), -pixels.top()) *
        QTransform::fromScale(size.width() / pixels.width(), size.height() / pixels.height());
    const QRectF paper = toDrawing.mapRect(canvas_.mapping().toPixels(usable_));
    const double margin = 0.2 * size.height() / place.height();
    drawing(Canvas(painter, {QPointF(), size}).keepingTextsWithin(paper, margin));
    painter.restore();
    return place;
}
