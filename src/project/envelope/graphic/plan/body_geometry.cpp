/*
 * Turns the bodies of a plan, each given by centre, lengths and angle, into numbered points and
 * facade lines, and answers geometric questions about them. `Set_all_point_and_lines` empties the
 * plan and lays the bodies out in order through `SetPunktsAndLines`, which fills one BodyLayout
 * with point numbers, corner coordinates and extent. The inside and height tests and `Pickup` read
 * that layout, so it must be filled anew after a body has changed. Other functions work on a
 * body's own values: following facade references, copying, comparing, rounding and turning.
 */
#include "project/envelope/graphic/plan/body_geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/texts.h"

namespace {

// The plan's coordinates are worked in singles, as they are stored; this decides the grid line of a corner
// that lies half a step between two.
float radians(float degrees) { return degrees / 180 * static_cast<float>(planPi); }

}  // namespace

// Each corner lies half a diagonal from the centre, in a direction counted from the Y axis towards
// the X axis. A body of 6 by 8 at angle 0 has r = 5 and, before snapping, corners 1 to 4 at
// (-3,4), (3,4), (3,-4) and (-3,-4) from its centre. Side k runs from corner k to the next, an
// order that the facades and the inside test rely on.
BodyCorners CalcCorners(float cx, float cy, float lx, float ly, float angle, PlanXY step,
                        float* halfDiagonal) {
    const float a = radians(angle);
    const float b = ly != 0 ? std::atan(lx / ly) : 0.0F;
    const float r = std::sqrt(ly * ly + lx * lx) / 2;
    if (halfDiagonal) *halfDiagonal = r;
    auto at = [&](float sign, float turn) {
        return PlanXY{SnapToStep(cx + sign * r * std::sin(turn), step.x),
                      SnapToStep(cy + sign * r * std::cos(turn), step.y)};
    };
    return {at(1, a - b), at(1, a + b), at(-1, a - b), at(-1, a + b)};
}

// The points come as +u, +v, -u, -v, which are the middles of sides 1, 4, 3 and 2, not 1 to 4. At
// angle 0 the second is at (-lx/2, 0) from the centre, on the side between corners 4 and 1.
BodyCorners CalcMittPoints(float cx, float cy, float lx, float ly, float angle, PlanXY step) {
    const float a = radians(angle - 90);
    const float b = radians(angle);
    const float ux = std::sin(b) * ly / 2, uy = std::cos(b) * ly / 2;
    const float vx = std::sin(a) * lx / 2, vy = std::cos(a) * lx / 2;
    auto at = [&](float dx, float dy) {
        return PlanXY{SnapToStep(cx + dx, step.x), SnapToStep(cy + dy, step.y)};
    };
    return {at(ux, uy), at(vx, vy), at(-ux, -uy), at(-vx, -vy)};
}

void SetPunktsAndLines(Plan& plan, int n) {
    const CubeClass& cube = plan.cube(n);
    // Must come before the reference to the layout is taken, since growing the vector can move its
    // elements.
    if (static_cast<int>(plan.layout.size()) < n) plan.layout.resize(static_cast<std::size_t>(n));
    BodyLayout& body = plan.body(n);
    const BodyCorners middles =
        CalcMittPoints(cube.Xo, cube.Yo, cube.XL, cube.YL, cube.Angle, {plan.Udx, plan.Udy});
    for (int k = 1; k <= 4; ++k)
        body.MittPunkt(k) = static_cast<std::int16_t>(AddNewCubePunkt(plan, n, middles(k).x, middles(k).y));
    const BodyCorners corners =
        CalcCorners(cube.Xo, cube.Yo, cube.XL, cube.YL, cube.Angle, {plan.Udx, plan.Udy}, &body.Radie);
    body.CenterPunkt = static_cast<std::int16_t>(AddNewCubePunkt(plan, n, cube.Xo, cube.Yo));
    for (int k = 1; k <= 4; ++k) {
        body.cornerX(k) = corners(k).x;
        body.cornerY(k) = corners(k).y;
        body.Corner(k) = static_cast<std::int16_t>(AddNewCubePunkt(plan, n, corners(k).x, corners(k).y));
    }
    // The extent comes from the points as stored, which may be shared with a body laid out before.
    const auto extent = [&](auto extreme, int axis) {
        return extreme(plan, axis, body.Corner(1), body.Corner(2), body.Corner(3), body.Corner(4));
    };
    body.MaxX = extent(MaxPointCoordinate, 1);
    body.MinX = extent(MinPointCoordinate, 1);
    body.MaxY = extent(MaxPointCoordinate, 2);
    body.MinY = extent(MinPointCoordinate, 2);
    for (int k = 1; k <= 4; ++k) {
        // The remainder closes the outline: side 4 runs from corner 4 back to corner 1.
        const int facade = addFacade(plan, n, body.Corner(k), body.Corner(k % 4 + 1));
        body.LineRef(k) = static_cast<std::int16_t>(facade);
        plan.Fasade(facade).FasadDataPointer = static_cast<std::int16_t>(k);
    }
    body.LineRefNr = 4;
}

