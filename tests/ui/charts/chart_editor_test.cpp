/*
 * Drives the chart editor and its legend dialog as a user would, through controls found by object
 * name, and checks what arrives in the graph description, the legend templates and the drawn
 * chart. Most tests start from sampleEditor, which fills the description, hands in the report's
 * values and only then initialises the editor; the others open a new description. Dialogs and
 * messages are answered by a User whose answers are set before the call that needs them. Control
 * names count from 0 where the description's arrays and templates are read from 1.
 */
#include <gmock/gmock.h>

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

#include "core/texts.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/charts/chart_editor.h"
#include "ui/charts/legend_dialog.h"

using testing::ElementsAre;

namespace {

/// A report of four results in three files, as the report generator hands it in.
void handIn(GraphOption& editor) {
    // Variables count from 1 and files from 0. Odd variables rise by 9 from file to file and even
    // ones fall by 4.5: V1 is 34, 43, 52 and V4 is 16, 11.5, 7. The expected figures in the tests
    // below follow from this formula.
    for (int v = 1; v <= 4; ++v) {
        editor.SetVariablelistData(v, "V" + QString::number(v));
        editor.SetNameVariable(v, QStringList{"Värme", "Kyla", "El", "Varmvatten"}[v - 1]);
        for (int file = 0; file < 3; ++file)
            editor.SetVariableValue(v, file, QString::number(40 - 6 * v + 9 * file * (v % 2 ? 1 : -0.5)));
    }
    for (int file = 0; file < 3; ++file)
        editor.SetFilelistData(file, QStringList{"Före", "Ekonomi", "Efter"}[file]);
}

// The caller owns the returned editor; the tests put it in a unique_ptr.
GraphOption* sampleEditor() {
    auto* editor = new GraphOption(freshFolder());
    Graph& graph = editor->graph();
    graph.FileCount = 3;
    for (int s = 1; s <= 4; ++s) {
        graph.SerieRefText(s) = "V" + QString::number(s);
        graph.SerieInfoIndex(s) = 3;
    }
    for (int f = 1; f <= 3; ++f) {
        graph.FileRefIndex(f) = static_cast<std::int16_t>(f);
        graph.FileInfoIndex(f) = 2;
    }
    graph.LegendName = "Standard";
    graph.CatAxLabOrient = 1;
    graph.UseSecAxis = 1;
    graph.SecAxisValue = {0, 80, 0, 4, 2};
    // The names and values go in before InitMe, which fills the lists: an editor opened with
    // nothing handed in shows "noData" for its file.
    handIn(*editor);
    editor->InitMe();
    return editor;
}

OptionLegend* sampleLegendDialog() {
    // The dialog works on the editor's own legends, graph and chart, so the editor has to outlive
    // it. Being static, it is built once and shared by every dialog made here, along with whatever
    // an earlier one changed in it.
    static GraphOption* editor = sampleEditor();
    auto* dialog = new OptionLegend(
        editor->legend(), editor->graph(), const_cast<ChartControl&>(editor->mschart()), true, [] {},
        nullptr);
    dialog->prepare(0);
    return dialog;
}

// Setting the index from code does not emit activated, which Qt keeps for a choice made by the
// user, so it is emitted here for the editor's handlers to run.
void pick(QWidget& window, const QString& name, int row) {
    auto& list = control<QComboBox>(window, name);
    list.setCurrentIndex(row);
    emit list.activated(row);
}

}  // namespace

GALLERY_WINDOW(ChartEditor, sampleEditor())
GALLERY_WINDOW(LegendTemplateDialog, sampleLegendDialog())

