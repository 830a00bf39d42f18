/*
 * Finds which wall pieces bound a set of bodies taken together, and derives the building's areas,
 * lengths, volume and drawings from them. measureDrawnBuilding drives the work: it lays out the
 * bodies, cuts their lines, slices the heights into bands and measures band by band. Lines must be
 * cut before an outline is sought, because a piece is judged inner or outer by its centre alone.
 * The steps share the Used marks on the plan's lines: markOutline sets them, CreatePolygons uses
 * them up and CalcProjcting overwrites them for its own purpose, so marks do not carry over from
 * one step to another.
 */
#include "project/envelope/graphic/plan/outline.h"

#include <algorithm>
#include <cmath>

#include "project/envelope/graphic/plan/body_geometry.h"
#include "project/envelope/graphic/plan/line_splitting.h"

namespace {

// Keeps the list rising and without repeats. Equality is exact, so two levels that differ by a
// hair stay two levels.
void insertHeight(std::vector<float>& heights, float value) {
    if (std::ranges::find(heights, value) != heights.end()) return;
    heights.insert(std::ranges::upper_bound(heights, value), value);
}

}  // namespace

StoreyBands CalcHeights(const std::vector<CubeClass>& bodies) {
    StoreyBands bands;
    // Ground level is in the list from the start. Bodies from 0 to 3 and from 0 to 6 give 0, 3, 6:
    // the first spans band 1 only, the second bands 1 and 2. A lone body from 1 to 4 leaves band
    // 1, from 0 to 1, without a body.
    bands.Heigth = {0};
    for (const CubeClass& cube : bodies) insertHeight(bands.Heigth, cube.Baselevel);
    for (const CubeClass& cube : bodies) insertHeight(bands.Heigth, cube.Height);
    // Runs after both height loops, since a level added later would shift the bands. A body counts
    // in a band only when it fills the band's whole height; its own base and top are levels, so it
    // does not end halfway up one.
    for (const CubeClass& cube : bodies) {
        std::vector<bool> spans;
        for (int i = 1; i <= bands.count(); ++i)
            spans.push_back(cube.Height >= bands.Heigth[static_cast<std::size_t>(i)] &&
                            cube.Baselevel <= bands.Heigth[static_cast<std::size_t>(i - 1)]);
        bands.spans.push_back(std::move(spans));
    }
    return bands;
}

std::vector<bool> bodiesOfBand(const Plan& plan, const StoreyBands& bands, int band) {
    // Entry n − 1 speaks for body n; the helpers below take the list in this form.
    std::vector<bool> chosen;
    for (int n = 1; n <= plan.cubeNr(); ++n) chosen.push_back(bands.inBand(n, band));
    return chosen;
}

