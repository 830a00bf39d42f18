/*
 * Builds and edits the plan as a network of numbered points, lines and facades, all counted from 1
 * and held in the Plan that is passed in. Coordinates close to an existing point give that point,
 * so walls that meet share a point number, and later steps compare numbers instead of coordinates.
 * Each point lists the bodies and lines that use it, and a point that loses its last user can be
 * given out again. Lines are cut by shortening the old line and adding a new one, after which the
 * values derived from the ends must be computed anew. The remaining functions answer questions
 * about finished lines: where they lie, what they touch and how two bodies' outlines run together.
 */
#include "project/envelope/graphic/plan/plan.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/messages.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/envelope/graphic/plan/body_geometry.h"

// Without a message receiver the text is dropped and the work goes on, so these warnings cannot
// stop a calculation.
void tell(const Plan& plan, const QString& text) {
    if (plan.messages) plan.messages->informPlainly(text);
}

// The callers test the counter before raising it, so it still stands within planCapacity when this
// throws.
void planFull() {
    // The drawing has more points, lines or facades than the %1 that the plan holds
    throw Error(Strings(11462).arg(planCapacity));
}

namespace {

bool listed(const std::vector<std::int16_t>& list, int n) { return std::ranges::find(list, n) != list.end(); }

}  // namespace

// Gives the number of a point at x, y, reusing one that is near enough. The test uses the
// coordinates as given, before they are snapped: with a step of 0.1 the tolerance is about 0.091,
// so x = 2.08 finds a point at x = 2.0, although snapping alone could have moved it to 2.1. The
// first point of a plan is stored as given; later ones are snapped to the grid.
int AddNewPunktI(Plan& plan, float x, float y) {
    if (plan.PunktNr == 0) {
        plan.PunktNr = 1;
        PointClass& first = plan.Punkt(1);
        first = PointClass{.MyNr = 1, .x = x, .Y = y};
        return 1;
    }
    const float toleranceX = plan.Udx / 1.1f;
    const float toleranceY = plan.Udy / 1.1f;
    for (int i = 1; i <= plan.PunktNr; ++i) {
        const PointClass& p = plan.Punkt(i);
        if (std::abs(p.x - x) < toleranceX && std::abs(p.Y - y) < toleranceY && !p.free) return i;
    }
    int chosen = 0;
    // The lowest freed number is taken before a new one is counted. A reused point keeps its MyNr,
    // and its owner lists are already empty, because removeOwner frees a point just when both are.
    for (int j = 1; j <= plan.PunktNr; ++j) {
        if (plan.Punkt(j).free) {
            plan.Punkt(j).free = false;
            chosen = j;
            break;
        }
        if (j == plan.PunktNr) {
            if (plan.PunktNr >= planCapacity) planFull();
            chosen = ++plan.PunktNr;
            plan.Punkt(chosen) = PointClass{.MyNr = static_cast<float>(chosen)};
            break;
        }
    }
    PointClass& p = plan.Punkt(chosen);
    p.x = SnapToStep(x, plan.Udx);
    p.Y = SnapToStep(y, plan.Udy);
    return chosen;
}

// A body that is already listed is reported but entered again all the same; CubeRemove later takes
// off all its entries together. A full list drops the new owner without a message.
void AddCubeOwner(Plan& plan, int point, int body) {
    PointClass& p = plan.Punkt(point);
    for (const std::int16_t owner : p.cubeOwners)
        if (owner == body)
            tell(plan,
                 QString("there are already Cube owner %1 regestrated for point %2").arg(body).arg(p.MyNr));
    if (p.cubeOwners.size() < planCapacity) p.cubeOwners.push_back(static_cast<std::int16_t>(body));
}