TEST(ChartEditor, ANewDescriptionOpens) {
    GraphOption editor(freshFolder());
    editor.InitMe();
    editor.show();
    const auto entries = [&](const QString& name) {
        QStringList texts;
        const auto& list = control<QComboBox>(editor, name);
        for (int index = 0; index < list.count(); ++index) texts << list.itemText(index);
        return texts;
    };
    EXPECT_EQ(entries("SelectedSerie"), (QStringList{"Serie 1", "Serie 2", "Serie 3", "Serie 4"}));
    // Nothing has been handed in, so the single file and its "noData" entry come from the opening
    // itself.
    EXPECT_EQ(entries("SelectedFileIndex"), (QStringList{"File 1"}));
    EXPECT_EQ(editor.graph().FileCount, 1);
    EXPECT_EQ(entries("SelectedFile"), (QStringList{"noData"}));
    EXPECT_EQ(shownText(editor, "GraphType"), "2D Combination");
    EXPECT_TRUE(control<QCheckBox>(editor, "ScaleAuto").isChecked());
    EXPECT_EQ(shownText(editor, "PictureboxSize(2)"), "9000");
    EXPECT_EQ(shownText(editor, "PictureBoxScale(3)"), "5000");
    EXPECT_FALSE(control<QCheckBox>(editor, "Legent").isChecked());
    EXPECT_TRUE(control(editor, "EditLegend").isHidden());
    // A new series and a new file have no kind of label yet, so none is chosen.
    EXPECT_EQ(control<QComboBox>(editor, "SerieInfo").currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(editor, "DefStapleInfoChoise").currentIndex(), -1);
    EXPECT_EQ(editor.mschart().chart.bars[0].fill.colour, Qt::red);
    EXPECT_EQ(editor.mschart().chart.lines[0].stroke.colour, Qt::blue);  // series 3 and 4 are lines
}

TEST(ChartEditor, ANegativeTypeOrOrientationSelectsNoEntryAndSaysNothing) {
    User user;
    user.cancelsTheRest();  // the chart's own word on a type it cannot draw
    GraphOption editor(freshFolder());
    editor.graph().GraphType = -1;
    editor.graph().CatAxLabOrient = -1;
    editor.InitMe();
    EXPECT_EQ(control<QComboBox>(editor, "GraphType").currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(editor, "TextOrientCatLabel").currentIndex(), -1);
    EXPECT_FALSE(user.messages.contains(Strings(30132))) << "No list of graphs";
}

TEST(ChartEditor, NewIsOfferedAndLeavesTheDescriptionAsItIs) {
    std::unique_ptr<GraphOption> editor(sampleEditor());
    editor->show();
    auto* fresh = editor->findChild<QAction*>("MNUNEW");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isEnabled());
    // A new description has one file, so the three files and "V2" checked below show that the
    // sample was kept.
    fresh->trigger();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->graph().FileCount, 3);
    EXPECT_EQ(editor->graph().SerieRefText(2), "V2");
}

TEST(ChartEditor, AxisBoxesAndTheirAutoMarks) {
    std::unique_ptr<GraphOption> editor(sampleEditor());
    editor->show();
    control<QTabWidget>(*editor, "SSTab").setCurrentIndex(1);
    // Box 2 belongs to element 3 of the axis arrays, where the sample has 4. Marking it as
    // automatic hides the box and replaces the 4 by a computed count.
    click(*editor, "Axis2Auto(2)");
    EXPECT_TRUE(control(*editor, "Axis2(2)").isHidden());
    EXPECT_EQ(editor->graph().SecAxisAuto[3], 1);
    // The lines of the combination, 7 to 40 on the right axis: 0 to 40 in eight steps of 5.
    EXPECT_EQ(shownText(*editor, "Axis2(2)"), "8");
    EXPECT_EQ(editor->graph().SecAxisValue[3], 8);

    control<QTabWidget>(*editor, "SSTab").setCurrentIndex(0);
    click(*editor, "UsePrimAxis");
    // Typing a value takes away the box's automatic mark. The decimal comma is read as such, and
    // 12.5 is exact in binary, so the float in the description and the chart's maximum can be
    // compared for equality.
    type(*editor, "Axis1(0)", "12,5");
    EXPECT_FALSE(control<QCheckBox>(*editor, "Axis1Auto(0)").isChecked());
    EXPECT_EQ(editor->graph().PrimAxisValue[1], 12.5f);
    EXPECT_EQ(editor->graph().PrimAxisValue[2], 0);
    EXPECT_EQ(editor->mschart().chart.y.scale->max, 12.5);
}

