#include "ui/envelope/house_sketch.h"

#include "core/rounding.h"
#include "printing/canvas/canvas.h"
#include "project/envelope/building.h"

void DrawHouseSketch(const Canvas& area, const Building& building) {
    // Up to 25 storeys above ground and 5 below are drawn; at least one above, none below.
    const float aboveGround = building.Bv_Floor.aboveGround;
    const float belowGround = building.Bv_Floor.belowGround;
    const int above = std::max(std::min(roundToInt(aboveGround), 25), 1);
    const int below = std::max(std::min(roundToInt(belowGround), 5), 0);
    const int storeys = above + below;
    const double width = storeys < 11 ? 2 : 1;
    const double ground = below != 0 ? 100 : 210;
    const double eaves = std::min(ground + 200 * storeys, 750.0);
    const double storey = (eaves - ground) / storeys;
    const bool attic = building.Bl_Vind;

    const QColor brown(0x80, 0x40, 0x40);
    const Stroke black{Qt::black, width}, blue{QColor(0, 0, 0xFF), width}, red{QColor(0xFF, 0, 0), width},
        yellow{QColor(0xFF, 0xFF, 0), width}, green{QColor(0, 0xFF, 0), width};
    // x from 0 at the left to 1000, y from 0 at the bottom to 1000 at the top, over the whole picture.
    const Canvas canvas = area.scaled({0, 1000, 1000, 0});
    const auto box = [&](double x1, double y1, double x2, double y2, const QColor& colour) {
        canvas.box(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), {colour});
    };
    const auto line = [&](double x1, double y1, double x2, double y2, const Stroke& stroke) {
        canvas.line({x1, y1}, {x2, y2}, stroke);
    };

    box(0, 0, 1000, 1000, Qt::white);
    if (belowGround > 0) {
        // The ground reaches half way up the lowest storey above the cellars, which stand white in it.
        box(0, 0, 1000, 100 + storey * (below - 0.5), brown);
        box(200, ground, 800, 1000, Qt::white);
        for (int i = 0; i <= below; ++i) line(200, ground + i * storey, 800, 100 + i * storey, black);
    } else {
        box(0, 0, 1000, 200, brown);
    }
    line(800, ground, 800, eaves, blue);
    line(200, eaves, 200, ground, blue);
    for (int i = below; i < storeys; ++i) {
        const double floor = ground + i * storey;
        line(200, floor, 800, floor, red);
        // A window on either side of every storey above ground.
        line(200, floor + 0.5 * storey, 200, floor + 0.8 * storey, yellow);
        line(800, floor + 0.5 * storey, 800, floor + 0.8 * storey, yellow);
    }
    if (attic) {
        line(600, eaves + storey, 400, eaves + storey, green);
        line(700, eaves + 0.5 * storey, 700, eaves + storey, yellow);
        line(300, eaves + 0.5 * storey, 300, eaves + storey, yellow);
        line(700, eaves + storey, 500, eaves + 1.2 * storey, green);
        line(300, eaves + storey, 500, eaves + 1.2 * storey, green);
    }
    line(200, eaves, 800, eaves, attic ? red : green);
    // With an attic the lower roof rises to its walls; without, to a ridge in the middle.
    const double x = attic ? 700 : 500, x2 = attic ? 300 : 500, rise = attic ? 0.5 : 0.75;
    line(900, eaves, x, eaves + rise * storey, green);
    line(x2, eaves + rise * storey, 100, eaves, green);
}
