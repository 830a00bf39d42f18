#pragma once

// Named settings for a chart's legend: its font, the layout of its text, where it stands and its backdrop.
// They are filed at the end of a chart-definition file; a chart names the one it uses.

#include <QStringList>
#include <array>
#include <cstdint>

class FileReader;
class Messages;
struct ChartControl;

/// What the legend-template dialog shows of one template, and takes back.
struct LegendEdit {
    QString name;
    int horzAlignment = 0, orientation = 0, vertAlignment = 0,
        locationType = 0;  ///< list positions, -1: none
    bool wordWrap = false;
    std::array<QString, 4> scales;  ///< the custom rectangle as typed: min x, min y, max x, max y
    QString fontName;
    QString fontSize;
    bool bold = false, italic = false, struck = false, underline = false;
};

class Legends {
public:
    static constexpr int most = 64;
    static constexpr int slotCount = 66;  ///< 0 is the copy that Cancel brings back

    Legends();

    std::int16_t Count = 1;
    std::int16_t Present = 1;
    std::int16_t Change = 0;  ///< the present template's name was typed over

    /// An omitted (0) or impossible position becomes the present one, or 1.
    void ChckIndex(int& Index) const;

    QString& Name(int Index = 0);
    QString& FontName(int Index = 0);
    float& Fontsize(int Index = 0);
    std::int32_t& FontEffekt(int Index = 0);  ///< 256 struck, 512 underlined
    std::int32_t& FontColor(int Index = 0);
    std::int32_t& FontStyle(int Index = 0);      ///< 1 bold, 2 italic
    std::int32_t& HorzAlignment(int Index = 0);  ///< 0 centre, 1 fill, 2 flush, 3 left, 4 right
    std::int32_t& Orientation(int Index = 0);    ///< 0 down, 1 horizontal, 2 up, 3 vertical
    std::int32_t& VertAlignment(int Index = 0);  ///< 0 bottom, 1 centre, 2 top
    std::int32_t& WordWrap(int Index = 0);
    /// 0 bottom, 1 bottom left, 2 bottom right, 3 custom, 4 left, 5 right, 6 top, 7 top left, 8 top right
    std::int32_t& LocationType(int Index = 0);
    /// The custom rectangle: 1 min x, 2 min y, 3 max x, 4 max y, in chart units from the chart's foot.
    float& Scales(int Sort, int Index = 0);
    std::int32_t& Background(int Index = 0);
    std::int32_t& BackgroundColor(int Index = 0);

    void FontSetBold(bool on, int Index = 0);
    void FontSetItalic(bool on, int Index = 0);
    void FontSetUnderline(bool on, int Index = 0);
    void FontSetStrikethrue(bool on, int Index = 0);
    static std::int32_t BoldOf(std::int32_t Effekt) { return Effekt & 1; }

    /// Makes the first template of that name present; 1 when none has it.
    void SetPresent(const QString& LegendName);
    /// The names of templates 1..Count; "Standard" alone when there is none.
    QStringList ListAll() const;
    bool addOffered() const { return Count < most; }
    bool removeOffered() const { return Count > 1; }
    /// Saves template `StartObject` in the scratch slot and gives what the dialog shows of it.
    LegendEdit ViewToEdit(int StartObject);
    void GetDataFromEdit(const LegendEdit& edit, int StartObject);
    void Copyitem(int FromL, int ToL);
    /// Appends a copy of the present template, "Legend nr n", and makes it present.
    void Additem();
    /// Removes a template; the last one is refused with a message.
    void SubItem(int Index, Messages& messages);

    /// Puts a template (the present one by default) onto the chart's legend.
    void SetToChart(ChartControl& Chart, int StartObject = -1);
    /// Applies the template of that name, or switches the legend off for an empty name.
    void SetToChartA(ChartControl& Chart, const QString& LegendName);

    /// Appends the legend block of a chart-definition file.
    void Save(QStringList& file, QChar Splitsign, const FileReader& reader) const;
    void load(QChar Splitsign, FileReader& reader);

    bool operator==(const Legends&) const = default;

private:
    static int slotOf(int Index) { return std::clamp(Index, 0, slotCount - 1); }

    std::array<QString, slotCount> Name_, FontName_;
    std::array<float, slotCount> Fontsize_{};
    std::array<std::int32_t, slotCount> FontEffekt_{}, FontColor_{}, FontStyle_{}, HorzAlignment_{},
        Orientation_{}, VertAlignment_{}, WordWrap_{}, LocationType_{}, Background_{}, BackgroundColor_{};
    std::array<std::array<float, 5>, slotCount> Scales_{};
};

/// The entries of the dialog's four lists, in their positions.
QStringList legendHorzAlignmentNames();
QStringList legendOrientationNames();
QStringList legendVertAlignmentNames();
QStringList legendLocationNames();