namespace {

// A number outside the list counts as not chosen, so callers can pass what bodyOfLine gives
// without checking its range.
bool chosenBody(const std::vector<bool>& chosen, int n) {
    return n >= 1 && n <= static_cast<int>(chosen.size()) && chosen[static_cast<std::size_t>(n - 1)];
}

/// Whether (x, y) lies strictly inside body n as its walls now run. Cuts put crossings on the grid, which can
/// bend a wall by a few centimetres, so the walls are taken piece by piece rather than from the body's
/// corners.
bool insideWalls(const Plan& plan, int n, double x, double y) {
    const BodyLayout& body = plan.body(n);
    // A cheap way out before the walls are walked. The margin of 0.1 leaves room for walls that
    // the snapping has pushed a little outside the body's extent.
    if (x < body.MinX - 0.1 || x > body.MaxX + 0.1 || y < body.MinY - 0.1 || y > body.MaxY + 0.1)
        return false;
    bool inside = false;
    for (int i = 1; i <= plan.StreckNr; ++i) {
        const LineClass& line = plan.Streck(i);
        if (line.free || plan.bodyOfLine(i) != n) continue;
        const double x1 = plan.Punkt(line.P1).x, y1 = plan.Punkt(line.P1).Y;
        const double x2 = plan.Punkt(line.P2).x, y2 = plan.Punkt(line.P2).Y;
        const double dx = x2 - x1, dy = y2 - y1;
        const double length = std::hypot(dx, dy);
        // A piece without length has no direction, and the divisions by `length` need one.
        if (length < 1e-9) continue;
        // How far along the wall, from its P1, the foot of the perpendicular from the point falls.
        // The test below adds the distance across: for a wall (0, 0)–(4, 0) and the point (2, 0)
        // these are 2 and 0, so the point is on the wall.
        const double along = ((x - x1) * dx + (y - y1) * dy) / length;
        if (std::abs((x - x1) * dy - (y - y1) * dx) / length < 1e-4 && along > -1e-4 && along < length + 1e-4)
            return false;  // on the wall
        // Counts the walls that a ray towards +x crosses; an odd number means inside. Comparing
        // with > at both ends counts a corner at the ray's height once where the outline passes
        // through it, and leaves out level walls, so dy is not zero here.
        if ((y1 > y) != (y2 > y) && x < x1 + (y - y1) * dx / dy) inside = !inside;
    }
    return inside;
}

/// Twice the area that the body's corners enclose: positive when they run anticlockwise.
double twiceSignedArea(const Plan& plan, int n) {
    const BodyLayout& body = plan.body(n);
    // The shoelace sum. Corners (0, 0), (4, 0), (4, 3), (0, 3) give 0 + 12 + 12 + 0 = 24, twice
    // the area of 12; run the other way they give −24.
    double twice = 0;
    for (int k = 1; k <= 4; ++k) {
        const int next = k % 4 + 1;
        twice += static_cast<double>(body.cornerX(k)) * body.cornerY(next) -
                 static_cast<double>(body.cornerX(next)) * body.cornerY(k);
    }
    return twice;
}

/// +1 when the body's corners run anticlockwise, so that it lies to the left of each of its walls; else −1.
int insideSide(const Plan& plan, int n) { return twiceSignedArea(plan, n) >= 0 ? 1 : -1; }

/// The lines of the chosen bodies on the outline, each stretch once, with the side the bodies lie on: +1 left
/// of the line as it runs from P1 to P2, −1 right. A piece whose centre lies inside another chosen body is
/// inner; of two pieces on the same two points, those of bodies on opposite sides are a wall between them,
/// and of two on the same side one stays.
std::vector<std::pair<int, int>> outlineLines(Plan& plan, const std::vector<bool>& chosen) {
    std::vector<std::pair<int, int>> found;
    std::vector<int> between;  // lines found to be a wall between two bodies
    for (int i = 1; i <= plan.StreckNr; ++i) {
        const LineClass& line = plan.Streck(i);
        const int own = plan.bodyOfLine(i);
        // Free entries and lines of bodies outside the choice take no part, so the same cut plan
        // serves any band or partial union.
        if (line.free || !chosenBody(chosen, own)) continue;
        bool inner = false;
        // The line's own body is left out. insideWalls gives false for a centre lying on a wall,
        // so pieces that coincide get past this test and are settled as twins below.
        for (int n = 1; n <= plan.cubeNr() && !inner; ++n)
            inner = n != own && chosenBody(chosen, n) && insideWalls(plan, n, line.Xcenter, line.Ycenter);
        if (inner) continue;
        const int side = insideSide(plan, own);
        const auto twin =
            std::ranges::find_if(found, [&](const auto& f) { return SameAs(plan.Streck(f.first), line); });
        if (twin != found.end()) {
            // A piece run the other way round has its body on its other side.
            const bool sameWay = plan.Streck(twin->first).P1 == line.P1;
            // Two anticlockwise bodies side by side run their common wall in opposite ways: the
            // first piece has side +1, and the second, also +1, turns to −1 when seen along the
            // first. They differ, so the wall lies between the bodies.
            if ((sameWay ? side : -side) != twin->second) between.push_back(twin->first);
            continue;
        }
        found.emplace_back(i, side);
    }
    // Removed only after the loop, so that a further piece on the same stretch still finds its
    // twin and is not taken for a new outline line.
    std::erase_if(found, [&](const auto& f) { return std::ranges::find(between, f.first) != between.end(); });
    return found;
}

}  // namespace