// Bodies and empty layouts are put in place before the loop, which reads both. Point and line
// numbers held from before the call no longer apply afterwards.
void Set_all_point_and_lines(Plan& plan, const std::vector<CubeClass>& bodies) {
    plan.Punkt.clear();
    plan.Streck.clear();
    plan.Fasade.clear();
    plan.PunktNr = plan.StreckNr = plan.FasadeNr = 0;
    plan.Katastrof = false;
    plan.cubes = bodies;
    plan.layout.assign(bodies.size(), {});
    for (int n = 1; n <= plan.cubeNr(); ++n) SetPunktsAndLines(plan, n);
}

// The ends count as inside here, whereas `InSideMe` leaves the outline out.
int LightXInSide(const BodyLayout& body, float x) { return body.MinX <= x && x <= body.MaxX ? 1 : 0; }
int LightYInSide(const BodyLayout& body, float y) { return body.MinY <= y && y <= body.MaxY ? 1 : 0; }

// Outside the segment's x range the result is -1 for the upper and 1e25 for the lower search,
// values meant to lose when the caller takes the largest or smallest. On a segment from (0,0) to
// (4,2), x = 1 gives 2 + (-3)(-2)/(-4) = 0.5. Level and upright segments are settled first, so the
// division never meets a difference near 0.
float YOnSegmentAtX(float x, float x1, float y1, float x2, float y2, bool upper) {
    if (!(std::min(x1, x2) <= x && x <= std::max(x1, x2))) return upper ? -1 : 1e25f;
    if (std::abs(y1 - y2) < 0.01f) return y1;
    if (std::abs(x1 - x2) < 0.01f) return upper ? std::max(y1, y2) : std::min(y1, y2);
    return y2 + (x - x2) * (y1 - y2) / (x1 - x2);
}

// The arctangent alone covers only half a turn, so a vector pointing to negative x is shifted by
// π: (-1,1) gives -π/4 + π = 3π/4, and (-1,-1) gives -3π/4. A vector without length reads as π/2.
double AngleOfVector(double x, double x0, double y, double y0) {
    const double dx = x - x0, dy = y - y0;
    if (std::abs(dx) < 1e-10) return dy >= 0 ? planPi / 2 : -planPi / 2;
    const double t = std::atan(dy / dx);
    if (dx < 0) return dy >= 0 ? t + planPi : t - planPi;
    return t;
}

float Distance(double x1, double y1, double x2, double y2) {
    return static_cast<float>(std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)));
}

// The limits may come in either order and are themselves excluded, so equal limits hold nothing
// between them.
bool Between(double v, double a, double b) { return (a < v && v < b) || (b < v && v < a); }

namespace {

float extremeCoordinate(const Plan& plan, int axis, std::initializer_list<int> points, bool largest) {
    if (axis != 1 && axis != 2) return 0;
    const auto coordinate = [&](int p) { return axis == 1 ? plan.Punkt(p).x : plan.Punkt(p).Y; };
    float extreme = coordinate(*points.begin());
    for (const int p : points)
        if (largest ? coordinate(p) > extreme : coordinate(p) < extreme) extreme = coordinate(p);
    return extreme;
}

}  // namespace

float MaxPointCoordinate(const Plan& plan, int axis, int p1, int p2, int p3, int p4) {
    return extremeCoordinate(plan, axis, {p1, p2, p3, p4}, true);
}

float MinPointCoordinate(const Plan& plan, int axis, int p1, int p2, int p3, int p4) {
    return extremeCoordinate(plan, axis, {p1, p2, p3, p4}, false);
}

namespace {

float extremeYAtX(const CubeClass& cube, const BodyLayout& body, float x, bool upper) {
    if (x > body.MaxX || x < body.MinX) return upper ? -1 : 1e25f;
    // With no turn the upper and lower sides are level, and the extent answers for every x within
    // it.
    if (cube.Angle == 0) return upper ? body.MaxY : body.MinY;
    float best = upper ? -1 : 1e25f;
    for (int k = 1; k <= 4; ++k) {
        const int next = k % 4 + 1;
        const float y =
            YOnSegmentAtX(x, body.cornerX(k), body.cornerY(k), body.cornerX(next), body.cornerY(next), upper);
        best = upper ? std::max(best, y) : std::min(best, y);
    }
    return best;
}

}  // namespace

