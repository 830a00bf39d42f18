#include <gtest/gtest.h>

#include <array>

#include "project/envelope/graphic/plan/line_splitting.h"
#include "project/envelope/graphic/plan/plan.h"
#include "support/common/recorded_messages.h"

namespace {

std::pair<float, float> at(const Plan& plan, int point) { return {plan.Punkt(point).x, plan.Punkt(point).Y}; }

/// A plan with one facade per line, each line between two new points.
int lineOf(Plan& plan, float x1, float y1, float x2, float y2) {
    const int p1 = AddNewPunktI(plan, x1, y1), p2 = AddNewPunktI(plan, x2, y2);
    return plan.Fasade(addFacade(plan, 1, p1, p2)).Streck(1);
}

TEST(PlanPoints, FirstPointKeepsItsPlaceAndLaterOnesSnapOrAreFound) {
    Plan plan;
    EXPECT_EQ(AddNewPunktI(plan, 1.234f, 5.678f), 1);
    EXPECT_EQ(at(plan, 1), (std::pair{1.234f, 5.678f}));
    EXPECT_EQ(at(plan, AddNewPunktI(plan, 3.456f, 5.678f)), (std::pair{3.5f, 5.7f}));
    const int ten = AddNewPunktI(plan, 10, 3);
    EXPECT_EQ(AddNewPunktI(plan, 10.05f, 3), ten);
    EXPECT_EQ(AddNewPunktI(plan, 10.09f, 3), ten);
    EXPECT_NE(AddNewPunktI(plan, 10.1f, 3), ten);
    EXPECT_EQ(ExsistPunkt(plan, 10.05f, 3), ten);
    EXPECT_EQ(plan.PunktNr, 4);
}

TEST(PlanPoints, OwnersComeAndGoAndFreePointsAreTakenOver) {
    Plan plan;
    AddNewPunktI(plan, 0, 0);
    const int p = AddNewCubePunkt(plan, 2, 5, 5);
    AddCubeOwner(plan, p, 2);  // twice: it stands twice
    EXPECT_EQ(plan.Punkt(p).cubeOwners, (std::vector<std::int16_t>{2, 2}));
    AddLineOwner(plan, p, 7);
    AddLineOwner(plan, p, 7);  // a line only once
    EXPECT_EQ(plan.Punkt(p).lineOwners, (std::vector<std::int16_t>{7}));
    // Told, the body's second entry is a plain note; the line's is a warning that asks whether to go on.
    RecordedMessages messages;
    plan.messages = &messages;
    messages.choice = 1;
    AddCubeOwner(plan, p, 2);
    AddLineOwner(plan, p, 7);
    // One note for each entry that the body has already.
    EXPECT_EQ(messages.told, QStringList(2, "there are already Cube owner 2 regestrated for point 2"));
    EXPECT_EQ(messages.asked, QStringList{"There are already Line owner 7 regestrated for point 2"});
    EXPECT_EQ(messages.choices, (QStringList{"Retry", "Cancel"}));
    EXPECT_EQ(messages.titles, (QStringList{"", "", "Warning"}));
    EXPECT_TRUE(plan.Katastrof);  // Cancel stops the cutting
    plan.messages = nullptr;
    EXPECT_FALSE(CubeRemove(plan, p, 2));  // all its entries go, and no body is left
    EXPECT_FALSE(plan.Punkt(p).free);      // the line still holds it
    EXPECT_FALSE(RemoveLineOwner(plan, p, 8));
    EXPECT_TRUE(RemoveLineOwner(plan, p, 7));
    EXPECT_TRUE(plan.Punkt(p).free);
    // A free point nearby is not found; its entry is taken over for the new place.
    EXPECT_EQ(AddNewPunktI(plan, 5.05f, 5), p);
    EXPECT_EQ(at(plan, p), (std::pair{5.1f, 5.f}));
    EXPECT_FLOAT_EQ(PunktDistance(plan, 1, p), std::hypot(5.1f, 5.f));
    EXPECT_EQ(PunktDistance(plan, p, p), 0);
}

TEST(PlanLines, GeometryStyleAndAngleFactor) {
    Plan plan;
    const int oblique = lineOf(plan, 0, 0, 3, 4);
    const LineClass& l = plan.Streck(oblique);
    EXPECT_EQ(l.Length, 5);
    EXPECT_EQ(l.Xmax, 3);
    EXPECT_EQ(l.XmaxP, l.P2);
    EXPECT_EQ(l.YminP, l.P1);
    EXPECT_EQ((std::pair{l.Xcenter, l.Ycenter}), (std::pair{1.5f, 2.f}));
    EXPECT_FLOAT_EQ(*Vinkelfak(l, 1), 5.f / 3);
    EXPECT_FLOAT_EQ(*Vinkelfak(l, 2), 1.25f);
    EXPECT_EQ(Vinkelfak(l, 5), std::nullopt);  // no factor, not 0
    EXPECT_EQ(LineStyle(plan, oblique), 0);
    const int upright = lineOf(plan, 0, 0, 0, 4.2f);
    EXPECT_EQ(LineStyle(plan, upright), 1);
    EXPECT_EQ(Vinkelfak(plan.Streck(upright), 1), 1.0F);
    EXPECT_EQ(LineStyle(plan, lineOf(plan, 2, 6, 7, 6)), 2);
    // A line whose ends have come to one place is told as a point, not taken for an upright line.
    RecordedMessages messages;
    plan.messages = &messages;
    const int shrunk = lineOf(plan, 2, 1, 2, 5);
    plan.Punkt(plan.Streck(shrunk).P2).Y = 1;
    EXPECT_EQ(LineStyle(plan, shrunk), -99);
    EXPECT_EQ(messages.told, QStringList{QString("It seems that Line(%1) is a point (Warning)").arg(shrunk)});
    plan.messages = nullptr;
    const int falling = lineOf(plan, 0, 10, 10, 0);
    EXPECT_FLOAT_EQ(Yv(plan, falling, 5), 5);
    EXPECT_FLOAT_EQ(Yv(plan, falling, 12), 10);  // beyond the end the extreme itself
    EXPECT_FLOAT_EQ(Yv(plan, falling, -1), 0);
    EXPECT_FLOAT_EQ(Xv(plan, falling, 11), 10);
    EXPECT_EQ(AddNewLine(plan, 1, 1, 1), 0);  // a point is no line
}

TEST(PlanLines, CuttingKeepsTheFacadeAndTheOwners) {
    Plan plan;
    const int n = lineOf(plan, 0, 0, 10, 0);
    const int a = plan.Streck(n).P1, b = plan.Streck(n).P2;
    const int piece = SplitMeInTwoLineXY(plan, n, 5, 0);
    ASSERT_GT(piece, 0);
    const int c = plan.Streck(n).P2;
    EXPECT_EQ(at(plan, c), (std::pair{5.f, 0.f}));
    EXPECT_EQ(plan.Streck(n).P1, a);
    EXPECT_EQ((std::pair{plan.Streck(piece).P1, plan.Streck(piece).P2}),
              (std::pair<std::int16_t, std::int16_t>(c, b)));
    EXPECT_EQ(plan.Streck(piece).Owner, plan.Streck(n).Owner);
    EXPECT_EQ(plan.Punkt(b).lineOwners, (std::vector<std::int16_t>{static_cast<std::int16_t>(piece)}));
    EXPECT_EQ(plan.Punkt(c).lineOwners.size(), 2u);
    // At its own end, or at a point beside the wall, a line is not cut.
    EXPECT_EQ(SplitMeInTwoLineXY(plan, n, 0.05f, 0), 0);
    EXPECT_EQ(SplitMeInTwoLineXY(plan, n, 2.5f, 1), 0);
    EXPECT_TRUE(removeLine(plan, piece, plan.Streck(piece).Owner));
    EXPECT_TRUE(plan.Punkt(b).free);
    EXPECT_FALSE(removeLine(plan, n, 99));
}

TEST(PlanLines, EndsAndIntervalsAreReadFromThePointsAsTheyLie) {
    Plan plan;
    const LineClass& line = plan.Streck(lineOf(plan, 0, 10, 10, 0));
    const int a = line.P1, b = line.P2;
    EXPECT_EQ((std::array{OtherPunkt(line, a), OtherPunkt(line, b), OtherPunkt(line, 99)}),
              (std::array{b, a, 0}));
    EXPECT_EQ((std::array{HaveAPoint(line, a), HaveAPoint(line, b), HaveAPoint(line, 99)}),
              (std::array{b, a, 0}));
    EXPECT_TRUE(SameAsP(line, b, a));
    EXPECT_FALSE(SameAsP(line, a, 99));
    EXPECT_TRUE(ConnectionLineP(line, 99, b));
    // The largest x, 10, lies at y 0; the smallest, 0, at y 10.
    EXPECT_EQ((std::array{XmaxY(plan, line), XminY(plan, line), YmaxX(plan, line), YminX(plan, line)}),
              (std::array{0.f, 10.f, 10.f, 0.f}));
    struct Case {
        float v;
        bool strictly, withEnds;
    };
    for (const Case& c :
         {Case{0, false, true}, Case{5, true, true}, Case{10, false, true}, Case{10.5f, false, false}}) {
        EXPECT_EQ(InLine_Xvalue(plan, line, c.v), c.strictly) << c.v;
        EXPECT_EQ(InLineAndOn_Xvalue(plan, line, c.v), c.withEnds) << c.v;
        EXPECT_EQ(InLine_Yvalue(plan, line, c.v), c.strictly) << c.v;
        EXPECT_EQ(InLineAndOn_Yvalue(plan, line, c.v), c.withEnds) << c.v;
    }
    const int middle = AddNewPunktI(plan, 5, 5);
    EXPECT_TRUE(InLine_X(plan, line, middle) && InLine_Y(plan, line, middle));
    EXPECT_FALSE(InLine_X(plan, line, a));
    EXPECT_TRUE(InLineAndOn_X(plan, line, a) && InLineAndOn_Y(plan, line, b));
}

TEST(PlanPoints, OwnersAreDeletedOneAtATimeAndReplaced) {
    Plan plan;
    AddNewPunktI(plan, 0, 0);
    const int p = AddNewPunktI(plan, 5, 5);
    for (const int line : {3, 4, 3}) plan.Punkt(p).lineOwners.push_back(static_cast<std::int16_t>(line));
    PointClass& point = plan.Punkt(p);
    EXPECT_TRUE(DelLineOwner(point, 3));  // the first only
    EXPECT_EQ(point.lineOwners, (std::vector<std::int16_t>{4, 3}));
    EXPECT_FALSE(DelLineOwner(point, 8));
    ReplaceLineOwner(plan, p, 4, 9);  // 3 is left, so 9 comes in
    EXPECT_EQ(plan.Punkt(p).lineOwners, (std::vector<std::int16_t>{3, 9}));
    plan.Punkt(p).cubeOwners = {2};
    EXPECT_TRUE(DelOwner(plan.Punkt(p), 2));
    EXPECT_TRUE(DelLineOwner(plan.Punkt(p), 3) && DelLineOwner(plan.Punkt(p), 9));
    EXPECT_FALSE(plan.Punkt(p).free);  // deleting never frees a point
    EXPECT_EQ(ExsistPunktP(plan, p), p);
    EXPECT_EQ(AddNewCubePunktP(plan, 7, p), p);  // at the same place: the same point, not free
    EXPECT_EQ(plan.Punkt(p).cubeOwners, (std::vector<std::int16_t>{7}));
}

TEST(PlanLines, TheEquationTakesLengthAndMiddleFromTheEndsAsTheyNowLie) {
    Plan plan;
    const int line = lineOf(plan, 0, 0, 3, 4);
    plan.Punkt(plan.Streck(line).P2).x = 6;  // the end moves to (6, 8)
    plan.Punkt(plan.Streck(line).P2).Y = 8;
    SetLine(plan, line, 2, 1.5f, 0.25f);
    const LineClass& l = plan.Streck(line);
    EXPECT_EQ((std::array{l.LineType * 1.f, l.LineOffset, l.LineTilt}), (std::array{2.f, 1.5f, 0.25f}));
    EXPECT_FLOAT_EQ(l.Length, 10);
    EXPECT_EQ((std::array{l.PA_X, l.PA_Y}), (std::array{3.f, 4.f}));
    EXPECT_EQ((std::array{l.Xmax, l.Xcenter}), (std::array{3.f, 1.5f}));  // the extent as it was
}

TEST(PlanLines, CopiesCarryTheFiguresButNotTheMarksOfAPolygon) {
    Plan plan;
    const int line = lineOf(plan, 0, 0, 3, 4);
    SetLine(plan, line, 1, 2, 3);
    LineClass& from = plan.Streck(line);
    from.Used = 1;
    from.Indoors = true;
    from.Height = 2.7f;
    LineClass to;
    to.free = true;
    to.UsedSec = 1;
    to.XmaxP = 9;
    COPY(from, to);
    EXPECT_EQ((std::array{to.MyNr, to.P1, to.P2, to.Owner, to.Used}),
              (std::array{from.MyNr, from.P1, from.P2, from.Owner, std::int16_t{1}}));
    EXPECT_EQ((std::array{to.Length, to.Height, to.LineTilt, to.PA_Y, to.Ycenter}),
              (std::array{5.f, 2.7f, 3.f, 2.f, 2.f}));
    EXPECT_TRUE(to.Indoors);
    EXPECT_FALSE(to.free);  // it has an owner
    EXPECT_EQ((std::array{to.UsedSec, to.XmaxP}), (std::array<std::int16_t, 2>{1, 9}));

    PointClass point = plan.Punkt(from.P1), target;
    target.MyNr = 7;
    target.free = true;
    COPY(point, target);
    EXPECT_EQ((std::array{target.x, target.Y}), (std::array{0.f, 0.f}));
    EXPECT_EQ(target.lineOwners, (std::vector<std::int16_t>{static_cast<std::int16_t>(line)}));
    EXPECT_EQ(target.MyNr, 7);
    EXPECT_TRUE(target.free);
}

TEST(PlanFacades, ListLinesAndCopyThem) {
    PlanFacade facade;
    EXPECT_EQ(facade.Ref, 1);
    EXPECT_EQ(facade.NumberOfLines(), 1);
    facade.NrOfLinesInternt = 3;
    EXPECT_EQ(facade.NumberOfLines(), 3);
    EXPECT_EQ(facade.StreckNr, 0) << "the separate count leaves the list";
    AddLine(facade, 12);
    AddLine(facade, 14);
    EXPECT_EQ(facade.StreckNr, 2);
    EXPECT_EQ((std::array{facade.Streck(1), facade.Streck(2)}), (std::array<std::int16_t, 2>{12, 14}));
    // The end points hold nothing.
    EXPECT_EQ((std::array{facade.P1(), facade.P2()}), (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ((std::array{facade.P1_X(), facade.P1_Y(), facade.P2_X(), facade.P2_Y()}),
              (std::array{0.f, 0.f, 0.f, 0.f}));

    PlanFacade empty, target = facade;
    empty.Owner = 4;
    empty.Ref = 2;
    COPY(empty, target);  // no line listed: the target's lines stay
    EXPECT_EQ((std::array{target.Owner, target.Ref, target.StreckNr}),
              (std::array<std::int16_t, 3>{4, 2, 0}));
    EXPECT_EQ((std::array{target.Streck(1), target.Streck(2)}), (std::array<std::int16_t, 2>{12, 14}));
    PlanFacade one;
    one.StreckNr = 1;
    one.Streck(1) = 7;
    COPY(one, target);
    EXPECT_EQ((std::array{target.Streck(1), target.Streck(2)}), (std::array<std::int16_t, 2>{7, 14}));
    // A line added after the copy takes position 2; the positions beyond it keep what they held.
    target.Streck(3) = 16;
    AddLine(target, 9);
    EXPECT_EQ(target.StreckNr, 2);
    EXPECT_EQ((std::array{target.Streck(1), target.Streck(2), target.Streck(3)}),
              (std::array<std::int16_t, 3>{7, 9, 16}));
    // Positions run from 1 to 999.
    EXPECT_THROW(target.Streck(0), RangeError);
    EXPECT_THROW(target.Streck(1000), RangeError);
    EXPECT_NO_THROW(target.Streck(999));
}

// A line already in the plan gets a facade of its own in the next entry of the table, replacing what stood
// there; the facade knows no number or body of its own.
TEST(PlanFacades, AnExistingLineGetsANewFacadeOfItsOwn) {
    Plan plan;
    const int line = lineOf(plan, 0, 0, 10, 0);
    ASSERT_EQ(plan.FasadeNr, 1);
    plan.Fasade(2).Owner = 5;
    plan.Fasade(2).StreckNr = 3;
    EXPECT_EQ(AddNewLine(plan, line, 77), 2);
    EXPECT_EQ(plan.FasadeNr, 2);
    const PlanFacade& facade = plan.Fasade(2);
    EXPECT_EQ((std::array{facade.MyNr, facade.Owner, facade.Ref, facade.StreckNr}),
              (std::array<std::int16_t, 4>{0, 0, 1, 1}));
    EXPECT_EQ(facade.Streck(1), line);
}

TEST(LineSplitting, CrossingsAndOverlaps) {
    {
        // Two sloped walls crossing at (5.075, 5.075) are cut at the grid point (5.1, 5.1).
        Plan plan;
        AddNewPunktI(plan, 90, 60);  // the first point is the one that is not put on the grid
        const int a = lineOf(plan, 0, 0, 10, 10), b = lineOf(plan, 0, 10.1f, 10, 0.2f);
        EXPECT_EQ(LineSherPoints(plan, a, b), 1);
        EXPECT_EQ(at(plan, plan.Streck(a).P2), (std::pair{5.1f, 5.1f}));
        EXPECT_EQ(plan.Streck(b).P2, plan.Streck(a).P2);
        EXPECT_EQ(plan.StreckNr, 4);
    }
    {
        // Overlapping walls along x are cut at each other's inner ends, so that the shared stretch is a line
        // in both.
        Plan plan;
        const int a = lineOf(plan, 0, 0, 10, 0), b = lineOf(plan, 5, 0, 15, 0);
        EXPECT_EQ(LineSherPoints(plan, a, b), 1);
        EXPECT_EQ(plan.StreckNr, 4);
        int shared = 0;
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 4; ++j) shared += SameAs(plan.Streck(i), plan.Streck(j));
        EXPECT_EQ(shared, 1);
    }
    {
        // A cross of x and y walls is cut in four, and walls that only touch at an end are left.
        Plan plan;
        lineOf(plan, 0, 5, 10, 5);
        lineOf(plan, 5, 0, 5, 10);
        lineOf(plan, 10, 5, 20, 20);
        SplitAllLines(plan);
        EXPECT_EQ(plan.StreckNr, 5);
    }
    {
        // Walls that share an end point are never cut against each other, even when they overlap.
        Plan plan;
        const int p = AddNewPunktI(plan, 0, 0);
        const int a = AddNewLine(plan, 1, p, AddNewPunktI(plan, 10, 0));
        const int b = AddNewLine(plan, 1, p, AddNewPunktI(plan, 5, 0));
        EXPECT_EQ(LineSherPoints(plan, a, b), 0);
    }
}

TEST(PlanPoints, APointIsTheSameOnlyExactlyAndNeverInBetween) {
    const PointClass point{.x = 1.5f, .Y = 2};
    EXPECT_TRUE(point.SameAs(1.5f, 2));
    EXPECT_FALSE(point.SameAs(1.5f, 2.0001f));
    for (bool between :
         {point.InBetween_X(0, 3), point.InBetween_Xvalue(0, 3), point.InBetweenAndOn_Xvalue(1.5f, 3),
          point.InBetweenAndOn_X(0, 3), point.InBetween_Yvalue(0, 3), point.InBetween_Y(0, 3),
          point.InBetweenAndOn_Yvalue(2, 3), point.InBetweenAndOn_Y(0, 3)})
        EXPECT_FALSE(between);
}

}  // namespace