void markOutline(Plan& plan, const std::vector<bool>& chosen) {
    // Clears all lines, not just those of the chosen bodies, so that marks from an earlier band or
    // from CalcProjcting cannot leak into this outline.
    for (int i = 1; i <= plan.StreckNr; ++i) {
        plan.Streck(i).Used = 0;
        plan.Streck(i).UsedSec = 0;
    }
    for (const auto& [line, side] : outlineLines(plan, chosen)) plan.Streck(line).Used = 1;
}

void SetInOrOutOnAllLinesSurr(Plan& plan, const StoreyBands& bands, int band) {
    markOutline(plan, bodiesOfBand(plan, bands, band));
}

// Expects the marks that markOutline sets for the same choice, and takes them away as it goes: a
// second call without new marking finds nothing on a closed outline. Lines (1, 2), (2, 3), (3, 4),
// (4, 1) give the corners 1, 2, 3, 4 and the four lines in that order.
std::vector<Polynomclass> CreatePolygons(Plan& plan, const std::vector<bool>& chosen) {
    const auto ofTheBand = [&](int i) { return chosenBody(chosen, plan.bodyOfLine(i)); };
    // Extends the polygon from the line at its start until no marked line of the band goes on from its last
    // corner. One that does not close is closed by a line of the band that joins its first and last corners,
    // whatever that line's marks.
    const auto extend = [&](Polynomclass& polygon) {
        const int first = polygon.Punkt.front();
        int next = polygon.Punkt.back();
        // Each step takes up one marked line, so the walk ends.
        while (next != first) {
            int found = 0;
            // Where several marked lines meet at a corner, the one with the lowest number is
            // followed.
            for (int i = 1; i <= plan.StreckNr && found == 0; ++i) {
                const LineClass& line = plan.Streck(i);
                if (line.Used > 0 && (line.P1 == next || line.P2 == next) && ofTheBand(i)) found = i;
            }
            if (found == 0) break;
            LineClass& line = plan.Streck(found);
            --line.Used;
            line.UsedSec = 1;
            polygon.Streck.push_back(static_cast<std::int16_t>(found));
            // A line may be met at either end, so the walk goes on from the end it did not arrive
            // at.
            next = line.P1 == next ? line.P2 : line.P1;
            // The first corner is not repeated when the walk returns to it; Draw adds the closing
            // piece itself.
            if (next != first) polygon.Punkt.push_back(static_cast<std::int16_t>(next));
        }
        if (next == first) return;
        for (int i = 1; i <= plan.StreckNr; ++i)
            if (!plan.Streck(i).free && ofTheBand(i) && SameAsP(plan.Streck(i), first, next)) {
                polygon.Streck.push_back(static_cast<std::int16_t>(i));
                return;
            }
    };
    const auto startAt = [&](int i, bool firstOfAll) {
        LineClass& line = plan.Streck(i);
        Polynomclass polygon;
        // The mark goes before the walk begins, otherwise `extend` could pick the starting line
        // again at its own end.
        --line.Used;
        if (firstOfAll) line.UsedSec = 1;
        polygon.Streck.push_back(static_cast<std::int16_t>(i));
        polygon.Punkt = {line.P1, line.P2};
        extend(polygon);
        return polygon;
    };

    std::vector<Polynomclass> polygons;
    // The first starts at the first marked line of the band; with none there is no outline.
    int start = 1;
    while (start <= plan.StreckNr && !(plan.Streck(start).Used > 0 && ofTheBand(start))) ++start;
    // Covers an empty plan and a band without bodies as well: the caller gets an empty list.
    if (start > plan.StreckNr) return polygons;
    polygons.push_back(startAt(start, true));
    // Every line still marked once starts another.
    for (int i = 1, count = plan.StreckNr; i <= count; ++i)
        if (plan.Streck(i).Used == 1) polygons.push_back(startAt(i, false));
    return polygons;
}