float MaxY_forMyX(const CubeClass& cube, const BodyLayout& body, float x) {
    return extremeYAtX(cube, body, x, true);
}
float MinY_forMyX(const CubeClass& cube, const BodyLayout& body, float x) {
    return extremeYAtX(cube, body, x, false);
}

bool InSideMe(const CubeClass&, const BodyLayout& body, float x, float y) {
    if (!(body.MinX < x && x < body.MaxX && body.MinY < y && y < body.MaxY)) return false;
    const float x1 = body.cornerX(1), y1 = body.cornerY(1), x2 = body.cornerX(2), y2 = body.cornerY(2);
    const float x3 = body.cornerX(3), y3 = body.cornerY(3), x4 = body.cornerX(4), y4 = body.cornerY(4);
    // A body along the axes is its box.
    if (std::abs(x1 - x4) < 0.01f || std::abs(y1 - y2) < 0.01f || y4 == y1 || x4 == x3) return true;
    // Between the lines of sides 4 and 2 at this height, both with the slope of side 4 ...
    const float s = (x4 - x1) / (y4 - y1);
    // Take corners (0,5), (5,0), (0,-5) and (-5,0). For the point (3,3) s is 1 and the limits are
    // -2 and 8, so it passes here; then t is -1 and the limits for y are 2 and -8, so it is
    // outside.
    if (!Between(x, x1 + s * (y - y1), x2 + s * (y - y2))) return false;
    // ... and between those of sides 1 and 3 at this x, both with the slope of side 3. A point on the outline
    // is not inside.
    if (y4 == y3) return Between(y, y1, y4);
    const float t = (x4 - x3) / (y4 - y3);
    return Between(y, y1 + (x - x1) / t, y4 + (x - x4) / t);
}

// References 1 to 4 lead on to another side, and 5 or more ends the chain: side 1 holding 3 and
// side 3 holding 6 gives description 2. Four steps are enough for four facades; a chain still
// below 5 after them runs in a circle and gives nothing. The clamp keeps the index within the
// sides 0 to 5.
std::optional<int> facadeSurface(const CubeClass& cube, int side) {
    int r = cube.FasadDataRef(side);
    for (int step = 0; step < 4 && r < 5; ++step) r = cube.FasadDataRef(std::clamp(r, 0, 5));
    if (r < 5) return std::nullopt;
    return r - 4;
}

int WallFasad(const Plan& plan, const CubeClass& cube, int side) {
    if (const auto surface = facadeSurface(cube, side)) return *surface;
    tell(plan, QString("There is a circel ref in Buildingpart %1").arg(side));
    return 1;
}

// The target keeps its own number and RotateFromAct, which are saved first because the assignment
// overwrites the whole body.
void CopyTo(const CubeClass& from, CubeClass& into) {
    const std::int16_t number = into.MyNr;
    const std::int16_t turning = into.RotateFromAct;
    into = from;
    into.MyNr = number;
    into.RotateFromAct = turning;
    into.Name = Strings(11440).arg(from.Name);  // Copy of …
    into.Xo = from.Xo + 1;
    into.Yo = from.Yo + 1;
}

// Values are compared exactly, without a tolerance. MyNr and RotateFromAct take no part, so bodies
// that differ only there count as the same.
bool SameAsMe(const CubeClass& a, const CubeClass& b) {
    return a.Name == b.Name && a.FasadDataRef == b.FasadDataRef && a.Height == b.Height &&
           a.Baselevel == b.Baselevel && a.UndergroundLevel == b.UndergroundLevel && a.Xo == b.Xo &&
           a.XL == b.XL && a.Yo == b.Yo && a.YL == b.YL && a.Angle == b.Angle && a.NrFloor == b.NrFloor &&
           a.heavyness == b.heavyness && a.HeavynessValue == b.HeavynessValue;
}

// Rounds down, not to the nearest: at a resolution of 0.5, 7.3 becomes 7 and -1.2 becomes -1.5,
// and a length below the step becomes 0. Resolution 0 means thousandths, which also avoids
// dividing by it.
void Checkcube(CubeClass& cube, float resolution) {
    for (float* value :
         {&cube.Height, &cube.Xo, &cube.Yo, &cube.XL, &cube.YL, &cube.Baselevel, &cube.UndergroundLevel}) {
        if (resolution == 0)
            *value = static_cast<float>(std::floor(static_cast<double>(*value) * 1000) / 1000);
        else
            *value = static_cast<float>(std::floor(static_cast<double>(*value) / resolution) * resolution);
    }
    cube.Angle = static_cast<float>(std::floor(static_cast<double>(cube.Angle) * 10) / 10);
}

