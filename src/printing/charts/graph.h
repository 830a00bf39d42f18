#pragma once

// A report chart as its user set it up: which report variable each series shows, which compared file each
// row shows, their labels and colours, type, stacking, axes, font, plot and size, and the legend template by
// name. The report hands in its variables, files and values; SetData turns them into the chart's data.

#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <vector>

#include "printing/charts/chart.h"

class FileReader;
class Legends;
class Messages;

/// The twelve chart types, as the editor lists them.
enum class GraphKind : std::int32_t {
    Bar3D,
    Bar2D,
    Line3D,
    Line2D,
    Area3D,
    Area2D,
    Step3D,
    Step2D,
    Combination3D,
    Combination2D,
    Pie2D,
    XY2D
};
inline constexpr int graphKindCount = 12;

/// A chart as the chart control keeps it between drawings: what a drawing does not set stays as it was.
struct ChartControl {
    Chart chart;
    GraphKind kind = GraphKind::Bar2D;
    LabelOrientation categoryLabels = LabelOrientation::Horizontal;
    QRectF place{0, 0, 600, 400};  ///< left, top, width and height in pixels
};

/// Pixels of a length in the units of chart sizes and scales.
inline constexpr double chartUnitsPerPixel = 15;

class Graph {
public:
    static constexpr int mostSeries = 64;
    static constexpr int mostFiles = 20;
    static constexpr int slotCount = 66;  ///< per series and per file, 0..65

    Graph();

    QString LegendName;  ///< the legend template applied; empty: no legend
    std::int16_t Stacking = 0;
    std::int32_t GraphType = 9;  ///< index of GraphKind
    std::int16_t VariablelistDataMax = 0;
    std::int16_t FilelistDataMax = 0;
    std::int16_t FileParameterDataMax = 0;
    std::int16_t SerieLegent = 0;  ///< kept and filed only
    std::int16_t SeriePresent = 1;
    std::int16_t SerieCount = 4;  ///< 0..64
    std::int16_t FilePresent = 0;
    std::int16_t FileCount = 0;    ///< compared files, the chart's rows, 0..20
    std::int16_t UsePrimAxis = 0;  ///< the primary value axis takes its scale from PrimAxisValue
    std::int16_t UseSecAxis = 0;   ///< the secondary value axis takes its scale from SecAxisValue
    std::int16_t UseCatAxis = 0;   ///< kept, filed and shown only
    std::int16_t CatAxLabAuto = 0;
    std::int16_t CatAxLabOrient = 0;  ///< 0 down, 1 horizontal, 2 up, 3 vertical
    std::int16_t ScaleAuto = 1;       ///< 0: the plot stands where Scales says

    /// 1 maximum, 2 minimum, 3 major division, 4 minor division; slot 0 unused.
    std::array<std::int16_t, 5> PrimAxisAuto{}, SecAxisAuto{}, CatAxisAuto{};
    std::array<float, 5> PrimAxisValue{}, SecAxisValue{}, CatAxisValue{};

    /// Of the axis labels. FontEffekt: 0x100 struck, 0x200 underlined; FontStyle: 1 bold, 2 italic.
    QString FontName;
    float FontSize = 0;
    std::int32_t FontEffekt = 0;
    std::int32_t FontColor = 0;
    std::int32_t FontStyle = 0;

    /// The plot: min x, min y, max x, max y in the chart's units (1/15 pixel), y from the chart's foot.
    std::array<float, 5> Scales{0, 0, 0, 8000, 5000};
    /// Left, top, width and height of the chart, in 1/15 pixel.
    std::array<float, 5> Sizes{0, 0, 0, 9000, 6000};

    /// The index checks: an index outside 1..64 becomes the one shown in the editor, or 1.
    void ChckSerieIndex(int& Index) const;
    void ChckFileIndex(int& Index) const;

