#pragma once

// The plan that the drawn bodies lay out on the lot: points, wall lines and facades, numbered from 1 in
// tables of their own. They refer to each other by number, never by reference. Entry 0 of each table is
// unused; the numbers run from 1 to the table's count. Coordinates are metres on the lot, with y pointing
// away from the viewer's bottom edge.

#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/array.h"
#include "project/envelope/graphic/building_body.h"

class Messages;

/// The most points, lines or facades that a plan holds.
inline constexpr int planCapacity = 999;

/// A table of the plan. Entries −5 to 999 exist; reading one that nothing has filled gives an empty record
/// with its number.
template <class T>
class PlanTable {
public:
    PlanTable() { clear(); }
    T& operator()(int i) { return entries_.at(static_cast<std::size_t>(checked(i) + 5)); }
    const T& operator()(int i) const { return entries_.at(static_cast<std::size_t>(checked(i) + 5)); }
    void put(int i, T value) { (*this)(i) = std::move(value); }
    void clear() {
        entries_.assign(planCapacity + 6, T{});
        for (int i = -5; i <= planCapacity; ++i)
            entries_[static_cast<std::size_t>(i + 5)].MyNr = static_cast<std::int16_t>(i);
    }

private:
    static int checked(int i) {
        if (i < -5 || i > planCapacity) throw std::out_of_range("plan table index");
        return i;
    }
    std::vector<T> entries_;
};

/// A corner, side middle or centre of a body, or an end of a wall line.
struct PointClass {
    float MyNr = 0;     ///< its entry in the plan's points
    float x = 0;        ///< m
    float Y = 0;        ///< m
    bool free = false;  ///< used by no body and no line: the next new point may take the entry
    std::vector<std::int16_t> cubeOwners;  ///< numbers of the bodies that use it
    std::vector<std::int16_t> lineOwners;  ///< numbers of the lines that end in it

    /// Whether the point lies exactly at (`Xi`, `Yi`).
    bool SameAs(float Xi, float Yi) const { return x == Xi && Y == Yi; }
    // Whether the point lies between two values of a coordinate, with or without them: nothing asks, and
    // each answers no.
    bool InBetween_X(float, float) const { return false; }
    bool InBetween_Xvalue(float, float) const { return false; }
    bool InBetweenAndOn_Xvalue(float, float) const { return false; }
    bool InBetweenAndOn_X(float, float) const { return false; }
    bool InBetween_Yvalue(float, float) const { return false; }
    bool InBetween_Y(float, float) const { return false; }
    bool InBetweenAndOn_Yvalue(float, float) const { return false; }
    bool InBetweenAndOn_Y(float, float) const { return false; }
};

/// A straight piece of wall between two points. It belongs to one facade, and so to one side of one body.
struct LineClass {
    float PA_X = 0, PA_Y = 0;  ///< middle as the line's equation was last set, m
    bool free = false;         ///< taken away from its facade
    std::int16_t MyNr = 0;
    std::int16_t P1 = 0, P2 = 0;                ///< start and end point
    std::int16_t Used = 0;                      ///< mark of the outline and overlap passes
    std::int16_t UsedSec = 0;                   ///< taken by a polygon since the last reset
    double Xp1 = 0, Xp2 = 0, Yp1 = 0, Yp2 = 0;  ///< end coordinates as last taken, m
    float Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;
    std::int16_t XmaxP = 0, YmaxP = 0, XminP = 0, YminP = 0;  ///< the end at which each extreme lies
    float Xcenter = 0, Ycenter = 0;                           ///< m
    bool Indoors = false;                                     ///< carried along by a copy only
    float Length = 0;                                         ///< m
    float Height = 0;                                         ///< carried along by a copy only, m
    std::int16_t LineType = 0;                                ///< kind of the line's equation
    float LineOffset = 0;                                     ///< constant term of the line's equation
    float LineTilt = 0;                                       ///< angle of the line's equation
    std::int16_t Owner = 0;                                   ///< number of its facade
};

/// One side of one body, as laid out: its body, the side and its first line.
struct PlanFacade {
    std::int16_t MyNr = 0;
    std::int16_t Owner = 0;             ///< number of the body
    std::int16_t Ref = 1;               ///< 1 from its making on; only a copy carries another value over
    std::int16_t StreckNr = 0;          ///< lines listed, from position 1
    std::int16_t FasadDataPointer = 0;  ///< the body's side, 1 to 4
    std::int16_t NrOfLinesInternt = 0;  ///< a line count kept apart from `StreckNr`

    /// The line number at position i, 1 to 999; positions 1 to `StreckNr` are in use. Reading or setting one
    /// leaves `StreckNr` as it is.
    std::int16_t& Streck(int i) { return lines_(i); }
    std::int16_t Streck(int i) const { return lines_(i); }
    /// The separate line count, 1 while it is 0.
    int NumberOfLines() const { return NrOfLinesInternt == 0 ? 1 : NrOfLinesInternt; }
    /// The facade's end points and their coordinates hold nothing: each gives 0.
    std::int16_t P1() const { return 0; }
    std::int16_t P2() const { return 0; }
    float P1_X() const { return 0; }
    float P1_Y() const { return 0; }
    float P2_X() const { return 0; }
    float P2_Y() const { return 0; }

private:
    Array<std::int16_t, Range<1, planCapacity>> lines_{};
};

