#include "printing/supply/solar_sketches.h"

#include <array>
#include <cmath>

#include "core/texts.h"

namespace {

// Both views draw with lines four wide: the collector's sides black, its glass light blue.
const Stroke edge{.width = 4};
const Stroke glass{.colour = QColor(192, 192, 255), .width = 4};
const TextStyle caption{.size = 8, .colour = colours::text, .align = Qt::AlignCenter};

/// The point of the unit circle at `angle` + 4·(k − 10) degrees, with pi as 3.1416 as in all the sketches'
/// sines.
QPointF P(double angle, int k) {
    constexpr double pi = 3.1416;
    const double radians = (angle + 4 * (k - 10)) * pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

/// The picture box: the largest square of the canvas above a strip for its title, from -2 to 2 both ways.
Canvas sketchArea(const Canvas& canvas, const QString& title, bool upwards) {
    constexpr double reach = 2;
    constexpr double strip = 0.15;  // the title's height, of the box's side
    const Canvas whole = canvas.fitted({1, 1 + strip}).scaled({0, 1, 0, 1 + strip});
    whole.text({0.5, 1 + strip / 2}, title, caption);
    const double up = upwards ? 1 : -1;
    return whole.part({0, 0, 1, 1}).scaled({-reach, reach, up * reach, -up * reach});
}

}  // namespace

std::pair<QString, QString> sideNamesOf(double direction) {
    // South, south-west, west, north-west, north; the three sectors toward the east keep their Swedish words
    // in every language.
    struct Sector {
        int front, back;
        const char* fixedFront = nullptr;
        const char* fixedBack = nullptr;
    };
    static const std::array<Sector, 8> sectors{{{620, 617},
                                                {7346, 7349},
                                                {619, 618},
                                                {7347, 7348},
                                                {617, 620},
                                                {0, 0, "NordOst", "SydVäst"},
                                                {0, 0, "Öster", "Väster"},
                                                {0, 0, "SydOst", "NordVäst"}}};
    double p = direction;
    while (p < 0) p += 360;
    while (p > 360) p -= 360;
    const int sector = p >= 337.5 || p < 22.5 ? 0 : static_cast<int>(std::floor((p - 22.5) / 45)) + 1;
    const Sector& s = sectors[static_cast<std::size_t>(sector)];
    if (s.fixedFront) return {s.fixedFront, s.fixedBack};
    return {Strings(s.front), Strings(s.back)};
}

void DrawCompassDirection(const Canvas& canvas, double direction, const QString& title) {
    const Canvas area = sketchArea(canvas, title, false);
    // The compass points of the view from above are its own, the same in every language.
    TextStyle atEdge = caption;
    atEdge.align = Qt::AlignHCenter | Qt::AlignTop;
    area.text({0, -2}, QString("Norr"), atEdge);
    atEdge.align = Qt::AlignHCenter | Qt::AlignBottom;
    area.text({0, 2}, QString("Söder"), atEdge);

    const auto p = [direction](int k) { return P(direction, k); };
    area.line(p(10), -p(10), edge);  // the long side, through the centre
    area.line(p(20), -p(0), edge);   // the short side, toward the way the collector faces
    area.line(p(11), p(20), glass);
    area.line(-p(9), -p(0), glass);
    const QPointF M40 = (p(20) - p(0)) / 2;  // the middle of the short side
    const QPointF M4 = (p(11) - p(9)) / 2;   // the middle of the chord by the long side
    area.line(M40, M4, glass);
    const QPointF A = (p(11) - M4) / 5;
    const QPointF B = (p(20) - M40) / 5;
    for (int j = 1; j <= 4; ++j) {
        area.line(j * A, M40 + j * B, glass);
        area.line(-j * A, M40 - j * B, glass);
    }
}

void DrawTiltSketch(const Canvas& canvas, double tilt, double direction, const QString& title) {
    const Canvas area = sketchArea(canvas, title, true);
    const auto [front, back] = sideNamesOf(direction);
    // At the edges, their tops 1320 of the box's 2415 twips from its top.
    const double top = 2 - 4 * 1320.0 / 2415;
    TextStyle side = caption;
    side.align = Qt::AlignLeft | Qt::AlignTop;
    area.text({-2, top}, front, side);
    side.align = Qt::AlignRight | Qt::AlignTop;
    area.text({2, top}, back, side);

    const auto p = [tilt](int k) { return P(tilt, k); };
    area.line(p(10), -p(10), edge);  // the collector's surface
    for (int k : {11, 14, 17, 20}) area.line(p(k), -p(20 - k), glass);
}