// Unlike a body, a line is entered at most once. A repeat asks the user, and an answer other than
// the first choice sets Katastrof, which SplitMeInTwoLineXY reads to give up its cut. Without a
// message receiver the repeat is passed over in silence.
void AddLineOwner(Plan& plan, int point, int line) {
    PointClass& p = plan.Punkt(point);
    if (listed(p.lineOwners, line)) {
        if (plan.messages) {
            plan.messages->setTitle("Warning");
            const auto answer = plan.messages->choosePlainly(
                QString("There are already Line owner %1 regestrated for point %2").arg(line).arg(p.MyNr),
                {"Retry", "Cancel"});
            plan.messages->setTitle({});
            if (answer != 0) plan.Katastrof = true;
        }
        return;
    }
    if (p.lineOwners.size() < planCapacity) p.lineOwners.push_back(static_cast<std::int16_t>(line));
}

int AddNewCubePunkt(Plan& plan, int body, float x, float y) {
    const int point = AddNewPunktI(plan, x, y);
    if (point > 0) AddCubeOwner(plan, point, body);
    return point;
}

int AddNewLinePunkt(Plan& plan, int line, float x, float y) {
    const int point = AddNewPunktI(plan, x, y);
    if (point > 0) AddLineOwner(plan, point, line);
    return point;
}

namespace {

/// Takes every entry n off one of a point's owner lists. Gives whether n was there.
bool removeOwner(PointClass& p, std::vector<std::int16_t>& list, const std::vector<std::int16_t>& other,
                 int n, bool& emptied) {
    emptied = false;
    if (list.size() == 1 && list.front() == n) {
        list.clear();
        // The point can be given out again once neither bodies nor lines use it, so the other list
        // has to be empty too.
        if (other.empty()) p.free = true;
        emptied = true;
        return true;
    }
    const auto before = list.size();
    std::erase(list, static_cast<std::int16_t>(n));
    return list.size() != before;
}

}  // namespace

// The result tells about the point, not about the body: it is also true when the body was not
// listed but others are. RemoveLineOwner differs, being true for a line that was not there in no
// case.
bool CubeRemove(Plan& plan, int point, int body) {
    PointClass& p = plan.Punkt(point);
    bool emptied = false;
    removeOwner(p, p.cubeOwners, p.lineOwners, body, emptied);
    return emptied || !p.cubeOwners.empty();
}

bool RemoveLineOwner(Plan& plan, int point, int line) {
    PointClass& p = plan.Punkt(point);
    bool emptied = false;
    const bool found = removeOwner(p, p.lineOwners, p.cubeOwners, line, emptied);
    return emptied || (found && !p.lineOwners.empty());
}

// The tolerance is a fixed 0.1 here, not tied to the grid step as in AddNewPunktI, so the two can
// disagree about whether a point exists. 0 means none was found; of several, the lowest number
// wins.
int ExsistPunkt(const Plan& plan, float x, float y) {
    for (int i = 1; i <= plan.PunktNr; ++i) {
        const PointClass& p = plan.Punkt(i);
        if (std::abs(y - p.Y) < 0.1f && std::abs(x - p.x) < 0.1f) return i;
    }
    return 0;
}

float PunktDistance(const Plan& plan, int from, int to) {
    if (from == to) return 0;
    const PointClass& a = plan.Punkt(from);
    const PointClass& b = plan.Punkt(to);
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.Y - b.Y) * (a.Y - b.Y));
}

// The new line is entered just when the old one was found, so a point that the old line does not
// use is left as it was.
void ReplaceLineOwner(Plan& plan, int point, int OldOwner, int NewOwner) {
    if (RemoveLineOwner(plan, point, OldOwner)) AddLineOwner(plan, point, NewOwner);
}

