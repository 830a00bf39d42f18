/*
 * Cuts plan lines where they cross or overlap, changing the plan's line table in place.
 * SplitAllLines hands pairs of lines to LineSherPoints, which sorts them by LineStyle and calls
 * the routine for that pairing; the routine finds the meeting point from the end points and has
 * SplitMeInTwoLineXY or SplitMeInTwoLineP make the cut. A cut that lengthened the table sends
 * SplitAllLines back to the first pair, because the new pieces may meet lines already tested.
 * Crossings with a sloped line are snapped to steps of 0.1.
 */
#include "project/envelope/graphic/plan/line_splitting.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"

namespace {

// Held by value, so the coordinates stay as they were before a cut, whatever happens to the line's
// own end points.
struct Ends {
    float x1, y1, x2, y2;
};

Ends endsOf(const Plan& plan, int n) {
    const LineClass& l = plan.Streck(n);
    return {plan.Punkt(l.P1).x, plan.Punkt(l.P1).Y, plan.Punkt(l.P2).x, plan.Punkt(l.P2).Y};
}

// Ends included and in either order, so a line that runs downwards can pass its y1 and y2 as they
// are.
bool within(float v, float a, float b) { return std::min(a, b) <= v && v <= std::max(a, b); }

/// Whether a point lies strictly inside a line's extent on both axes.
bool strictlyInExtent(const LineClass& l, float x, float y) {
    // With strict comparisons on both axes a level or upright line has no inside, so this test
    // serves sloped lines only.
    return l.Xmin < x && x < l.Xmax && l.Ymin < y && y < l.Ymax;
}

/// Cuts line n at an end point of another line when that lies strictly inside its extent.
void cutAtEndIfInside(Plan& plan, int n, int point) {
    const PointClass& p = plan.Punkt(point);
    if (strictlyInExtent(plan.Streck(n), p.x, p.Y)) SplitMeInTwoLineP(plan, n, point);
}

}  // namespace

// Writes each line as x = k·y + c. The slopes divide by y2 − y1, so neither line may be level.
int CrossSplitSloped(Plan& plan, int a, int b) {
    const LineClass& A = plan.Streck(a);
    const LineClass& B = plan.Streck(b);
    if (!(A.Ymin <= B.Ymax && A.Ymax >= B.Ymin && A.Xmin <= B.Xmax && A.Xmax >= B.Xmin)) return 0;
    const Ends ea = endsOf(plan, a), eb = endsOf(plan, b);
    const float kA = (ea.x2 - ea.x1) / (ea.y2 - ea.y1);
    const float kB = (eb.x2 - eb.x1) / (eb.y2 - eb.y1);
    if (std::abs(kA - kB) < 0.01f) {
        const float cB = eb.x2 - eb.y2 * kB;
        const float cA = ea.x2 - ea.y2 * kB;
        if (std::abs(cB - cA) >= 0.01f) return 0;
        // A and B refer into the plan's table, so the end points are noted before the first cut
        // can change them.
        const int aP1 = A.P1, aP2 = A.P2, bP1 = B.P1, bP2 = B.P2;
        cutAtEndIfInside(plan, b, aP2);
        cutAtEndIfInside(plan, b, aP1);
        cutAtEndIfInside(plan, a, bP2);
        cutAtEndIfInside(plan, a, bP1);
        return 1;
    }
    // Sets the two equations equal and solves for y. A (0, 0)–(4, 4) and B (4, 0)–(0, 4) have
    // slopes 1 and −1, which gives (0 − 4 + 4 + 4) / 2 = 2, and then x = 2.
    const float crossingY = (eb.x2 - ea.x2 + ea.y2 * kA - eb.y2 * kB) / (kA - kB);
    const float x = SnapToStep((crossingY - ea.y2) * kA + ea.x2, 0.1f);
    const float y = SnapToStep(crossingY, 0.1f);
    // The crossing is on both lines, so apart from the rounding to the grid an x within both
    // extents puts y within them too.
    if (!(within(x, A.Xmin, A.Xmax) && within(x, B.Xmin, B.Xmax))) return 0;
    SplitMeInTwoLineXY(plan, a, x, y);
    SplitMeInTwoLineXY(plan, b, x, y);
    return plan.Katastrof ? 0 : 1;
}

