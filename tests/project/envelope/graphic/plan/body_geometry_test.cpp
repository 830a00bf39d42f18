#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "plan_bodies.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "support/common/scoped_language.h"

namespace {

PlanXY pointAt(const Plan& plan, int n) { return {plan.Punkt(n).x, plan.Punkt(n).Y}; }

TEST(BodyGeometry, LinesKnowTheirNeighboursAndWhatOtherBodiesHold) {
    // A from (0, 0) to (10, 10); B from (5, 0) to (15, 10), across A's east side.
    const Plan plan = laidOut({body(5, 5, 10, 10), body(10, 5, 10, 10)});
    const auto lineOf = [&](int n, int side) { return plan.Fasade(plan.body(n).LineRef(side)).Streck(1); };
    const int north = lineOf(1, 1), east = lineOf(1, 2), west = lineOf(1, 4);
    EXPECT_EQ(ConnectLine(plan, north), west);  // the higher of the two that meet it
    EXPECT_EQ(ConnectLine(plan, north, west), east);
    EXPECT_TRUE(InsideCubeNr(plan, plan.Streck(east), 2));   // its middle (10, 5) lies in B
    EXPECT_FALSE(InsideCubeNr(plan, plan.Streck(east), 1));  // never in its own body
    EXPECT_FALSE(InsideCubeNr(plan, plan.Streck(west), 2));
    EXPECT_TRUE(InSide(plan, 0, 0, 3, 0, 0, 3));   // centroid (1, 1)
    EXPECT_FALSE(InSide(plan, 0, 1, 0, 2, 0, 3));  // (0, 2), on A's edge
    EXPECT_FALSE(InSide(plan, 20, 20, 21, 20, 20, 21));
}

TEST(BodyGeometry, TurnedBodyHasItsCornersOnTheGrid) {
    // cos 30° · 10 = 8.66 and sin 30° · 10 = 5 from the long side's half, 5 · (sin, cos) from the short
    // side's.
    const BodyCorners corners = CalcCorners(50, 50, 20, 10, 30, {0.1f, 0.1f});
    EXPECT_EQ(corners(1), (PlanXY{43.8f, 59.3f}));
    EXPECT_EQ(corners(2), (PlanXY{61.2f, 49.3f}));
    EXPECT_EQ(corners(3), (PlanXY{56.2f, 40.7f}));
    EXPECT_EQ(corners(4), (PlanXY{38.8f, 50.7f}));
    // Each axis has its own step: 43.84 and 61.16 across, 59.33 and 49.33 along.
    EXPECT_EQ(CalcCorners(50, 50, 20, 10, 30, {0.1f, 0.5f})(1), (PlanXY{43.8f, 59.5f}));
    EXPECT_EQ(CalcCorners(50, 50, 20, 10, 30, {0.5f, 0.1f})(2), (PlanXY{61.0f, 49.3f}));
    const Plan plan = laidOut({body(50, 50, 20, 10, 10, 30)});
    EXPECT_TRUE(InSideMe(plan.cube(1), plan.body(1), 50, 50));
}

// The corners and middles are worked in singles. Turned half round, the middle of side 1 of a body 4.1 m long
// lies at 10 + cos(3.1416) x 2.05: in singles the cosine is -1 and 10 - 2.05 gives 7.9499998, 7.9 on the
// grid; worked in doubles the cosine falls 4e-9 short of -1 and 7.95000006 gives 8.0.
TEST(BodyGeometry, CornersAndMiddlesAreWorkedInSingles) {
    EXPECT_EQ(CalcMittPoints(10, 10, 6, 4.1F, 180, {0.1f, 0.1f})(1).y, 7.9F);
    EXPECT_EQ(CalcCorners(10, 10, 0, 4.1F, 180, {0.1f, 0.1f})(1).y, 7.9F);
}

TEST(BodyGeometry, UnturnedBodyLaysOutCornersMiddlesAndExtent) {
    const Plan plan = laidOut({body(10, 10, 20, 10)});
    const BodyLayout& b = plan.body(1);
    const PlanXY corners[] = {{0, 15}, {20, 15}, {20, 5}, {0, 5}};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(pointAt(plan, b.Corner(k)), corners[k - 1]) << k;
    const PlanXY middles[] = {{10, 15}, {0, 10}, {10, 5}, {20, 10}};  // sides 1, 4, 3, 2
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(pointAt(plan, b.MittPunkt(k)), middles[k - 1]) << k;
    EXPECT_EQ(pointAt(plan, b.CenterPunkt), (PlanXY{10, 10}));
    EXPECT_EQ((std::array{b.MinX, b.MinY, b.MaxX, b.MaxY}), (std::array{0.f, 5.f, 20.f, 15.f}));
    // An axis that is neither x nor y has no extent.
    const auto extent = [&](auto extreme, int axis) {
        return extreme(plan, axis, b.Corner(1), b.Corner(2), b.Corner(3), b.Corner(4));
    };
    EXPECT_EQ((std::array{extent(MaxPointCoordinate, 3), extent(MinPointCoordinate, 3),
                          extent(MaxPointCoordinate, 0), extent(MinPointCoordinate, 0)}),
              (std::array{0.f, 0.f, 0.f, 0.f}));
    // One facade per side, each with one line from its first corner to its second.
    EXPECT_EQ(plan.FasadeNr, 4);
    EXPECT_EQ(plan.StreckNr, 4);
    for (int k = 1; k <= 4; ++k) {
        const PlanFacade& facade = plan.Fasade(b.LineRef(k));
        EXPECT_EQ(facade.Owner, 1);
        EXPECT_EQ(facade.FasadDataPointer, k);
        const LineClass& line = plan.Streck(facade.Streck(1));
        EXPECT_EQ(line.P1, b.Corner(k));
        EXPECT_EQ(line.P2, b.Corner(k % 4 + 1));
        EXPECT_EQ(line.Owner, facade.MyNr);
    }
}

TEST(BodyGeometry, QuarterTurnAndTheOutline) {
    const Plan plan = laidOut({body(10, 10, 20, 10, 10, 90)});
    const BodyLayout& b = plan.body(1);
    const PlanXY corners[] = {{15, 20}, {15, 0}, {5, 0}, {5, 20}};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(pointAt(plan, b.Corner(k)), corners[k - 1]) << k;
    EXPECT_TRUE(InSideMe(plan.cube(1), b, 10, 10));
    EXPECT_FALSE(InSideMe(plan.cube(1), b, 15, 10));
}

TEST(BodyGeometry, HighestAndLowestYAtX) {
    const Plan square = laidOut({body(10, 10, 20, 10)});
    EXPECT_EQ(MaxY_forMyX(square.cube(1), square.body(1), 21), -1);
    EXPECT_EQ(MinY_forMyX(square.cube(1), square.body(1), -1), 1e25f);
    EXPECT_EQ(MaxY_forMyX(square.cube(1), square.body(1), 20), 15);  // the end of the extent counts
    // On a side that runs (nearly) upright the upper bound is its upper end, the lower bound its lower end.
    EXPECT_EQ(YOnSegmentAtX(3, 3, 2, 3.005f, 8, true), 8);
    EXPECT_EQ(YOnSegmentAtX(3, 3, 2, 3.005f, 8, false), 2);
    EXPECT_EQ(LightXInSide(square.body(1), 0), 1);
    EXPECT_EQ(LightXInSide(square.body(1), 20), 1);
    // A 10 m square turned 45° is a diamond with its corners 7.1 m from the centre.
    const Plan diamond = laidOut({body(0, 0, 10, 10, 10, 45)});
    EXPECT_NEAR(MaxY_forMyX(diamond.cube(1), diamond.body(1), 0), 7.1f, 0.01);
    EXPECT_NEAR(MinY_forMyX(diamond.cube(1), diamond.body(1), 3.55f), -3.55f, 0.06);
    EXPECT_NEAR(diamond.body(1).MaxX, 7.1f, 1e-4);
}

TEST(BodyGeometry, TouchingBodiesShareTheirPoints) {
    const Plan plan = laidOut({body(5, 5, 10, 10), body(15, 5, 10, 10)});
    EXPECT_EQ(plan.body(1).Corner(2), plan.body(2).Corner(1));
    EXPECT_EQ(plan.body(1).Corner(3), plan.body(2).Corner(4));
    EXPECT_EQ(plan.body(1).MittPunkt(4), plan.body(2).MittPunkt(2));  // the shared wall's middle
    EXPECT_EQ(plan.Punkt(plan.body(1).Corner(2)).cubeOwners, (std::vector<std::int16_t>{1, 2}));
}

TEST(BodyGeometry, FacadeSurfacesFollowTheReferences) {
    CubeClass cube;  // references 1, 7, 8, 1, 2, 2
    EXPECT_EQ(facadeSurface(cube, 1), 3);
    EXPECT_EQ(facadeSurface(cube, 3), 3);  // through facade 1
    EXPECT_EQ(facadeSurface(cube, 4), 4);  // through facade 2
    cube.FasadDataRef(1) = 2;
    cube.FasadDataRef(2) = 1;
    EXPECT_EQ(facadeSurface(cube, 1), std::nullopt);
    Plan plan;
    EXPECT_EQ(WallFasad(plan, cube, 1), 1);
    cube.FasadDataRef(1) = 6;
    cube.FasadDataRef(3) = 1;
    EXPECT_EQ(facadeSurface(cube, 3), 2);
}

// A new body and a copy are named in Swedish in every language.
TEST(BodyGeometry, CopyComparisonAndRounding) {
    const InEnglish english;
    EXPECT_EQ(CubeClass().Name, "Byggnadskropp 1");
    CubeClass original = body(10, 10, 20, 12);
    original.Name = "Hus A";
    original.Height = 7.5f;
    CubeClass copy;
    copy.MyNr = 4;
    CopyTo(original, copy);
    EXPECT_EQ(copy.MyNr, 4);
    EXPECT_EQ((std::array{copy.Xo, copy.Yo, copy.XL, copy.YL, copy.Height}),
              (std::array{11.f, 11.f, 20.f, 12.f, 7.5f}));
    EXPECT_EQ(copy.FasadDataRef, original.FasadDataRef);
    EXPECT_EQ(copy.Name, "Kopia av Hus A");

    CubeClass other = original;
    EXPECT_TRUE(SameAsMe(original, other));
    other.YL = 12.5f;
    EXPECT_FALSE(SameAsMe(original, other));

    CubeClass rounded;
    rounded.Xo = 12.3456f;
    rounded.Yo = -0.0004f;
    rounded.Angle = 33.37f;
    Checkcube(rounded, 0);
    EXPECT_FLOAT_EQ(rounded.Xo, 12.345f);
    EXPECT_FLOAT_EQ(rounded.Yo, -0.001f);
    EXPECT_FLOAT_EQ(rounded.Angle, 33.3f);
    rounded.XL = 10.49f;
    Checkcube(rounded, 0.5f);
    EXPECT_FLOAT_EQ(rounded.XL, 10);
}

}  // namespace