TEST(ChartEditor, SeriesFilesAndLegend) {
    std::unique_ptr<GraphOption> editor(sampleEditor());
    editor->show();
    QTabWidget& tabs = control<QTabWidget>(*editor, "SSTab");
    tabs.setCurrentIndex(5);
    // Rows count from 0: row 1 is series 2, and row 3 of the variables is V4, whose value in file
    // 0 is 40 - 6 · 4 = 16.
    pick(*editor, "SelectedSerie", 1);
    pick(*editor, "VariableList", 3);
    EXPECT_EQ(editor->graph().SerieRefText(2), "V4");
    EXPECT_EQ(shownText(*editor, "PresentValue"), "16");  // V4 in the reference file
    pick(*editor, "SerieInfo", 1);
    type(*editor, "SerieInfoText", "Egen");
    EXPECT_EQ(editor->mschart().chart.bars[1].name, "Egen");
    // Of four series in this combination the first two are bars and the last two lines; of two,
    // only one is a bar.
    type(*editor, "SerieCount", "2");
    EXPECT_EQ(editor->mschart().chart.bars.size(), 1u);

    tabs.setCurrentIndex(3);
    pick(*editor, "SelectedFileIndex", 2);
    // The text box is open for typing only while the file's label is a text of its own. Row 1
    // locks it, so row 0 has to be picked again before "Sist" can be typed.
    pick(*editor, "DefStapleInfoChoise", 1);  // the file's name
    EXPECT_FALSE(control(*editor, "DefStapleInfo").isEnabled());
    pick(*editor, "DefStapleInfoChoise", 0);
    type(*editor, "DefStapleInfo", "Sist");
    EXPECT_EQ(editor->mschart().chart.categories[2], "Sist");

    tabs.setCurrentIndex(4);
    // The sample names a legend, so the first click switches it off and clears the name; the
    // second brings back both the name and the drawn legend.
    click(*editor, "Legent");
    EXPECT_TRUE(editor->graph().LegendName.isEmpty());
    EXPECT_FALSE(editor->mschart().chart.legend);
    click(*editor, "Legent");
    EXPECT_EQ(editor->graph().LegendName, "Standard");
    EXPECT_TRUE(editor->mschart().chart.legend);
}

TEST(ChartEditor, SavingUnderANameReplacesAnExistingFileWithoutAQuestion) {
    std::unique_ptr<GraphOption> editor(sampleEditor());
    // Stays empty if no dialog opens, and an empty optional does not equal false, so the test also
    // fails when the question was never put to a file dialog.
    std::optional<bool> asks;
    User user;
    user.inDialog([&](QDialog& dialog) {
        asks = !dynamic_cast<QFileDialog&>(dialog).testOption(QFileDialog::DontConfirmOverwrite);
        pressCancel(dialog);
    });
    editor->MnusaveAs_Click();
    EXPECT_EQ(asks, false);
}

TEST(ChartEditor, PreviewAndCornersOfTheTabs) {
    std::unique_ptr<GraphOption> editor(sampleEditor());
    // More series than the preview has rows for. Rows end at 9, as a tenth series would land on
    // MT(10), which is the heading of the first file.
    editor->graph().SerieCount = 12;
    editor->MNUPreView_Click();
    // Series down and files across: MT(series + 10 · file).
    EXPECT_EQ(shownText(*editor, "lt(9)"), "");
    // Column 0 holds the series' names and row 0 the files' names. MT(11) is series 1 in the first
    // file, 40 - 6 = 34, and three files end at MT(39), so there is no MT(40).
    EXPECT_EQ(shownText(*editor, "MT(1)"), "Värme");
    EXPECT_EQ(shownText(*editor, "MT(3)"), "El");
    EXPECT_EQ(shownText(*editor, "MT(11)"), "34");
    EXPECT_EQ(shownText(*editor, "MT(10)"), "Före");
    EXPECT_FALSE(editor->findChild<QWidget*>("lt(10)"));
    EXPECT_FALSE(editor->findChild<QWidget*>("MT(40)"));

    editor->show();
    QWidget& tabs = control(*editor, "SSTab");
    const auto tabsLeft = [&] {
        // The chart's left edge is mapped into the editor's coordinates, however deep the chart is
        // nested, to be compared with the position of the tabs.
        return tabs.x() < control(*editor, "mschart").mapTo(editor.get(), QPoint()).x();
    };
    EXPECT_TRUE(tabsLeft());
    editor->cycleCorner();
    QApplication::processEvents();
    EXPECT_FALSE(tabsLeft());
    // With the step above this makes four, a full round of the corners, so the tabs are back on
    // the left.
    for (int step = 0; step < 3; ++step) editor->cycleCorner();
    QApplication::processEvents();
    EXPECT_TRUE(tabsLeft());
    const QImage copied = editor->copiedPicture();
    EXPECT_EQ(copied.size(), QSize(600, 400));
}

