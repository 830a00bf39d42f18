#pragma once

// The report's own diagrams, drawn from boxes, lines, curves and texts in data units, either onto a preview
// picture (a square of 1000 units) or into the rectangle of a document placeholder, in points.

#include <QPainter>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class WordDrawing {
public:
    /// `frame` is the drawing area in the painter's units. In document mode it is a placeholder's rectangle
    /// in points; in picture mode the preview's square, in which the area is always 0..1000.
    WordDrawing(QPainter& painter, QRectF frame, bool documentMode);
    /// In document mode, `page` is what stands for the page: the whole picture that the placeholder's
    /// rectangle lies in, in points. Texts are placed against it.
    WordDrawing(QPainter& painter, QRectF frame, QRectF page);

    bool WORDACC;                                          ///< document mode
    int LabelFontSize = 0;                                 ///< of axis labels and texts, points
    QString LabelFontName;                                 ///< empty: the painter's own
    std::array<int, 10> LevelColors{9029, 5662277, 1157};  ///< fill of bar levels 1..10, red in the low byte

    int Scalw(double xLeft, double xRight, double yBottom, double yTop);
    int Boxw(double x1, double x2, double y1, double y2, int colour);
    int BoxXw(double x1, double x2, double y1, double y2, int colour) { return Boxw(x1, x2, y1, y2, colour); }
    int Linw(double x1, double x2, double y1, double y2);
    int MLinw(const std::vector<float>& x, const std::vector<float>& y, int count);
    int Prinw(const QString& text, double x, double y, int orient);
    int PrinwLow(const QString& text, double across, double down, int orient);
    /// In document mode, the box that a text at (across, down) is set in, in points: from the given place to
    /// 600 points across the page (no further than the picture reaches), at the given top, at the page's top
    /// (alignment 0) or centred on it (2 and 3). Alignments 1 and 3 centre the text in the box.
    QRectF textBox(double across, double down, int orient) const;
    /// The value axis at `x` from `y1` to `y2`: its line, ticks and labels, and no title.
    int YAxw(double x, double y1, double y2, double minValue, double maxValue, double labelStart,
             double labelMeas, int labelDecimals, double smallStep, double ticLength);
    /// A stacked bar: each level from the top of the one below to its own value, up to the first missing.
    int DrawStaple(double x1, double x2, double y, const std::vector<std::optional<double>>& levels);
    int DescrStaple(int level, double x1, double x2, double y1, double y2, const QString& text);
    /// The stacked bar chart of a diagram: tables by [level][bar], from 1. Tables too small for the bars and
    /// levels end it with 0, leaving what was drawn.
    int Staple_1(bool legend, double maxY, double& stapleWidth, int bars, int levels,
                 const std::vector<std::vector<QString>>& texts, const std::vector<std::vector<int>>& colours,
                 const std::vector<std::vector<double>>& values);
    /// The built-in sample comparison.
    int ComparEkonomi_2();
    /// The same comparison in the mode that the drawing was made for; no shapes are left to group in either.
    int ComparEkonomi_2Pre() { return ComparEkonomi_2(); }

    QPointF mapped(double x, double y) const;

    /// A line in data units with a pen of its own, which the next lines keep until they are given another:
    /// colour (red in the low byte), width in points and Qt's pen style.
    int LineMeta(double x1, double x2, double y1, double y2, std::optional<int> colour = {},
                 std::optional<double> width = {}, std::optional<Qt::PenStyle> style = {});
    /// The frame's green diagonal, from its top left to its bottom right: a check of where the frame lies.
    int GraphInitialize();

private:
    QColor colourOf(int value) const;
    QFont labelFont() const;

    QPainter& painter_;
    QRectF frame_;
    QRectF page_;
    int lineColour_ = 0;
    double lineWidth_ = 0;
    Qt::PenStyle lineStyle_ = Qt::SolidLine;
    float XMin = 0, YMin = 0, XScale = 0, YScale = 0;
};

/// The names of the built-in diagram types, from 1.
QStringList builtInGraphTypes();