double unionArea(Plan& plan, const std::vector<bool>& chosen) {
    // Green's theorem over the outline, each piece run with the bodies on its left.
    double twice = 0;
    for (const auto& [number, side] : outlineLines(plan, chosen)) {
        const LineClass& line = plan.Streck(number);
        const PointClass& a = plan.Punkt(line.P1);
        const PointClass& b = plan.Punkt(line.P2);
        // A side of −1 flips the sign, as if the piece ran from P2 to P1. The edges of an enclosed
        // court then run clockwise and take the court's area off the total.
        twice += side * (static_cast<double>(a.x) * b.Y - static_cast<double>(b.x) * a.Y);
    }
    return twice / 2;
}

double bodyArea(const Plan& plan, int n) { return std::abs(twiceSignedArea(plan, n)) / 2; }

namespace {

/// What each body adds to the union of the bodies before it in `order`, taking only the chosen bodies.
std::vector<double> sharesInOrder(Plan& plan, const std::vector<int>& order,
                                  const std::vector<bool>& chosen) {
    std::vector<double> share(static_cast<std::size_t>(plan.cubeNr()), 0);
    std::vector<bool> sofar(static_cast<std::size_t>(plan.cubeNr()), false);
    // The union is measured again after each body and the growth is that body's share. A body of
    // 12 followed by one of 6 that overlaps it by 3 gives unions of 12 and 15, hence shares of 12
    // and 3. The shares add up to the whole union, and bodies not chosen keep 0.
    double before = 0;
    for (const int n : order) {
        if (!chosenBody(chosen, n)) continue;
        sofar[static_cast<std::size_t>(n - 1)] = true;
        const double now = unionArea(plan, sofar);
        // A wall bent by snapping can make the union come out slightly smaller than before; the
        // share is then held at 0.
        share[static_cast<std::size_t>(n - 1)] = std::max(0.0, now - before);
        before = now;
    }
    return share;
}

std::vector<int> numberOrder(const Plan& plan) {
    std::vector<int> order;
    for (int n = 1; n <= plan.cubeNr(); ++n) order.push_back(n);
    return order;
}

/// The tallest first; of equal heights the lower number.
std::vector<int> heightOrder(const Plan& plan) {
    std::vector<int> order = numberOrder(plan);
    // The sort has to be stable: equal heights keep the rising numbers that numberOrder gave them.
    std::ranges::stable_sort(order, [&](int a, int b) { return plan.cube(a).Height > plan.cube(b).Height; });
    return order;
}

}  // namespace

BandFigures bandFigures(Plan& plan, const StoreyBands& bands, int band) {
    BandFigures figures;
    const std::vector<bool> chosen = bodiesOfBand(plan, bands, band);
    figures.slice = sharesInOrder(plan, heightOrder(plan), chosen);
    // Each overlap is in one share only, so the sum is the plan area of the band with nothing
    // counted twice.
    for (const double share : figures.slice) figures.planArea += share;
    markOutline(plan, chosen);
    // The lengths must be summed before CreatePolygons below, which takes the marks off. Walls
    // round an enclosed court are marked too and count as outline.
    for (int i = 1; i <= plan.StreckNr; ++i)
        if (plan.Streck(i).Used > 0) figures.outlineLength += plan.Streck(i).Length;
    figures.wallArea = figures.outlineLength * bands.height(band);
    figures.polygons = CreatePolygons(plan, chosen);
    return figures;
}

// With the tallest body first, a lower one gets only the part of its plan that no taller body
// covers, which is the roof seen from above.
std::vector<double> CalcAreaRoof(Plan& plan) {
    return sharesInOrder(plan, heightOrder(plan),
                         std::vector<bool>(static_cast<std::size_t>(plan.cubeNr()), true));
}

std::vector<double> CalcAreaBase(Plan& plan, const StoreyBands& bands) {
    std::vector<bool> lowest = bodiesOfBand(plan, bands, 1);
    // Shares go by body number here, not by height: where two bodies of the lowest band overlap,
    // the ground under both goes to the lower number.
    std::vector<double> base = sharesInOrder(plan, numberOrder(plan), lowest);
    // A body outside the lowest band neither covers nor is covered.
    for (int n = 1; n <= plan.cubeNr(); ++n)
        if (!chosenBody(lowest, n)) base[static_cast<std::size_t>(n - 1)] = bodyArea(plan, n);
    return base;
}

