#pragma once

// Sizes are in screen pixels, which on paper are 1/96 inch; font sizes are in points.

#include <QColor>
#include <QString>

/// A pen of any width and style can be taken up: setting one never fails.
struct Stroke {
    QColor colour = Qt::black;
    double width = 1;
    Qt::PenStyle style = Qt::SolidLine;
    bool operator==(const Stroke&) const = default;
};
inline const Stroke noStroke{.style = Qt::NoPen};

enum class Hatch { None, Horizontal, Vertical, Rising, Falling, Grid, Crossed, Dots };

struct Fill {
    QColor colour = Qt::transparent;
    Hatch hatch = Hatch::None;
    QColor hatchColour = Qt::black;
    double spacing = 7;  ///< between hatch lines; 0 or less gives none
    double hatchWidth = 0.6;
    bool operator==(const Fill&) const = default;
};

struct TextStyle {
    double size = 9;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    double angle = 0;  ///< degrees anticlockwise
    bool struck = false;
    QString family;  ///< empty for the canvas's own
    bool underline = false;
};

/// The colours of all diagrams.
namespace colours {
inline const QColor heat(205, 62, 50);
inline const QColor cooling(44, 112, 190);
inline const QColor electricity(62, 150, 84);
inline const QColor sun(232, 168, 30);
inline const QColor glass(140, 184, 222);
inline const QColor grid(218, 222, 227);
inline const QColor axis(96, 102, 110);
inline const QColor text(32, 36, 42);

/// Colours that are easy to tell apart, for series with no colour of their own.
QColor series(int index);
/// The colour of a climate zone of the building rules, 1 (the north) to 4 (the south); white for any other.
QColor climateZone(int zone);
}  // namespace colours

/// A colour as settings and files store it: red + 256 × green + 65536 × blue.
QColor colourFromNumber(int number);
int numberOfColour(const QColor& colour);