/// Where a body's plan objects lie. Corners are numbered 1 to 4 as the sides run: side 1 from corner 1 to 2
/// and so on, side 4 from corner 4 back to 1.
struct BodyLayout {
    std::int16_t CenterPunkt = 0;
    Array<std::int16_t, Range<1, 4>> Corner{};  ///< point numbers of the corners
    /// Point numbers of the side middles: sides 1, 4, 3, 2. They are set and read at 1 to 4 alone, so a side
    /// beyond them, which would give 0, is never asked for.
    Array<std::int16_t, Range<1, 4>> MittPunkt{};
    Array<std::int16_t, Range<1, 4>> LineRef{};  ///< facade number of each side
    std::int16_t LineRefNr = 0;
    Array<float, Range<1, 4>> cornerX{}, cornerY{};  ///< the corners, m
    float Radie = 0;                                 ///< half the diagonal, m
    float MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;    ///< extent, m
};

/// The editor's plan of the drawn building.
struct Plan {
    PlanTable<PointClass> Punkt;
    PlanTable<LineClass> Streck;
    PlanTable<PlanFacade> Fasade;
    int PunktNr = 0;
    int StreckNr = 0;
    int FasadeNr = 0;
    float Udx = 0.1f;  ///< grid step along x, m
    float Udy = 0.1f;  ///< grid step along y, m
    /// Set when the user gave up on a line that was about to be registered twice with a point; cutting stops.
    bool Katastrof = false;
    /// The bodies, body n at place n − 1, with their layout at the same place.
    std::vector<CubeClass> cubes;
    std::vector<BodyLayout> layout;
    Messages* messages = nullptr;  ///< whom to tell; none: nothing is shown, and a question is answered Retry

    const CubeClass& cube(int n) const { return cubes.at(static_cast<std::size_t>(n - 1)); }
    const BodyLayout& body(int n) const { return layout.at(static_cast<std::size_t>(n - 1)); }
    BodyLayout& body(int n) { return layout.at(static_cast<std::size_t>(n - 1)); }
    int cubeNr() const { return static_cast<int>(cubes.size()); }
    /// The body that a line belongs to, through its facade.
    int bodyOfLine(int line) const { return Fasade(Streck(line).Owner).Owner; }
};

/// Shows a message, if anyone listens.
void tell(const Plan& plan, const QString& text);
/// A drawing that needs more points, lines or facades than the plan holds cannot be measured: throws an
/// Error that says so, rather than leave out what did not fit.
[[noreturn]] void planFull();

// Points.

/// Finds the used point within the grid step / 1.1 of (x, y), or makes one there on the grid. Gives its
/// number; throws when the table is full.
int AddNewPunktI(Plan& plan, float x, float y);
int AddNewCubePunkt(Plan& plan, int body, float x, float y);
int AddNewLinePunkt(Plan& plan, int line, float x, float y);
void AddCubeOwner(Plan& plan, int point, int body);
void AddLineOwner(Plan& plan, int point, int line);
/// Takes a body off a point; gives whether the point still has bodies.
bool CubeRemove(Plan& plan, int point, int body);
/// Takes a line off a point; gives whether it was there and the point still has lines.
bool RemoveLineOwner(Plan& plan, int point, int line);
/// The first point within 0.1 m of (x, y) on both axes, free ones too; 0 for none.
int ExsistPunkt(const Plan& plan, float x, float y);
float PunktDistance(const Plan& plan, int from, int to);
/// Takes a line off a point and, when that leaves the point other lines, puts another line in its place.
void ReplaceLineOwner(Plan& plan, int point, int OldOwner, int NewOwner);
/// Takes the first entry of a body, or of a line, off a point's list; gives whether it was there. The point
/// never becomes free by it.
bool DelOwner(PointClass& point, int body);
bool DelLineOwner(PointClass& point, int line);
/// `ExsistPunkt`, `AddNewCubePunkt` and `AddNewLinePunkt` at the place of point P.
int ExsistPunktP(const Plan& plan, int P);
int AddNewCubePunktP(Plan& plan, int body, int P);
int AddNewLinePunktP(Plan& plan, int line, int P);
/// Whether the centroid of the triangle lies strictly within the extent of some body (its box, not its turned
/// outline).
bool InSide(const Plan& plan, float x1, float y1, float x2, float y2, float x3, float y3);
bool InsideP(const Plan& plan, int p1, int p2, int p3);
/// Gives another point this one's place and owners; it keeps its own number and free mark.
void COPY(const PointClass& from, PointClass& to);

// Lines.