// Interpolates the height of q at the x of p. With p at x = 2 and q from (0, 1) to (4, 3), y = 2 ·
// 2 / 4 + 1 = 2.
int CrossSplitVertical(Plan& plan, int p, int q) {
    const LineClass& P = plan.Streck(p);
    const LineClass& Q = plan.Streck(q);
    const Ends ep = endsOf(plan, p), eq = endsOf(plan, q);
    if (!(P.Ymin <= Q.Ymax && P.Ymax >= Q.Ymin && within(ep.x1, Q.Xmin, Q.Xmax))) return 0;
    const float y = SnapToStep((ep.x1 - eq.x1) * (eq.y2 - eq.y1) / (eq.x2 - eq.x1) + eq.y1, 0.1f);
    if (!within(y, P.Ymin, P.Ymax)) return 0;
    // Half a grid step: a crossing this close to an end of p counts as that end, and p stays
    // whole.
    if (std::abs(y - ep.y1) > 0.05f && std::abs(y - ep.y2) > 0.05f) SplitMeInTwoLineXY(plan, p, ep.x1, y);
    if (std::abs(eq.x1 - ep.x1) <= 0.05f || std::abs(eq.x2 - ep.x1) <= 0.05f) return 1;
    SplitMeInTwoLineXY(plan, q, ep.x1, y);
    return 1;
}

int CrossSplitHorizontal(Plan& plan, int p, int q) {
    const LineClass& P = plan.Streck(p);
    const LineClass& Q = plan.Streck(q);
    if (P.P1 == Q.P1 || P.P1 == Q.P2 || P.P2 == Q.P1 || P.P2 == Q.P2) return 0;
    const Ends ep = endsOf(plan, p), eq = endsOf(plan, q);
    // A level q would make the division below one by zero or nearly so.
    if (std::abs(eq.y2 - eq.y1) <= 0.00001f) return 0;
    if (!(P.Xmin <= Q.Xmax && P.Xmax >= Q.Xmin && within(ep.y1, Q.Ymin, Q.Ymax))) return 0;
    const float x = SnapToStep(eq.x1 + (ep.y2 - eq.y1) * (eq.x2 - eq.x1) / (eq.y2 - eq.y1), 0.1f);
    if (!within(x, P.Xmin, P.Xmax)) return 0;
    if (std::abs(x - ep.x1) > 0.05f && std::abs(x - ep.x2) > 0.05f) SplitMeInTwoLineXY(plan, p, x, ep.y1);
    if (std::abs(eq.y1 - ep.y1) <= 0.05f || std::abs(eq.y2 - ep.y1) <= 0.05f) return 1;
    SplitMeInTwoLineXY(plan, q, x, ep.y1);
    return 1;
}

int CrossSplitHorVer(Plan& plan, int p, int q) {
    const Ends ep = endsOf(plan, p), eq = endsOf(plan, q);
    // Needs no interpolation or snapping: the upright line gives x and the level one y.
    const float x = eq.x1, y = ep.y1;
    if (!(within(y, eq.y1, eq.y2) && within(x, ep.x1, ep.x2))) return 0;
    auto nearEnd = [&](const Ends& e) {
        return (std::abs(x - e.x1) < 0.05f && std::abs(y - e.y1) < 0.05f) ||
               (std::abs(x - e.x2) < 0.05f && std::abs(y - e.y2) < 0.05f);
    };
    bool cut = false;
    if (!nearEnd(ep)) {
        SplitMeInTwoLineXY(plan, p, x, y);
        cut = true;
    }
    // At a T only the line passing through is cut: p (0, 2)–(4, 2) is cut at (2, 2), while q (2,
    // 2)–(2, 5) begins there and stays whole.
    if (nearEnd(eq)) return cut ? 1 : 0;
    SplitMeInTwoLineXY(plan, q, x, y);
    return 1;
}

int OverlapSplitHorizontal(Plan& plan, int a, int b) {
    const Ends ea = endsOf(plan, a), eb = endsOf(plan, b);
    if (std::abs(ea.y1 - eb.y1) >= 0.05f) return 0;
    const LineClass& A = plan.Streck(a);
    const LineClass& B = plan.Streck(b);
    if (!(std::min(A.Xmax, B.Xmax) > std::max(A.Xmin, B.Xmin))) return 0;
    const int aP1 = A.P1, aP2 = A.P2, bP1 = B.P1, bP2 = B.P2;
    // Each end of the other line that lies inside cuts this line. After the first cut the second end may lie
    // in the new piece, so the piece of the same facade that holds it is cut.
    auto cutAtEnds = [&](int n, int e1, int e2) {
        const int facade = plan.Streck(n).Owner;
        const float y = plan.Punkt(plan.Streck(n).P1).Y;
        for (const int end : {e1, e2}) {
            const float x = plan.Punkt(end).x;
            for (int piece = 1; piece <= plan.StreckNr; ++piece) {
                const LineClass& l = plan.Streck(piece);
                if (l.Owner == facade && !l.free && l.Xmin < x && x < l.Xmax &&
                    std::abs(l.Ymin - y) < 0.05f && std::abs(l.Ymax - y) < 0.05f) {
                    SplitMeInTwoLineP(plan, piece, end);
                    // The loop bound has just grown and this end now has its cut, so the search
                    // moves on to the next end.
                    break;
                }
            }
        }
    };
    cutAtEnds(a, bP1, bP2);
    cutAtEnds(b, aP1, aP2);
    return 1;
}

