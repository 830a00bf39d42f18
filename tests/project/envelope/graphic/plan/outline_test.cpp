#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRandomGenerator>

#include "core/texts.h"
#include "plan_bodies.h"
#include "platform/error.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "project/envelope/graphic/plan/line_splitting.h"
#include "project/envelope/graphic/plan/outline.h"

namespace {

Plan cutPlan(std::vector<CubeClass> bodies) {
    Plan plan = laidOut(std::move(bodies));
    SplitAllLines(plan);
    return plan;
}

std::vector<bool> all(const Plan& plan) {
    return std::vector<bool>(static_cast<std::size_t>(plan.cubeNr()), true);
}

/// The line of body n between the two points nearest to the given places.
int lineBetween(const Plan& plan, int n, std::pair<float, float> from, std::pair<float, float> to) {
    for (int i = 1; i <= plan.StreckNr; ++i) {
        const LineClass& l = plan.Streck(i);
        if (plan.bodyOfLine(i) == n &&
            SameAsP(l, ExsistPunkt(plan, from.first, from.second), ExsistPunkt(plan, to.first, to.second)))
            return i;
    }
    return 0;
}

TEST(SharedWalls, TellAWallBetweenTwoBodiesFromOutlinesThatRunTogether) {
    // Side by side: the other body's outline leaves the shared wall at both ends away from this one.
    Plan pair = cutPlan({body(5, 5, 10, 10), body(15, 5, 10, 10)});
    const int a = lineBetween(pair, 1, {10, 10}, {10, 0}), b = lineBetween(pair, 2, {10, 0}, {10, 10});
    ASSERT_GT(a * b, 0);
    EXPECT_EQ(TypeOfSameLines(pair, a, b), 1);
    EXPECT_EQ(TypeOfSameLines(pair, b, a), 1);
    const LineConnections around = SetAllConnections(pair, a, b);
    EXPECT_EQ(around.MyConP1, lineBetween(pair, 1, {0, 10}, {10, 10}));  // at (10, 10), a's first end
    EXPECT_EQ(around.OtConP1, lineBetween(pair, 2, {10, 10}, {20, 10}));
    EXPECT_EQ(around.OtConP2, lineBetween(pair, 2, {20, 0}, {10, 0}));

    // A small body against the middle of a large one's east side: its outline goes off into the large body.
    Plan middle = cutPlan({body(10, 10, 20, 20), body(15, 10, 10, 10)});
    const int big = lineBetween(middle, 1, {20, 15}, {20, 5}),
              small = lineBetween(middle, 2, {20, 15}, {20, 5});
    ASSERT_GT(big * small, 0);
    EXPECT_EQ(TypeOfSameLines(middle, big, small), 0);
    // In its corner, the two south sides run on together.
    Plan inCorner = cutPlan({body(10, 10, 20, 20), body(15, 5, 10, 10)});
    EXPECT_EQ(TypeOfSameLines(inCorner, lineBetween(inCorner, 1, {20, 10}, {20, 0}),
                              lineBetween(inCorner, 2, {20, 10}, {20, 0})),
              2);

    // Two equal bodies on one another: their outlines run together all round.
    Plan same = cutPlan({body(5, 5, 10, 10), body(5, 5, 10, 10)});
    EXPECT_EQ(TypeOfSameLines(same, lineBetween(same, 1, {10, 10}, {10, 0}),
                              lineBetween(same, 2, {10, 10}, {10, 0})),
              2);
}

TEST(Outline, TwoShiftedSquaresGiveTheirUnionAndRoofs) {
    Plan plan = cutPlan({body(5, 5, 10, 10), body(10, 5, 10, 10)});
    EXPECT_NEAR(unionArea(plan, all(plan)), 150, 1e-3);
    const std::vector<double> roofs = CalcAreaRoof(plan);
    EXPECT_NEAR(roofs.at(0), 100, 1e-3);
    EXPECT_NEAR(roofs.at(1), 50, 1e-3);
    const StoreyBands bands = CalcHeights(plan.cubes);
    const BandFigures band = bandFigures(plan, bands, 1);
    EXPECT_NEAR(band.planArea, 150, 1e-3);
    EXPECT_NEAR(band.slice.at(1), 50, 1e-3);
    EXPECT_NEAR(band.outlineLength, 50, 1e-3);  // 15 + 10 + 15 + 10
    EXPECT_NEAR(band.wallArea, 500, 1e-2);
    ASSERT_EQ(band.polygons.size(), 1u);
    EXPECT_EQ(band.polygons[0].Punkt.size(), band.polygons[0].Streck.size());
}

TEST(Outline, TallerBodyTakesTheRoofAndTheBandsFollowTheHeights) {
    // A low wing of 3 m beside a 6 m block, and a 3 m block standing on the wing's far end.
    CubeClass upper = body(25, 5, 10, 10, 6);
    upper.Baselevel = 3;
    Plan plan = cutPlan({body(5, 5, 10, 10, 3), body(10, 5, 10, 10, 6), body(25, 5, 10, 10, 3), upper});
    const StoreyBands bands = CalcHeights(plan.cubes);
    EXPECT_EQ(bands.Heigth, (std::vector<float>{0, 3, 6}));
    EXPECT_TRUE(bands.inBand(1, 1));
    EXPECT_FALSE(bands.inBand(1, 2));
    EXPECT_TRUE(bands.inBand(2, 2));
    EXPECT_FALSE(bands.inBand(4, 1));
    EXPECT_TRUE(bands.inBand(4, 2));
    const std::vector<double> roofs = CalcAreaRoof(plan);
    EXPECT_NEAR(roofs.at(1), 100, 1e-3);  // the taller body counts first
    EXPECT_NEAR(roofs.at(0), 50, 1e-3);
    EXPECT_NEAR(roofs.at(3), 100, 1e-3);
    EXPECT_NEAR(roofs.at(2), 0, 1e-3);  // wholly under the upper block
    const std::vector<double> bases = CalcAreaBase(plan, bands);
    EXPECT_NEAR(bases.at(0), 100, 1e-3);
    EXPECT_NEAR(bases.at(1), 50, 1e-3);
    EXPECT_NEAR(bases.at(3), 100, 1e-3);  // outside the lowest band
    EXPECT_NEAR(bandFigures(plan, bands, 2).planArea, 200, 1e-3);
    // In the lowest band the taller block has its whole plan; the low wing what it adds beside it.
    const BandFigures lowest = bandFigures(plan, bands, 1);
    EXPECT_NEAR(lowest.slice.at(1), 100, 1e-3);
    EXPECT_NEAR(lowest.slice.at(0), 50, 1e-3);
    EXPECT_NEAR(lowest.planArea, 250, 1e-3);
}

TEST(Outline, TouchingBodiesLoseTheirSharedWall) {
    Plan plan = cutPlan({body(5, 5, 10, 10), body(15, 5, 10, 10)});
    markOutline(plan, all(plan));
    double length = 0;
    for (int i = 1; i <= plan.StreckNr; ++i)
        if (plan.Streck(i).Used) length += plan.Streck(i).Length;
    EXPECT_NEAR(length, 60, 1e-4);
}

TEST(Outline, PolygonsJoinTheBandsMarkedLinesAndCloseAnOpenOne) {
    // Two separate squares: one polygon each, of their four walls.
    Plan two = cutPlan({body(5, 5, 10, 10), body(30, 5, 10, 10)});
    markOutline(two, all(two));
    std::vector<Polynomclass> polygons = CreatePolygons(two, all(two));
    ASSERT_EQ(polygons.size(), 2U);
    EXPECT_EQ(polygons[0].Streck.size(), 4U);
    EXPECT_EQ(polygons[1].Streck.size(), 4U);
    // Only the second body in the band: the first's marked walls start no polygon before it.
    markOutline(two, all(two));
    polygons = CreatePolygons(two, {false, true});
    ASSERT_GE(polygons.size(), 1U);
    EXPECT_EQ(two.bodyOfLine(polygons[0].Streck[0]), 2);

    // A square whose west wall lost its mark: the walk stops at the wall's end, and the wall that joins the
    // last corner to the first closes the polygon all the same.
    Plan one = cutPlan({body(5, 5, 10, 10)});
    markOutline(one, all(one));
    const int west = lineBetween(one, 1, {0, 0}, {0, 10});
    ASSERT_GT(west, 0);
    one.Streck(west).Used = 0;
    polygons = CreatePolygons(one, all(one));
    ASSERT_EQ(polygons.size(), 1U);
    ASSERT_EQ(polygons[0].Streck.size(), 4U);
    EXPECT_EQ(polygons[0].Streck.back(), west);
    EXPECT_EQ(one.Streck(west).Used, 0);  // its marks stay as they were
}

TEST(Outline, EachSideSeesItsOwnWalls) {
    // 40 m along x and 20 m along y: from larger or smaller y one sees 40 m, from the sides 20 m.
    Plan plan = cutPlan({body(30, 20, 40, 20, 8.1f)});
    const StoreyBands bands = CalcHeights(plan.cubes);
    for (const auto& [direction, seen] : {std::pair{1, 40.f}, {2, 20.f}, {3, 40.f}, {4, 20.f}}) {
        const std::vector<float> exposed = CalcProjcting(plan, bands, direction, 1);
        float sum = 0;
        for (const float length : exposed) sum += length;
        EXPECT_NEAR(sum, seen, 1e-4) << direction;
    }
    // A second body in front of the first hides half of its side from larger y.
    Plan pair = cutPlan({body(10, 5, 20, 10), body(5, 15, 10, 10)});
    const std::vector<float> exposed = CalcProjcting(pair, CalcHeights(pair.cubes), 1, 1);
    float sum = 0;
    for (const float length : exposed) sum += length;
    EXPECT_NEAR(sum, 20, 1e-4);  // 10 m of the back body and 10 m of the front one
}

/// The footprint and outline of bodies on whole metres, counted cell by cell.
struct Counted {
    double area = 0;
    double perimeter = 0;
};
Counted countCells(const std::vector<CubeClass>& bodies) {
    constexpr int size = 60;
    std::vector<bool> cell(size * size, false);
    for (const CubeClass& b : bodies)
        for (int x = static_cast<int>(b.Xo - b.XL / 2); x < static_cast<int>(b.Xo + b.XL / 2); ++x)
            for (int y = static_cast<int>(b.Yo - b.YL / 2); y < static_cast<int>(b.Yo + b.YL / 2); ++y)
                cell[x * size + y] = true;
    Counted counted;
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && cell[x * size + y];
    };
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            if (!at(x, y)) continue;
            counted.area += 1;
            counted.perimeter += !at(x - 1, y) + !at(x + 1, y) + !at(x, y - 1) + !at(x, y + 1);
        }
    return counted;
}

