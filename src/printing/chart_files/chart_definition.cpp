/*
 * Writes a chart's description and its legend templates as lines of a key, a split sign and
 * fields, and reads them back through a FileReader. Graph and Legends each have a Save and a load
 * that form a pair: a key, or the order of its fields, must change in both. Saving gathers all
 * lines in a list before the file is written; loading first has the reader take in the file, then
 * lets both objects fetch their values from it.
 */
#include "printing/chart_files/chart_definition.h"

#include "core/number_format.h"
#include "core/rounding.h"
#include "platform/text_files.h"
#include "printing/chart_files/file_reader.h"
#include "printing/charts/graph.h"
#include "printing/charts/legend_templates.h"

namespace {

QString joined(const QString& key, QChar split, const QStringList& fields) {
    return key + split + fields.join(split);
}

// The arrays are used from 1 to 4; element 0 is never written.
template <class T>
QStringList four(const std::array<T, 5>& values) {
    return {numberText(values[1]), numberText(values[2]), numberText(values[3]), numberText(values[4])};
}

// The limits come before the conversion, so a field of 40000 gives 32767 instead of wrapping round
// to a negative number.
std::int16_t whole(const QString& text) {
    return static_cast<std::int16_t>(roundToInt(std::clamp(fieldNumber(text), -32768.0, 32767.0)));
}

}  // namespace

void Graph::Save(QStringList& file, QChar S, const FileReader&) const {
    Graph& self = const_cast<Graph&>(*this);  // the accessors check indices only
    // Hides the function of the same name above: here it makes text from a number, while load()
    // makes a number from text.
    const auto whole = [](auto value) { return QString::number(value); };
    file << "LegendName" + QString(S) + LegendName << "SeriePresent" + QString(S) + whole(SeriePresent)
         << "SerieCount" + QString(S) + whole(SerieCount) << "SerieLegent" + QString(S) + whole(SerieLegent);
    // Series, files and templates count from 1, in the keys as well as in the arrays.
    for (int s = 1; s <= SerieCount; ++s) {
        file << joined(FileReader::ArrayStr("SerieRef", s), S,
                       {whole(self.SerieRefIndex(s)), self.SerieRefText(s)})
             << joined(FileReader::ArrayStr("SerieFillColorAuto", s), S, {whole(self.SerieFillColorAuto(s))})
             << joined(FileReader::ArrayStr("SerieFillColor", s), S, {whole(self.SerieFillColor(s))})
             << joined(FileReader::ArrayStr("SerieInfo", s), S,
                       {whole(self.SerieInfoIndex(s)), self.SerieInfoText(s)});
    }
    file << "FilePresent" + QString(S) + whole(FilePresent) << "FileCount" + QString(S) + whole(FileCount);
    for (int f = 1; f <= FileCount; ++f) {
        file << joined(FileReader::ArrayStr("FileRef", f), S,
                       {whole(self.FileRefIndex(f)), self.FileRefText(f)})
             << joined(FileReader::ArrayStr("FileInfo", f), S,
                       {whole(self.FileInfoIndex(f)), self.FileInfoText(f)})
             << joined(FileReader::ArrayStr("FileInfoData", f), S, {self.FileInfoData(f)});
    }
    // Each axis takes three lines: its flag, its four automatic settings and its four values. The
    // index in the key is always 1.
    const auto axis = [&](const QString& use, std::int16_t flag, const QString& autoKey,
                          const std::array<std::int16_t, 5>& autos, const QString& valueKey,
                          const std::array<float, 5>& values) {
        file << use + S + whole(flag) << joined(autoKey + "(1)", S, four(autos))
             << joined(valueKey + "(1)", S, four(values));
    };
    axis("UsePrimAxis", UsePrimAxis, "PrimAxisAuto", PrimAxisAuto, "PrimAxisValue", PrimAxisValue);
    axis("UseSecAxis", UseSecAxis, "SecAxisAuto", SecAxisAuto, "SecAxisValue", SecAxisValue);
    axis("UseCatAxis", UseCatAxis, "CatAxisAuto", CatAxisAuto, "CatAxisValue", CatAxisValue);
    file << "CatAxLabAuto" + QString(S) + whole(CatAxLabAuto)
         << "CatAxLabOrient" + QString(S) + whole(CatAxLabOrient) << "Stacking" + QString(S) + whole(Stacking)
         << joined("G.Font(1)", S,
                   {FontName, numberText(FontSize), whole(FontEffekt), whole(FontColor), whole(FontStyle)})
         << "ScaleAuto" + QString(S) + whole(ScaleAuto) << joined("G.Scale(1)", S, four(Scales))
         << joined("G.Size(1)", S, four(Sizes));
}

