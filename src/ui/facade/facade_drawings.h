#pragma once

// The pictures of the facade element tree: a facade's elements, an element's openings on its wall, and a
// construction's section. Their geometry is worked out apart from the painting, so that it can be checked.

#include <QColor>
#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

#include "printing/canvas/canvas.h"
#include "project/envelope/facade/facade_tree.h"

/// A colour of the tree (red in the low byte) as a QColor.
QColor treeColour(std::int32_t colour);

/// The facade's elements packed as `W_Facade::Calc_MaxMin` packs them, in yellow with black outlines, the
/// element `selected` in red, with 0.1 m around them. Gives the scale drawn to.
Scale drawFacade(const Canvas& canvas, W_Facade& facade, int selected);
/// The same over the facades of the tree, by their own rectangles.
Scale drawFacades(const Canvas& canvas, W_Facades& facades, int selected);
/// The first element, in index order, that holds the point (m in the facade's plane) strictly inside; −1.
int elementAt(const W_Facade& facade, QPointF point);

/// The sketch of an element's wall with its windows and doors as bands in proportion to their areas, in
/// twips of the figure column, which starts 1320 from the top and is 2175 high.
struct ElementFigure {
    bool wall = false;      ///< there is a wall area to draw
    bool coloured = false;  ///< the figures are given as areas, so the column shows their shares
    double wallTop = 1320, wallHeight = 2175;
    bool windowBox = false, windowBand = false, portBox = false, portBand = false;
    double windowTop = 0, windowHeight = 0, portTop = 0, portHeight = 0;
    bool operator==(const ElementFigure&) const = default;
};
ElementFigure elementFigure(const W_Element& element);
/// What is wrong with the element's figures, the first fault only; empty when nothing is.
QString elementFault(const W_Element& element);
/// The figure with the wall in `wallColour`: the element's colour where the figure is or was once coloured,
/// else the figure's own background.
void drawElementFigure(const Canvas& canvas, const ElementFigure& figure, const QColor& wallColour);
/// The wall's colour once the figure has been coloured.
inline constexpr std::int32_t elementWallColour = 4210816;
/// What a point of the figure (twips) lies on: a window or door box over the wall, the wall, or nothing.
enum class FigurePart { None, Wall, Windows, Doors };
FigurePart figurePartAt(const ElementFigure& figure, QPointF twips);
/// The figure's column in twips, which a drawing of `drawElementFigure` fills.
inline const QRectF figureColumn{120, 1320, 975, 2175};

/// Where a layer of a construction sits: for each level, the strip and the layer within it.
using LayerPath = std::vector<std::pair<int, int>>;

/// One box of a construction's section: a layer in its strip, or a divided layer under its strips.
struct SectionBox {
    QRectF rect;  ///< in the outline's coordinates
    LayerPath path;
    QColor colour;
    bool shown = true;  ///< a divided layer is covered by its strips
};

/// The section of `construction` in `outline`: strips one above the other by their shares, layers side by
/// side by their thickness, and each divided layer divided again. With `ownColours` the layers' colours,
/// else white for the best insulating material through red for the worst, on a logarithmic scale.
/// The green and blue of a section box at conductivity level `v` (0 white to 255 red): 255 − v to the nearest
/// whole number, halves to the even one.
int sectionTint(float v);
std::vector<SectionBox> sectionBoxes(const W_Element_Construction& construction, const QRectF& outline,
                                     bool ownColours);
/// The layer at `path`, or null where the path leads nowhere.
W_Layer* layerAt(W_Element_Construction& construction, const LayerPath& path);
/// The strip that holds the layer at `path`, or null.
W_Element_Construction_Details* stripOf(W_Element_Construction& construction, const LayerPath& path);
/// Draws the boxes over `outline` in black; with `emphasised` ≥ 0 all others are hatched.
void drawSection(const Canvas& canvas, const QRectF& outline, const std::vector<SectionBox>& boxes,
                 int emphasised);
