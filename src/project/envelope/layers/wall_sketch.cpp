/*
 * Lays out a sketch of the wall as rectangles in percent of its width and height, finds the one
 * under a point, and averages U-values over areas. setLayers has to run before partAt, and with
 * the same count, because partAt searches the rectangles stored there.
 */
#include "project/envelope/layers/wall_sketch.h"

#include <algorithm>
#include <cmath>

int GB(int j) {
    switch (j) {
        case 2: return 16711680;  // blue
        case 3: return 255;       // red
        case 4: return 65280;     // green
        case 6: return 65535;     // yellow
        case 7: return 16711935;  // magenta
        case 8: return 4210816;   // brown
        case 9: return 12632256;  // light grey
        default: return 0;        // black
    }
}

int WallSketch::layersOf(double count) {
    // A fraction is dropped, so 2.9 draws two layers, and a negative count draws none.
    return std::clamp(static_cast<int>(std::floor(count)), 0, drawnLayers);
}

void WallSketch::setLayers(double count) {
    const int n = layersOf(count);
    for (int i = 1; i <= n; ++i) partsPerLayer(i) = 1;
    // Comes after the loop, which would otherwise reset the second layer to one part.
    partsPerLayer(2) = 3;
    for (int i = 1; i <= n; ++i) {
        const float layers = static_cast<float>(count);
        for (int j = 1; j <= partsPerLayer(i); ++j) {
            MSkikt& part = parts(i, j);
            // Layers 1 to 6 get styles 2 to 7, and layer 7 starts again at 1.
            part.Style = i <= 6 ? i + 1 : i - 6;
            part.Ymin = 100.0F * (j - 1) / partsPerLayer(i);
            part.Ymax = 100.0F * j / partsPerLayer(i);
            part.color = GB(j);
            // Of four layers, the second spans 25 to 50.
            part.Xmin = 100.0F * (i - 1) / layers;
            part.Xmax = 100.0F * i / layers;
        }
    }
}

std::optional<std::pair<int, int>> WallSketch::partAt(double count, float x, float y) const {
    for (int i = 1; i <= layersOf(count); ++i)
        for (int j = 1; j <= partsPerLayer(i); ++j) {
            const MSkikt& part = parts(i, j);
            // Both edges count as inside, so a point on a shared edge belongs to the
            // lower-numbered layer or part.
            if (part.Xmin <= x && x <= part.Xmax && part.Ymin <= y && y <= part.Ymax) return std::pair{i, j};
        }
    return std::nullopt;
}

float WallSketch::meanUValue() const {
    // The tiny start keeps the division defined: without any area the mean is 0.
    double area = 1e-16, ua = 0;
    for (const WallElement& element : elements) {
        area += element.area;
        // Areas of 10 and 30 with U-values 0.2 and 0.4 give 14 / 40 = 0.35.
        ua += double(element.uValue) * element.area;
    }
    return static_cast<float>(ua / area);
}
