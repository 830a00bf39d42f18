#include "printing/supply/solar_sketches.h"

#include <array>
#include <cmath>

#include "core/texts.h"

namespace {

const Stroke edge{.width = 3};
const Stroke glass{.colour = QColor(130, 170, 230), .width = 2};
const TextStyle caption{.size = 8, .colour = colours::text, .align = Qt::AlignCenter};

/// A chord of the unit circle that is parallel to the diameter at `angle`, and `rise` degrees above it.
QLineF chord(double angle, double rise) { return {polar(1, angle + rise), -polar(1, angle - rise)}; }

/// The largest square of the canvas, from -1.6 to 1.6 both ways, with a title at its foot.
Canvas sketchArea(const Canvas& canvas, const QString& title, bool upwards) {
    constexpr double reach = 1.6;

    const double up = upwards ? 1 : -1;
    const Canvas area = canvas.fitted({1, 1}).scaled({-reach, reach, up * reach, -up * reach});
    TextStyle style = caption;
    style.italic = true;
    area.text({0, -up * 1.46}, title, style);
    return area;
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

void DrawCompassDirection(const Canvas& canvas, double direction) {
    const Canvas area = sketchArea(canvas, Strings(5483), false);  // View from above
    area.ellipse({-1, -1, 2, 2}, {}, {.colour = colours::grid});
    // The compass points of the view from above are its own, the same in every language.
    area.text({0, -1.18}, QString("Norr"), caption);
    area.text({0, 1.18}, QString("Söder"), caption);

    const QLineF back = chord(direction, 4);
    const QLineF front = chord(direction, 40);
    for (int rib = 0; rib <= 10; ++rib) area.line(back.pointAt(rib / 10.0), front.pointAt(rib / 10.0), glass);
    area.line(polar(1, direction), -polar(1, direction), edge);
    area.line(front.p1(), front.p2(), edge);
}

void DrawTiltSketch(const Canvas& canvas, double tilt, double direction) {
    const Canvas area = sketchArea(canvas, Strings(5480), true);  // View from the side
    area.line({-1.5, -1.03}, {1.5, -1.03}, {.colour = colours::axis, .width = 2});
    const auto [front, back] = sideNamesOf(direction);
    TextStyle side = caption;
    side.align = Qt::AlignLeft | Qt::AlignVCenter;
    area.text({-1.5, -1.18}, front, side);
    side.align = Qt::AlignRight | Qt::AlignVCenter;
    area.text({1.5, -1.18}, back, side);

    for (double rise : {4, 16, 28, 40}) area.line(chord(tilt, rise).p1(), chord(tilt, rise).p2(), glass);
    area.line(polar(1, tilt), -polar(1, tilt), edge);
}