void Set_myPrimValues(Plan& plan, int line);
/// 0 oblique, 1 along y, 2 along x, −99 a point.
int LineStyle(const Plan& plan, int line);
/// A new line of a facade between two points; 0 when they are the same point. Throws when the table is full.
int AddNewLine(Plan& plan, int facade, int p1, int p2);
/// A new line of a facade between two points, even the same one. Throws when the table is full.
int AddStreck(Plan& plan, int facade, int p1, int p2);
/// Cuts a line at the point at or near (x, y). Gives the number of the new piece beyond the cut, or 0.
int SplitMeInTwoLineXY(Plan& plan, int line, float x, float y);
/// Cuts a line at an existing point. Gives the number of the new piece, or 0.
int SplitMeInTwoLineP(Plan& plan, int line, int point);
/// Length over its projection on x (directions 1 and 3) or y (2 and 4); nothing for any other direction.
std::optional<float> Vinkelfak(const LineClass& line, int direction);
/// x on the line at y, and y at x; beyond the ends the extreme value itself.
float Xv(const Plan& plan, int line, float y);
float Yv(const Plan& plan, int line, float x);
bool SameAs(const LineClass& a, const LineClass& b);
/// The line's other end than P, or 0 when P is neither end.
int OtherPunkt(const LineClass& line, int P);
/// The same, but asking first whether the point is the line's end.
int HaveAPoint(const LineClass& line, int Point);
/// Whether the line joins exactly these two points, in either order.
bool SameAsP(const LineClass& line, int Pin1, int Pin2);
bool SameAsLineNr(const Plan& plan, const LineClass& line, int TestLineNr);
/// Whether the line shares an end with the points, or with another line.
bool ConnectionLineP(const LineClass& line, int P1i, int P2i);
bool ConnectionLine(const Plan& plan, const LineClass& line, int TestLineNr);
/// The highest-numbered other line of the same body that meets the line at an end, skipping NotThisLine; −1
/// for none.
int ConnectLine(const Plan& plan, int line, int NotThisLine = -1);
/// The lines that meet a line in its own body, and those that meet another line in the other's body: each at
/// the line's first end (P1) and at its second; −1 where there is none.
struct LineConnections {
    int MyConP1 = -1, MyConP2 = -1, OtConP1 = -1, OtConP2 = -1;
};
LineConnections SetAllConnections(const Plan& plan, int line, int OtherLine);
/// How far two coinciding lines of two bodies run together from the end `from`, where their neighbours `mine`
/// and `theirs` meet them: 1 when the neighbours part, one more for every further pair that coincides.
int SetAllConnectionsOnaLine(const Plan& plan, int mine, int theirs, int from);
/// For a line and a line of another body that joins the same two points: 2 when the two bodies' outlines run
/// together beyond the pair, else 1 when the other body's outline leaves the pair at both ends away from this
/// line's body (a wall between two bodies side by side), else 0.
int TypeOfSameLines(const Plan& plan, int line, int OtherLine);
/// Whether the line's middle lies strictly inside body n; never inside its own body.
bool InsideCubeNr(const Plan& plan, const LineClass& line, int n);
/// The y of the end at which the line's largest and smallest x lie, and the x there.
float XmaxY(const Plan& plan, const LineClass& line);
float XminY(const Plan& plan, const LineClass& line);
float YmaxX(const Plan& plan, const LineClass& line);
float YminX(const Plan& plan, const LineClass& line);
/// Whether a coordinate lies between the x (or y) of the line's ends as they now lie: strictly, or ends
/// included (`AndOn`). They look at one axis only. The `P` forms take the coordinate of a point.
bool InLine_Xvalue(const Plan& plan, const LineClass& line, float v);
bool InLineAndOn_Xvalue(const Plan& plan, const LineClass& line, float v);
bool InLine_Yvalue(const Plan& plan, const LineClass& line, float v);
bool InLineAndOn_Yvalue(const Plan& plan, const LineClass& line, float v);
bool InLine_X(const Plan& plan, const LineClass& line, int point);
bool InLineAndOn_X(const Plan& plan, const LineClass& line, int point);
bool InLine_Y(const Plan& plan, const LineClass& line, int point);
bool InLineAndOn_Y(const Plan& plan, const LineClass& line, int point);
/// Gives a line the equation of the straight line it lies on (its kind, constant and angle), and takes its
/// length and middle from its end points as they now lie; its extent stays as it was.
void SetLine(Plan& plan, int line, int Equa_Line, float Equa_Const, float Equa_Angel);
/// Gives another line this one's ends, figures and equation, and last its facade. The marks of a polygon and
/// the ends at which the extremes lie stay the target's own.
void COPY(const LineClass& from, LineClass& to);
/// Takes a line away from its facade; refuses another facade's request.
bool removeLine(Plan& plan, int line, int owner);

// Facades.

/// A new facade of a body with one new line between two points. Gives its number.
int addFacade(Plan& plan, int body, int p1, int p2);
/// Lists one more line with a facade, at the position after its last; the positions beyond stay.
void AddLine(PlanFacade& facade, int line);
/// A new facade in the next entry of the plan's table, in place of whatever stood there, holding one line
/// that is already in the plan; its number and body stay 0. Gives its number. `unused` is not read.
int AddNewLine(Plan& plan, int line, int unused);
/// Gives another facade this one's number, body, lines and side. Lines listed beyond this one's stay.
void COPY(const PlanFacade& from, PlanFacade& to);
