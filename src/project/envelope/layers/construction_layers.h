#pragma once

// A layered construction split into facade areas, each a stack of drawn layers, as the graphical layer editor
// shows it. The editor keeps it for the rest of the session; no project file holds it.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct Material;

/// Fill patterns of a drawn layer, in the order of the editor's lists.
enum class LayerPattern : std::int16_t {
    Solid,
    Transparent,
    Horizontal,
    Vertical,
    UpwardDiagonal,
    DownwardDiagonal,
    Cross,
    DiagonalCross
};

struct DrawnLayer {
    QString LayerName;                 ///< normally the material's name
    std::int16_t LayerPattern = 0;     ///< 0..7, as LayerPattern
    std::int32_t LayerBaseColor = 0;   ///< background, red + 256 · green + 65536 · blue
    std::int32_t LayerFrontColor = 0;  ///< colour of the pattern
    float LayerThickness = 0;          ///< mm
    float LayerLambda = 0;             ///< W/m°C
    std::int16_t LayerStdNr = 0;       ///< the library material it was taken from; noMaterial for none
    bool operator==(const DrawnLayer&) const = default;
};

/// A layer of material `nr` of the library: its name, pattern, colours, thickness and conductivity.
DrawnLayer materialLayer(const Material& library, int nr);

class UValue_Class {
public:
    static constexpr int maxAreas = 256;
    static constexpr int maxLayers = 256;
    static constexpr std::int16_t noMaterial = -99;

    /// One area, "FasadDel 1", of four standard layers.
    UValue_Class();

    std::int16_t NrOfPart = 1;  ///< facade areas in use

    std::int16_t NrOfLayer(int area) const { return areaAt(area).layerCount; }
    void setNrOfLayer(int area, std::int16_t count) { areaAt(area).layerCount = count; }
    const QString& PartName(int area) const { return areaAt(area).name; }
    void setPartName(int area, const QString& name) { areaAt(area).name = name; }
    /// Any area and layer within the limits answers, whether in use or not. Beyond them is an Error.
    const DrawnLayer& layer(int area, int index) const;
    DrawnLayer& layer(int area, int index);

    /// Yellow with black vertical lines, 100 mm at λ 1, named for its index.
    void SetStdWall(int area, int index);
    /// Takes name, pattern, colours, thickness and conductivity of a library material.
    void SetMaterial(int area, int index, const Material& library, int nr);
    /// Takes the areas and layers in use from `source`, except where each layer came from. What lies beyond
    /// the source's counts stays as it was.
    void CopyOf(const UValue_Class& source);

    bool operator==(const UValue_Class&) const = default;

private:
    struct Area {
        QString name;
        std::int16_t layerCount = 0;
        std::vector<DrawnLayer> layers = std::vector<DrawnLayer>(maxLayers);
        bool operator==(const Area&) const = default;
    };
    const Area& areaAt(int area) const;
    Area& areaAt(int area);

    std::vector<Area> areas_ = std::vector<Area>(maxAreas);
};

/// "Skiktets uvärde är …": the conductance of one layer, W/m²°C, for a thickness in mm. A layer without
/// thickness gives a very large value rather than a failure.
double layerConductance(float lambda, float thicknessMm);