namespace {

bool deleteFirst(std::vector<std::int16_t>& list, int n) {
    const auto at = std::ranges::find(list, n);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace

// Takes off a single entry and leaves the point's free mark alone, whereas CubeRemove takes off
// all entries and may free the point.
bool DelOwner(PointClass& point, int body) { return deleteFirst(point.cubeOwners, body); }
bool DelLineOwner(PointClass& point, int line) { return deleteFirst(point.lineOwners, line); }

int ExsistPunktP(const Plan& plan, int P) { return ExsistPunkt(plan, plan.Punkt(P).x, plan.Punkt(P).Y); }

// Goes by the coordinates of P, not its number: the body may be entered on a lower-numbered point
// within the tolerance instead of on P itself.
int AddNewCubePunktP(Plan& plan, int body, int P) {
    const PointClass p = plan.Punkt(P);
    return AddNewCubePunkt(plan, body, p.x, p.Y);
}

int AddNewLinePunktP(Plan& plan, int line, int P) {
    const PointClass p = plan.Punkt(P);
    return AddNewLinePunkt(plan, line, p.x, p.Y);
}

// Tests the centre of gravity of the triangle against the bounding box of each body. The corners
// (0, 0), (3, 0) and (0, 3) give (1, 1). A centre exactly on the edge of a box counts as outside
// it.
bool InSide(const Plan& plan, float x1, float y1, float x2, float y2, float x3, float y3) {
    const float cx = (x2 + x1 + x3) / 3, cy = (y1 + y2 + y3) / 3;
    return std::ranges::any_of(plan.layout, [&](const BodyLayout& body) {
        return body.MinX < cx && cx < body.MaxX && body.MinY < cy && cy < body.MaxY;
    });
}

bool InsideP(const Plan& plan, int p1, int p2, int p3) {
    const PointClass &a = plan.Punkt(p1), &b = plan.Punkt(p2), &c = plan.Punkt(p3);
    return InSide(plan, a.x, a.Y, b.x, b.Y, c.x, c.Y);
}

// The target keeps its own MyNr and free mark; position and owners are taken over.
void COPY(const PointClass& from, PointClass& to) {
    to.x = from.x;
    to.Y = from.Y;
    to.cubeOwners = from.cubeOwners;
    to.lineOwners = from.lineOwners;
}

// Computes the values a line keeps about its ends. They are copies, so this has to run again
// whenever P1 or P2 changes, or Xv, Yv and the tests on the line's middle work with the old place.
// From (0, 0) to (3, 4) it gives Xmax 3 with XmaxP = P2, a middle of (1.5, 2) and Length 5.
void Set_myPrimValues(Plan& plan, int number) {
    LineClass& line = plan.Streck(number);
    const PointClass& a = plan.Punkt(line.P1);
    const PointClass& b = plan.Punkt(line.P2);
    if (line.P1 == line.P2) {
        tell(plan, "This line is a point! (Light Error)");
        line.Xp1 = line.Xp2 = a.x;
        line.Yp1 = line.Yp2 = a.Y;
        line.Length = 0;
        line.Xmax = line.Xmin = line.Xcenter = a.x;
        line.Ymax = line.Ymin = line.Ycenter = a.Y;
        line.XmaxP = line.XminP = line.YmaxP = line.YminP = line.P1;
        return;
    }
    line.Xp1 = a.x;
    line.Yp1 = a.Y;
    line.Xp2 = b.x;
    line.Yp2 = b.Y;
    // On a tie P1 counts as the larger end and P2 as the smaller, so XmaxP and XminP are still two
    // different points on an upright line.
    const bool xFirst = line.Xp1 >= line.Xp2;
    line.Xmax = static_cast<float>(xFirst ? line.Xp1 : line.Xp2);
    line.Xmin = static_cast<float>(xFirst ? line.Xp2 : line.Xp1);
    line.XmaxP = xFirst ? line.P1 : line.P2;
    line.XminP = xFirst ? line.P2 : line.P1;
    const bool yFirst = line.Yp1 >= line.Yp2;
    line.Ymax = static_cast<float>(yFirst ? line.Yp1 : line.Yp2);
    line.Ymin = static_cast<float>(yFirst ? line.Yp2 : line.Yp1);
    line.YmaxP = yFirst ? line.P1 : line.P2;
    line.YminP = yFirst ? line.P2 : line.P1;
    line.Xcenter = static_cast<float>((line.Xp2 + line.Xp1) / 2);
    line.Ycenter = static_cast<float>((line.Yp2 + line.Yp1) / 2);
    line.Length = static_cast<float>(std::sqrt((line.Xp2 - line.Xp1) * (line.Xp2 - line.Xp1) +
                                               (line.Yp2 - line.Yp1) * (line.Yp2 - line.Yp1)));
}

// Sorts a line by its direction, from the points themselves and not the stored extents: 1 is
// upright, 2 level, 0 slanting and −99 a point. The other codes mark extents above 1e35: 3 and 4
// for upright and level lines, 10, 11 and 12 for slanting ones that are that long in x, in y or in
// both.
int LineStyle(const Plan& plan, int number) {
    const LineClass& line = plan.Streck(number);
    const float dx = std::abs(plan.Punkt(line.P1).x - plan.Punkt(line.P2).x);
    const float dy = std::abs(plan.Punkt(line.P1).Y - plan.Punkt(line.P2).Y);
    constexpr float epsilon = 0.00001f;
    constexpr float huge = 1e35f;
    if (dx < epsilon) {
        if (dy < epsilon) {
            tell(plan, QString("It seems that Line(%1) is a point (Warning)").arg(line.MyNr));
            return -99;
        }
        return dy > huge ? 3 : 1;
    }
    if (dy < epsilon) return dx > huge ? 4 : 2;
    if (dx > huge) return dy > huge ? 12 : 10;
    return dy > huge ? 11 : 0;
}

// Adds a line and enters it at both ends. It does not test for equal ends, as AddNewLine does
// before calling it. The number is a fresh one each time; lines given up by removeLine are not
// reused.
int AddStreck(Plan& plan, int facade, int p1, int p2) {
    if (plan.StreckNr >= planCapacity) planFull();
    const int n = ++plan.StreckNr;
    plan.Streck(n) = LineClass{.MyNr = static_cast<std::int16_t>(n),
                               .P1 = static_cast<std::int16_t>(p1),
                               .P2 = static_cast<std::int16_t>(p2),
                               .Owner = static_cast<std::int16_t>(facade)};
    AddLineOwner(plan, p1, n);
    AddLineOwner(plan, p2, n);
    // Reads P1 and P2 from the stored line, so it has to come after the line is filled in.
    Set_myPrimValues(plan, n);
    return n;
}

int AddNewLine(Plan& plan, int facade, int p1, int p2) {
    if (p1 == p2) return 0;
    return AddStreck(plan, facade, p1, p2);
}

namespace {

/// Whether a point lies on a line between its ends, within the grid, with at least half a step to either end.
/// A cut anywhere else would bend the wall off its body, and cuts back and forth could go on for ever.
bool cuttableAt(const Plan& plan, const LineClass& line, const PointClass& p) {
    const PointClass& a = plan.Punkt(line.P1);
    const PointClass& b = plan.Punkt(line.P2);
    const double dx = b.x - a.x, dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-9) return false;
    // The dot product gives the distance along the line from P1, the cross product on the next
    // line the distance away from it. Both divide by the length, hence the early return for a line
    // of almost none.
    const double along = ((p.x - a.x) * dx + (p.Y - a.Y) * dy) / length;
    const double off = std::abs((p.x - a.x) * dy - (p.Y - a.Y) * dx) / length;
    const double margin = std::max(plan.Udx, plan.Udy) / 2;
    return along >= margin && along <= length - margin && off <= 2 * margin;
}

int SplitMeInTwoLinePost(Plan& plan, int number, int point) {
    const LineClass& line = plan.Streck(number);
    if (point == line.P2 || point == line.P1) return 0;
    if (!cuttableAt(plan, line, plan.Punkt(point))) {
        RemoveLineOwner(plan, point, number);  // registered by the caller for the cut
        return 0;
    }
    const int oldEnd = line.P2;
    const int piece = AddStreck(plan, line.Owner, point, oldEnd);
    if (piece == 0) return 0;
    // The new piece is entered at the old end before the old line is taken off. The other way
    // round, a point used by this line alone would be freed in between and could be given out
    // again.
    RemoveLineOwner(plan, oldEnd, number);
    plan.Streck(number).P2 = static_cast<std::int16_t>(point);
    Set_myPrimValues(plan, number);
    return piece;
}

}  // namespace

int SplitMeInTwoLineXY(Plan& plan, int number, float x, float y) {
    const int point = AddNewLinePunkt(plan, number, x, y);
    // The point may have been snapped or matched to an existing one, so the cut is judged by the
    // point's own place and not by x and y. Once Katastrof is set nothing here clears it, and
    // later calls give 0 too.
    if (plan.Katastrof || point == 0) return 0;
    return SplitMeInTwoLinePost(plan, number, point);
}

int SplitMeInTwoLineP(Plan& plan, int number, int point) {
    AddLineOwner(plan, point, number);
    return SplitMeInTwoLinePost(plan, number, point);
}

// How much longer the wall is than it looks from the given direction. A line from (0, 0) to (3, 4)
// shows 3 of its 5 m in directions 1 and 3, which gives 5/3, and 4 m in directions 2 and 4, which
// gives 5/4. A wall seen end on gives 1 to avoid dividing by zero, and an unknown direction gives
// no value.
std::optional<float> Vinkelfak(const LineClass& line, int direction) {
    const float dx = static_cast<float>(std::abs(line.Xp1 - line.Xp2));
    const float dy = static_cast<float>(std::abs(line.Yp1 - line.Yp2));
    if (direction == 1 || direction == 3) return dx == 0 ? 1 : line.Length / dx;
    if (direction == 2 || direction == 4) return dy == 0 ? 1 : line.Length / dy;
    return std::nullopt;
}

float Xv(const Plan& plan, int number, float y) {
    const LineClass& l = plan.Streck(number);
    if (y >= l.Ymax) return l.Xmax;
    if (y <= l.Ymin) return l.Xmin;
    if (std::abs(l.Ymax - l.Ymin) < 0.01f) return l.Xmax;
    // Interpolates between the lower and the upper end instead of Xmin and Xmax, so that a line
    // falling towards larger x comes out right: from (0, 4) to (2, 0), y = 1 gives 2 + (0 − 2) ·
    // 1/4 = 1.5.
    const float xa = plan.Punkt(l.YminP).x;
    const float xb = plan.Punkt(l.YmaxP).x;
    return xa + (xb - xa) * (y - l.Ymin) / (l.Ymax - l.Ymin);
}

float Yv(const Plan& plan, int number, float x) {
    const LineClass& l = plan.Streck(number);
    if (x >= l.Xmax) return l.Ymax;
    if (x <= l.Xmin) return l.Ymin;
    if (std::abs(l.Xmax - l.Xmin) < 0.01f) return l.Ymax;
    // As in Xv with the axes exchanged: the heights belong to the left and right ends, whichever
    // of them is higher.
    const float ya = plan.Punkt(l.XminP).Y;
    const float yb = plan.Punkt(l.XmaxP).Y;
    return ya + (yb - ya) * (x - l.Xmin) / (l.Xmax - l.Xmin);
}

bool SameAs(const LineClass& a, const LineClass& b) { return SameAsP(a, b.P1, b.P2); }

// 0 means that P is not an end of the line. HaveAPoint gives the same answer, and callers use it
// as a yes or no.
int OtherPunkt(const LineClass& line, int P) { return P == line.P1 ? line.P2 : P == line.P2 ? line.P1 : 0; }
int HaveAPoint(const LineClass& line, int Point) {
    return Point == line.P2 ? line.P1 : Point == line.P1 ? line.P2 : 0;
}

// The direction of drawing does not matter, which lets a wall shared by two bodies be recognised
// when each runs round its outline its own way.
bool SameAsP(const LineClass& line, int Pin1, int Pin2) {
    return (line.P1 == Pin1 && line.P2 == Pin2) || (line.P1 == Pin2 && line.P2 == Pin1);
}

bool SameAsLineNr(const Plan& plan, const LineClass& line, int TestLineNr) {
    return SameAs(line, plan.Streck(TestLineNr));
}

bool ConnectionLineP(const LineClass& line, int P1i, int P2i) {
    return P1i == line.P1 || P1i == line.P2 || P2i == line.P1 || P2i == line.P2;
}

bool ConnectionLine(const Plan& plan, const LineClass& line, int TestLineNr) {
    const LineClass& other = plan.Streck(TestLineNr);
    return ConnectionLineP(line, other.P1, other.P2);
}

int ConnectLine(const Plan& plan, int number, int NotThisLine) {
    const LineClass& line = plan.Streck(number);
    const int body = plan.bodyOfLine(number);
    int found = -1;
    for (int i = 1; i <= plan.StreckNr; ++i)
        if (i != NotThisLine && i != line.MyNr && plan.bodyOfLine(i) == body && ConnectionLine(plan, line, i))
            found = i;
    return found;
}

LineConnections SetAllConnections(const Plan& plan, int line, int OtherLine) {
    const LineClass& me = plan.Streck(line);
    LineConnections found;
    const int a = ConnectLine(plan, line, 0), b = ConnectLine(plan, line, a);
    const bool aFirst = HaveAPoint(plan.Streck(a), me.P1) > 0;
    found.MyConP1 = aFirst ? a : b;
    found.MyConP2 = aFirst ? b : a;
    const int c = ConnectLine(plan, OtherLine, 0), d = ConnectLine(plan, OtherLine, c);
    // The other line's neighbours are sorted by this line's P1, not by its own. Both P1 results
    // therefore meet at the same corner even when the two lines are drawn in opposite directions,
    // and TypeOfSameLines can walk from them in pairs.
    const bool cFirst = HaveAPoint(plan.Streck(c), me.P1) != 0;
    found.OtConP1 = cFirst ? c : d;
    found.OtConP2 = cFirst ? d : c;
    return found;
}

namespace {

/// The highest-numbered other line of the same body that ends at the point; −1 for none.
int neighbourAt(const Plan& plan, int line, int point) {
    const int body = plan.bodyOfLine(line);
    int found = -1;
    for (int i = 1; i <= plan.StreckNr; ++i) {
        const LineClass& other = plan.Streck(i);
        if (i != line && plan.bodyOfLine(i) == body && (other.P1 == point || other.P2 == point)) found = i;
    }
    return found;
}

}  // namespace

// Gives 1 plus the number of coinciding pairs met, so 1 means that the outlines part at once. A
// missing neighbour is −1 and ends the walk, and the limit stops it at 256 if it never returns to
// its start.
int SetAllConnectionsOnaLine(const Plan& plan, int mine, int theirs, int from) {
    // Walk on along both outlines, through the far end of each coinciding pair, until they part or the walk
    // comes round to where it began.
    constexpr int longestWalk = 256;
    int count = 1;
    int at = from;
    while (count < longestWalk && mine > 0 && theirs > 0 && SameAs(plan.Streck(mine), plan.Streck(theirs))) {
        ++count;
        at = OtherPunkt(plan.Streck(mine), at);
        if (at == from || at == 0) break;
        mine = neighbourAt(plan, mine, at);
        theirs = neighbourAt(plan, theirs, at);
    }
    return count;
}

// Tells how two coinciding lines of different bodies relate. 2 means the outlines run together
// beyond this line, 1 that neither neighbour of the other line has its middle inside this body,
// and 0 that one does. Squares from x = 0 to 4 and from 4 to 8 share the wall at x = 4; the other
// square's neighbours have their middles at x = 6, so the result is 1.
int TypeOfSameLines(const Plan& plan, int line, int OtherLine) {
    const LineClass& me = plan.Streck(line);
    const LineConnections around = SetAllConnections(plan, line, OtherLine);
    const int c1 = SetAllConnectionsOnaLine(plan, around.MyConP1, around.OtConP1, me.P1);
    const int c2 = SetAllConnectionsOnaLine(plan, around.MyConP2, around.OtConP2, me.P2);
    // Each walk gives at least 1, so a sum above 2 means that at least one further pair coincides.
    if (c1 + c2 > 2) return 2;
    const int body = plan.bodyOfLine(line);
    // A missing neighbour holds no middle inside anything.
    const auto inside = [&](int neighbour) {
        const LineClass& l = plan.Streck(neighbour);
        return neighbour > 0 && InSideMe(plan.cube(body), plan.body(body), l.Xcenter, l.Ycenter);
    };
    return !inside(around.OtConP1) && !inside(around.OtConP2) ? 1 : 0;
}

// Judged by the middle alone, so the answer holds for the whole line just when the line does not
// cross the body's outline. A line never counts as inside its own body.
bool InsideCubeNr(const Plan& plan, const LineClass& line, int n) {
    if (n == plan.Fasade(line.Owner).Owner) return false;
    return InSideMe(plan.cube(n), plan.body(n), line.Xcenter, line.Ycenter);
}

// The y of the end with the larger x. On an upright line that is P1, which wins the tie in
// Set_myPrimValues.
float XmaxY(const Plan& plan, const LineClass& line) { return plan.Punkt(line.XmaxP).Y; }
float XminY(const Plan& plan, const LineClass& line) { return plan.Punkt(line.XminP).Y; }
float YmaxX(const Plan& plan, const LineClass& line) { return plan.Punkt(line.XmaxP).x; }
float YminX(const Plan& plan, const LineClass& line) { return plan.Punkt(line.XminP).x; }

namespace {

// The ends may come in either order. Without ends, a line with no extent along the axis contains
// no value; with them, it contains exactly its own.
bool inLine(float a, float b, float v, bool ends) {
    return ends ? std::min(a, b) <= v && v <= std::max(a, b) : (a < v && v < b) || (b < v && v < a);
}
float xOf(const Plan& plan, int point) { return plan.Punkt(point).x; }
float yOf(const Plan& plan, int point) { return plan.Punkt(point).Y; }

}  // namespace

// Compares along one axis only: a true result says that the value falls within the line's extent,
// not that a point lies on the line.
bool InLine_Xvalue(const Plan& plan, const LineClass& line, float v) {
    return inLine(xOf(plan, line.P1), xOf(plan, line.P2), v, false);
}
bool InLineAndOn_Xvalue(const Plan& plan, const LineClass& line, float v) {
    return inLine(xOf(plan, line.P1), xOf(plan, line.P2), v, true);
}
bool InLine_Yvalue(const Plan& plan, const LineClass& line, float v) {
    return inLine(yOf(plan, line.P1), yOf(plan, line.P2), v, false);
}
bool InLineAndOn_Yvalue(const Plan& plan, const LineClass& line, float v) {
    return inLine(yOf(plan, line.P1), yOf(plan, line.P2), v, true);
}
bool InLine_X(const Plan& plan, const LineClass& line, int point) {
    return InLine_Xvalue(plan, line, xOf(plan, point));
}
bool InLineAndOn_X(const Plan& plan, const LineClass& line, int point) {
    return InLineAndOn_Xvalue(plan, line, xOf(plan, point));
}
bool InLine_Y(const Plan& plan, const LineClass& line, int point) {
    return InLine_Yvalue(plan, line, yOf(plan, point));
}
bool InLineAndOn_Y(const Plan& plan, const LineClass& line, int point) {
    return InLineAndOn_Yvalue(plan, line, yOf(plan, point));
}

// Stores the line's equation and renews its length and the middle in PA_X and PA_Y from the
// points. The other derived values, Xcenter and Ycenter among them, are left to Set_myPrimValues.
void SetLine(Plan& plan, int number, int Equa_Line, float Equa_Const, float Equa_Angel) {
    LineClass& line = plan.Streck(number);
    line.LineType = static_cast<std::int16_t>(Equa_Line);
    line.LineOffset = Equa_Const;
    line.LineTilt = Equa_Angel;
    const PointClass& a = plan.Punkt(line.P1);
    const PointClass& b = plan.Punkt(line.P2);
    line.Length = Distance(a.x, a.Y, b.x, b.Y);
    line.PA_X = (a.x + b.x) / 2;
    line.PA_Y = (a.Y + b.Y) / 2;
}

// Takes over the number and the owner as well, unlike the copy of a point. The owner lists of the
// end points are not touched.
void COPY(const LineClass& from, LineClass& to) {
    to.PA_X = from.PA_X;
    to.PA_Y = from.PA_Y;
    to.free = from.free;
    to.MyNr = from.MyNr;
    to.P1 = from.P1;
    to.P2 = from.P2;
    to.Used = from.Used;
    to.Xp1 = from.Xp1;
    to.Xp2 = from.Xp2;
    to.Yp1 = from.Yp1;
    to.Yp2 = from.Yp2;
    to.Xmax = from.Xmax;
    to.Ymax = from.Ymax;
    to.Xmin = from.Xmin;
    to.Ymin = from.Ymin;
    to.Xcenter = from.Xcenter;
    to.Ycenter = from.Ycenter;
    to.Indoors = from.Indoors;
    to.Length = from.Length;
    to.Height = from.Height;
    to.LineType = from.LineType;
    to.LineOffset = from.LineOffset;
    to.LineTilt = from.LineTilt;
    // A line with an owner is never free.
    to.Owner = from.Owner;
    to.free = false;
}

// Only the facade that owns the line may remove it. Its end points lose it as owner and may become
// free, but the line's number stays taken, because StreckNr is not lowered.
bool removeLine(Plan& plan, int number, int owner) {
    LineClass& line = plan.Streck(number);
    if (owner != line.Owner) {
        tell(plan, QString("cant remove another Line myid=%1 demand from %2").arg(line.Owner).arg(owner));
        return false;
    }
    RemoveLineOwner(plan, line.P1, number);
    RemoveLineOwner(plan, line.P2, number);
    line.Owner = 0;
    line.free = true;
    return true;
}

// Creates a facade with one line between two points, which are expected to differ: equal ends make
// AddNewLine give 0, and that would be stored as the facade's line.
int addFacade(Plan& plan, int body, int p1, int p2) {
    if (plan.FasadeNr >= planCapacity) planFull();
    const int n = ++plan.FasadeNr;
    PlanFacade& facade = plan.Fasade(n);
    facade.Owner = static_cast<std::int16_t>(body);
    facade.MyNr = static_cast<std::int16_t>(n);
    facade.StreckNr = 1;
    facade.Streck(1) = static_cast<std::int16_t>(AddNewLine(plan, n, p1, p2));
    return n;
}

// Extends the facade's list only; the line's Owner is not set, and a line that is already listed
// is entered again.
void AddLine(PlanFacade& facade, int line) {
    if (facade.StreckNr >= planCapacity) planFull();
    ++facade.StreckNr;
    facade.Streck(facade.StreckNr) = static_cast<std::int16_t>(line);
}

// Despite its name this adds a facade around an existing line and gives the facade's number. The
// unused parameter sets it apart from nothing but the signature; the four-argument AddNewLine is
// the one that creates lines.
int AddNewLine(Plan& plan, int line, int /*unused*/) {
    if (plan.FasadeNr >= planCapacity) planFull();
    const int n = ++plan.FasadeNr;
    PlanFacade& facade = plan.Fasade(n) = PlanFacade{};
    facade.StreckNr = 1;
    facade.Streck(1) = static_cast<std::int16_t>(line);
    return n;
}

void COPY(const PlanFacade& from, PlanFacade& to) {
    to.MyNr = from.MyNr;
    to.Owner = from.Owner;
    to.Ref = from.Ref;
    to.StreckNr = from.StreckNr;
    to.NrOfLinesInternt = from.NrOfLinesInternt;
    // Entries of the target beyond the copied count keep their old values, which StreckNr leaves
    // out of use.
    for (int i = 1; i <= from.StreckNr; ++i) to.Streck(i) = from.Streck(i);
    to.FasadDataPointer = from.FasadDataPointer;
}
