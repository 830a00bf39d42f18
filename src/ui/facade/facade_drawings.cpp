/*
 * Turns facades, elements and wall constructions into coloured rectangles, and maps points and
 * paths back to what was drawn. The two facade pictures repack their data first, collect one
 * rectangle per member and return the scale, which a view can keep to turn a press into metres for
 * elementAt. The element sketch is worked out by elementFigure as plain numbers that both the
 * painting and figurePartAt read, so the two agree. A construction becomes a flat list of boxes
 * through a recursive walk, and the path in each box lets layerAt and stripOf find its layer or
 * strip again.
 */
#include "ui/facade/facade_drawings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/rounding.h"
#include "core/texts.h"

namespace {

// Twips, equal to the top and height of figureColumn and to the wall defaults in ElementFigure.
// They must change together, or the bands would miss the column that drawElementFigure scales to.
constexpr double figureTop = 1320;
constexpr double figureHeight = 2175;

/// The strips of a construction or of a divided layer.
template <class Holder>
void layOut(const Holder& holder, const QRectF& box, LayerPath path, float lowLog, float highLog,
            bool ownColours, std::vector<SectionBox>& boxes) {
    const int parts = holder.DetailNrOf;
    // Summed before placing, because a strip's height is its fraction of the total: shares 1 and 3
    // in a box 200 high give 50 and 150.
    float shares = 0;
    for (int d = 0; d < parts; ++d)
        if (const auto* part = holder.findDetail(d)) shares += part->Part;
    double top = box.top();
    for (int d = 0; d < parts; ++d) {
        const W_Element_Construction_Details* part = holder.findDetail(d);
        if (!part) continue;
        // A lone strip fills the box whatever its share. Several strips whose shares add up to
        // zero get no height, which avoids dividing by zero; the layer widths below follow the
        // same rule.
        const double height = parts == 1    ? box.height()
                              : shares != 0 ? box.height() * part->Part / shares
                                            : 0;
        float depths = 0;
        for (int l = 0; l < part->LayerNrOf; ++l)
            if (const W_Layer* layer = part->findLayer(l)) depths += layer->Depth;
        double left = box.left();
        for (int l = 0; l < part->LayerNrOf; ++l) {
            const W_Layer* layer = part->findLayer(l);
            if (!layer) continue;
            const double width = part->LayerNrOf == 1 ? box.width()
                                 : depths != 0        ? box.width() * layer->Depth / depths
                                                      : 0;
            QColor colour = treeColour(layer->color);
            if (!ownColours && highLog != lowLog) {
                // A layer without a positive conductivity has no logarithm, so it takes the low
                // bound and comes out white.
                const float logLambda =
                    layer->Lambda > 0 ? static_cast<float>(std::log(layer->Lambda) + 4) : lowLog;
                // With bounds from 0.04 and 1.7, a layer of 0.2 gives (2.39 - 0.78) * 255 / (4.53
                // - 0.78), about 109.5, and so a green and blue of 146. The clamp holds values
                // outside the bounds within the colour range.
                const float v = std::clamp((logLambda - lowLog) * 255 / (highLog - lowLog), 0.0F, 255.0F);
                const int level = sectionTint(v);
                colour = QColor(255, level, level);
            }
            // Copied for each layer, so that siblings extend the same parent path and not each
            // other's.
            LayerPath here = path;
            here.emplace_back(d, l);
            const QRectF rect(left, top, width, height);
            // A divided layer is listed before its own strips but not shown; it keeps its place so
            // that its path and rectangle can still be looked up.
            boxes.push_back({rect, here, colour, layer->DetailNrOf == 0});
            if (layer->DetailNrOf > 0) layOut(*layer, rect, here, lowLog, highLog, ownColours, boxes);
            left += width;
        }
        top += height;
    }
}

// At 0.001 or below the bound is 4, the same as for a conductivity of 1, whose logarithm is 0.
float logBound(float lambda) { return lambda > 0.001F ? static_cast<float>(std::log(lambda) + 4) : 4; }

}  // namespace

int sectionTint(float v) { return roundToInt(255.0F - v); }

