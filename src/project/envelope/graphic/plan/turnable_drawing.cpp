#include "project/envelope/graphic/plan/turnable_drawing.h"

#include <cmath>

#include "project/envelope/graphic/plan/body_geometry.h"

void resetDrawing(Graphic& drawing) {
    drawing.Point.clear();
    drawing.PointT.clear();
    drawing.Line.clear();
    drawing.Fasade.clear();
    drawing.PointNr = drawing.PointTNr = drawing.LineNr = drawing.FasadeNr = 0;
}

float AngleFromCentre(float x, float y, float cx, float cy, float& distance) {
    const float dx = x - cx, dy = y - cy;
    const bool noX = std::abs(dx) < 0.1f, noY = std::abs(dy) < 0.1f;
    if (noX && noY) {
        distance = 0;
        return 0;
    }
    if (noX) {
        distance = std::abs(dy);
        return static_cast<float>(dy > 0 ? planPi / 2 : -planPi / 2);
    }
    if (noY) {
        distance = std::abs(dx);
        return dx > 0 ? 0 : static_cast<float>(planPi);
    }
    const double t = std::atan(double{std::abs(dy)} / std::abs(dx));
    distance = static_cast<float>(std::sqrt(double{dy} * dy + double{dx} * dx));
    if (dx > 0) return static_cast<float>(dy > 0 ? t : -t);
    return static_cast<float>(dy > 0 ? planPi - t : t - planPi);
}

void turnPoint(Graphic& drawing, int p, double radians) {
    double a = radians;
    while (a > 2 * planPi) a -= 2 * planPi;
    while (a < -2 * planPi) a += 2 * planPi;
    if (a > planPi)
        a -= 2 * planPi;
    else if (a < -planPi)
        a += 2 * planPi;
    const PointClass& from = drawing.Point(p);
    PointClass& to = drawing.PointT(p);
    to.MyNr = static_cast<std::int16_t>(p);
    if (a == 0) {
        to.x = from.x;
        to.Y = from.Y;
        return;
    }
    const double at =
        AngleFromCentre(from.x, from.Y, drawing.GraphCenterX, drawing.GraphCenterY, drawing.PointDistanceXY) +
        a;
    to.x = static_cast<float>(drawing.GraphCenterX + drawing.PointDistanceXY * std::cos(at));
    to.Y = static_cast<float>(drawing.GraphCenterY + drawing.PointDistanceXY * std::sin(at));
}

void RotatePic(Graphic& drawing, const std::vector<CubeClass>& bodies, float degrees) {
    if (!bodies.empty()) {
        float sumX = 0, sumY = 0;
        for (const CubeClass& body : bodies) {
            sumX += body.Xo;
            sumY += body.Yo;
        }
        drawing.GraphCenterX = sumX / static_cast<float>(bodies.size());
        drawing.GraphCenterY = sumY / static_cast<float>(bodies.size());
    }
    const double radians = degrees / 180.0 * planPi;
    for (int i = 1; i <= drawing.PointNr; ++i) turnPoint(drawing, i, radians);
    drawing.PointTNr = std::max(drawing.PointTNr, drawing.PointNr);
}