int OverlapSplitVertical(Plan& plan, int a, int b) {
    const Ends ea = endsOf(plan, a), eb = endsOf(plan, b);
    const LineClass& A = plan.Streck(a);
    const LineClass& B = plan.Streck(b);
    if (std::abs(ea.x1 - eb.x1) >= 0.05f) return 0;
    // Lines that merely stand end on end have no stretch in common.
    if (std::abs(A.Ymax - B.Ymin) < 0.05f || std::abs(B.Ymax - A.Ymin) < 0.05f) return 0;
    if (std::abs(ea.y1 - eb.y1) < 0.05f || std::abs(ea.y2 - eb.y2) < 0.05f) return 0;
    if (A.Ymin > B.Ymax || A.Ymax < B.Ymin) return 0;
    // One cut a call, at the height where the upper line begins: a from 0 to 4 and b from 2 to 6
    // cut a at 2.
    const int lower = A.Ymin <= B.Ymin ? a : b;
    SplitMeInTwoLineXY(plan, lower, ea.x1, std::max(A.Ymin, B.Ymin));
    return 1;
}

int LineSherPoints(Plan& plan, int line, int other) {
    const LineClass& l = plan.Streck(line);
    const LineClass& o = plan.Streck(other);
    if (o.P2 == l.P1 || o.P1 == l.P1 || o.P1 == l.P2 || o.P2 == l.P2) return 0;
    const int s = LineStyle(plan, line);
    const int t = LineStyle(plan, other);
    if (s < 0 || s > 2) {
        tell(plan, QString("Unhandebly error in LineSherPoints Me.Linestyle=%1").arg(LineStyle(plan, line)));
        return 0;
    }
    if (t < 0 || t > 2) {
        const int again = LineStyle(plan, other);
        tell(plan, s == 2
                       ? QString("Unhandebly error in LineSherPoints %1.Linestyle=%2").arg(o.MyNr).arg(again)
                       : QString("Unhandebly error in LineSherPoints TheOtherLine.Linestyle=%1").arg(again));
        return 0;
    }
    // A cut counts only when it added a line: pairs that touch without sharing a point must not keep the
    // splitting pass going.
    const int linesBefore = plan.StreckNr;
    int result = 0;
    // Row s, column t, with 0 sloped, 1 vertical and 2 horizontal. Arguments are swapped where the
    // routine wants its level or upright line first: s = 0 and t = 2 give case 2, which passes
    // `other` as the horizontal.
    switch (s * 3 + t) {
        case 0: result = CrossSplitSloped(plan, line, other); break;
        case 1: result = CrossSplitVertical(plan, other, line); break;
        case 2: result = CrossSplitHorizontal(plan, other, line); break;
        case 3: result = CrossSplitVertical(plan, line, other); break;
        case 4: result = OverlapSplitVertical(plan, other, line); break;
        case 5: result = CrossSplitHorVer(plan, other, line); break;
        case 6: result = CrossSplitHorizontal(plan, line, other); break;
        case 7: result = CrossSplitHorVer(plan, line, other); break;
        default: result = OverlapSplitHorizontal(plan, other, line); break;
    }
    return result > 0 && plan.StreckNr > linesBefore ? 1 : 0;
}

int SplitAllLines(Plan& plan) {
    // Raised at the start of each pass, so a plan that needs no cut gives 2.
    int passes = 1;
    for (bool again = true; again;) {
        again = false;
        ++passes;
        // Every pair is tested, also the last two lines.
        for (int i = 1; i < plan.StreckNr && !again; ++i)
            for (int j = i + 1; j <= plan.StreckNr; ++j) {
                if (LineSherPoints(plan, i, j) > 0 && !plan.Katastrof) {
                    // A split that the full table cannot take throws, so every pair is tested again.
                    again = true;
                    break;
                }
                if (plan.Katastrof) return passes;
            }
    }
    return passes;
}
