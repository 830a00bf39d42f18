/*
 * Keeps a chart's description in fixed slots and builds from it the table that a drawing reads.
 * The report's variables, files and values come in as text through setters that drop indices out
 * of range. SetData then matches each series to a variable by its text, picks each row's file by
 * position and fills Datatograph_ with labels and values. The setters leave that table alone, so
 * SetData has to run again before a change shows.
 */
#include "printing/charts/graph.h"

#include <QColor>

#include "core/messages.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/charts/legend_templates.h"

namespace {

template <class T, std::size_t N>
T& slotOf(std::array<T, N>& values, int index) {
    return values[static_cast<std::size_t>(std::clamp<int>(index, 0, N - 1))];
}

// Both ends count, so callers pass the last valid index, not the size.
bool within(int index, int low, int high) { return index >= low && index <= high; }

}  // namespace

QStringList graphTypeNames() {
    QStringList names;
    // The texts must stand under consecutive numbers, 30001 to 30012, in the order of GraphKind,
    // since the index is simply added.
    for (int index = 0; index < graphKindCount; ++index) names << Strings(30001 + index);  // 3D Bar … 2D XY
    return names;
}

// 0x00FFFF gives red 255, green 255 and blue 0, which is yellow. The top byte is ignored, so a
// round trip through rgbOfColour loses it.
QColor colourOfRgb(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
// Alpha is dropped. Yellow gives 255 + 256 * 255 = 65535.
std::int32_t rgbOfColour(const QColor& colour) {
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

Graph::Graph() {
    for (int slot = 0; slot < slotCount; ++slot) {
        FileRefText_[slot] = "Value " + QString::number(slot);
        SerieRefText_[slot] = "Serie " + QString::number(slot);
    }
    const std::array<std::int32_t, 7> first{0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF,
                                            0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // Series 1 to 7 start as red, green, blue, yellow, magenta, cyan and white. The other slots
    // keep 0, which is black.
    for (int slot = 1; slot <= 7; ++slot) SerieFillColor_[slot] = first[slot - 1];
}

// Changes the index in place. With SeriePresent at 3, the indices 0, -1 and 65 all become 3; if
// SeriePresent is itself outside 1 to 64, they become 1.
void Graph::ChckSerieIndex(int& Index) const {
    if (Index <= 0 || Index >= 65) Index = within(SeriePresent, 1, mostSeries) ? SeriePresent : 1;
}

// FilePresent starts at 0, so until it is set an index of 0 leads to file 1.
void Graph::ChckFileIndex(int& Index) const {
    if (Index <= 0 || Index >= 65) Index = within(FilePresent, 1, mostSeries) ? FilePresent : 1;
}

// The array behind an accessor must bear its name plus an underscore. Index is the accessor's own
// copy, so the check does not touch the caller's variable, and the returned reference lets callers
// assign to the slot.
#define QH5_SERIES_SLOT(Type, Name) \
    Type& Graph::Name(int Index) {  \
        ChckSerieIndex(Index);      \
        return Name##_[Index];      \
    }
#define QH5_FILE_SLOT(Type, Name)  \
    Type& Graph::Name(int Index) { \
        ChckFileIndex(Index);      \
        return Name##_[Index];     \
    }
// The choice of macro decides whether SeriePresent or FilePresent stands in for an index out of
// range.
QH5_SERIES_SLOT(QString, SerieRefText)
QH5_SERIES_SLOT(std::int16_t, SerieRefIndex)
QH5_SERIES_SLOT(std::int32_t, SerieFillColor)
QH5_SERIES_SLOT(std::int16_t, SerieFillColorAuto)
QH5_SERIES_SLOT(std::int16_t, SerieInfoIndex)
QH5_SERIES_SLOT(QString, SerieInfoText)
QH5_FILE_SLOT(std::int16_t, FileRefIndex)
QH5_FILE_SLOT(QString, FileRefText)
QH5_FILE_SLOT(std::int16_t, FileInfoIndex)
QH5_FILE_SLOT(QString, FileInfoText)
QH5_FILE_SLOT(QString, FileInfoData)
#undef QH5_SERIES_SLOT
#undef QH5_FILE_SLOT

void Graph::SetVariablelistData(int Index, const QString& text) {
    if (!within(Index, 0, 99)) return;
    VariablelistData_[Index] = text;
    // Only raised here, even by an empty text. SetData searches the list up to this index.
    VariablelistDataMax = std::max<std::int16_t>(VariablelistDataMax, Index);
}
QString Graph::VariablelistData(int Index) const {
    return within(Index, 0, 99) ? VariablelistData_[Index] : QString();
}

void Graph::SetNameVariable(int Index, const QString& text) {
    if (within(Index, 0, 100)) NameVariable_[Index] = text;
}
QString Graph::NameVariable(int Index) const {
    return within(Index, 0, 100) ? NameVariable_[Index] : QString();
}

void Graph::SetFilelistData(int Index, const QString& text) {
    if (!within(Index, 0, 99)) return;
    FilelistData_[Index] = text;
    FilelistDataMax = std::max<std::int16_t>(FilelistDataMax, Index);
}
QString Graph::FilelistData(int Index) const {
    return within(Index, 0, 99) ? FilelistData_[Index] : QString();
}

void Graph::SetFileParameterData(int Index, const QString& text) {
    if (!within(Index, 0, 99)) return;
    FileParameterData_[Index] = text;
    FileParameterDataMax = std::max<std::int16_t>(FileParameterDataMax, Index);
}

void Graph::SetFileData(int i, int j, const QString& text) {
    // Rows of 101 lie one after another: i = 2 and j = 5 go to element 207.
    if (within(i, 0, 100) && within(j, 0, 100)) FileData_[i * 101 + j] = text;
}

void Graph::SetVariableValue(int i, int j, const QVariant& value) {
    // Shifting i by 10 makes room for the negative rows: -1 and 0 go to element 909, and 100 and
    // 100 to 11210, the last one. The value is kept as text, which SetData passes through
    // TextToValue.
    if (within(i, -10, 100) && within(j, 0, 100)) VariableValue_[(i + 10) * 101 + j] = value.toString();
}

QString Graph::GetVariableValue(int i, int j) const {
    // The index sum must stay the same as in SetVariableValue.
    return within(i, -10, 100) && within(j, 0, 100) ? VariableValue_[(i + 10) * 101 + j] : QString();
}

void Graph::SetData() {
    // Counts beyond what a description holds are brought within it. The editor's boxes and the file's
    // reading already keep them there; a larger count would reach past the slots.
    SerieCount = std::clamp<std::int16_t>(SerieCount, 0, mostSeries);
    FileCount = std::clamp<std::int16_t>(FileCount, 0, mostFiles);
    std::array<QString, 100> labels;
    // One row and one column more than the counts, for the labels. assign also clears the old
    // cells, so whatever is not filled below is empty.
    Datatograph_.assign(FileCount + 1, std::vector<QVariant>(std::max(0, int(SerieCount)) + 1));
    for (int s = 1; s <= SerieCount; ++s) {
        // Looked up afresh on each run. The first of equal names wins. Entry 0 is not searched, so
        // 0 means no match, and the name and values are then read from row 0.
        SerieRefIndex(s) = 0;
        for (int v = 1; v <= VariablelistDataMax; ++v)
            if (VariablelistData(v) == SerieRefText(s)) {
                SerieRefIndex(s) = static_cast<std::int16_t>(v);
                break;
            }
        switch (SerieInfoIndex(s)) {
            case 2: labels[s] = SerieInfoText(s); break;
            case 3: labels[s] = NameVariable(SerieRefIndex(s)); break;
            default: break;
        }
    }
    for (int f = 1; f <= FileCount; ++f) {
        // References count files from 1, the lists from 0. An unset reference of 0 is raised to 1
        // and takes the first file.
        const int r = std::max<int>(FileRefIndex(f), 1);
        QVariant& label = Datatograph_[f][0];
        // Kinds 3 to 9 read the rows -1 to -7, so kind 5 reads row -3. A kind outside 1 to 9
        // leaves the label empty.
        const int kind = FileInfoIndex(f);
        if (kind == 1)
            label = FileInfoData(f);
        else if (kind == 2)
            label = FilelistData(r - 1);
        else if (within(kind, 3, 9))
            label = TextToValue(GetVariableValue(2 - kind, r - 1));
        // Relies on the loop over the series above, which has set SerieRefIndex for each of them.
        for (int s = 1; s <= SerieCount; ++s)
            Datatograph_[f][s] = TextToValue(GetVariableValue(SerieRefIndex(s), r - 1));
    }
    for (int s = 0; s <= SerieCount; ++s) Datatograph_[0][s] = labels[s];
}

QVariant Graph::Datatograph(int i, int j) const {
    // The row is tested first because the column test looks into it. Before the first SetData
    // there are no rows, so any index gives an invalid QVariant.
    if (!within(i, 0, DatatographRows() - 1) || !within(j, 0, int(Datatograph_[i].size()) - 1)) return {};
    return Datatograph_[i][j];
}

void Graph::SetSize(double Left, double Top, double Width, double Height) {
    // Slot 0 is a filler, as readers of Sizes and Scales count from 1.
    Sizes = {0, float(Left), float(Top), float(Width), float(Height)};
}

void Graph::SetScale(double MinX, double MinY, double MaxX, double MaxY) {
    Scales = {0, float(MinX), float(MinY), float(MaxX), float(MaxY)};
}

void Graph::StoreFont(const QString& Name, std::optional<float> Size, std::optional<std::int32_t> Effekt,
                      std::optional<std::int32_t> Color, std::optional<std::int32_t> Style) {
    if (!Name.isEmpty()) FontName = Name;
    if (Size) FontSize = *Size;
    if (Effekt) FontEffekt = *Effekt;
    if (Color) FontColor = *Color;
    // An optional holding 0 counts as given: Style 0 turns bold and italic off, while leaving it
    // out keeps them.
    if (Style) FontStyle = *Style;
}