TEST(BodyGeometry, TurningTheDrawingGoesRoundTheMiddleOfItsExtent) {
    EXPECT_EQ(PlanArcCos(-1), 3.1416);
    EXPECT_EQ(PlanArcCos(1), 0);
    EXPECT_DOUBLE_EQ(PlanArcCos(0), 2 * std::atan(1.0));
    EXPECT_EQ(PlanArcCos(0.99995), 0);  // within a ten-thousandth of the end

    // One body: the middle of its plan's points is its own centre, so only its angle changes.
    const Plan one = laidOut({body(20, 30, 10, 10)});
    const PlanBox extent = pointsExtent(one);
    EXPECT_EQ((std::array{extent.minX, extent.maxX, extent.minY, extent.maxY}),
              (std::array{15.f, 25.f, 25.f, 35.f}));
    CubeClass alone = one.cube(1);
    Turn_MyCube(alone, 20, 30, 5);
    EXPECT_EQ(alone.Angle, -5);
    EXPECT_EQ(alone.Xo, 20);
    EXPECT_EQ(alone.Yo, 30);
    EXPECT_EQ(pointsExtent(Plan{}).minX, 10000);

    // A centre 10 m east of the middle turned by 5° goes 5 × 3.1416 / 180 rad round anticlockwise; by −5°
    // it goes the other way.
    const double a = 5 * 3.1416 / 180;
    for (const float step : {5.f, -5.f}) {
        CubeClass east = body(10, 0, 2, 2);
        Turn_MyCube(east, 0, 0, step);
        EXPECT_NEAR(east.Xo, 10 * std::cos(a), 1e-5);
        EXPECT_NEAR(east.Yo, 10 * std::sin(step > 0 ? a : -a), 1e-5);
        EXPECT_EQ(east.Angle, -step);
    }
    // At 179° round the middle, a further 5° comes out at about −176°.
    CubeClass west =
        body(float(10 * std::cos(179 * 3.1416 / 180)), float(10 * std::sin(179 * 3.1416 / 180)), 2, 2);
    Turn_MyCube(west, 0, 0, 5);
    EXPECT_NEAR(std::atan2(west.Yo, west.Xo) * 180 / 3.1416, -176, 1e-2);
}

