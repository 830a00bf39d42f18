#include "ui/envelope/house_sketch.h"

#include "core/rounding.h"
#include "printing/canvas/canvas.h"
#include "project/envelope/building.h"

namespace {

const QColor skyColour(232, 241, 250);
const QColor earthColour(150, 122, 96);
const QColor wallColour(244, 236, 220);
const QColor roofColour(166, 78, 62);

constexpr double left = 200;
constexpr double right = 800;

void drawWindows(const Canvas& canvas, double floor, double height) {
    for (double x = left + 45; x < right - 90; x += 110)
        canvas.box({x, floor + 0.35 * height, 70, 0.45 * height}, {colours::glass});
}

void drawRoof(const Canvas& canvas, double eaves, double storey, bool attic, const Stroke& outline) {
    if (!attic) {
        canvas.polygon(QList<QPointF>{{140, eaves}, {500, eaves + 0.75 * storey}, {860, eaves}}, {roofColour},
                       outline);
        return;
    }
    const double knee = eaves + 0.5 * storey;
    const double top = eaves + storey;
    canvas.polygon(QList<QPointF>{{140, eaves}, {300, knee}, {700, knee}, {860, eaves}}, {roofColour},
                   outline);
    canvas.box({300, knee, 400, top - knee}, {wallColour}, outline);
    canvas.polygon(QList<QPointF>{{280, top}, {500, eaves + 1.2 * storey}, {720, top}}, {roofColour},
                   outline);
}

}  // namespace

void DrawHouseSketch(const Canvas& area, const Building& building) {
    const int above = roundToInt(std::clamp(building.Bv_Floor.aboveGround, 1.0F, 25.0F));
    const int below = roundToInt(std::clamp(building.Bv_Floor.belowGround, 0.0F, 5.0F));
    const int storeys = above + below;
    const double bottom = below > 0 ? 100 : 200;
    const double eaves = std::min(bottom + 200 * storeys, 750.0);
    const double height = (eaves - bottom) / storeys;
    const Stroke outline{colours::axis, storeys < 11 ? 1.2 : 0.6};

    // The house is 1000 units high and keeps its proportions in the middle of a wider picture.
    const double width = std::max(800 * area.area().width() / area.area().height(), 900.0);
    const Canvas canvas = area.scaled({500 - width / 2, 500 + width / 2, 1000, 0});
    canvas.box({500 - width / 2, 0, width, 1000}, {skyColour});
    canvas.box({500 - width / 2, 0, width, below > 0 ? bottom + height * (below - 0.5) : bottom},
               {earthColour});
    for (int storey = 0; storey < storeys; ++storey) {
        const double floor = bottom + storey * height;
        canvas.box({left, floor, right - left, height}, {storey < below ? colours::grid : wallColour},
                   outline);
        if (storey >= below) drawWindows(canvas, floor, height);
    }
    drawRoof(canvas, eaves, height, building.Bl_Vind, outline);
}
