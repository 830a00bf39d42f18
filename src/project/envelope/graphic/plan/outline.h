#pragma once

// What the laid-out plan says about the building, storey band by storey band: which walls face the outdoors,
// the outline polygons, the plan areas, roofs and bases, and how much of each wall is seen from each side.

#include <array>
#include <vector>

#include "project/envelope/graphic/plan/plan.h"

/// The storey bands: the distinct heights at which bodies begin or end, and which body spans which band.
struct StoreyBands {
    std::vector<float> Heigth;  ///< boundaries, rising, m; band i lies between Heigth[i − 1] and Heigth[i]
    /// `spans[n − 1][i − 1]`: body n spans band i.
    std::vector<std::vector<bool>> spans;

    int count() const { return static_cast<int>(Heigth.size()) - 1; }
    float height(int band) const {
        return Heigth.at(static_cast<std::size_t>(band)) - Heigth.at(static_cast<std::size_t>(band - 1));
    }
    bool inBand(int body, int band) const {
        return band >= 1 && band <= count() &&
               spans.at(static_cast<std::size_t>(body - 1)).at(static_cast<std::size_t>(band - 1));
    }
};

/// Bands from the bodies' base levels and tops. Equal heights give one boundary.
StoreyBands CalcHeights(const std::vector<CubeClass>& bodies);

/// Marks with `Used` = 1 the lines that lie on the outer outline of the given bodies, each stretch once: one
/// side of the line is covered by a body and the other is not. The other lines get 0.
void markOutline(Plan& plan, const std::vector<bool>& chosen);
/// `markOutline` for the bodies that span a band.
void SetInOrOutOnAllLinesSurr(Plan& plan, const StoreyBands& bands, int band);
std::vector<bool> bodiesOfBand(const Plan& plan, const StoreyBands& bands, int band);

/// One closed outline: its points in order and the lines between them.
struct Polynomclass {
    std::vector<std::int16_t> Punkt;
    std::vector<std::int16_t> Streck;
};
/// The pieces that draw an outline, from x, y to x, y: from each point to the next and from the last back to
/// the first, so that an outline whose closing line was not found is drawn closed too. A single point gives
/// one piece of no length; no point gives none.
std::vector<std::array<float, 4>> Draw(const Plan& plan, const Polynomclass& polygon);
/// Widens `box` (min x, min y, max x, max y) to take in both ends of `piece`; an end on an edge leaves it.
void widenOutlineBox(std::array<float, 4>& box, const std::array<float, 4>& piece);
/// Joins the marked lines of the chosen bodies end to end into closed outlines, one for each separate
/// outline.
std::vector<Polynomclass> CreatePolygons(Plan& plan, const std::vector<bool>& chosen);

/// Plan area of the union of the chosen bodies, m²; the plan's lines must have been cut at each other.
double unionArea(Plan& plan, const std::vector<bool>& chosen);

/// Area of body n's rectangle, m².
double bodyArea(const Plan& plan, int n);

/// What one band gives.
struct BandFigures {
    double planArea = 0;        ///< m²
    std::vector<double> slice;  ///< by body: the part of the band's plan area that it has, m²
    double outlineLength = 0;   ///< length of the outer outline, m
    double wallArea = 0;        ///< outline length times band height, m²
    std::vector<Polynomclass> polygons;
};
BandFigures bandFigures(Plan& plan, const StoreyBands& bands, int band);

/// Each body's roof: its plan area less what taller bodies cover. Bodies of equal height count in number
/// order.
std::vector<double> CalcAreaRoof(Plan& plan);
/// Each body's base: its plan area less what bodies with lower numbers in the lowest band cover.
std::vector<double> CalcAreaBase(Plan& plan, const StoreyBands& bands);

/// For a direction 1 to 4 (seen from larger y, larger x, smaller y, smaller x) and a band: how much of each
/// line is seen, not hidden behind walls of bodies in that band; by line number from 1, m.
std::vector<float> CalcProjcting(Plan& plan, const StoreyBands& bands, int direction, int band);

/// What the drawing gives for the whole building.
struct DrawnBuilding {
    StoreyBands bands;
    std::vector<BandFigures> band;  ///< by band from 1, at place band − 1
    double footprint = 0;           ///< plan area of the lowest band, m²
    double roofArea = 0;            ///< m²
    double baseArea = 0;            ///< m²
    double volume = 0;              ///< plan area times height, summed over the bands, m³
    /// Area of the walls seen from each side, windows included, m²: by the record's sides 1 south, 2 east,
    /// 3 west, 4 north.
    Array<double, Range<1, 4>> seenWallArea{};
    /// The outline of the lowest band as segments x1, y1, x2, y2, m.
    std::vector<std::array<float, 4>> outline;
    /// Every band's outline, polygon by polygon, as such segments: by band from 1, at place band − 1.
    std::vector<std::vector<std::vector<std::array<float, 4>>>> bandOutline;
    /// The building seen at a slant, as such segments; see `SetPointForDrawing`.
    std::vector<std::array<float, 4>> obliqueView;
    /// Min x, min y, max x and max y of the outlines of every band, widened from 1000, 1000, −1000, −1000.
    std::array<float, 4> outlineBox{1000, 1000, -1000, -1000};
};

/// The building seen at a slant, its depth drawn at a fifth: a plan point (x, y) at height h lies at
/// (x + y/5, y/5 + h). From the top band down, each wall of a body in the band gives its upper edge and the
/// upright from its first end down to the band's floor; then the whole plan is drawn on the ground.
std::vector<std::array<float, 4>> SetPointForDrawing(const Plan& plan, const StoreyBands& bands);

/// The plan's viewing directions 1 to 4 as the sides of the result records: seen from larger y is the north
/// side (4), from larger x the east (2), from smaller y the south (1) and from smaller x the west (3).
int NormToQH5(int direction);
int QH5ToNorm(int side);

/// Lays the bodies out, cuts their walls and measures the building.
DrawnBuilding measureDrawnBuilding(const std::vector<CubeClass>& bodies, Messages* messages = nullptr);
