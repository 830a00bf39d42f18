#pragma once

// What a body is on the plan: its corners and side middles, its plan objects, and the questions asked of its
// outline.

#include "project/envelope/graphic/graphic_model.h"
#include "project/envelope/graphic/plan/plan.h"

/// π as the plan's geometry takes it.
inline constexpr double planPi = 3.1416;

struct PlanXY {
    float x = 0;
    float y = 0;
    bool operator==(const PlanXY&) const = default;
};
using BodyCorners = Array<PlanXY, Range<1, 4>>;

/// The corners 1 to 4 of a rectangle with centre (cx, cy) and lengths lx, ly, turned by `angle` degrees from
/// +y towards +x, each on the grid: its x on steps of `step.x`, its y on steps of `step.y`. Also gives half
/// the diagonal.
BodyCorners CalcCorners(float cx, float cy, float lx, float ly, float angle, PlanXY step,
                        float* halfDiagonal = nullptr);
/// The middles of sides 1, 4, 3 and 2, in that order, on the grid in the same way.
BodyCorners CalcMittPoints(float cx, float cy, float lx, float ly, float angle, PlanXY step);

/// Lays out body n of the plan's bodies: its points, facades and lines, and its extent.
void SetPunktsAndLines(Plan& plan, int n);
/// Empties the plan and lays out all bodies of the model again.
void Set_all_point_and_lines(Plan& plan, const std::vector<CubeClass>& bodies);

/// 1 when x lies within the body's extent, ends included, else 0.
int LightXInSide(const BodyLayout& body, float x);
int LightYInSide(const BodyLayout& body, float y);
/// Highest y of the outline at x; −1 when x lies outside the extent.
float MaxY_forMyX(const CubeClass& cube, const BodyLayout& body, float x);
/// Lowest y of the outline at x; 1e25 when x lies outside the extent.
float MinY_forMyX(const CubeClass& cube, const BodyLayout& body, float x);
/// Whether (x, y) lies strictly inside the outline; a point on it does not.
bool InSideMe(const CubeClass& cube, const BodyLayout& body, float x, float y);
/// The surface description number of facade `side` (1 to 4), following references to other facades; nothing
/// when they run in a circle.
std::optional<int> facadeSurface(const CubeClass& cube, int side);
/// `facadeSurface`, telling of a circle and taking description 1 then.
int WallFasad(const Plan& plan, const CubeClass& cube, int side);
/// A copy of the body, named as a copy and lying 1 m off in both directions. It keeps `into`'s number.
void CopyTo(const CubeClass& from, CubeClass& into);
/// Whether the fields that the body dialog edits are all equal.
bool SameAsMe(const CubeClass& a, const CubeClass& b);
/// Cuts sizes, levels and angle down after loading: to the millimetre for resolution 0, else to the grid.
void Checkcube(CubeClass& cube, float resolution);

/// The plan points by which the editor drags a body: entry 0 the centre, 1 to 4 the corners 1, 4, 3 and 2,
/// 11 to 14 the middles of sides 1 to 4; the other entries are left as they are.
struct DragBuffers {
    Array<float, Range<0, 14>> DrawX{};
    Array<float, Range<0, 14>> DrawY{};
};
/// Loads `buffers` with the handle points of `body`, laid out on `plan`. Gives 0. Nothing calls it: the
/// editor loads its buffers itself.
int Pickup(const Plan& plan, const BodyLayout& body, DragBuffers& buffers);

/// A window that shows a body's placement.
struct BodyPlacementForm {
    QString caption;
    float Xo = 0, XL = 0, Yo = 0, YL = 0, Angle = 0;
    std::int16_t ValdObject = 0;  ///< the selection number
    QString MyName;
    bool fieldsInWindowColour = false;  ///< the placement and name fields take the window's background colour
};
/// Writes the body's placement into `form`, captioned "Objekt nr " and the selection number. Nothing calls
/// it: the body dialog fills itself.
void SetDataToForm(const CubeClass& cube, BodyPlacementForm& form, std::int16_t selection);

/// The y of the segment (x1, y1)–(x2, y2) at x: an upper bound for `upper`, else a lower one. Outside the
/// segment −1 or 1e25.
float YOnSegmentAtX(float x, float x1, float y1, float x2, float y2, bool upper);
/// Direction of the vector (x − x0, y − y0) anticlockwise from +x, radians, with π as the plan takes it.
double AngleOfVector(double x, double x0, double y, double y0);
/// The straight distance between (x1, y1) and (x2, y2).
float Distance(double x1, double y1, double x2, double y2);
/// a < v < b or b < v < a.
bool Between(double v, double a, double b);
/// The largest coordinate on `axis` (1 x, 2 y) of the four points; 0 for any other axis. A tie keeps the
/// earlier point's.
float MaxPointCoordinate(const Plan& plan, int axis, int p1, int p2, int p3, int p4);
/// The smallest, likewise.
float MinPointCoordinate(const Plan& plan, int axis, int p1, int p2, int p3, int p4);

/// The smallest and largest x and y of the plan's points, which lie on its grid, m; 10000 and −10000 without
/// any.
struct PlanBox {
    float minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
};
PlanBox pointsExtent(const Plan& plan);

/// The angle whose cosine is x, radians; 3.1416 below −0.9999 and 0 above 0.9999.
double PlanArcCos(double x);
/// Turns a body by `step` degrees anticlockwise about (xCentre, yCentre): its angle falls by the step and
/// its centre goes round.
void Turn_MyCube(CubeClass& cube, float xCentre, float yCentre, float step);
/// A free point turned about a centre as a body's centre is turned, in double precision, for trying the
/// turn: `step` is doubled first, and the angles, radius and turn are written onto `text`, a line each call.
void Turn_MyCubetest(double& x, double& y, double xCentre, double yCentre, double& step, QString& text);
/// The four points (10, 0), (10, 1), (10, -1) and (-10, 1) turned about (0, 0) from a step of 5 degrees, one
/// after the other with the same step, each followed by a line with its new place.
QString turnTestReport();