    // Per series. The index 0 means the one shown in the editor.
    QString& SerieRefText(int Index = 0);
    QString& SerieRefIndexText(int Index = 0) { return SerieRefText(Index); }
    std::int16_t& SerieRefIndex(int Index = 0);
    std::int32_t& SerieFillColor(int Index = 0);
    std::int16_t& SerieFillColorAuto(int Index = 0);
    std::int16_t& SerieInfoIndex(int Index = 0);  ///< label: 1 none, 2 SerieInfoText, 3 the variable's name
    QString& SerieInfoText(int Index = 0);
    // Per compared file.
    std::int16_t& FileRefIndex(int Index = 0);  ///< 1-based position in the file list
    QString& FileRefText(int Index = 0);
    /// Label: 1 FileInfoData, 2 the file's name, 3..9 the file's identity texts 1..7.
    std::int16_t& FileInfoIndex(int Index = 0);
    QString& FileInfoText(int Index = 0);
    QString& FileInfoData(int Index = 0);

    // The report's data, which are not filed. What a report hands in beyond the slots is dropped, and read
    // back as empty: a report with more variables or files than a chart holds still draws what fits.
    void SetVariablelistData(int Index, const QString& text);
    QString VariablelistData(int Index) const;
    void SetNameVariable(int Index, const QString& text);
    QString NameVariable(int Index) const;
    void SetFilelistData(int Index, const QString& text);
    QString FilelistData(int Index) const;
    void SetFileParameterData(int Index, const QString& text);
    void SetFileData(int i, int j, const QString& text);
    /// Variable i (-7..-1: identity texts 1..7) in file j of the file list.
    void SetVariableValue(int i, int j, const QVariant& value);
    QString GetVariableValue(int i, int j) const;

    /// Rebuilds the chart's data: row 0 the series labels, column 0 the row labels, (f, s) the value.
    void SetData();
    QVariant Datatograph(int i, int j) const;
    int DatatographRows() const { return static_cast<int>(Datatograph_.size()); }

    void SetSize(double Left, double Top, double Width, double Height);
    void SetScale(double MinX, double MinY, double MaxX, double MaxY);
    /// Sets the name when it is not empty, and each other value that is given. The editor shows the font from
    /// the description itself, so there is no loading into it the other way.
    void StoreFont(const QString& Name, std::optional<float> Size = {},
                   std::optional<std::int32_t> Effekt = {}, std::optional<std::int32_t> Color = {},
                   std::optional<std::int32_t> Style = {});

    /// Draws the description into the chart with the legend templates, whose present one applies. A chart
    /// type outside the list is told to `messages`, and the chart keeps the type it had.
    void DrawGraph(ChartControl& Chart, Legends& Legend, Messages& messages);

    /// Appends the description's lines of a chart-definition file.
    void Save(QStringList& file, QChar Splitsign, const FileReader& reader) const;
    /// Reads them back. Nothing is cleared before: a missing line leaves its field as the file says.
    void load(QChar Splitsign, FileReader& reader);

    bool operator==(const Graph&) const = default;

private:
    std::array<QString, slotCount> SerieRefText_;
    std::array<std::int16_t, slotCount> SerieRefIndex_{};
    std::array<std::int32_t, slotCount> SerieFillColor_{};
    std::array<std::int16_t, slotCount> SerieFillColorAuto_{};
    std::array<std::int16_t, slotCount> SerieInfoIndex_{};
    std::array<QString, slotCount> SerieInfoText_;
    std::array<std::int16_t, slotCount> FileRefIndex_{};
    std::array<QString, slotCount> FileRefText_;
    std::array<std::int16_t, slotCount> FileInfoIndex_{};
    std::array<QString, slotCount> FileInfoText_;
    /// As many as the other per-file slots: the index check lets any file from 1 to 64 through.
    std::array<QString, slotCount> FileInfoData_;

    std::array<QString, 100> VariablelistData_;
    std::array<QString, 101> NameVariable_;
    std::array<QString, 100> FilelistData_;
    std::array<QString, 100> FileParameterData_;
    std::vector<QString> FileData_ = std::vector<QString>(101 * 101);
    std::vector<QString> VariableValue_ = std::vector<QString>(111 * 101);  ///< -10..100 × 0..100
    std::vector<std::vector<QVariant>> Datatograph_;
};

/// The list texts of the chart types, in the order of GraphKind.
QStringList graphTypeNames();
/// An RGB number of files and settings (red in the low byte) as a colour, and back.
QColor colourOfRgb(std::int32_t rgb);
std::int32_t rgbOfColour(const QColor& colour);