namespace {

struct Shade {
    int code = 0;  ///< 0 none, 1 the span from `low` to `high`, −1 the whole line
    float low = 0, high = 0;
};

struct Corner {
    float x = 0, y = 0;  ///< largest x and y of the plan
};

// Says how much of line m is hidden by line t for an onlooker in `direction`. The cases rename the
// axes so that A runs across the view and a larger B is nearer the onlooker: 1 looks from high y,
// 2 from high x, 3 from low y and 4 from low x.
Shade shading(const Plan& plan, int m, int t, int direction, Corner house) {
    const LineClass& M = plan.Streck(m);
    const LineClass& T = plan.Streck(t);
    float TAmin, TAmax, MAmin, MAmax, TBfront, MBhigh, MBlow, TB1, TB2;
    switch (direction) {
        case 1:
            TAmin = T.Xmin, TAmax = T.Xmax, MAmin = M.Xmin, MAmax = M.Xmax;
            TBfront = T.Ymax, MBhigh = M.Ymax, MBlow = M.Ymin;
            TB1 = Yv(plan, t, M.Xmax), TB2 = Yv(plan, t, M.Xmin);
            break;
        case 2:
            TAmin = T.Ymin, TAmax = T.Ymax, MAmin = M.Ymin, MAmax = M.Ymax;
            TBfront = T.Xmax, MBhigh = M.Xmax, MBlow = M.Xmin;
            TB1 = Xv(plan, t, M.Ymax), TB2 = Xv(plan, t, M.Ymin);
            break;
        case 3:
            TAmin = T.Xmin, TAmax = T.Xmax, MAmin = M.Xmin, MAmax = M.Xmax;
            // Measuring back from the largest y turns the order round. With house.y = 10, a level
            // t at y = 2 gets 8 and a level m at y = 5 gets 5, so t is in front.
            TBfront = house.y - T.Ymin, MBhigh = house.y - M.Ymin, MBlow = house.y - M.Ymax;
            TB1 = house.y - Yv(plan, t, M.Xmax), TB2 = house.y - Yv(plan, t, M.Xmin);
            break;
        default:
            TAmin = T.Ymin, TAmax = T.Ymax, MAmin = M.Ymin, MAmax = M.Ymax;
            TBfront = house.x - T.Xmin, MBhigh = house.x - M.Xmin, MBlow = house.x - M.Xmax;
            TB1 = house.x - Xv(plan, t, M.Ymax), TB2 = house.x - Xv(plan, t, M.Ymin);
            break;
    }
    // No shade when t lies wholly behind m or when their spans at most touch at an end. TB1 and
    // TB2 are t's depths at the two ends of m's span.
    if (TBfront < MBlow || TAmin >= MAmax || TAmax <= MAmin || (TB1 <= MBhigh && TB2 <= MBlow)) return {};
    Shade shade;
    // Clips t's span to m's. For m from 0 to 10, a t from 3 to 12 gives 3 to 10 with code 1, while
    // a t from −1 to 12 covers all of it and gives −1.
    shade.high = TAmax >= MAmax ? MAmax : TAmax;
    shade.low = TAmin <= MAmin ? MAmin : TAmin;
    shade.code = TAmax >= MAmax && TAmin <= MAmin ? -1 : 1;
    return shade;
}

/// Takes the span [a, b] out of the visible ranges; gives whether nothing is left.
bool takeOut(std::vector<std::pair<float, float>>& ranges, float a, float b) {
    // Ranges covered completely go first, so those left for the loop can only be split, trimmed or
    // untouched.
    std::erase_if(ranges, [&](const auto& r) { return a <= r.first && b >= r.second; });
    if (ranges.empty()) return true;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        auto& [low, high] = ranges[k];
        if (low < a && b < high) {
            // `high` refers into the vector: its value is saved before it is overwritten and
            // before the insertion can move the elements. Taking 3 to 5 out of 0 to 10 leaves 0 to
            // 3 and 5 to 10. The ranges do not overlap, so a span inside one touches no other and
            // the search can end.
            const float end = high;
            high = a;
            ranges.insert(ranges.begin() + static_cast<std::ptrdiff_t>(k) + 1, {b, end});
            return false;
        }
        // Trims the end that the span overlaps: taking 7 to 12 out of 0 to 10 leaves 0 to 7.
        if (low < a && a < high && high <= b)
            high = a;
        else if (a <= low && low < b && b < high)
            low = b;
    }
    return false;
}

}  // namespace