QColor treeColour(std::int32_t colour) {
    return QColor(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
}

namespace {

/// The packed members within their extents, a tenth of a metre around them, y up: each a yellow box, and
/// the selected one red over it.
Scale drawPacked(const Canvas& canvas, const std::array<float, 4>& extents,
                 const std::vector<QRectF>& members, int selected) {
    // Top is larger than bottom, which makes y grow upwards. Callers get this same scale back,
    // margin included, so a press maps to the plane exactly as drawn.
    const Scale scale{.left = extents[0] - 0.1,
                      .right = extents[1] + 0.1,
                      .top = extents[3] + 0.1,
                      .bottom = extents[2] - 0.1};
    const Canvas plane = canvas.scaled(scale);
    for (const QRectF& rect : members) plane.box(rect, {.colour = QColor(255, 255, 0)}, {});
    // Painted last so that no neighbour covers it; an index outside the list marks nothing.
    if (selected >= 0 && selected < static_cast<int>(members.size()))
        plane.box(members[selected], {.colour = QColor(255, 0, 0)}, {});
    return scale;
}

QRectF rectOf(float left, float bottom, float width, float height) {
    return QRectF(QPointF(left, bottom), QPointF(left + width, bottom + height));
}

}  // namespace

Scale drawFacade(const Canvas& canvas, W_Facade& facade, int selected) {
    // Must come before the positions and extents are read. It changes the facade passed in, so a
    // caller that wants its own left alone passes a copy.
    facade.Calc_MaxMin();
    std::vector<QRectF> elements;
    for (int k = 0; k < facade.ElementNrOf; ++k) {
        const W_ElementValues& v = facade.Element(k).values;
        // One rectangle per index with none skipped, since drawPacked uses `selected` as a
        // position in this list.
        elements.push_back(rectOf(v.Left, v.Bottom, v.Width, v.Height));
    }
    return drawPacked(canvas, {facade.MinX, facade.MaxX, facade.MinY, facade.MaxY}, elements, selected);
}

Scale drawFacades(const Canvas& canvas, W_Facades& facades, int selected) {
    facades.Calc_MaxMin();
    std::vector<QRectF> members;
    for (int k = 0; k < facades.FacadeNrOf; ++k) {
        const W_Facade& facade = facades.Facade(k);
        members.push_back(rectOf(facade.Left, facade.Bottom, facade.Width, facade.Height));
    }
    return drawPacked(canvas, {facades.MinX, facades.MaxX, facades.MinY, facades.MaxY}, members, selected);
}

// Reads the positions as they stand, without packing them, so the facade must already be packed as
// it was drawn. A point on an edge shared by two elements belongs to neither.
int elementAt(const W_Facade& facade, QPointF point) {
    for (int k = 0; k < facade.ElementNrOf; ++k) {
        const W_Element* element = facade.findElement(k);
        if (!element) continue;
        const W_ElementValues& v = element->values;
        if (v.Left < point.x() && point.x() < v.Left + v.Width && v.Bottom < point.y() &&
            point.y() < v.Bottom + v.Height)
            return k;
    }
    return -1;
}

ElementFigure elementFigure(const W_Element& element) {
    ElementFigure figure;
    const float a = element.values.Area;
    const float f = element.values.FönsterArea;
    const float p = element.values.PortArea;
    figure.wall = a != 0;
    if (!figure.wall || (f <= 0 && p <= 0)) return figure;
    figure.windowBox = f > 0;
    figure.portBox = p > 0;
    // The boxes stay flagged here but have zero height, and the wall keeps the full column.
    if (element.FasadIndata != 0) return figure;
    figure.coloured = true;
    const float openings = f + p;
    // Wall 4 with windows 6 and doors 2: the openings get 1631.25 and 543.75 of the 2175, and the
    // wall is 1087.5 high, centred from 1863.75.
    if (openings >= a) {  // they do not fit: the openings fill the column and the wall shrinks beside them
        if (f > 0) figure.windowHeight = f * figureHeight / openings;
        if (p > 0) figure.portHeight = p * figureHeight / openings;
        figure.windowTop = figureTop;
        figure.portTop = figure.windowTop + figure.windowHeight;
        figure.wallHeight = a * figureHeight / openings;
        figure.wallTop = (figureHeight - figure.wallHeight) / 2 + figureTop;
    } else {
        // Wall 10 with windows 2 and doors 1: heights 435 and 217.5, windows from 2081.25 and
        // doors from 3277.5 down to the column's foot. That leaves equal wall, 761.25, above and
        // below the windows.
        figure.windowBand = f > 0;
        figure.portBand = p > 0;
        figure.windowHeight = f * figureHeight / a;
        figure.portHeight = p * figureHeight / a;
        figure.windowTop = (figureHeight - figure.windowHeight - figure.portHeight) / 2 + figureTop;
        figure.portTop = figureTop + figureHeight - figure.portHeight;
    }
    return figure;
}

// The area test mirrors the branch in elementFigure where the openings do not fit, equality
// included, so the message and the shrunken wall appear together. The glass share and g-value are
// checked even without windows.
QString elementFault(const W_Element& element) {
    const W_ElementValues& v = element.values;
    if (v.Area != 0 && (v.FönsterArea > 0 || v.PortArea > 0) && element.FasadIndata == 0 &&
        static_cast<float>(v.FönsterArea + v.PortArea) >= v.Area)
        return Strings(30224);  // The window and door area is larger than the element
    if (v.FönsterGlasPart < 0 || v.FönsterGlasPart > 100) return Strings(30225);  // Glass share
    if (v.FönsterGVal < 0 || v.FönsterGVal > 1) return Strings(30226);            // g-value
    return {};
}

void drawElementFigure(const Canvas& canvas, const ElementFigure& figure, const QColor& wallColour) {
    // The column in twips: 975 wide from 120, with the inner boxes 735 wide from 240.
    const Canvas column = canvas.scaled({.left = figureColumn.left(),
                                         .right = figureColumn.right(),
                                         .top = figureColumn.top(),
                                         .bottom = figureColumn.bottom()});
    if (!figure.wall) return;
    // Painted from the back forwards: wall, full-width bands, then the narrower boxes, which leave
    // 120 twips of the layer behind visible on either side.
    column.box({120, figure.wallTop, 975, figure.wallHeight}, {.colour = wallColour});
    if (figure.windowBand)
        column.box({120, figure.windowTop, 975, figure.windowHeight}, {.colour = Qt::white});
    if (figure.portBand) column.box({120, figure.portTop, 975, figure.portHeight}, {.colour = Qt::white});
    if (figure.windowBox)
        column.box({240, figure.windowTop, 735, figure.windowHeight}, {.colour = treeColour(16776960)});
    if (figure.portBox) column.box({240, figure.portTop, 735, figure.portHeight}, {.colour = Qt::black});
}

// Tests the openings before the wall because they are painted over it. A rectangle of zero height
// contains no point, so boxes without a height leave the press to the wall.
FigurePart figurePartAt(const ElementFigure& figure, QPointF twips) {
    const auto within = [twips](double left, double top, double width, double height) {
        return QRectF(left, top, width, height).contains(twips);
    };
    if ((figure.windowBox && within(240, figure.windowTop, 735, figure.windowHeight)) ||
        (figure.windowBand && within(120, figure.windowTop, 975, figure.windowHeight)))
        return FigurePart::Windows;
    if ((figure.portBox && within(240, figure.portTop, 735, figure.portHeight)) ||
        (figure.portBand && within(120, figure.portTop, 975, figure.portHeight)))
        return FigurePart::Doors;
    if (figure.wall && within(120, figure.wallTop, 975, figure.wallHeight)) return FigurePart::Wall;
    return FigurePart::None;
}

std::vector<SectionBox> sectionBoxes(const W_Element_Construction& construction, const QRectF& outline,
                                     bool ownColours) {
    const float lowest = construction.MinLambda(9999);
    const float highest = construction.MaxLambda(0);
    std::vector<SectionBox> boxes;
    // With one conductivity throughout there is no range to spread the tints over, so the layers'
    // own colours are used.
    layOut(construction, outline, {}, logBound(lowest), logBound(highest), ownColours || lowest == highest,
           boxes);
    return boxes;
}

W_Layer* layerAt(W_Element_Construction& construction, const LayerPath& path) {
    if (path.empty()) return nullptr;
    // The paths come from the section, so every step names a counted slot.
    if (path[0].first >= construction.DetailNrOf) return nullptr;
    W_Element_Construction_Details* part = &construction.Detail(path[0].first);
    if (path[0].second >= part->LayerNrOf) return nullptr;
    W_Layer* layer = &part->Layer(path[0].second);
    // Each further step enters a strip of the layer just found: (0, 1), (2, 0) is layer 0 in strip
    // 2 of layer 1 in strip 0. Only the upper end of an index is checked, so paths must hold no
    // negative ones.
    for (std::size_t level = 1; level < path.size(); ++level) {
        if (path[level].first >= layer->DetailNrOf) return nullptr;
        part = &layer->Detail(path[level].first);
        if (path[level].second >= part->LayerNrOf) return nullptr;
        layer = &part->Layer(path[level].second);
    }
    return layer;
}

W_Element_Construction_Details* stripOf(W_Element_Construction& construction, const LayerPath& path) {
    if (path.empty()) return nullptr;
    if (path.size() == 1)
        return path[0].first < construction.DetailNrOf ? &construction.Detail(path[0].first) : nullptr;
    // Dropping the last step leads to the divided layer that holds the strip. Only the strip
    // number of that last step is used; its layer number is not checked.
    W_Layer* holder = layerAt(construction, LayerPath(path.begin(), path.end() - 1));
    return holder && path.back().first < holder->DetailNrOf ? &holder->Detail(path.back().first) : nullptr;
}

void drawSection(const Canvas& canvas, const QRectF& outline, const std::vector<SectionBox>& boxes,
                 int emphasised) {
    // The boxes abut with no outline of their own; the outline shows black wherever none covers it.
    canvas.box(outline, {.colour = Qt::black});
    // `emphasised` is a position in the whole list, with the boxes that are not shown counted too.
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        const SectionBox& box = boxes[i];
        if (!box.shown) continue;
        Fill fill{.colour = box.colour};
        if (emphasised >= 0 && i != emphasised) {
            fill.hatch = Hatch::Crossed;
            fill.spacing = 5;
        }
        canvas.box(box.rect, fill);
    }
}
