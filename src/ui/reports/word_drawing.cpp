/*
 * Draws boxes, curves, axes and texts given in data units through one linear mapping onto a
 * QPainter. Scalw must run first: it sets the origin and scales that mapped applies, and until
 * then both scales are 0. WORDACC chooses between a placeholder in points and a white preview
 * square, and also changes line colour, text placement and the unit in which PrinwLow takes its
 * place. The composed charts set the scale, draw the axis and then add shapes and texts on top; a
 * result of 0 means that a call stopped early.
 */
#include "ui/reports/word_drawing.h"

#include <QPainterPath>
#include <cmath>
#include <stdexcept>

#include "core/number_format.h"
#include "core/rounding.h"

using namespace Qt::StringLiterals;

QStringList builtInGraphTypes() { return {u"ComparEkonomi_2"_s}; }

// The frame also serves as the page here, and page_ keeps it even when Scalw replaces frame_ in
// picture mode.
WordDrawing::WordDrawing(QPainter& painter, QRectF frame, bool documentMode)
    : WORDACC(documentMode), painter_(painter), frame_(frame), page_(frame) {}

WordDrawing::WordDrawing(QPainter& painter, QRectF frame, QRectF page)
    : WORDACC(true), painter_(painter), frame_(frame), page_(page) {}

// 9029 is 0x2345, so it gives red 69, green 35 and blue 0.
QColor WordDrawing::colourOf(int value) const {
    return {value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff};
}

// Settings that are not overridden here, such as the weight, carry over from whatever font the
// last text left on the painter.
QFont WordDrawing::labelFont() const {
    QFont font = painter_.font();
    if (!LabelFontName.isEmpty()) font.setFamily(LabelFontName);
    if (LabelFontSize > 0) font.setPointSizeF(LabelFontSize);
    return font;
}

namespace {

/// A value kept in single precision. The store is volatile: a vectorizing compiler has been seen to drop the
/// rounding of two values converted side by side.
double single(double value) {
    volatile float kept = float(value);
    return kept;
}

}  // namespace

// The mapping and the points it gives are figured in double and kept in single precision.
QPointF WordDrawing::mapped(double x, double y) const {
    // Data y grows upwards and painter y downwards. With -10 to 110 over 1000 units the scale is
    // 8.333, so x = 0 lands at 83.33 and y = 0 at 916.67.
    return {single(frame_.left() + (x - XMin) * XScale), single(frame_.bottom() - (y - YMin) * YScale)};
}

int WordDrawing::Scalw(double xLeft, double xRight, double yBottom, double yTop) {
    if (!WORDACC) {
        // In picture mode each call wipes the picture, so a chart must set its scale before it
        // draws anything.
        frame_ = {0, 0, 1000, 1000};
        painter_.fillRect(frame_, Qt::white);
    }
    frame_ = {single(frame_.left()), single(frame_.top()), single(frame_.width()), single(frame_.height())};
    XMin = float(xLeft);
    // Equal ends would divide by zero. XMin has already changed here, and the vertical mapping
    // stays as it was.
    if (xRight == xLeft) return 0;  // the earlier horizontal scale stays
    XScale = float(frame_.width() / (xRight - xLeft));
    YMin = float(yBottom);
    YScale = std::abs(yTop - yBottom) > 0.000001 ? float(frame_.height() / (yTop - yBottom)) : 0.0f;
    return 1;
}

int WordDrawing::Boxw(double x1, double x2, double y1, double y2, int colour) {
    // The flip of y, or a caller such as Staple_1 passing 310 before 300, gives corners in reverse
    // order; normalizing makes the size positive.
    const QRectF box = QRectF(mapped(x1, y1), mapped(x2, y2)).normalized();
    painter_.fillRect(box, colourOf(colour));
    painter_.setPen(QPen(Qt::black, 0));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
    return 1;
}

int WordDrawing::Linw(double x1, double x2, double y1, double y2) {
    painter_.setPen(QPen(WORDACC ? QColor(0, 128, 0) : QColor(Qt::black), 0));
    painter_.drawLine(mapped(x1, y1), mapped(x2, y2));
    return 1;
}

// Draws the first count points, from index 0, as one open curve, and nothing at all in picture
// mode.
int WordDrawing::MLinw(const std::vector<float>& x, const std::vector<float>& y, int count) {
    if (count < 2 || !WORDACC) return 0;
    if (int(x.size()) < count || int(y.size()) < count) return 0;
    QPainterPath path(mapped(x[0], y[0]));
    for (int i = 1; i < count; ++i) path.lineTo(mapped(x[i], y[i]));
    painter_.setPen(QPen(Qt::black, 0));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    return 1;
}

// PrinwLow takes points in document mode but data units in picture mode, where it does the mapping
// itself.
int WordDrawing::Prinw(const QString& text, double x, double y, int orient) {
    const QPointF at = WORDACC ? mapped(x, y) : QPointF(x, y);
    return PrinwLow(text, at.x(), at.y(), orient);
}

