/*
 * Checks how a chart description and its legend templates are kept in a text file and read back,
 * one setting to a line: a key, then fields parted by the split sign. FileReader holds the lines
 * and looks up keys; Graph and Legends pick their own settings out of the same reader, and
 * chartDefinitionLines writes both. A reader goes on from its last find, so the order of reads
 * matters. Other tests cover the editing of legend templates, the table that a description builds
 * from a report, and what stays when a file is missing or damaged.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "platform/files.h"
#include "platform/text_files.h"
#include "printing/chart_files/chart_definition.h"
#include "printing/chart_files/file_reader.h"
#include "printing/charts/graph.h"
#include "printing/charts/legend_templates.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

using testing::ElementsAre;

namespace {

// The split sign as a string, so that it can be joined to literals with +.
const QString S(chartSplitSign);

FileReader readerOf(const QStringList& lines) {
    FileReader reader;
    reader.setLines(lines);
    return reader;
}

}  // namespace

TEST(FileReader, KeysMatchTheStartOfALineAndTheSearchGoesOnFromTheLastFind) {
    FileReader reader = readerOf({"G.Font(1)" + S + "Times" + S + "12,5" + S + "512" + S + "255" + S + "3",
                                  "SerieFillColorAuto(1)" + S + "1", "SerieFillColor(1)" + S + "65280",
                                  "Twice" + S + "first", "Other" + S + "x", "Twice" + S + "second"});
    QString name;
    float size = 0;
    std::int32_t effect = 0, colour = 0, style = 0;
    reader.GetData_Font("G.Font", chartSplitSign, name, size, effect, colour, style);
    EXPECT_EQ(name, "Times");
    EXPECT_FLOAT_EQ(size, 12.5f);
    EXPECT_EQ(std::tuple(effect, colour, style), std::tuple(512, 255, 3));
    // The indexed key ends with ")", so it does not find the line of a longer key.
    EXPECT_EQ(reader.ReadStrA("SerieFillColor", 1, chartSplitSign), "65280");
    // The order of these reads matters. The first find leaves the search at the fourth line and
    // Other moves it to the fifth, so the next Twice is met at the sixth; without the read of
    // Other the fourth line would be found again.
    EXPECT_EQ(reader.ReadStr("Twice", chartSplitSign), "first");
    EXPECT_EQ(reader.ReadStr("Other", chartSplitSign), "x");
    EXPECT_EQ(reader.ReadStr("Twice", chartSplitSign), "second");
    EXPECT_EQ(reader.ReadStr("Twice", chartSplitSign), "second");  // found again where the search starts
    EXPECT_EQ(reader.FindLine("Missing"), -1);

    // The variables still hold Times and 12.5, so a missing key has to overwrite them with the
    // defaults.
    reader.GetData_Font("NoFont", chartSplitSign, name, size, effect, colour, style);
    EXPECT_EQ(name, "Arial");
    EXPECT_FLOAT_EQ(size, 10);
}

TEST(FileReader, FieldsAndNumbers) {
    // Fields count from 1 and the key itself is the first, so the values begin at 2.
    EXPECT_EQ(FileReader::GetField("Key" + S + "a" + S + "b", chartSplitSign, 2), "a");
    EXPECT_EQ(FileReader::GetField("Key" + S + "a" + S + "b", chartSplitSign, 3), "b");
    EXPECT_EQ(FileReader::GetField("Key" + S, chartSplitSign, 2), "");
    EXPECT_EQ(FileReader::GetField("Key", chartSplitSign, 2), "");
    EXPECT_EQ(fieldNumber("12,5"), 12.5);
    EXPECT_EQ(fieldNumber("12.5"), 12.5);
    // The beginning that reads as a number counts, exponent included, and the x after it is
    // ignored.
    EXPECT_EQ(fieldNumber("-3e2x"), -300);
    EXPECT_EQ(fieldNumber("abc"), 0);
    EXPECT_EQ(fieldNumber(""), 0);
    EXPECT_EQ(fieldNumber(" 7"), 0);  // a number begins at the field's first letter

    // Both numbers lie outside 16 bits and are held at the nearest end of the range instead of
    // wrapping: 99999 cut to 16 bits would give -31073.
    FileReader reader = readerOf({"Big(1)" + S + "99999" + S + "x", "Low(1)" + S + "-1e12"});
    std::int16_t index = 0;
    QString text;
    ASSERT_TRUE(reader.GetData_Index("Big", 1, chartSplitSign, index, text));
    EXPECT_EQ(index, 32767);
    ASSERT_TRUE(reader.GetData_Index("Low", 1, chartSplitSign, index, text));
    EXPECT_EQ(index, -32768);
}

TEST(FileReader, AMissingFileIsToldAndLeavesTheLinesReadBefore) {
    FileReader reader = readerOf({"Kept" + S + "yes"});
    RecordedMessages messages;
    EXPECT_FALSE(reader.load(QDir(freshFolder()).filePath("none.QH5ReportDiagram"), messages));
    ASSERT_EQ(messages.told.size(), 1);
    EXPECT_THAT(messages.told[0].toStdString(), testing::EndsWith("none.QH5ReportDiagram"));
    EXPECT_EQ(reader.ReadStr("Kept", chartSplitSign), "yes");
}

TEST(FileReader, AFileThatCannotBeReadIsToldAndLeavesTheLinesReadBefore) {
    FileReader reader = readerOf({"Kept" + S + "yes"});
    const QString path = QDir(freshFolder()).filePath("large.QH5ReportDiagram");
    QFile large(path);
    // One byte over the limit is enough to be refused. Resizing sets the length, so no content has
    // to be written.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(mostTextFileBytes + 1));
    large.close();
    RecordedMessages messages;
    EXPECT_FALSE(reader.load(path, messages));
    ASSERT_EQ(messages.told.size(), 1);
    EXPECT_THAT(messages.told[0].toStdString(), testing::HasSubstr("large.QH5ReportDiagram"));
    EXPECT_EQ(reader.ReadStr("Kept", chartSplitSign), "yes");
}

TEST(LegendTemplates, TheFirstListWritesItsTenLines) {
    QStringList file;
    Legends().Save(file, chartSplitSign, FileReader());
    // Two lines head the list and eight follow for the template; the line counts of whole
    // definitions further down build on the same sum.
    EXPECT_THAT(file, ElementsAre("NrOfLegend¤1", "PresentLegend¤1", "Name(1)¤Standard", "HorzAlignment(1)¤0",
                                  "Orientation(1)¤0", "VertAlignment(1)¤0", "WordWrap(1)¤0",
                                  "LocationType(1)¤0", "Font(1)¤Arial¤14¤0¤0¤0", "Scale(1)¤0¤0¤6000¤2000"));
}

TEST(LegendTemplates, AddingRemovingAndChoosing) {
    Legends legends;
    RecordedMessages messages;
    legends.SubItem(1, messages);
    EXPECT_EQ(legends.Count, 1);
    EXPECT_EQ(messages.told.size(), 1);  // the last one stays
    legends.Background(1) = 1;
    legends.Additem();
    legends.Additem();
    // A new template becomes the present one, so the third is what the next Additem copies: the
    // fourth gets its location 5.
    legends.LocationType(3) = 5;
    legends.Additem();  // from template 3, which is present
    EXPECT_EQ(legends.Count, 4);
    EXPECT_EQ(legends.Present, 4);
    EXPECT_EQ(legends.Name(4), "Legend nr 4");
    EXPECT_EQ(legends.LocationType(4), 5);
    EXPECT_EQ(legends.Background(4), 0);  // not copied
    EXPECT_FALSE(legends.addOffered() && legends.Count >= Legends::most);

    // The templates above the removed one move down a place with their names, and the present one
    // goes from 4 to 2, where Legend nr 3 now stands.
    legends.SubItem(2, messages);
    EXPECT_THAT(legends.ListAll(), ElementsAre("Standard", "Legend nr 3", "Legend nr 4"));
    EXPECT_EQ(legends.Present, 2);

    legends.Name(3) = "Standard";
    legends.SetPresent("Standard");
    EXPECT_EQ(legends.Present, 1);
    legends.SetPresent("standard");
    EXPECT_EQ(legends.Present, 1);

    // Styles and effects are sums of bits. Bold is 1, so 3 without it is 2; underline is 512, so
    // 768 without it leaves 256.
    legends.FontStyle(1) = 3;
    legends.FontSetBold(false, 1);
    EXPECT_EQ(legends.FontStyle(1), 2);
    legends.FontEffekt(1) = 768;
    legends.FontSetUnderline(false, 1);
    EXPECT_EQ(legends.FontEffekt(1), 256);
}

TEST(LegendTemplates, EditsGoBackAndForthThroughTheDialogsValues) {
    Legends legends;
    legends.Fontsize(1) = 8.5f;
    legends.FontEffekt(1) = 512;
    LegendEdit edit = legends.ViewToEdit(1);
    EXPECT_THAT(edit.fontSize.toStdString(), testing::AnyOf("8,5", "8.5"));
    EXPECT_TRUE(edit.underline);
    edit.name = "Mine";
    edit.fontSize = "9.5";
    // Comma and point are both taken as the decimal sign, and a text that is no number becomes 0.
    edit.scales = {"100", "200,5", "3000", "x"};
    edit.bold = true;
    legends.GetDataFromEdit(edit, 1);
    EXPECT_EQ(legends.Name(1), "Mine");
    EXPECT_FLOAT_EQ(legends.Fontsize(1), 9.5f);
    EXPECT_FLOAT_EQ(legends.Scales(2, 1), 200.5f);
    EXPECT_FLOAT_EQ(legends.Scales(4, 1), 0);
    EXPECT_EQ(legends.FontStyle(1), 1);
    EXPECT_EQ(legends.FontEffekt(1), 512);
    // Item 0 is copied over template 1, which takes the name back from Mine to Standard.
    legends.Copyitem(0, 1);  // cancel
    EXPECT_EQ(legends.Name(1), "Standard");
}

TEST(Graph, ANewDescription) {
    Graph graph;
    EXPECT_EQ(graph.SerieCount, 4);
    EXPECT_EQ(graph.GraphType, 9);
    EXPECT_EQ(graph.SerieRefText(7), "Serie 7");
    EXPECT_EQ(graph.FileRefText(64), "Value 64");
    EXPECT_EQ(colourOfRgb(graph.SerieFillColor(1)), QColor(255, 0, 0));
    EXPECT_EQ(colourOfRgb(graph.SerieFillColor(4)), QColor(255, 255, 0));
    EXPECT_EQ(colourOfRgb(graph.SerieFillColor(6)), QColor(0, 255, 255));
    int index = 70;
    graph.SeriePresent = 3;
    // An index out of range is replaced by the present series, and by the first one if that is out
    // of range too: 70 gives 3, then 0 with 99 present gives 1.
    graph.ChckSerieIndex(index);
    EXPECT_EQ(index, 3);
    graph.SeriePresent = 99;
    index = 0;
    graph.ChckSerieIndex(index);
    EXPECT_EQ(index, 1);
}

TEST(Graph, TheDataMatrixTakesLabelsAndValuesFromTheReport) {
    Graph graph;
    graph.SerieCount = 3;
    graph.FileCount = 3;
    for (const auto& [index, text] :
         std::vector<std::pair<int, QString>>{{1, "Heat"}, {2, "Cool"}, {3, "Heat"}}) {
        graph.SetVariablelistData(index, text);
        graph.SetNameVariable(index, text + " [kWh]");
    }
    graph.SetFilelistData(0, "Reference.qh5");
    graph.SetFilelistData(1, "Economy.qh5");
    graph.SetVariableValue(1, 0, "12,5");
    graph.SetVariableValue(1, 1, 20);
    graph.SetVariableValue(2, 1, "3.5");
    graph.SetVariableValue(-7, 1, "2024-05-01");  // the date
    graph.SetVariableValue(-2, 0, "Kontor");      // the project
    // Series are tied to variables by text, and the lowest index wins when two variables bear the
    // same one. A text that no variable bears gives index 0, an empty heading and the figure 0.
    graph.SerieRefText(1) = "Heat";               // the first of two
    graph.SerieRefText(2) = "Cool";
    graph.SerieRefText(3) = "Nothing";
    graph.SerieInfoIndex(1) = 3;
    graph.SerieInfoIndex(2) = 2;
    graph.SerieInfoText(2) = "Own";
    graph.FileInfoIndex(1) = 2;  // the name, at the reference file since the reference is 0
    graph.FileRefIndex(2) = 2;
    // Kinds 9 and 4 take the row's label from the report's variables -7 and -2. The second row
    // refers to file 1 of the report, whose date reads as the number 2024; the third has no
    // reference set and so takes the project of file 0.
    graph.FileInfoIndex(2) = 9;
    graph.FileInfoIndex(3) = 4;
    graph.SetData();

    EXPECT_EQ(graph.SerieRefIndex(1), 1);
    EXPECT_EQ(graph.SerieRefIndex(3), 0);
    // Rows are files and columns series. Row 0 holds the series' names and column 0 the files'
    // labels, so the figures begin at (1, 1).
    EXPECT_EQ(graph.Datatograph(0, 0).toString(), "");
    EXPECT_EQ(graph.Datatograph(0, 1).toString(), "Heat [kWh]");
    EXPECT_EQ(graph.Datatograph(0, 2).toString(), "Own");
    EXPECT_EQ(graph.Datatograph(0, 3).toString(), "");
    EXPECT_EQ(graph.Datatograph(1, 0).toString(), "Reference.qh5");
    EXPECT_EQ(graph.Datatograph(1, 1).toDouble(), 12.5);
    EXPECT_EQ(graph.Datatograph(1, 3).toDouble(), 0);
    EXPECT_EQ(graph.Datatograph(2, 0).toDouble(), 2024);
    EXPECT_EQ(graph.Datatograph(2, 1).toDouble(), 20);
    EXPECT_EQ(graph.Datatograph(2, 2).toDouble(), 3.5);
    EXPECT_EQ(graph.Datatograph(3, 0).toDouble(), 0);  // a project name is no number

    graph.SerieCount = 0;
    graph.SetData();
    EXPECT_EQ(graph.DatatographRows(), 4);
    EXPECT_FALSE(graph.Datatograph(1, 1).isValid());

    graph.SerieCount = 200;  // more than a description holds
    // Both counts are brought into range when the table is built: too many series become the most
    // allowed, and a negative number of files leaves the heading row alone.
    graph.FileCount = -3;
    graph.SetData();
    EXPECT_EQ(graph.SerieCount, Graph::mostSeries);
    EXPECT_EQ(graph.DatatographRows(), 1);
}

TEST(ChartDefinition, ReadsBackWhatItSaved) {
    Graph graph;
    graph.LegendName = "Mine";
    graph.SerieCount = 2;
    graph.FileCount = 1;
    graph.SerieRefText(2) = "Cool";
    graph.SerieFillColor(2) = 0x123456;
    graph.SerieInfoIndex(2) = 2;
    graph.SerieInfoText(2) = "Cooling";
    graph.FileRefIndex(1) = 3;
    graph.FileInfoIndex(1) = 1;
    graph.FileInfoData(1) = "After";
    graph.UseSecAxis = 1;
    graph.SecAxisValue = {0, 50, -10, 6, 2.5f};
    graph.SecAxisAuto = {0, 1, 0, 1, 0};
    graph.StoreFont("Times", 10.5f, 256, 255, 3);
    graph.ScaleAuto = 0;
    graph.SetScale(100, 200, 7000.5, 5000);
    graph.SetSize(0, 0, 8000, 5500);
    Legends legends;
    legends.Additem();
    legends.Fontsize(2) = 8.5f;
    legends.LocationType(2) = 3;

    QStringList lines = chartDefinitionLines(graph, legends, FileReader());
    // Four lines at the head, four for each of 2 series, two for the one file, 3 and 16 for the
    // rest of the chart, then 2 and eight for each of 2 legend templates: 51 in all.
    EXPECT_EQ(lines.size(), 4 + 4 * 2 + 2 + 3 + 16 + 2 + 8 * 2);
    FileReader reader = readerOf(lines);
    Graph read;
    read.GraphType = 2;  // not filed
    Legends readLegends;
    read.load(chartSplitSign, reader);
    readLegends.load(chartSplitSign, reader);
    // The type has to be made equal by hand before the comparison, or the 2 set above would stand
    // against the 9 of a new description.
    read.GraphType = graph.GraphType;
    EXPECT_EQ(read, graph);
    EXPECT_EQ(readLegends, legends);
}

TEST(ChartDefinition, MissingLinesAndDamagedFilesAreReadAsFarAsTheyGo) {
    Graph graph;
    graph.SerieRefText(1) = "Before";
    FileReader reader =
        readerOf({"LegendName" + S + "A" + S + "B", "FileCount" + S + "999", "SerieRef(1)" + S + "x",
                  "NrOfLegend" + S + "500", "PrimAxisValue(1)" + S + "1e400" + S + "abc"});
    graph.load(chartSplitSign, reader);
    EXPECT_EQ(graph.LegendName, "A");  // cut at the split sign
    EXPECT_EQ(graph.SerieCount, 0);    // its line is missing
    EXPECT_EQ(graph.FileCount, Graph::mostFiles);
    // With the number of series at 0 the SerieRef line is not taken, and the earlier text stays.
    EXPECT_EQ(graph.SerieRefText(1), "Before");
    EXPECT_EQ(graph.PrimAxisValue[1], 0);
    EXPECT_EQ(graph.FontName, "Arial");
    Legends legends;
    legends.load(chartSplitSign, reader);
    EXPECT_EQ(legends.Count, Legends::most);

    Legends none;
    FileReader empty = readerOf({"SerieCount" + S + "1"});
    none.load(chartSplitSign, empty);
    // Without a line for the number of templates the list is empty, yet ListAll still offers
    // Standard as a choice.
    EXPECT_EQ(none.Count, 0);
    EXPECT_EQ(none.Present, 0);
    EXPECT_THAT(none.ListAll(), ElementsAre("Standard"));
}

TEST(ChartDefinition, ATextOfTwoLinesIsSavedOnItsOwnLineWithABlankForTheBreak) {
    const QString path = QDir(freshFolder()).filePath("chart.QH5ReportDiagram");
    Graph graph;
    // A line break in a saved text would cut its line in two, and the rest would be read as a line
    // of its own. Each break, whether one character or two, becomes a single blank.
    graph.LegendName = "Två\nrader";
    graph.SerieCount = 1;
    graph.SerieRefText(1) = "Kyla\r\nsommar";
    saveChartDefinition(path, graph, Legends(), FileReader());
    FileReader reader;
    Graph read;
    Legends legends;
    RecordedMessages messages;
    ASSERT_TRUE(loadChartDefinition(path, reader, read, legends, messages));
    EXPECT_EQ(read.LegendName, "Två rader");
    EXPECT_EQ(read.SerieRefText(1), "Kyla sommar");
    EXPECT_EQ(read.SerieCount, 1);
}

TEST(ChartDefinition, AMissingFileLeavesTheDescriptionBeingEdited) {
    const QString folder = freshFolder();
    Graph first;
    first.LegendName = "Read before";
    saveChartDefinition(folder + "/a.QH5ReportDiagram", first, Legends(), FileReader());
    FileReader reader;
    Graph graph;
    Legends legends;
    RecordedMessages messages;
    ASSERT_TRUE(loadChartDefinition(folder + "/a.QH5ReportDiagram", reader, graph, legends, messages));
    // The reader has read the first file; if a failed load applied those lines again, the name
    // would go back to Read before.
    graph.LegendName = "Edited";
    EXPECT_FALSE(loadChartDefinition(folder + "/none.QH5ReportDiagram", reader, graph, legends, messages));
    EXPECT_EQ(messages.told.size(), 1);
    EXPECT_EQ(graph.LegendName, "Edited");
}

TEST(ChartDefinition, PassesOverLinesOfOtherKeysAndWritesItsOwnAlone) {
    const QString path = QDir(freshFolder()).filePath("chart.QH5ReportDiagram");
    QStringList lines = chartDefinitionLines(Graph(), Legends(), FileReader());
    lines.insert(3, "FutureSetting" + S + "7" + S + "å");
    writeLines(path, lines);
    FileReader reader;
    Graph graph;
    Legends legends;
    RecordedMessages messages;
    ASSERT_TRUE(loadChartDefinition(path, reader, graph, legends, messages));
    EXPECT_EQ(graph, Graph());
    graph.SerieCount = 1;
    graph.FileCount = 1;
    // The reader passed on here was loaded with the foreign line, and the saved file must still
    // come out without it.
    saveChartDefinition(path, graph, legends, reader);
    // One series and one compared file: 4 + 4 + 2 + 3 + 16 lines, then the 10 lines of one template.
    const QStringList saved = readLines(path);
    EXPECT_EQ(saved.size(), 29 + 10);
    EXPECT_TRUE(saved.filter("FutureSetting").isEmpty());
    EXPECT_TRUE(messages.told.isEmpty());
}
