#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

class Messages;

/// A building material of the standard list.
struct StdMaterialPart_Class {
    QString Name;
    int nr = 0;                  ///< its number in the file
    int Favorite = 0;            ///< favourite mark
    float Dencity = 0;           ///< density, kg/m³
    float HeatCapacity = 0;      ///< J/kgK
    float HeatConductivity = 0;  ///< W/mK
    float Thickness = 0;         ///< mm
    int color = 0;               ///< red + 256 · green + 65536 · blue
    int Pattern = 0;             ///< fill pattern
    int Patterncolor = 0;        ///< colour of the pattern
    bool operator==(const StdMaterialPart_Class&) const = default;
};

/// The read-only list of standard materials that facade elements choose from.
struct StdMaterial_Class {
    static constexpr std::size_t capacity = 256;
    std::vector<StdMaterialPart_Class> Material;
};

/// Reads the lines of a "Std_Material [language].QHI" file: a heading, then one material per line with two or
/// more spaces between its fields. Warns of each material without conductivity. Lines beyond the capacity are
/// left out.
StdMaterial_Class readStandardMaterials(const QStringList& lines, Messages& messages);
