/*
 * Empties a drawing and turns its points about its centre. RotatePic converts the angle to radians
 * and passes the points one by one to turnPoint, which gets direction and distance from
 * AngleFromCentre, adds the angle and writes the new place into PointT. Point is only read, so
 * turns do not add up: turning by 30 degrees twice leaves the points at 30, not 60.
 */
#include "project/envelope/graphic/plan/turnable_drawing.h"

#include <cmath>

#include "project/envelope/graphic/plan/body_geometry.h"

namespace {

/// Lets go of entries 1..count; the template entries below them keep what they hold.
template <class T>
void release(PlanTable<T>& table, int& count) {
    for (int i = 1; i <= count; ++i) {
        table.put(i, T{});
        // A fresh record carries number 0, so the entry gets its own number back.
        table(i).MyNr = static_cast<std::int16_t>(i);
    }
    count = 0;
}

}  // namespace

void resetDrawing(Graphic& drawing) {
    release(drawing.Point, drawing.PointNr);
    release(drawing.PointT, drawing.PointTNr);
    release(drawing.Line, drawing.LineNr);
    release(drawing.Fasade, drawing.FasadeNr);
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
    // The absolute differences give an angle between 0 and π/2, which the signs then place: dx =
    // -1 and dy = 1 give t = π/4 and the result 3π/4. Here dx is at least 0.1 m in size, so the
    // division never meets 0.
    const double t = std::atan(double{std::abs(dy)} / std::abs(dx));
    distance = static_cast<float>(std::sqrt(double{dy} * dy + double{dx} * dx));
    if (dx > 0) return static_cast<float>(dy > 0 ? t : -t);
    return static_cast<float>(dy > 0 ? planPi - t : t - planPi);
}

void turnPoint(Graphic& drawing, int p, double radians) {
    double a = radians;
    while (a > 2 * planPi) a -= 2 * planPi;
    while (a < -2 * planPi) a += 2 * planPi;
    // Brings the angle within half a turn either way: 270 degrees becomes -90, and a full turn
    // becomes 0.
    if (a > planPi)
        a -= 2 * planPi;
    else if (a < -planPi)
        a += 2 * planPi;
    const PointClass& from = drawing.Point(p);
    PointClass& to = drawing.PointT(p);
    to.MyNr = static_cast<float>(p);
    // Copying keeps the place exact; the way through angle and distance would pull a point less
    // than 0.1 m from the centre on both axes onto the centre.
    if (a == 0) {
        to.x = from.x;
        to.Y = from.Y;
        return;
    }
    // The call also sets PointDistanceXY, which the two lines below need, so it has to come first.
    const double at =
        AngleFromCentre(from.x, from.Y, drawing.GraphCenterX, drawing.GraphCenterY, drawing.PointDistanceXY) +
        a;
    to.x = static_cast<float>(drawing.GraphCenterX + drawing.PointDistanceXY * std::cos(at));
    to.Y = static_cast<float>(drawing.GraphCenterY + drawing.PointDistanceXY * std::sin(at));
}

void RotatePic(Graphic& drawing, int /*mode*/, float degrees, const std::vector<CubeClass>& bodies,
               DrawingCentre& editorCentre) {
    if (!bodies.empty()) {
        float sumX = 0, sumY = 0;
        for (const CubeClass& body : bodies) {
            sumX += body.Xo;
            sumY += body.Yo;
        }
        editorCentre = {sumX / static_cast<float>(bodies.size()), sumY / static_cast<float>(bodies.size())};
    }
    const double radians = degrees / 180.0 * planPi;
    for (int i = 1; i <= drawing.PointNr; ++i) turnPoint(drawing, i, radians);
}