// Overwrites the description in place. Entries above the new counts keep what they held before, so
// users of the arrays must go by SerieCount and FileCount.
void Graph::load(QChar S, FileReader& reader) {
    const auto number = [&](const QString& key) { return whole(reader.ReadStr(key, S)); };
    LegendName = reader.ReadStr("LegendName", S);
    SeriePresent = number("SeriePresent");
    // A file cannot give more series or compared files than a description holds.
    SerieCount = std::clamp<std::int16_t>(number("SerieCount"), 0, mostSeries);
    SerieLegent = number("SerieLegent");
    for (int s = 1; s <= SerieCount; ++s) {
        reader.GetData_Index("SerieRef", s, S, SerieRefIndex_[s], SerieRefText_[s]);
        SerieFillColorAuto_[s] = whole(reader.ReadStrA("SerieFillColorAuto", s, S));
        // Colours need 32 bits, so whole() would cut them off. The limits are those of the target
        // type, as converting a larger double to it is undefined.
        SerieFillColor_[s] = static_cast<std::int32_t>(
            std::clamp(fieldNumber(reader.ReadStrA("SerieFillColor", s, S)), -2147483648.0, 2147483647.0));
        reader.GetData_Index("SerieInfo", s, S, SerieInfoIndex_[s], SerieInfoText_[s]);
    }
    FilePresent = number("FilePresent");
    FileCount = std::clamp<std::int16_t>(number("FileCount"), 0, mostFiles);
    for (int f = 1; f <= FileCount; ++f) {
        reader.GetData_Index("FileRef", f, S, FileRefIndex_[f], FileRefText_[f]);
        reader.GetData_Index("FileInfo", f, S, FileInfoIndex_[f], FileInfoText_[f]);
        FileInfoData_[f] = reader.ReadStrA("FileInfoData", f, S);
    }
    UsePrimAxis = number("UsePrimAxis");
    reader.GetData_Scale("PrimAxisAuto", 1, S, PrimAxisAuto);
    reader.GetData_Scale("PrimAxisValue", 1, S, PrimAxisValue);
    UseSecAxis = number("UseSecAxis");
    reader.GetData_Scale("SecAxisAuto", 1, S, SecAxisAuto);
    reader.GetData_Scale("SecAxisValue", 1, S, SecAxisValue);
    UseCatAxis = number("UseCatAxis");
    reader.GetData_Scale("CatAxisAuto", 1, S, CatAxisAuto);
    reader.GetData_Scale("CatAxisValue", 1, S, CatAxisValue);
    CatAxLabAuto = number("CatAxLabAuto");
    CatAxLabOrient = number("CatAxLabOrient");
    Stacking = number("Stacking");
    reader.GetData_Font("G.Font", S, FontName, FontSize, FontEffekt, FontColor, FontStyle);
    ScaleAuto = number("ScaleAuto");
    reader.GetData_Scale("G.Scale", 1, S, Scales);
    reader.GetData_Scale("G.Size", 1, S, Sizes);
}

void Legends::Save(QStringList& file, QChar S, const FileReader&) const {
    file << "NrOfLegend" + QString(S) + QString::number(Count)
         << "PresentLegend" + QString(S) + QString::number(Present);
    // Count is written above as it stands, but no more than `most` templates follow, as the arrays
    // end there.
    for (int i = 1; i <= std::min<int>(Count, most); ++i) {
        // Puts the template's number into the key, as ReadStrA is given name and number in load().
        const auto key = [&](const QString& name) { return FileReader::ArrayStr(name, i); };
        file << joined(key("Name"), S, {Name_[i]})
             << joined(key("HorzAlignment"), S, {QString::number(HorzAlignment_[i])})
             << joined(key("Orientation"), S, {QString::number(Orientation_[i])})
             << joined(key("VertAlignment"), S, {QString::number(VertAlignment_[i])})
             << joined(key("WordWrap"), S, {QString::number(WordWrap_[i])})
             << joined(key("LocationType"), S, {QString::number(LocationType_[i])})
             << joined(key("Font"), S,
                       {FontName_[i], numberText(Fontsize_[i]), QString::number(FontEffekt_[i]),
                        QString::number(FontColor_[i]), QString::number(FontStyle_[i])})
             << joined(key("Scale"), S, four(Scales_[i]));
    }
}

void Legends::load(QChar S, FileReader& reader) {
    // More templates than the list holds are not read.
    Count = std::clamp<std::int16_t>(whole(reader.ReadStr("NrOfLegend", S)), 0, most);
    Present = whole(reader.ReadStr("PresentLegend", S));
    for (int i = 1; i <= Count; ++i) {
        Name_[i] = reader.ReadStrA("Name", i, S);
        HorzAlignment_[i] = whole(reader.ReadStrA("HorzAlignment", i, S));
        Orientation_[i] = whole(reader.ReadStrA("Orientation", i, S));
        VertAlignment_[i] = whole(reader.ReadStrA("VertAlignment", i, S));
        WordWrap_[i] = whole(reader.ReadStrA("WordWrap", i, S));
        LocationType_[i] = whole(reader.ReadStrA("LocationType", i, S));
        reader.GetData_Font(FileReader::ArrayStr("Font", i), S, FontName_[i], Fontsize_[i], FontEffekt_[i],
                            FontColor_[i], FontStyle_[i]);
        reader.GetData_Scale("Scale", i, S, Scales_[i]);
    }
    // A list that has just been read starts with Change at 0, whatever it was before.
    Change = 0;
}

// Gives the content of the file without writing it; saveChartDefinition() writes just these lines.
QStringList chartDefinitionLines(const Graph& graph, const Legends& legends, const FileReader& reader) {
    QStringList file;
    graph.Save(file, chartSplitSign, reader);
    legends.Save(file, chartSplitSign, reader);
    return file;
}

bool loadChartDefinition(const QString& path, FileReader& reader, Graph& graph, Legends& legends,
                         Messages& messages) {
    // A file that is missing or cannot be read leaves the description as it is: read from the lines kept
    // from before, it would put the chart read last in place of the one being edited.
    if (!reader.load(path, messages)) return false;
    // Both take their values from the reader, so they come after its load() has succeeded. Up to
    // that point neither object has been touched.
    graph.load(chartSplitSign, reader);
    legends.load(chartSplitSign, reader);
    return true;
}

void saveChartDefinition(const QString& path, const Graph& graph, const Legends& legends,
                         const FileReader& reader) {
    // The list is complete before the file is opened for writing. A FileError from writeLines goes
    // on to the caller, and a line break inside a name reaches the file as a blank.
    writeLines(path, chartDefinitionLines(graph, legends, reader));
}
