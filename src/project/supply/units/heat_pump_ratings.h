#pragma once

// A heat pump as its maker's data sheet gives it: measured operating points, such as "30Hz(B0/35)" for the
// compressor at 30 Hz, brine at 0 °C and the heat carrier at 35 °C. They serve for looking at a pump; no
// supply unit takes them over, and no file holds them.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

/// One rating point. -1 in a number stands for a value that the data sheet does not give.
struct HEATPUMP_EN_Class {
    float HeatCarrierTemp = 45;    ///< heat-carrier (supply) temperature, °C
    float BrineTemp = 0;           ///< cold side, °C
    float HeatPower = 17.3f;       ///< nominal heat power, kW
    float ElectricalPower = 3.6f;  ///< electricity supplied, kW
    float COP = 17.3f / 3.6f;      ///< as given; it does not follow the two powers
    float PowerControlLevel = 60;  ///< compressor speed, Hz
    QString Name = "(B0/45)";      ///< as the list shows it
    QString Standard = "EN 255";   ///< the rating standard: "EN 255" or "EN 14511"
    bool operator==(const HEATPUMP_EN_Class&) const = default;
};

/// The rating points of one heat pump.
struct HEATPUMP_EN_ALL_Class {
    QString Name;
    int PowerControl = 1;  ///< 1: the compressor's speed is controlled
    std::vector<HEATPUMP_EN_Class> points = std::vector<HEATPUMP_EN_Class>(2);

    int PointsNr() const { return static_cast<int>(points.size()); }
    /// Replaces every point by a fresh one: what was edited is lost.
    void SetNewPointNr(int count);
    bool operator==(const HEATPUMP_EN_ALL_Class&) const = default;
};

/// The names of the built-in lists of rating points.
QStringList ratingListNames();
/// Fills `list` with the built-in list at `index`; any other index changes nothing.
void loadRatingList(HEATPUMP_EN_ALL_Class& list, int index);

/// COP factors over heat-carrier temperatures (rows) and brine temperatures (columns), drawn as one curve of
/// COP against brine temperature for each heat-carrier temperature. The first three rows and columns are
/// always in use; each further one only with those before it.
struct CopFactorTable {
    static constexpr int rows = 9, columns = 7, alwaysUsed = 3;
    std::array<float, rows> HeatCarrier{67, 60, 50, 40, 30, 20, 10, 0, -10};  ///< °C
    std::array<float, columns> Brine{-18, -10, 0, 10, 20, 20, 20};            ///< °C
    std::array<float, rows* columns> Data = filled(1);  ///< factor on the COP, at 7 × row + column
    std::array<bool, rows - alwaysUsed> rowUsed{};
    std::array<bool, columns - alwaysUsed> columnUsed{};
    float COP = 3;  ///< that the factors scale

    float factor(int row, int column) const {
        return Data.at(static_cast<std::size_t>(columns * row + column));
    }
    bool usesRow(int row) const {
        return row < alwaysUsed || rowUsed.at(static_cast<std::size_t>(row - alwaysUsed));
    }
    bool usesColumn(int column) const {
        return column < alwaysUsed || columnUsed.at(static_cast<std::size_t>(column - alwaysUsed));
    }
    /// The last row and column in use, counted from the first.
    int lastRow() const;
    int lastColumn() const;
    /// Ticking a further row or column ticks those before it; unticking one unticks those after it.
    void useRow(int row, bool used);
    void useColumn(int column, bool used);
    /// The COP of one curve at one brine temperature.
    float cop(int row, int column) const { return COP * factor(row, column); }

    bool operator==(const CopFactorTable&) const = default;

private:
    static std::array<float, rows * columns> filled(float value) {
        std::array<float, rows * columns> data{};
        data.fill(value);
        return data;
    }
};

/// The names of the curve presets, after the choice of typing the table.
QStringList copPresetNames();
/// Applies the preset at `index` of copPresetNames: the first, "type it yourself", changes no value. Either
/// way only the first three rows and columns stay in use.
void applyCopPreset(CopFactorTable& table, int index);