TEST(Outline, RandomLotsEndTheirSplittingAndAddUp) {
    QRandomGenerator random(46);
    QElapsedTimer clock;
    clock.start();
    double worst = 0;
    for (int lot = 0; lot < 3000; ++lot) {
        const bool turned = lot % 3 == 2;
        std::vector<CubeClass> bodies;
        const int count = 1 + random.bounded(8);
        for (int n = 0; n < count; ++n) {
            const int xl = 2 * (1 + random.bounded(8)), yl = 2 * (1 + random.bounded(8));
            bodies.push_back(body(static_cast<float>(xl / 2 + random.bounded(40)),
                                  static_cast<float>(yl / 2 + random.bounded(40)), static_cast<float>(xl),
                                  static_cast<float>(yl), static_cast<float>(3 * (1 + random.bounded(3))),
                                  turned ? static_cast<float>(random.bounded(360)) : 0));
        }
        Plan plan = cutPlan(bodies);
        double sum = 0;
        for (int n = 1; n <= plan.cubeNr(); ++n) sum += bodyArea(plan, n);
        const double footprint = unionArea(plan, all(plan));
        // Crossings of turned walls lie on the 0.1 m grid, so the outline may stray by half a step.
        double outline = 0;
        markOutline(plan, all(plan));
        for (int i = 1; i <= plan.StreckNr; ++i)
            if (plan.Streck(i).Used) outline += plan.Streck(i).Length;
        ASSERT_LE(footprint, sum + (turned ? 0.05 * outline : 1e-3)) << lot;
        worst = std::max(worst, (footprint - sum) / outline);
        ASSERT_GT(footprint, 0) << lot;
        const StoreyBands bands = CalcHeights(plan.cubes);
        for (int band = 1; band <= bands.count(); ++band) {
            const BandFigures figures = bandFigures(plan, bands, band);
            ASSERT_NEAR(figures.wallArea, figures.outlineLength * bands.height(band), 1e-3);
            double polygonLength = 0;
            for (const Polynomclass& polygon : figures.polygons)
                for (const int line : polygon.Streck) polygonLength += plan.Streck(line).Length;
            ASSERT_NEAR(polygonLength, figures.outlineLength, 1e-3) << lot;
        }
        if (!turned) {
            const Counted counted = countCells(plan.cubes);
            ASSERT_NEAR(footprint, counted.area, 1e-3) << lot;
            std::vector<bool> everyBody = all(plan);
            markOutline(plan, everyBody);
            double perimeter = 0;
            for (int i = 1; i <= plan.StreckNr; ++i)
                if (plan.Streck(i).Used) perimeter += plan.Streck(i).Length;
            ASSERT_NEAR(perimeter, counted.perimeter, 1e-3) << lot;
        }
    }
    RecordProperty("milliseconds", static_cast<int>(clock.elapsed()));
    std::printf(
        "3000 lots in %lld ms; footprint at most %.4f m² per metre of outline above the bodies' sum\n",
        clock.elapsed(), worst);
}

}  // namespace