// The result lies between 0 and π and cannot tell a point above the centre from one below, so the
// turning functions set the sign from y.
double PlanArcCos(double x) {
    // Within a ten-thousandth of either end the angle is taken as at the end, with π as 3.1416.
    if (x < -0.9999) return planPi;
    // The cuts at both ends also keep the root below from becoming 0 or being taken of a negative
    // number when rounding pushes x past 1.
    if (x > 0.9999) return 0;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

// A plan without points gives the box with its starting values.
PlanBox pointsExtent(const Plan& plan) {
    PlanBox box;
    for (int p = 1; p <= plan.PunktNr; ++p) {
        const PointClass& point = plan.Punkt(p);
        box.minX = std::min(box.minX, point.x);
        box.maxX = std::max(box.maxX, point.x);
        box.minY = std::min(box.minY, point.Y);
        box.maxY = std::max(box.maxY, point.Y);
    }
    return box;
}

// Angle falls while the centre's direction grows, because Angle counts from Y towards X and the
// direction from X towards Y; both therefore turn the same way. A step of 90 about (0,0) takes a
// centre at (10,0) to about (0,10). A body standing on the turning centre changes only its Angle,
// and leaving early avoids dividing by r = 0.
void Turn_MyCube(CubeClass& cube, float xCentre, float yCentre, float step) {
    const double r = std::hypot(double{cube.Xo} - xCentre, double{cube.Yo} - yCentre);
    cube.Angle -= step;
    if (r == 0) return;
    double a = PlanArcCos((cube.Xo - xCentre) / r);
    if (cube.Yo < yCentre) a = -a;
    a += step * (planPi / 180);  // the step in double precision, unlike the bodies' own angles
    while (a < -planPi) a += 2 * planPi;
    while (a > planPi) a -= 2 * planPi;
    cube.Xo = static_cast<float>(r * std::cos(a) + xCentre);
    cube.Yo = static_cast<float>(r * std::sin(a) + yCentre);
}

void Turn_MyCubetest(double& x, double& y, double xCentre, double yCentre, double& step, QString& text) {
    const double r = std::hypot(x - xCentre, y - yCentre);
    double v = PlanArcCos((x - xCentre) / r);
    if (y < yCentre) v = -v;
    text += "\nVink=" + numberText(v);
    // The doubled step goes back to the caller, so the four points of `turnTestReport`, starting
    // from 5, are turned by 10, 20, 40 and 80 degrees.
    step *= 2;
    const double s = v + step * (planPi / 180);
    x = r * std::cos(s) + xCentre;
    y = r * std::sin(s) + yCentre;
    text += " Radie=" + numberText(r) + " Vink=" + numberText(s) + " cos()=" + numberText(std::cos(s)) +
            " sin()=" + numberText(std::sin(s));
}

QString turnTestReport() {
    QString text;
    double step = 5;
    for (const auto& [label, x0, y0] : {std::tuple{"10,0=", 10.0, 0.0}, std::tuple{"10,1=", 10.0, 1.0},
                                        std::tuple{"10,-1=", 10.0, -1.0}, std::tuple{"-10,1=", -10.0, 1.0}}) {
        double x = x0, y = y0;
        Turn_MyCubetest(x, y, 0, 0, step, text);
        text += "\n" + QString(label) + numberText(x) + ", " + numberText(y);
    }
    return text;
}

// Entry 0 is the centre, 1 to 4 are corners 1, 4, 3 and 2, and 11 to 14 are the middles of sides 1
// to 4. Entry 12, for side 2, thus reads MittPunkt 4. Coordinates come from the plan's stored
// points, so the body must have been laid out.
int Pickup(const Plan& plan, const BodyLayout& body, DragBuffers& buffers) {
    const auto put = [&](int entry, int point) {
        buffers.DrawX(entry) = plan.Punkt(point).x;
        buffers.DrawY(entry) = plan.Punkt(point).Y;
    };
    put(0, body.CenterPunkt);
    const int cornerOfEntry[] = {1, 4, 3, 2};
    for (int entry = 1; entry <= 4; ++entry) put(entry, body.Corner(cornerOfEntry[entry - 1]));
    // The middles are held in the order of sides 1, 4, 3 and 2.
    const int middleOfSide[] = {1, 4, 3, 2};
    for (int side = 1; side <= 4; ++side) put(10 + side, body.MittPunkt(middleOfSide[side - 1]));
    return 0;
}

void SetDataToForm(const CubeClass& cube, BodyPlacementForm& form, std::int16_t selection) {
    // The whole form is replaced, so a field not named here goes back to its default.
    form = {.caption = "Objekt nr " + QString::number(selection),
            .Xo = cube.Xo,
            .XL = cube.XL,
            .Yo = cube.Yo,
            .YL = cube.YL,
            .Angle = cube.Angle,
            .ValdObject = selection,
            .MyName = cube.Name,
            .fieldsInWindowColour = true};
}
