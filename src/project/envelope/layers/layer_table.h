#pragma once

// The construction that the layer table edits: up to twelve layers, each with or without studs, of a known
// U-value, or an air gap, between the usual surface resistances of a wall.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

enum class LayerKind : std::int16_t { Plain = 0, WithStuds = 1, KnownUValue = 2, AirGap = 3 };

struct UValLayer {
    std::int16_t nr = 0;  ///< the row's number
    QString Name;
    std::int16_t TypeOfLayer = 0;  ///< as LayerKind
    float Thickness = 0;           ///< mm
    float Lambda = 0;              ///< W/mK
    std::int16_t Lambda_M = 0;     ///< 1: the conductivity was taken from the list, and Lambda_Str names it
    QString Lambda_Str;
    float Regelandel = 0;   ///< the studs' share of the area, 0..1
    float RegelLambda = 0;  ///< the studs' conductivity, W/mK
    std::int16_t RegelLambda_M = 0;
    QString RegelLambda_Str;
    float ri = 0;          ///< thermal resistance, m²K/W
    float U_Value = 0;     ///< W/m²K
    std::int16_t Chk = 0;  ///< ticked for moving

    /// The resistance and U-value from the thickness and conductivities: studs and the rest side by side; an
    /// air gap or a layer of known U-value by what is typed.
    void Calc();
    bool operator==(const UValLayer&) const = default;
};

struct UValLayerSet {
    static constexpr int maxLayers = 12;
    static constexpr float outerSurface = 0.04F;  ///< m²K/W, as the U-value calculator takes it
    static constexpr float innerSurface = 0.13F;  ///< m²K/W

    UValLayerSet();

    double UVal_Layer_Nr = 1;  ///< layers in use
    /// Layers 1..12, whatever the count.
    UValLayer& UVal_Layer(int i) { return layers.at(static_cast<std::size_t>(i - 1)); }
    const UValLayer& UVal_Layer(int i) const { return layers.at(static_cast<std::size_t>(i - 1)); }
    /// Exchanges two layers with all they hold, the tick too; each keeps its row number.
    void ChangeRow(int i, int j);

    /// Of the first `count` layers between the two surfaces, cut as the U-value calculator cuts; nothing when
    /// they have no resistance.
    std::optional<float> uValue(int count) const;

    std::array<UValLayer, maxLayers> layers;
    UValLayer thermalBridge;  ///< the layer of the thermal-bridge table
    bool operator==(const UValLayerSet&) const = default;
};

/// Reads a number written with a point or a comma from the start of a text; 0 where none begins it.
float NumVal_S(QString text);
/// A row's band colour at `part` 0..1 of the table, red + 256 · green + 65536 · blue: from blue to red.
std::int32_t FindRGB(float part);