TEST(BodyGeometry, TheMiddleOfASideOfABodyTurnedTwoDegreesLiesOnItsOutline) {
    // Corners on the 0.1 m grid; the middle of side 1 lies on the line between corners 1 and 2.
    const Plan plan = laidOut({body(50, 50, 20, 10, 10, 2)});
    const BodyLayout& b = plan.body(1);
    const float x = (b.cornerX(1) + b.cornerX(2)) / 2, y = (b.cornerY(1) + b.cornerY(2)) / 2;
    EXPECT_FALSE(InSideMe(plan.cube(1), b, x, y));
    EXPECT_TRUE(InSideMe(plan.cube(1), b, 50, 50));
}

// The drag buffers take the centre, the corners in the order 1, 4, 3, 2 and the side middles in side order;
// the placement goes into a window by the selection number.
TEST(BodyGeometry, HandlePointsAndPlacementGoWhereTheyAreAskedFor) {
    const Plan plan = laidOut({body(10, 10, 20, 10)});
    DragBuffers buffers;
    buffers.DrawX(5) = 99;
    EXPECT_EQ(Pickup(plan, plan.body(1), buffers), 0);
    const struct {
        int entry;
        float x, y;
    } entries[] = {{0, 10, 10},  {1, 0, 15},   {2, 0, 5},   {3, 20, 5}, {4, 20, 15},
                   {11, 10, 15}, {12, 20, 10}, {13, 10, 5}, {14, 0, 10}};
    for (const auto& [entry, x, y] : entries) {
        EXPECT_EQ(buffers.DrawX(entry), x) << entry;
        EXPECT_EQ(buffers.DrawY(entry), y) << entry;
    }
    EXPECT_EQ(buffers.DrawX(5), 99);

    CubeClass cube = plan.cube(1);
    cube.Name = "Hus A";
    cube.Angle = 30;
    BodyPlacementForm form;
    SetDataToForm(cube, form, 2);
    EXPECT_EQ(form.caption, "Objekt nr 2");
    EXPECT_EQ(form.ValdObject, 2);
    EXPECT_EQ(form.MyName, "Hus A");
    EXPECT_EQ((std::array{form.Xo, form.XL, form.Yo, form.YL, form.Angle}),
              (std::array{10.F, 20.F, 10.F, 10.F, 30.F}));
    EXPECT_TRUE(form.fieldsInWindowColour);
}