TEST(ChartEditor, TheTabsAndThePreviewCarryNoWordsOfTheirOwn) {
    {
        GraphOption fresh(freshFolder());
        EXPECT_EQ(shownText(fresh, "FontNameList"), "SelectableFonts") << "until the opening lists the fonts";
    }
    std::unique_ptr<GraphOption> editor(sampleEditor());
    EXPECT_NE(shownText(*editor, "FontNameList"), "SelectableFonts");
    for (const QToolButton* handle : editor->findChildren<QToolButton*>(QRegularExpression("^Miveg1")))
        EXPECT_EQ(handle->toolTip(), "") << handle->objectName().toStdString();
    EXPECT_EQ(control<QGroupBox>(*editor, "Preview").title(), "");
    auto& tabs = control<QTabWidget>(*editor, "SSTab");
    EXPECT_TRUE(tabs.widget(6)->findChildren<QLabel*>().isEmpty()) << "the free text's box stands alone";
    // The two blanks are part of the text. Written with one blank, the check on the captions below
    // would pass whatever the window showed.
    for (const QString name : {"DefStapleInfoChoise", "SerieInfo"})
        EXPECT_EQ(control<QComboBox>(*editor, name).placeholderText(), "Use this  text")
            << name.toStdString();
    EXPECT_FALSE(captionsIn(*editor).contains("Use this  text")) << "the lists' own text, not a label";
}

TEST(ChartEditor, ItsWordsAreSpeltRight) {
    std::unique_ptr<GraphOption> editor(sampleEditor());
    const QStringList captions = captionsIn(*editor);
    for (const QString word :
         {"use a primary axis", "use a category axis", "Legend", "Font name", "Font size", "StrikeThrough"})
        EXPECT_TRUE(captions.contains(word)) << word.toStdString();
    QStringList titles;
    for (const QGroupBox* group : editor->findChildren<QGroupBox*>()) titles << group->title();
    // Two groups share this title, so they are counted, not just looked for.
    EXPECT_EQ(titles.count("Series description"), 2);
    EXPECT_TRUE(titles.contains("Picture box size"));
    EXPECT_EQ(control<QTabWidget>(*editor, "SSTab").tabText(6), "Textboxes");
    const auto& choices = control<QComboBox>(*editor, "DefStapleInfoChoise");
    // findText matches whole entries and gives -1 for none, so the longer entry with "ref" cannot
    // stand in for this one.
    EXPECT_GE(choices.findText("Filename's id customer"), 0);
    EXPECT_GE(choices.findText("Filename's id customer ref"), 0);
    EXPECT_EQ(Strings(30130), "Can't find the file:");
    EXPECT_TRUE(Strings(30139).startsWith("Diagram files for reports (*.QH5ReportDiagram)"));
    EXPECT_EQ(Strings(30138), "You can't delete the last legend!");
    EXPECT_EQ(Strings(30137), "No legend selected!");
    EXPECT_EQ(Strings(30133), "You have changed values do you want to save it?");
}

TEST(ChartEditor, TheFreeTextFollowsThePointerOnlyWhileTheButtonIsDown) {
    std::unique_ptr<GraphOption> editor(sampleEditor());
    editor->show();
    auto& text = control<QLineEdit>(*editor, "Text2");
    // setText does not emit textEdited, which Qt keeps for typing, so the signal is sent by hand
    // to make the box appear.
    text.setText("Ritning A");
    emit text.textEdited(text.text());
    QWidget& box = control(*editor, "AdditionalText(1)");
    ASSERT_TRUE(box.isVisible());
    const QPoint start = box.pos();
    // Positions are the box's own, where it stands at that moment.
    const auto send = [&box](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    };
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    // The box moves by the pointer's distance from where it was grabbed: (35, 25) less (5, 5) is
    // (30, 20). Having followed, it has the pointer at its own (5, 5) again, so the next move is
    // measured from there too.
    send(QEvent::MouseMove, {35, 25}, Qt::LeftButton);
    EXPECT_EQ(box.pos(), start + QPoint(30, 20));
    send(QEvent::MouseMove, {15, 15}, Qt::LeftButton);  // 10 more each way from where it stands now
    EXPECT_EQ(box.pos(), start + QPoint(40, 30));
    send(QEvent::MouseButtonRelease, {15, 15}, Qt::NoButton);
    send(QEvent::MouseMove, {60, 60}, Qt::NoButton);
    EXPECT_EQ(box.pos(), start + QPoint(40, 30)) << "no press, no move";
}

