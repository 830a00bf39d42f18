/*
 * Drives the copy-graph dialog through its menu actions, fields and panels, and checks what
 * reaches the clipboard, the saved picture and the workspace's settings. Each test opens the
 * dialog for one result view and then acts on it by object name or caption. The settings belong to
 * the workspace, so what one dialog leaves there is met by the next one opened in the same test.
 * Answers to modal boxes are queued on a User before the click or action that brings the box up.
 * The gallery entries at the end bring the same dialog into chosen states for display.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "filing_workspace.h"
#include "results/figures/result_view.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/results/copy_graph_dialog.h"
#include "ui/supply/line_recorder.h"

namespace {

// The view goes into the settings before the form is built, because the constructor is not told
// it. The form has no parent, so the caller owns it.
CopyGraphForm* opened(TestWorkspace& workspace, ResultView view) {
    setView(workspace.settings().results, view);
    return new CopyGraphForm(filed(workspace), nullptr);
}

struct CopyGraph : testing::Test {
    // May be called again within a test: the new form is built first and then the old one is
    // deleted, so references and child pointers taken from the earlier dialog are dead afterwards.
    QDialog& open(ResultView view) {
        dialog.reset(opened(workspace, view));
        dialog->show();
        return *dialog;
    }

    // QAction::trigger does nothing on a disabled action, so the entry must be enabled or a test
    // would go on as if it had run. A failed assertion leaves only this helper, not the calling
    // test.
    void trigger(const char* entry) {
        QAction* action = dialog->findChild<QAction*>(entry);
        ASSERT_TRUE(action && action->isEnabled()) << entry;
        action->trigger();
    }

    // Replaces whatever the clipboard held. The fixed pixel format lets the picture be compared
    // with one read from a file and converted alike.
    QImage copied() {
        trigger("MNUCopyBMP");
        return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

    // Declared before the dialog so that it is destroyed after it: the form is built on this
    // workspace.
    TestWorkspace workspace;
    std::unique_ptr<QDialog> dialog;
};

TEST_F(CopyGraph, TheFileHoldsTheDiagramThatIsShown) {
    open(ResultView::EnergyBars);
    // Taken from another view as a counterexample, so that the equality further down cannot hold
    // merely because all pictures are alike.
    const QImage bars = copied();

    const QTemporaryDir folder;
    open(ResultView::Duration);
    EXPECT_FALSE(dialog->findChild<QAction*>("MNUCopy")->isEnabled()) << "a duration diagram has no figures";
    trigger("MNUOption");
    EXPECT_FALSE(dialog->findChild<QAction*>("MNUSaveAs")->isEnabled()) << "while the properties are open";
    click(*dialog, "Effekt byggnad");
    click(*dialog, "OptionHolderOk");
    User user;
    // Two answers in the order they are needed: the file dialog gets the path, then the message
    // that follows is acknowledged.
    user.picksFile(folder.filePath("graph.bmp")).acknowledges();
    EXPECT_TRUE(dialog->findChild<QWidget*>("CopyHolder")->isVisible());
    trigger("MNUSaveAs");
    EXPECT_FALSE(dialog->findChild<QWidget*>("CopyHolder")->isVisible()) << "not shown again";
    const QImage saved = QImage(folder.filePath("graph.bmp")).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(saved == copied());
    EXPECT_FALSE(saved == bars);
    // Pixels over dots per metre give metres, hence the 100 for centimetres: 10 000 / 1440 × 2.54
    // = 17.64.
    EXPECT_NEAR(saved.width() * 100.0 / saved.dotsPerMeterX(), 17.64, 0.05);  // 10 000 twips
    // The workspace's own duration settings are expected to read so even after a type was clicked
    // in the dialog and accepted with OK.
    EXPECT_EQ(workspace.settings().duration.Pl_DiagramKind, DiagramKind::Temperatures);
}

TEST_F(CopyGraph, APictureIsAtLeastThreeAndAtMostFiftyCentimetresASide) {
    // Set 0 is the size in force, and it lies in the bars' settings even when a duration diagram
    // is shown.
    CopySizeClass& kept = workspace.settings().bars.StapleSizeData[0];
    kept.Width = 0;
    // In twips this would be about 1.76 km, far beyond the upper limit, as the width of 0 is below
    // the lower one.
    kept.Height = 1e8f;
    open(ResultView::Duration);
    const QImage picture = copied();
    EXPECT_NEAR(picture.width() * 100.0 / picture.dotsPerMeterX(), 3, 0.05);
    EXPECT_NEAR(picture.height() * 100.0 / picture.dotsPerMeterY(), 50, 0.05);
}

TEST_F(CopyGraph, AnObjectCarriesTheFiguresAndBlackAndWhiteStaysInTheDialog) {
    workspace.settings().bars.StapleSizeData[0].BW = true;  // black and white as the dialog last kept it
    open(ResultView::PowerBars);
    trigger("MNUCopy");
    // This entry puts text and picture on the clipboard together, so both are looked for after one
    // trigger.
    EXPECT_TRUE(QApplication::clipboard()->text().contains("W/m"));
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(workspace.settings().bars.StapleSizeData[0].BW);
    // The flag of the size set and the flag of the bars' own properties are separate: the first
    // stays as it was set, the second must not pick it up.
    EXPECT_FALSE(workspace.settings().bars.StaplesPropBW);
}

TEST_F(CopyGraph, SizesAreSavedLoadedAndDeletedInTheirOwnPanel) {
    // A reference to the live list, so its size and places follow each save and delete below.
    // Elements are looked up by index every time, since adding a set may move them in memory.
    const std::vector<CopySizeClass>& sets = workspace.settings().bars.StapleSizeData;
    open(ResultView::Duration);
    trigger("MNUOption");
    type(*dialog, "WidthData", "25,4");
    User user;
    // Builds the answer to one question box: checks the title, records the question and clicks the
    // button. Title and answer are captured by value because the box comes up long after this call
    // has returned.
    const auto titled = [&user](const QString& title, const QString& answer) {
        return [&user, title, answer](QDialog& box) {
            EXPECT_EQ(box.windowTitle(), title);
            user.messages << shownText(box, "qt_msgbox_label");
            click(box, answer);
        };
    };
    // One answer for each click on SavePicOk below, in that order: a declined save, a save, a load
    // and a delete. Panels left with SavePicCancel ask nothing and use none up.
    user.inDialog(titled("SPARA", "Nej"))
        .inDialog(titled("SPARA", "Ja"))
        .inDialog(titled("HÄMTA", "Ja"))
        .inDialog(titled("TA BORT", "Ja"));
    const auto panelShown = [&] { return control(*dialog, "SavePicOk").isVisible(); };
    // Sends the characters as key presses, so the list reacts as it does to typing. Selecting all
    // first makes the first character replace the old text instead of adding to it.
    const auto typeInList = [&](const QString& text) {
        QLineEdit& typed = *control<QComboBox>(*dialog, "Storlekslista").lineEdit();
        typed.selectAll();
        for (QChar character : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(&typed, &key);
        }
    };

    // Three named sets: a new one goes in place 4, under the name typed in the list.
    click(*dialog, "SaveData");
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(control(*dialog, "WidthData").isVisible()) << "the panel lies over the properties";
    EXPECT_EQ(shownText(*dialog, "SavePicText"), "Spara data under namn");
    EXPECT_EQ(shownText(*dialog, "SavePicName"), "New");
    EXPECT_EQ(shownText(*dialog, "forkl"), "Ett nytt set. Nytt nr = 4");
    typeInList("Rapport");
    EXPECT_EQ(shownText(*dialog, "SavePicName"), "Rapport");
    click(*dialog, "SavePicOk");
    EXPECT_EQ(sets.size(), 4u) << "No changes nothing";
    EXPECT_TRUE(panelShown());
    click(*dialog, "SavePicOk");
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_EQ(sets[4].Name, "Rapport");
    // 25.4 cm are 10 inches of 1440 twips.
    EXPECT_NEAR(sets[4].Width, 14400, 0.01);
    EXPECT_FALSE(panelShown()) << "back to the properties";
    EXPECT_TRUE(control(*dialog, "WidthData").isVisible());

    click(*dialog, "LoadData");
    EXPECT_EQ(shownText(*dialog, "SavePicText"), "Hämta data från");
    choose(*dialog, "Storlekslista", 2);
    EXPECT_EQ(shownText(*dialog, "forkl"), "Ett använt set. Nr = 2");
    EXPECT_EQ(shownText(*dialog, "SavePicName"), "Smal");
    click(*dialog, "SavePicOk");
    // 6000 / 1440 × 2.54 = 10.58, shown with one decimal and a comma.
    EXPECT_EQ(shownText(*dialog, "WidthData"), QString("10,6"));  // 6000 twips
    click(*dialog, "OptionHolderOk");                             // the loaded size takes effect
    trigger("MNUOption");

    click(*dialog, "Deletedata");
    EXPECT_EQ(shownText(*dialog, "SavePicText"), "Ta bort data under namn");
    // Nothing was chosen in the list this time, yet the question names place 2: the panel came up
    // on the set loaded before.
    click(*dialog, "SavePicOk");
    EXPECT_EQ(sets.size(), 4u);
    click(*dialog, "Deletedata");
    EXPECT_EQ(shownText(*dialog, "forkl"), "Ett använt set. Nr = 1") << "the set before the deleted one";
    choose(*dialog, "Storlekslista", 0);
    EXPECT_FALSE(control(*dialog, "SavePicOk").isEnabled()) << "nothing to delete under New";
    typeInList("Skiss");
    click(*dialog, "SavePicCancel");
    EXPECT_FALSE(panelShown());
    click(*dialog, "SaveData");
    EXPECT_EQ(shownText(*dialog, "Storlekslista"), "New") << "the list filled anew, without what was typed";
    EXPECT_EQ(shownText(*dialog, "SavePicName"), "New");
    click(*dialog, "SavePicCancel");
    dialog->close();
    // Deleting place 2 moved the later sets down one, so the set saved in place 4 is now in place
    // 3.
    EXPECT_EQ(sets[3].Name, "Rapport");
    // Place 0 received the loaded width when the properties were accepted.
    EXPECT_EQ(sets[0].Width, 6000);
    // The first question is the one answered with Nej; it was recorded before the answer was
    // given.
    EXPECT_EQ(user.messages.first(), "Vill du spara aktuella data på plats 4");
    EXPECT_TRUE(user.messages.contains("Vill du hämta värden från plats 2 med namn Smal"));
    EXPECT_EQ(user.messages.last(), "Vill du ta bort värden från plats 2 med namn Smal");
}

TEST_F(CopyGraph, TheFontIsTypedOrTakenFromTheFontDialog) {
    open(ResultView::Duration);
    trigger("MNUOption");
    // A new size set offers Arial in 12 points.
    EXPECT_EQ(shownText(*dialog, "FontNameData"), "Arial");
    EXPECT_EQ(shownText(*dialog, "FontSizeData"), "12");
    User user;
    QFont chosen;
    user.inDialog([&chosen](QDialog& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        QFont font = fonts.currentFont();
        font.setPointSize(20);
        font.setItalic(true);
        fonts.setCurrentFont(font);
        // Read back from the dialog because it may settle on another font than the one asked for,
        // depending on those installed. The expectations therefore compare with this font and not
        // with 20 points italic as such.
        chosen = fonts.currentFont();
        fonts.accept();
    });
    click(*dialog, "FontBrows");
    EXPECT_EQ(shownText(*dialog, "FontSizeData"), "20");
    EXPECT_EQ(shownText(*dialog, "FontNameData"), chosen.family());
    EXPECT_EQ(control<QCheckBox>(*dialog, "FontItalicData").isChecked(), chosen.italic());
    EXPECT_EQ(control<QCheckBox>(*dialog, "FontBoldData").isChecked(), chosen.bold());
    type(*dialog, "FontNameData", "Courier");
    // Closed with the properties still open and no OK pressed; the font fields must reach set 0
    // all the same.
    dialog->close();
    const CopySizeClass& kept = workspace.settings().bars.StapleSizeData[0];
    EXPECT_EQ(kept.FontName, "Courier");
    EXPECT_EQ(kept.Fontsize, 20);
    EXPECT_EQ(kept.FontItalic, chosen.italic());
}

TEST_F(CopyGraph, TheFontSizesTheTextsAndLeavesTheDrawingAsItIs) {
    // Three times the usual 9 points, which gives the factor 3 below.
    workspace.settings().bars.StapleSizeData[0].Fontsize = 27;
    for (const ResultView view : {ResultView::EnergyBars, ResultView::Duration}) {
        // The cast holds because opened() makes nothing but this form.
        const auto& form = static_cast<const CopyGraphForm&>(open(view));
        const Drawn drawn = recorded([&form](const Canvas& canvas) {
            // The texts of the usual 9 pt come out three times as large.
            EXPECT_EQ(canvas.textSize("Åg").height() * 3, canvas.withTextsScaled(3).textSize("Åg").height());
            form.draw(canvas);
        });
        // With no lines recorded the loop below would pass without checking anything.
        ASSERT_FALSE(drawn.lines.empty());
        // A scale of 1 shows that the larger font did not enlarge the lines along with the texts.
        for (const LineRecorder::Line& line : drawn.lines) EXPECT_EQ(line.scale, 1) << static_cast<int>(view);
    }
}

TEST_F(CopyGraph, ACancelledSaveIsSaidToBeCancelled) {
    open(ResultView::Duration);
    User user;
    // The first answer inspects the file dialog and rejects it; the second acknowledges the
    // message that comes after. Only that message is expected in the list at the end.
    user.inDialog([](QDialog& files) {
            EXPECT_EQ(control<QLineEdit>(files, "fileNameEdit").text(), "") << "no name proposed";
            EXPECT_EQ(static_cast<QFileDialog&>(files).defaultSuffix(), "BMP")
                << "a name typed bare ends in .BMP";
            const QStringList filters = static_cast<QFileDialog&>(files).nameFilters();
            EXPECT_TRUE(filters.size() == 1 && filters[0].endsWith("(*)"))
                << "no filter: " << filters.join(';').toStdString();
            files.reject();
        })
        .acknowledges();
    trigger("MNUSaveAs");
    EXPECT_EQ(user.messages, QStringList{"Åtgärd avbruten!"});
}

// The layouts show in both views, the diagram types only with a duration diagram, and the legend and black
// and white in neither.
TEST_F(CopyGraph, ThePropertiesShowTheLayoutsAndWithADurationDiagramItsFourTypes) {
    for (ResultView view : {ResultView::Duration, ResultView::EnergyBars}) {
        open(view);
        trigger("MNUOption");
        SCOPED_TRACE(static_cast<int>(view));
        // Looks through all kinds of buttons, and demands visibility because a caption may exist
        // in the dialog while hidden. It reads the fixture's current dialog, which each round
        // replaces.
        const auto shown = [&](const QString& caption) {
            const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
            return std::ranges::any_of(
                buttons, [&](QAbstractButton* b) { return b->text() == caption && b->isVisible(); });
        };
        EXPECT_TRUE(shown("Dag och natt på samma graf"));
        EXPECT_EQ(shown("Effekt byggnad"), view == ResultView::Duration);
        EXPECT_EQ(shown("Inomhus Temperaturer"), view == ResultView::Duration);
        EXPECT_FALSE(shown("Luftflöde"));
        EXPECT_FALSE(shown("Legend"));
        EXPECT_FALSE(shown("Black-White"));
    }
}

// A typed size waits for OK, and a cancel takes it back; closing keeps the name that the name box holds.
TEST_F(CopyGraph, ATypedSizeTakesEffectAtOkAndClosingKeepsTheNameInItsBox) {
    const CopySizeClass& kept = workspace.settings().bars.StapleSizeData[0];
    // A copy, since the reference above follows every change to the set.
    const float width = kept.Width;
    open(ResultView::Duration);
    trigger("MNUOption");
    type(*dialog, "WidthData", "5");
    click(*dialog, "OptionHolderCancel");
    trigger("MNUOption");
    // Twips to centimetres as the box writes them: 10 000 / 566.93 = 17.64, shown as 17,6.
    EXPECT_EQ(shownText(*dialog, "WidthData"),
              QString::number(width / (1440 / 2.54), 'f', 1).replace('.', ','));
    type(*dialog, "HeightData", "5");
    click(*dialog, "OptionHolderOk");
    trigger("MNUOption");
    click(*dialog, "SaveData");
    type(*dialog, "SavePicName", "Utkast");
    click(*dialog, "SavePicCancel");
    dialog->close();
    // Compared exactly: the width must not be read back from its rounded box, where 17,6 would
    // turn 10 000 twips into about 9978.
    EXPECT_EQ(kept.Width, width);
    EXPECT_NEAR(kept.Height, 5 * 1440 / 2.54, 1);
    EXPECT_EQ(kept.Name, "Utkast");
}

}  // namespace

// The lambda is called on the spot, because the macro takes an expression that yields the window.
// The workspace named in it comes from the macro, not from the fixture above.
GALLERY_WINDOW(CopyGraphDuration, [&] {
    // Set before the form is built, so that it opens with this type.
    workspace.settings().duration.Pl_DiagramKind = DiagramKind::ClimateControl;
    return opened(workspace, ResultView::Duration);
}())
GALLERY_WINDOW(CopyGraphBars, opened(withThreeRuns(workspace), ResultView::EnergyBars))
GALLERY_WINDOW(CopyGraphBarProperties, [&] {
    CopyGraphForm* form = opened(withThreeRuns(workspace), ResultView::EnergyBars);
    form->findChild<QAction*>("MNUOption")->trigger();
    return form;
}())
GALLERY_WINDOW(CopyGraphProperties, [&] {
    CopyGraphForm* form = opened(withThreeRuns(workspace), ResultView::Duration);
    form->findChild<QAction*>("MNUOption")->trigger();
    return form;
}())
GALLERY_WINDOW(CopyGraphSizeSets, [&] {
    CopyGraphForm* form = opened(withThreeRuns(workspace), ResultView::Duration);
    form->findChild<QAction*>("MNUOption")->trigger();
    // The panel of size sets is reached from the properties, so they are opened first.
    form->findChild<QPushButton*>("SaveData")->click();
    return form;
}())