// The turn tried on free points: each call doubles the step it is given before turning, so the four points
// of the report turn by 10, 20, 40 and 80 degrees, π taken as 3.1416.
TEST(BodyGeometry, TheTriedTurnDoublesItsStepAndReportsEachPoint) {
    struct Case {
        double x, y, turnedX, turnedY;
    };
    double step = 5;
    QString text;
    for (const Case& point : {Case{10, 0, 9.848076821404181, 1.7364857960034525},
                              Case{10, 1, 9.054902505689267, 4.359901445269403},
                              Case{10, -1, 8.30322279772351, 5.661845209060784},
                              Case{-10, 1, -2.7212579419663223, -9.67443823760766}}) {
        SCOPED_TRACE(point.x + point.y);
        double x = point.x, y = point.y;
        Turn_MyCubetest(x, y, 0, 0, step, text);
        EXPECT_NEAR(x, point.turnedX, 1e-9);
        EXPECT_NEAR(y, point.turnedY, 1e-9);
    }
    EXPECT_EQ(step, 80);
    const QStringList lines = turnTestReport().split('\n');
    ASSERT_EQ(lines.size(), 9);  // an empty first line, then two for each point
    EXPECT_TRUE(lines[1].startsWith("Vink=0 Radie=10 Vink=0")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("10,0=9")) << lines[2].toStdString();
    EXPECT_TRUE(lines[8].startsWith("-10,1=-2")) << lines[8].toStdString();
    EXPECT_TRUE(text.startsWith(lines[0] + '\n' + lines[1])) << "each call writes its line";
}