TEST(LegendTemplateDialog, EditsGoIntoThePresentTemplateAndCancelBringsItBack) {
    GraphOption editor(freshFolder());
    editor.InitMe();
    Legends& legends = editor.legend();
    legends.Additem();
    bool redrawn = false;
    // Declared after the editor and so destroyed before it, as the dialog works on the editor's
    // legends, graph and chart.
    OptionLegend dialog(
        legends, editor.graph(), const_cast<ChartControl&>(editor.mschart()), true, [&] { redrawn = true; },
        nullptr);
    // Row 1 of the list is template 2, the one read back from the legends below.
    dialog.prepare(1);
    dialog.show();
    pick(dialog, "LegendLocationType", 3);
    // Box k takes 100 · (k + 1), so the last, scal(3), takes 400 and is read back as scale 4 of
    // template 2.
    for (int k = 0; k < 4; ++k) type(dialog, QString("scal(%1)").arg(k), QString::number(100 * (k + 1)));
    EXPECT_EQ(legends.LocationType(2), 3);
    EXPECT_EQ(legends.Scales(4, 2), 400);
    EXPECT_EQ(editor.mschart().chart.legendLayout->place, LegendPlace::Custom);
    type(dialog, "LegendStyleName", "Egen");
    EXPECT_EQ(legends.Change, 1);
    EXPECT_EQ(shownText(dialog, "LegentList"), "Egen");
    // The text's colour is chosen as the ground's is, by "..." beside its swatch.
    EXPECT_EQ(control<QToolButton>(dialog, "ColorF").text(), "...");
    // Every edit above went straight into the template, so cancelling has to restore the earlier
    // name and location, and the chart is drawn again.
    click(dialog, "LegendCancel");
    EXPECT_TRUE(redrawn);
    EXPECT_EQ(legends.Name(2), "Legend nr 2");
    EXPECT_EQ(legends.LocationType(2), 0);
}

// The dialog's seven captions, the definition's among them.
TEST(LegendTemplateDialog, ShowsItsSevenCaptions) {
    const std::unique_ptr<OptionLegend> dialog(sampleLegendDialog());
    // Labels count as visible only once their window is shown, and the loop below skips the hidden
    // ones.
    dialog->show();
    QStringList shown;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible()) shown << label->text();
    for (const char* caption : {"Location", "Legend style name", "Legend definition", "Text HorzAlignment",
                                "Text Orientation", "Text VertAlignment", "WordWrap"})
        EXPECT_TRUE(shown.contains(caption)) << caption;
}

TEST(ChartEditor, SavesLoadsAndSaysWhenAFileIsMissing) {
    std::unique_ptr<GraphOption> editor(sampleEditor());
    const QString path = QDir(freshFolder()).filePath("chart.QH5ReportDiagram");
    User user;
    user.picksFile(path);
    editor->Mnusave_Click();  // no file yet: Save As
    ASSERT_TRUE(QFile::exists(path));
    // The second save finds its file without a dialog and writes 2. The count is then set to 3 in
    // memory, so the 2 read after loading can only have come from the file.
    editor->graph().SerieCount = 2;
    editor->Mnusave_Click();
    editor->graph().SerieCount = 3;
    editor->FileToLoad = path;
    editor->mnuLoad_Click();
    EXPECT_EQ(editor->graph().SerieCount, 2);
    EXPECT_EQ(shownText(*editor, "SerieCount"), "2");

    user.acknowledges();
    // A file that does not exist gives a message and leaves the open description as it was, still
    // with two series.
    editor->FileToLoad = QDir(freshFolder()).filePath("none.QH5ReportDiagram");
    editor->mnuLoad_Click();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("Can't find the file:"));
    EXPECT_EQ(editor->graph().SerieCount, 2);

    // Load reads the file its caller names; with none named it asks for none.
    user.acknowledges();
    editor->FileToLoad.clear();
    editor->mnuLoad_Click();
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_THAT(user.messages[1].toStdString(), testing::HasSubstr("Can't find the file:"));
    EXPECT_EQ(editor->graph().SerieCount, 2);
}
