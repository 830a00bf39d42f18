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
    int YAxw(double x, double y1, double y2, double minValue, double maxValue, double labelStart,
             double labelMeas, int labelDecimals, double smallStep, double ticLength);
    /// A stacked bar: each level from the top of the one below to its own value, up to the first missing.
    int DrawStaple(double x1, double x2, double y, const std::vector<std::optional<double>>& levels);
    int DescrStaple(int level, double x1, double x2, double y1, double y2, const QString& text);
    /// The stacked bar chart of a diagram: tables by [level][bar], from 1.
    int Staple_1(bool legend, double maxY, double& stapleWidth, int bars, int levels,
                 const std::vector<std::vector<QString>>& texts, const std::vector<std::vector<int>>& colours,
                 const std::vector<std::vector<double>>& values);
    /// The built-in sample comparison.
    int ComparEkonomi_2();

    QPointF mapped(double x, double y) const;

private:
    QColor colourOf(int value) const;
    QFont labelFont() const;

    QPainter& painter_;
    QRectF frame_;
    double XMin = 0, YMin = 0, XScale = 0, YScale = 0;
};

/// The names of the built-in diagram types, from 1.
QStringList builtInGraphTypes();
