#pragma once

// A wall sketched as a row of layers, each split into parts, and a list of wall elements whose U-values make
// an area-weighted mean.

#include <QString>
#include <optional>
#include <vector>

#include "core/array.h"

/// One part of a layer, in sketch units: x 0..100 across the layers, y 0..100 from the top.
struct MSkikt {
    QString Name;
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    float Area = 0;
    float Uvalue = 0;
    float Thickness = 0;
    int Style = 0;  ///< fill style: 0 solid, 1 transparent, 2..7 lines and crosses
    int color = 0;  ///< red + 256 · green + 65536 · blue
    bool operator==(const MSkikt&) const = default;
};

struct WallElement {
    QString name;
    float area = 0;    ///< m²
    float uValue = 0;  ///< W/m²K
    bool operator==(const WallElement&) const = default;
};

struct WallSketch {
    static constexpr int maxLayers = 100;
    static constexpr int maxParts = 100;
    static constexpr int maxElements = 200;
    /// Fill styles run to 7, so the layers are kept to those that can be told apart.
    static constexpr int drawnLayers = 13;

    Array<int, Range<1, maxLayers>> partsPerLayer;
    Array<MSkikt, Range<1, maxLayers>, Range<1, maxParts>> parts;
    std::vector<WallElement> elements = std::vector<WallElement>(1);

    /// Lays out `count` layers as strips of equal width; the second is split in three from the top.
    void setLayers(double count);
    /// The layer and part under a point, the first in layer order; nothing beside them.
    std::optional<std::pair<int, int>> partAt(double count, float x, float y) const;
    /// The area-weighted mean of the elements, W/m²K; 0 when they have no area.
    float meanUValue() const;
    /// The layers that a count shows: its whole part, within what can be drawn.
    static int layersOf(double count);
};

/// The colour of the part numbered `j` within its layer.
int GB(int j);