namespace {

TEST(DrawnBuilding, OneBlockOfThreeStoreysGivesItsAreasPerSide) {
    // 40 × 20 m and three storeys of 2.7 m: 8.1 m of wall.
    CubeClass block = body(30, 20, 40, 20, 8.1f);
    block.NrFloor = 3;
    const DrawnBuilding building = measureDrawnBuilding({block});
    EXPECT_NEAR(building.footprint, 800, 1e-3);
    EXPECT_NEAR(building.roofArea, 800, 1e-3);
    EXPECT_NEAR(building.baseArea, 800, 1e-3);
    EXPECT_NEAR(building.volume, 6480, 1e-2);
    EXPECT_NEAR(building.seenWallArea(1), 324, 1e-3);  // south
    EXPECT_NEAR(building.seenWallArea(2), 162, 1e-3);  // east
    EXPECT_NEAR(building.seenWallArea(3), 162, 1e-3);  // west
    EXPECT_NEAR(building.seenWallArea(4), 324, 1e-3);  // north
    ASSERT_EQ(building.band.size(), 1u);
    EXPECT_NEAR(building.band[0].wallArea, 972, 1e-2);  // 120 m of outline
    EXPECT_EQ(building.outline.size(), 4u);
    ASSERT_EQ(building.bandOutline.size(), 1u);
    ASSERT_EQ(building.bandOutline[0].size(), 1u) << "one polygon";
    EXPECT_EQ(building.bandOutline[0][0], building.outline);
}

// The outline is drawn from its points: three points give three pieces, the last back to the first, whether
// or not a line closes it.
TEST(DrawnBuilding, AnOutlineIsDrawnClosedFromItsPoints) {
    Plan plan;
    const std::int16_t p1 = static_cast<std::int16_t>(AddNewPunktI(plan, 0, 0));
    const std::int16_t p2 = static_cast<std::int16_t>(AddNewPunktI(plan, 4, 0));
    const std::int16_t p3 = static_cast<std::int16_t>(AddNewPunktI(plan, 4, 3));
    const Polynomclass open{.Punkt = {p1, p2, p3}, .Streck = {}};
    EXPECT_EQ(Draw(plan, open),
              (std::vector<std::array<float, 4>>{{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 0}}));
    EXPECT_EQ(Draw(plan, Polynomclass{.Punkt = {p2}, .Streck = {}}),
              (std::vector<std::array<float, 4>>{{4, 0, 4, 0}}))
        << "a single point gives one piece of no length";
}

// The box of the outlines starts at 1000, 1000, −1000, −1000 and only widens: a building within the lot
// gives its own corners, one beyond 1000 m keeps the box's minima at 1000.
TEST(DrawnBuilding, TheOutlinesBoxWidensFromAThousandMetresEachWay) {
    const struct {
        CubeClass body;
        std::array<float, 4> box;
    } cases[] = {
        {body(30, 20, 40, 20), {10, 10, 50, 30}},
        {body(1100, 1100, 40, 20), {1000, 1000, 1120, 1110}},
    };
    for (const auto& [block, box] : cases) {
        const std::array<float, 4> drawn = measureDrawnBuilding({block}).outlineBox;
        for (int entry = 0; entry < 4; ++entry) EXPECT_NEAR(drawn[entry], box[entry], 1e-3) << entry;
    }
    std::array<float, 4> box{0, 0, 4, 3};
    widenOutlineBox(box, {0, 3, 4, 0});
    EXPECT_EQ(box, (std::array<float, 4>{0, 0, 4, 3})) << "ends on the edges leave the box as it was";
}

TEST(DrawnBuilding, TheSlantedViewDrawsEachBandFromTheTopDownAndThePlanOnTheGround) {
    // A: 10..20 × 5..15 m, 3 m high; B: 35..45 × 5..15 m, 6 m high. Bands 0–3 (both) and 3–6 (B).
    const DrawnBuilding building = measureDrawnBuilding({body(15, 10, 10, 10, 3), body(40, 10, 10, 10, 6)});
    const std::vector<std::array<float, 4>>& rows = building.obliqueView;
    ASSERT_EQ(rows.size(), 8u + 16u + 8u);  // B's four walls, both bodies' eight, the eight on the ground
    for (std::size_t i = 0; i < 8; ++i) {
        const auto [x1, y1, x2, y2] = rows[i];
        EXPECT_TRUE(x1 == 36 || x1 == 38 || x1 == 46 || x1 == 48) << x1;  // x + y/5 of B's corners
        EXPECT_TRUE(y1 == 7 || y1 == 9) << y1;                            // y/5 + 6
        if (i % 2 == 1) {
            EXPECT_EQ(x2, x1);
            EXPECT_EQ(y2, y1 - 3) << "down to the band's floor";
        }
    }
    // The corner (10, 5) at the top of the lowest band, 3 m, is drawn at (11, 4), its upright down to (11,
    // 1).
    const auto corner = std::ranges::find_if(rows.begin() + 8, rows.begin() + 24, [](const auto& row) {
        return row[0] == 11 && row[1] == 4 && row[2] == 11;
    });
    ASSERT_NE(corner, rows.begin() + 24);
    EXPECT_EQ((*corner)[3], 1);
    for (std::size_t i = 24; i < rows.size(); ++i) EXPECT_TRUE(rows[i][1] == 1 || rows[i][1] == 3);
}

TEST(DrawnBuilding, SidesAndDirectionsMapBothWays) {
    for (int side = 0; side <= 5; ++side) EXPECT_EQ(NormToQH5(QH5ToNorm(side)), side);
    EXPECT_EQ(NormToQH5(3), 1);
    EXPECT_EQ(QH5ToNorm(1), 3);
    EXPECT_EQ(NormToQH5(7), 0);
}

TEST(DrawnBuilding, APlanThatFillsItsTablesIsRefusedAndOneThatFitsIsWhole) {
    const auto row = [](int count, float pitch) {
        std::vector<CubeClass> bodies;
        for (int i = 0; i < count; ++i)
            bodies.push_back(body(15 + pitch * (i % 12), 15 + pitch * (i / 12), 10, 10));
        return bodies;
    };
    // 111 bodies apart, of nine points each, fill the 999 places of the points; the next is one too many.
    EXPECT_NEAR(measureDrawnBuilding(row(111, 20)).footprint, 11'100, 0.1);
    for (const auto& bodies : {row(112, 20), row(200, 20), row(144, 5)}) {  // the last: 12 × 12 overlapping
        SCOPED_TRACE(bodies.size());
        try {
            const DrawnBuilding building = measureDrawnBuilding(bodies);
            ADD_FAILURE() << "measured as whole: " << building.footprint << " m²";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), Strings(11462).arg(999));
            EXPECT_TRUE(error.message().contains("999")) << error.what();
        }
    }
}

}  // namespace