QRectF WordDrawing::textBox(double across, double down, int orient) const {
    // A text box of 600 points less the place across, 10 points high; the page ends where the picture does.
    constexpr double boxEnd = 600, boxHeight = 10;
    // With the picture ending at 450, a text at 100 gets a width of 350. The floor of 1 keeps the
    // width positive for a place beyond the end.
    QRectF box(across, down, std::max(1.0, std::min(boxEnd, page_.right()) - across), boxHeight);
    if (orient == 0) box.moveTop(page_.top());
    if (orient == 2 || orient == 3) box.moveTop(page_.center().y() - boxHeight / 2);
    return box;
}

int WordDrawing::PrinwLow(const QString& text, double across, double down, int orient) {
    QFont font = labelFont();
    if (WORDACC) {
        font.setBold(true);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        const int flags = orient == 1 || orient == 3 ? Qt::AlignHCenter : Qt::AlignLeft;
        painter_.drawText(textBox(across, down, orient), flags | Qt::AlignTop | Qt::TextDontClip, text);
    } else {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        const QPointF at = mapped(across, down);
        painter_.drawText(QRectF(at, QSizeF(1000, 1000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          text);
    }
    return 1;
}

int WordDrawing::LineMeta(double x1, double x2, double y1, double y2, std::optional<int> colour,
                          std::optional<double> width, std::optional<Qt::PenStyle> style) {
    if (colour) lineColour_ = *colour;
    if (width) lineWidth_ = *width;
    if (style) lineStyle_ = *style;
    // The other methods leave their own pens on the painter, so this one is rebuilt from the kept
    // values on each call.
    painter_.setPen(QPen(colourOf(lineColour_), lineWidth_, lineStyle_));
    const QPointF from = mapped(x1, y1), to = mapped(x2, y2);
    painter_.drawLine(QPointF(roundToInt(from.x()), roundToInt(from.y())),
                      QPointF(roundToInt(to.x()), roundToInt(to.y())));
    return 1;
}

int WordDrawing::GraphInitialize() {
    painter_.setPen(QPen(QColor(0, 128, 0), 0));
    painter_.drawLine(frame_.topLeft(), frame_.bottomRight());
    return 1;
}

int WordDrawing::YAxw(double x, double y1, double y2, double minValue, double maxValue, double labelStart,
                      double labelMeas, int labelDecimals, double smallStep, double ticLength) {
    const double A = mapped(x, 0).x(), T = mapped(x - ticLength / 2, 0).x();
    const double B1 = mapped(0, y1).y(), B2 = mapped(0, y2).y();
    // Equal limits would divide by zero in r, so a Staple_1 chart with a maxY of 0 gets no axis.
    if (maxValue == minValue) return 0;
    const double r = std::abs(y2 - y1) / std::abs(maxValue - minValue);
    auto yOf = [&](double v) { return mapped(0, std::min(y1, y2) + r * v).y(); };
    painter_.setPen(QPen(Qt::black, 0));
    painter_.drawLine(QPointF(A, B1), QPointF(A, B2));
    // A step of 0 would never reach maxValue, hence the check before the loop.
    if (WORDACC && smallStep > 0)
        for (double v = minValue; v <= maxValue; v += smallStep)
            painter_.drawLine(QPointF(A, yOf(v)), QPointF(T, yOf(v)));
    const double T2 = mapped(x - ticLength, 0).x();
    const double W = std::abs(A - frame_.left());
    // The label box ends 1.3 tick lengths left of the axis and is as wide as the margin. In the
    // sample comparison's preview W is 83.33 and the box ends at 61.67, so L is -21.67 until the
    // loop moves it to 0.
    double L = mapped(x - 1.3 * ticLength, 0).x() - W;
    // This changes the member, so texts drawn after the axis are at least 6 points too.
    if (LabelFontSize < 6) LabelFontSize = 6;
    const QString pattern =
        labelDecimals >= 1 && labelDecimals <= 4 ? u"0."_s + QString(labelDecimals, u'0') : u"0"_s;
    double lastY = B2;
    if (labelMeas > 0)
        for (double v = labelStart; v <= maxValue; v += labelMeas) {
            const double Y = yOf(v);
            lastY = Y;
            painter_.setPen(QPen(Qt::black, 0));
            painter_.drawLine(QPointF(A, Y), QPointF(T2, Y));
            QFont font = labelFont();
            painter_.setFont(font);
            // Label font sizes are points; in the preview's square a point is one unit.
            const double height = 1.5 * LabelFontSize;
            if (!WORDACC && L < 0) L = 0;
            // A document's label box is right-aligned; the picture prints from the box's left edge.
            const Qt::Alignment across = WORDACC ? Qt::AlignRight : Qt::AlignLeft;
            // The box has no margins: the text stands at its top, half a font size above the tick.
            painter_.drawText(QRectF(L, Y - LabelFontSize / 2.0, W, height),
                              across | Qt::AlignTop | Qt::TextDontClip, formatNumber(v, pattern));
        }
    painter_.setPen(QPen(Qt::black, 0));
    painter_.drawLine(QPointF(A, lastY), QPointF(T2, B2));
    return 1;
}

int WordDrawing::DrawStaple(double x1, double x2, double y,
                            const std::vector<std::optional<double>>& levels) {
    if (levels.empty() || !levels[0]) return 0;
    double below = y;
    // The values are tops, not thicknesses: 25, 50 and 75 from y = 0 fill 0 to 25, 25 to 50 and 50
    // to 75.
    for (std::size_t i = 0; i < levels.size() && i < LevelColors.size() && levels[i]; ++i) {
        Boxw(x1, x2, below, *levels[i], LevelColors[i]);
        below = *levels[i];
    }
    return 1;
}

int WordDrawing::DescrStaple(int level, double x1, double x2, double y1, double y2, const QString& text) {
    if (level < 1 || level > 10) return 0;
    Boxw(x1, x2, y1, y2, LevelColors[level - 1]);
    return PrinwLow(text, mapped(x2, 0).x() + 5, mapped(0, std::max(y1, y2)).y(), 1);
}

int WordDrawing::Staple_1(bool legend, double maxY, double& stapleWidth, int bars, int levels,
                          const std::vector<std::vector<QString>>& texts,
                          const std::vector<std::vector<int>>& colours,
                          const std::vector<std::vector<double>>& values) {
    if (stapleWidth == 0) stapleWidth = 100;
    double left = 0, right = 0;
    if (bars >= 1 && bars <= 5) {
        // Three bars of width 100 give a range of -10 to 440 with a legend and -20 to 330 without.
        // Counts outside 1 to 5 leave both ends at 0, and Scalw then returns early.
        const int k = legend ? bars + 1 : bars;
        const double f = legend ? 0.1 : 0.2;
        left = roundToInt(-f * stapleWidth);
        right = roundToInt(1.1 * stapleWidth * k);
    }
    Scalw(left, right, -maxY / 10, 1.1 * maxY);
    YAxw(0, 0, maxY, 0, maxY, 0, maxY / 10, 0, maxY / 20, 2);
    // Checked access makes a small table throw instead of reading past its end. Row and column 0
    // are skipped, so two levels need rows 0 to 2.
    auto at = [](const auto& table, int level, int bar) -> decltype(table[0][0]) {
        return table.at(level).at(bar);
    };
    // Tables too small for the bars and levels end the chart, leaving what was drawn.
    try {
        for (int i = 1; i <= bars; ++i) {
            double s = 0;
            for (int e = 1; e <= 2; ++e) {  // two levels, whatever the chart counts
                BoxXw(100.0 * (i - 1) + 10, 100.0 * (i - 1) + 90, s, s + at(values, e, i), at(colours, e, i));
                // Unlike in DrawStaple, the values are thicknesses: 30 and 20 fill 0 to 30 and 30
                // to 50.
                s += at(values, e, i);
            }
        }
        if (legend) {
            std::vector<int> shown;
            for (int i = 1; i <= bars; ++i)
                for (int e = 1; e <= levels; ++e) {
                    // Each colour is listed once, under the first text for it that is not empty,
                    // going bar by bar.
                    if (at(texts, e, i).isEmpty() ||
                        std::ranges::find(shown, at(colours, e, i)) != shown.end())
                        continue;
                    if (shown.size() >= 25) return 0;
                    shown.push_back(at(colours, e, i));
                    // With a maxY of 100 the first entry's box spans 70 to 60 and the second's 60
                    // to 50.
                    const double m = double(shown.size());
                    BoxXw(310, 300, (0.8 - 0.1 * m) * maxY, (0.7 - 0.1 * m) * maxY, at(colours, e, i));
                    const QPointF p = mapped(320, (0.8 - 0.1 * m) * maxY);
                    if (WORDACC)
                        PrinwLow(at(texts, e, i), p.x(), p.y() - LabelFontSize, 4);  // mapped to points first
                    else
                        PrinwLow(at(texts, e, i), 320, (0.8 - 0.1 * m) * maxY, 0);
                }
        }
    } catch (const std::out_of_range&) {
        return 0;
    }
    return 1;
}

int WordDrawing::ComparEkonomi_2() {
    Scalw(-10, 110, -10, 110);
    YAxw(0, 0, 100, 0, 100, 0, 10, 0, 5, 2);
    Linw(0, 100, 0, 0);
    Prinw(u"test av test"_s, 0, 0, 1);
    // Element 0 stays zero, so the curve starts at the origin, rises to about (0.27, 100) and
    // falls to about (100, 0.27).
    std::vector<float> xs(366), ys(366);
    for (int i = 1; i <= 365; ++i) {
        xs[i] = float(i / 3.65);
        ys[i] = float(100.0 / i);
    }
    MLinw(xs, ys, 366);
    DrawStaple(10, 40, 0, {25.0, 50.0, 75.0});
    DrawStaple(50, 80, 0, {26.0, 58.0, 80.0});
    DescrStaple(3, 87, 95, 92, 100, u"Elenergi"_s);
    DescrStaple(2, 87, 95, 80, 88, u"Värme"_s);
    DescrStaple(1, 87, 95, 68, 76, u"Kyla"_s);
    return 1;
}