std::vector<float> CalcProjcting(Plan& plan, const StoreyBands& bands, int direction, int band) {
    // Starts below any expected coordinate so that the first line replaces it; directions 3 and 4
    // measure depth back from these maxima.
    Corner house{-10000, -10000};
    for (int i = 1; i <= plan.StreckNr; ++i) {
        house.x = std::max(house.x, plan.Streck(i).Xmax);
        house.y = std::max(house.y, plan.Streck(i).Ymax);
    }
    // Used has another meaning here: 1 says that the line coincides with one already handled. Any
    // outline marks are lost.
    for (int i = 1; i <= plan.StreckNr; ++i) plan.Streck(i).Used = 0;
    // Entry i − 1 is line i; lines outside the band keep 0.
    std::vector<float> exposed(static_cast<std::size_t>(plan.StreckNr), 0);
    const auto inBand = [&](int line) { return bands.inBand(plan.bodyOfLine(line), band); };
    for (int i = 1; i <= plan.StreckNr; ++i) {
        if (!inBand(i)) continue;
        const LineClass& line = plan.Streck(i);
        const bool alongX = direction == 1 || direction == 3;
        std::vector<std::pair<float, float>> ranges{alongX ? std::pair{line.Xmin, line.Xmax}
                                                           : std::pair{line.Ymin, line.Ymax}};
        // A line seen end on has next to no width, so the search for lines in front of it is
        // skipped.
        if (std::abs(ranges[0].second - ranges[0].first) >= 0.001f) {
            for (int j = 1; j <= plan.StreckNr; ++j) {
                if (j == i || !inBand(j)) continue;
                if (plan.Streck(i).Used == 1) {
                    ranges.clear();
                    break;
                }
                if (SameAs(plan.Streck(i), plan.Streck(j))) plan.Streck(j).Used = 1;
                const Shade shade = shading(plan, i, j, direction, house);
                if (shade.code == -1) {
                    ranges.clear();
                    break;
                }
                if (shade.code != 1 || std::abs(shade.high - shade.low) <= 0.001f) continue;
                if (takeOut(ranges, shade.low, shade.high)) break;
            }
        }
        float sum = 0;
        for (const auto& [low, high] : ranges) sum += high - low;
        exposed[static_cast<std::size_t>(i - 1)] = sum;
    }
    return exposed;
}

// Swaps between viewing directions and side numbers. The two tables undo each other: direction 1
// gives side 4, and QH5ToNorm(4) gives 1. Values outside 0 to 5 give 0.
int NormToQH5(int direction) {
    constexpr int sides[] = {0, 4, 2, 1, 3, 5};
    return direction >= 0 && direction <= 5 ? sides[direction] : 0;
}

int QH5ToNorm(int side) {
    constexpr int directions[] = {0, 3, 2, 4, 1, 5};
    return side >= 0 && side <= 5 ? directions[side] : 0;
}

std::vector<std::array<float, 4>> SetPointForDrawing(const Plan& plan, const StoreyBands& bands) {
    const auto at = [&](int point, float height) {
        const PointClass& p = plan.Punkt(point);
        // Depth is drawn as a shift of a fifth of Y to the right and upwards: the point (10, 5) at
        // height 3 lands on (11, 4).
        return std::pair{p.x + p.Y / 5, p.Y / 5 + height};
    };
    std::vector<std::array<float, 4>> rows;
    for (int band = bands.count(); band >= 1; --band) {
        const float top = bands.Heigth.at(static_cast<std::size_t>(band));
        const float floor = bands.Heigth.at(static_cast<std::size_t>(band - 1));
        for (int i = 1; i <= plan.StreckNr; ++i) {
            if (!bands.inBand(plan.bodyOfLine(i), band)) continue;
            const auto [x1, y1] = at(plan.Streck(i).P1, top);
            const auto [x2, y2] = at(plan.Streck(i).P2, top);
            rows.push_back({x1, y1, x2, y2});
            // One upright a line, dropped from P1 to the band's floor; the row before it is the
            // top edge.
            rows.push_back({x1, y1, x1, at(plan.Streck(i).P1, floor).second});
        }
    }
    // Adds the plan at ground level for all lines, whatever band their bodies stand in.
    for (int i = 1; i <= plan.StreckNr; ++i) {
        const auto [x1, y1] = at(plan.Streck(i).P1, 0);
        const auto [x2, y2] = at(plan.Streck(i).P2, 0);
        rows.push_back({x1, y1, x2, y2});
    }
    return rows;
}

void widenOutlineBox(std::array<float, 4>& box, const std::array<float, 4>& piece) {
    // A piece is x1, y1, x2, y2, so 0 and 2 are where its two ends begin; the box is smallest x,
    // smallest y, largest x, largest y.
    for (const int end : {0, 2}) {
        const float x = piece[end], y = piece[end + 1];
        if (x < box[0]) box[0] = x;
        if (y < box[1]) box[1] = y;
        if (x > box[2]) box[2] = x;
        if (y > box[3]) box[3] = y;
    }
}

std::vector<std::array<float, 4>> Draw(const Plan& plan, const Polynomclass& polygon) {
    std::vector<std::array<float, 4>> pieces;
    if (polygon.Punkt.empty()) return pieces;
    const PointClass* previous = &plan.Punkt(polygon.Punkt.front());
    const auto to = [&](const PointClass& point) {
        pieces.push_back({previous->x, previous->Y, point.x, point.Y});
        previous = &point;
    };
    for (std::size_t i = 1; i < polygon.Punkt.size(); ++i) to(plan.Punkt(polygon.Punkt[i]));
    // Closes the ring, since a polygon lists its first corner once: four corners give four pieces.
    to(plan.Punkt(polygon.Punkt.front()));
    return pieces;
}

DrawnBuilding measureDrawnBuilding(const std::vector<CubeClass>& bodies, Messages* messages) {
    DrawnBuilding building;
    if (bodies.empty()) return building;
    // Works on a plan of its own. The order matters: the lines must exist before they are cut, and
    // the band figures rely on the cut lines.
    Plan plan;
    plan.messages = messages;
    Set_all_point_and_lines(plan, bodies);
    SplitAllLines(plan);
    building.bands = CalcHeights(plan.cubes);
    for (int band = 1; band <= building.bands.count(); ++band) {
        BandFigures figures = bandFigures(plan, building.bands, band);
        // Each band is a prism: 50 square metres over a height of 3 m add 150 cubic metres.
        building.volume += figures.planArea * building.bands.height(band);
        for (int direction = 1; direction <= 4; ++direction) {
            double seen = 0;
            for (const float length : CalcProjcting(plan, building.bands, direction, band)) seen += length;
            // CalcProjcting counts viewing directions and the result counts sides, hence the
            // conversion: direction 1 adds to side 4.
            building.seenWallArea(NormToQH5(direction)) += seen * building.bands.height(band);
        }
        std::vector<std::vector<std::array<float, 4>>>& outline = building.bandOutline.emplace_back();
        for (const Polynomclass& polygon : figures.polygons) {
            const std::vector<std::array<float, 4>>& pieces = outline.emplace_back(Draw(plan, polygon));
            for (const std::array<float, 4>& piece : pieces) widenOutlineBox(building.outlineBox, piece);
            if (band == 1) building.outline.insert(building.outline.end(), pieces.begin(), pieces.end());
        }
        if (band == 1) building.footprint = figures.planArea;
        // Comes last in the loop, because the move empties the polygons, and the plan area is
        // still read just above.
        building.band.push_back(std::move(figures));
    }
    building.obliqueView = SetPointForDrawing(plan, building.bands);
    // Roof and base are worked out once for the whole building, not per band. Their unions do not
    // read the Used marks, so what CalcProjcting left behind has no effect on them.
    for (const double roof : CalcAreaRoof(plan)) building.roofArea += roof;
    for (const double base : CalcAreaBase(plan, building.bands)) building.baseArea += base;
    return building;
}
