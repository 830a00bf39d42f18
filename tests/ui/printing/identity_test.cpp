/*
 * Drives the dialogs for the project's identity and for the layout of the form header as a user
 * would, finding controls by object name and clicking, typing and pressing keys. Edits gather in a
 * dialog's draft and reach the project or the settings when they are stored, except that a
 * confirmed reset is stored at once. What happens in a further dialog or message box is told to a
 * User before the click that opens it, because the click returns only after that dialog has been
 * dealt with. Tests that compare English texts hold an InEnglish object; the others expect the
 * Swedish ones.
 */
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "core/settings/program_settings.h"
#include "project/project.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/printing/header_layout_dialog.h"
#include "ui/printing/project_identity_dialog.h"

TEST(ProjectIdentity, OkKeepsTextsInTheProjectAndNamesInTheSettings) {
    TestWorkspace workspace;
    ProjectIdentityDialog dialog(workspace, nullptr);
    EXPECT_FALSE(dialog.storeIn(workspace));  // nothing changed
    // Storing an untouched draft must not mark the project, or leaving would ask to save nothing.
    EXPECT_EQ(workspace.markedChanged, QStringList());
    // A field's new name alone is a change of the project too, so that leaving asks to save it.
    ProjectIdentityDialog renamed(workspace, nullptr);
    renamed.draft().names(static_cast<int>(IdText::Date)) = "Utfärdat";
    EXPECT_TRUE(renamed.storeIn(workspace));
    EXPECT_EQ(workspace.markedChanged.size(), 1);
    // One draft holds both kinds of data, and one storeIn has to split them: the text and its mark
    // go to the project, while the field's name goes to the program's settings.
    dialog.draft().fields.Bs_beskriv(IdText::ProjectName) = "Kv. Lärkan";
    dialog.draft().fields.Bl_beskriv(IdText::ProjectName) = true;
    dialog.draft().names(static_cast<int>(IdText::Customer)) = "Beställare";
    EXPECT_TRUE(dialog.storeIn(workspace));
    EXPECT_EQ(workspace.project().identification.Bs_beskriv(IdText::ProjectName), "Kv. Lärkan");
    EXPECT_TRUE(workspace.project().identification.Bl_beskriv(IdText::ProjectName));
    EXPECT_EQ(workspace.settings().header.BlanketOriginal(static_cast<int>(IdText::Customer)), "Beställare");
}

TEST(ProjectIdentity, AHeaderFileBringsBackNamesAndWithItsContentsTheTexts) {
    TestWorkspace workspace;
    const QString path = freshFolder() + "/huvud.qh5head";
    // Three dialogs share one workspace that is never stored to, so each starts from the same
    // names and texts, and a difference can come only from the file.
    ProjectIdentityDialog first(workspace, nullptr);
    first.draft().names(0) = "Ordernummer";
    first.draft().fields.Bs_beskriv(IdText::Date) = "2026-12-28";
    first.storeHeaderFile(path, true);
    EXPECT_NE(workspace.settings().header.BlanketOriginal(0), "Ordernummer");  // only OK renames

    ProjectIdentityDialog plain(workspace, nullptr);
    // The file does hold the texts, as the third dialog shows. With false they are passed over, so
    // the date stays the project's while the name still comes in.
    plain.loadHeaderFile(path, false);
    EXPECT_EQ(plain.draft().names(0), "Ordernummer");
    EXPECT_EQ(plain.draft().fields.Bs_beskriv(IdText::Date),
              workspace.project().identification.Bs_beskriv(IdText::Date));
    ProjectIdentityDialog complete(workspace, nullptr);
    complete.loadHeaderFile(path, true);
    EXPECT_EQ(complete.draft().fields.Bs_beskriv(IdText::Date), "2026-12-28");
}

TEST(ProjectIdentity, ChangingTheBlanketShowsTheStoredTextsAgain) {
    TestWorkspace workspace;
    ProjectIdentityDialog dialog(workspace, nullptr);
    // The typed text is never stored, so the project keeps its old one and the two can be told
    // apart at the end.
    type(dialog, "Texter1", "Kv. Lärkan");
    click(dialog, "SetAdvaced");  // edit mode
    User user;
    // Even a cancelled layout window makes the dialog read its texts again, so the typed one is
    // lost.
    user.inDialog([](QDialog& layout) { pressCancel(layout); });
    click(dialog, "BlanketHeader");
    EXPECT_EQ(dialog.draft().fields.Bs_beskriv(IdText::ProjectName),
              workspace.project().identification.Bs_beskriv(IdText::ProjectName));
}

TEST(ProjectIdentity, TheFilePanelLoadsWhereANameMatchesAFileAndStoresAlways) {
    TestWorkspace workspace;
    const QString folder = freshFolder();
    // A name without a folder is looked for in the program's folder, in any letter case.
    workspace.settings().folders(FileKind::Program).Dir = folder;
    ProjectIdentityDialog dialog(workspace, nullptr);
    // Puts one header file in the folder for the names below to match or miss.
    dialog.storeHeaderFile(folder + "/huvud.qh5head", false);
    QStringList seen;
    User user;
    user.inDialog([&](QDialog& panel) {
        // Reads as load then store, with 1 for enabled: "0 1" means that the name can be stored to
        // but not loaded from.
        const auto enabled = [&] {
            return QString("%1 %2")
                .arg(control(panel, "StorLoad_load").isEnabled())
                .arg(control(panel, "StorLoad_Store").isEnabled());
        };
        const auto state = [&](const QString& name) {
            type(panel, "MyFilename", name);
            return enabled();
        };
        // The panel opens with a pattern in capitals and can load at once, since the lower-case
        // file matches it.
        seen << control<QLineEdit>(panel, "MyFilename").text() << enabled();
        // Expected in turn: the folder's pattern matches (1 1), *.txt finds nothing (0 1), and the
        // file's full path matches (1 1).
        seen << state(folder + "/*.qh5head") << state(folder + "/*.txt") << state(folder + "/huvud.qh5head");
        // Names without a folder: the first is found in the program's folder set above, the second
        // exists nowhere, so only storing is left.
        seen << state("huvud.qh5head") << state("andra.qh5head");
        seen << panel.findChild<QDialogButtonBox*>()->buttons().value(0)->text();
        pressCancel(panel);
    });
    click(dialog, "SetAdvaced");
    click(dialog, "Filer");
    EXPECT_EQ(seen,
              QStringList({"*.QH5HEAD", "1 1", "1 1", "0 1", "1 1", "1 1", "0 1", plainText(Strings(287))}));
}

TEST(ProjectIdentity, TheFilePanelsBrowseButtonOffersHeaderFilesThenAllFiles) {
    TestWorkspace workspace;
    const QString folder = freshFolder();
    const QString path = folder + "/huvud.qh5head";
    ProjectIdentityDialog dialog(workspace, nullptr);
    dialog.storeHeaderFile(path, false);
    QStringList filters;
    QString taken;
    User user;
    // Two reactions are queued in the order in which the dialogs open. This one is for the panel;
    // its click on the browse button opens the file dialog, which takes the second while this one
    // is still running.
    user.inDialog([&](QDialog& panel) {
        QPushButton* browse = nullptr;
        // The button is found by its caption, and if several had it the last would be taken.
        for (auto* button : panel.findChildren<QPushButton*>())
            if (button->text() == "...") browse = button;
        ASSERT_TRUE(browse) << "no button captioned ...";
        browse->click();
        // The click has returned, so the file dialog is closed and its choice already stands in
        // the box.
        taken = control<QLineEdit>(panel, "MyFilename").text();
        pressCancel(panel);
    });
    user.inDialog([&](QDialog& files) {
        // Both this cast and the name fileNameEdit belong to Qt's own file dialog, so the test
        // depends on that one being shown and not the platform's.
        filters = qobject_cast<QFileDialog*>(&files)->nameFilters();
        control<QLineEdit>(files, "fileNameEdit").setText(path);
        files.accept();
    });
    click(dialog, "SetAdvaced");
    click(dialog, "Filer");
    EXPECT_EQ(filters, QStringList({"QH5Head (*.qh5head)", "... (*.*)"}));
    // Compares the file name alone, so it does not matter how the folder before it is written.
    EXPECT_EQ(QFileInfo(taken).fileName(), "huvud.qh5head");
}

TEST(ProjectIdentity, ARightPressOnAFieldsNameRenamesThatField) {
    TestWorkspace workspace;
    // Made before the dialog, so that the title is checked with English in force and still has to
    // be the Swedish one.
    const InEnglish english;
    ProjectIdentityDialog dialog(workspace, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Projekt id");  // as drawn, in every language
    QString offered;
    User user;
    user.inDialog([&](QDialog& rename) {
        offered = control<QLineEdit>(rename, "SelectFieldText").text();
        type(rename, "SelectFieldText", "Uppgift");
        pressOk(rename);
    });
    // Emits the label's signal directly in place of a right press. The rename dialog has been
    // answered when this returns, so both results can be checked straight away.
    emit control<QLabel>(dialog, "Beskr5").customContextMenuRequested({});
    EXPECT_EQ(offered, workspace.settings().header.BlanketOriginal(5));
    EXPECT_EQ(dialog.draft().names(5), "Uppgift");
    // The neighbouring name must stand, which would show a label number mapped one off to its
    // field.
    EXPECT_EQ(dialog.draft().names(4), workspace.settings().header.BlanketOriginal(4));
}

namespace {

// Sends a press without a release straight to the widget, at its centre. No window has to be found
// under the pointer, so it also works on a dialog that has not been shown, as in the reset test.
void press(QWidget& widget, Qt::MouseButton button) {
    const QPointF inside(widget.rect().center());
    QMouseEvent event(QEvent::MouseButtonPress, inside, widget.mapToGlobal(inside), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Sends the key to the widget whether or not it has the focus. The event carries no text, so it
// suits keys such as Return and not typing.
void press(QWidget& widget, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

}  // namespace

TEST(HeaderLayout, ChoosingIndataAsksForTheReportVariableAndShowsItsValue) {
    TestWorkspace workspace;
    workspace.change(
        [](Project& project) { project.identification.Bs_beskriv(IdText::ProjectName) = "Kv. Lärkan"; });
    // The workspace is passed along so that the chooser can show the project's values; the name is
    // set beforehand for it to find.
    HeaderLayoutDialog dialog(workspace.settings().header, nullptr, &workspace);
    QString shown;
    User user;
    user.inDialog([&](QDialog& chooser) {
        // Rows count from 0 and variables from 1, so row 1 is variable 2.
        control<QListWidget>(chooser, "SelecedIndata").setCurrentRow(1);  // variable 2, the project's name
        shown = shownText(chooser, "Label6");
        // The chooser offers its one OK and no Cancel.
        EXPECT_EQ(chooser.findChild<QDialogButtonBox*>()->buttons().size(), 1);
        pressOk(chooser);
    });
    // The list's places are the item codes: 0 to 10, the four free fields at 11 to 14, and the
    // report variable at 15, which makes the 16 entries counted below.
    choose(dialog, "FrameIndata3", 15);
    EXPECT_EQ(shown.trimmed(), "Kv. Lärkan");
    // Every code has its place in the list: codes 1..3 too, the four free fields and the report variable.
    EXPECT_EQ(control<QComboBox>(dialog, "FrameIndata3").count(), 16);
    EXPECT_EQ(dialog.draft().rows(3).item, HeaderItem::InputValue);
    EXPECT_EQ(dialog.draft().rows(3).variable, 2);

    // A number that has no value is told of once, and shows nothing.
    user.inDialog([&](QDialog& chooser) {
            control<QListWidget>(chooser, "SelecedIndata").setCurrentRow(20);  // variable 21
            shown = shownText(chooser, "Label6");
            pressCancel(chooser);
        })
        .acknowledges();
    // The field already stands at 15, and choosing the same entry again must still open the
    // chooser. The text recorded earlier is overwritten by an empty one, which proves that it did.
    choose(dialog, "FrameIndata3", 15);
    EXPECT_EQ(shown.trimmed(), "");
    EXPECT_EQ(user.messages.count(QString("Data nr 21 is not yet set!")), 1);

    // Escape keeps the variable chosen before.
    user.inDialog([](QDialog& chooser) { pressCancel(chooser); });
    choose(dialog, "FrameIndata3", 15);
    // Still 2 after two cancelled choosers, although the first had row 20 selected when it was
    // left.
    EXPECT_EQ(dialog.draft().rows(3).variable, 2);
}

TEST(HeaderLayout, ARightPressOnAFieldOpensItsHeadingEditorAndEnterMakesTheTextItsHeading) {
    const InEnglish english;
    TestWorkspace workspace;
    HeaderLayoutDialog dialog(workspace.settings().header, nullptr, &workspace);
    // A child widget counts as visible only while its window is shown, so without this each check
    // for a visible editor would fail.
    dialog.show();
    QWidget& editor = control(dialog, "IndataFrame");
    EXPECT_FALSE(editor.isVisible());
    QWidget& frame = control(dialog, "FrameBox13");
    press(frame, Qt::RightButton);
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(shownText(dialog, "IndataLabel"), "Header text for frame 13");
    EXPECT_EQ(shownText(dialog, "writel"), "Write your own header above or select a standard");
    EXPECT_EQ(shownText(dialog, "IndataText"), dialog.draft().rows(13).BlanketHeader);
    // At 1680 twips from the left, below the field's list.
    EXPECT_EQ(editor.pos(), QPoint(112, frame.mapTo(&dialog, QPoint()).y() +
                                            control(dialog, "FrameIndata13").sizeHint().height()));

    // A standard heading goes in at once; a typed one when Enter is pressed in the box.
    auto& standard = control<QListWidget>(dialog, "InsetStadard");
    ASSERT_EQ(standard.count(), 15);  // codes 0..10 and the four free fields
    // The standard headings follow the item codes, so the first free field comes right after code
    // 10, at place 11. The report variable has no standard heading, which leaves 11 + 4 = 15.
    EXPECT_EQ(standard.item(11)->text(), "ID1");
    const QString projectFile = dialog.draft().Standard_Header(HeaderItem::ProjectFile);
    // Selecting the row is enough: the heading reaches the box and the draft together, and the
    // editor stays open for more changes.
    standard.setCurrentRow(0);
    EXPECT_EQ(shownText(dialog, "IndataText"), projectFile);
    EXPECT_EQ(dialog.draft().rows(13).BlanketHeader, projectFile);
    EXPECT_TRUE(editor.isVisible());
    type(dialog, "IndataText", "Fastighet & tomt");
    // Typing alone must leave the draft as it was; the heading changes only with the key press
    // that follows.
    EXPECT_EQ(dialog.draft().rows(13).BlanketHeader, projectFile);
    press(control(dialog, "IndataText"), Qt::Key_Return);
    // The draft keeps the single ampersand as typed. Only the group box caption doubles it, since
    // Qt would otherwise take it as the mark of a shortcut letter.
    EXPECT_EQ(dialog.draft().rows(13).BlanketHeader, "Fastighet & tomt");
    EXPECT_EQ(control<QGroupBox>(dialog, "FrameBox13").title(), "Fastighet && tomt");  // no underlined letter
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(dialog.isVisible()) << "Enter is the editor's, not OK's";

    // Enter elsewhere on the editor, or a click on its words, closes it and leaves the heading.
    for (const char* closer : {"IndataLabel", "writel", "InsetStadard"}) {
        // The round before closed the editor, so it is opened anew, and a text is typed that must
        // be lost when it closes.
        press(frame, Qt::RightButton);
        type(dialog, "IndataText", "Annan");
        QWidget& at = control(dialog, closer);
        // The list is tried with Enter, since a click there would choose a standard heading; the
        // two labels are tried with a click.
        if (QString(closer) == "InsetStadard")
            press(at, Qt::Key_Return);
        else
            press(at, Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible()) << closer;
        EXPECT_EQ(dialog.draft().rows(13).BlanketHeader, "Fastighet & tomt") << closer;
        EXPECT_TRUE(dialog.isVisible()) << closer;
    }
}

TEST(HeaderLayout, TheHeadingEditorWritesOnlyTheFieldItNamesAndComesBackOnlyOnceOpened) {
    TestWorkspace workspace;
    HeaderLayoutDialog dialog(workspace.settings().header, nullptr, &workspace);
    dialog.show();
    QWidget& editor = control(dialog, "IndataFrame");
    // The first click starts setting the visibility and the second ends it. Ending it brings back
    // an editor that was open before, so here, with none opened, nothing may appear.
    click(dialog, "SetVisiblity");
    click(dialog, "SetVisiblity");
    EXPECT_FALSE(editor.isVisible()) << "it names no field yet";

    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, {},
                              Qt::NoModifier);  // as the right button does
    QApplication::sendEvent(&control(dialog, "FrameBox3"), &menuKey);
    EXPECT_TRUE(editor.isVisible());
    // Now a field has been named: the editor is hidden while the visibility is set and returns
    // afterwards, still for field 3.
    click(dialog, "SetVisiblity");
    EXPECT_FALSE(editor.isVisible());
    click(dialog, "SetVisiblity");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(shownText(dialog, "IndataLabel"), "Rubriktext för fält 3");
    const QString other = dialog.draft().rows(13).BlanketHeader;
    // Changes field 13 while the editor is open for field 3. The text typed next must go to the
    // field named in the editor, not to the one touched last.
    choose(dialog, "FrameIndata13", static_cast<int>(identificationItem(1)));  // another field's contents
    type(dialog, "IndataText", "Fastighet");
    press(control(dialog, "IndataText"), Qt::Key_Return);
    EXPECT_EQ(dialog.draft().rows(3).BlanketHeader, "Fastighet");
    // Neither the new contents nor the Enter may have changed this heading.
    EXPECT_EQ(dialog.draft().rows(13).BlanketHeader, other);
}

TEST(HeaderLayout, OnlyPrintedFieldsShowAndTheirVisibilityIsSetApart) {
    TestWorkspace workspace;
    HeaderLayoutDialog dialog(workspace.settings().header, nullptr, &workspace);
    dialog.show();
    // The three marks are set here, so the test does not depend on which fields the default layout
    // prints.
    dialog.draft().rows(3).BlanketHeaderVisible = true;
    dialog.draft().rows(9).BlanketHeaderVisible = true;
    dialog.draft().rows(4).BlanketHeaderVisible = false;
    // The draft was changed behind the controls' backs; they show it only after a refresh.
    dialog.bindings().refresh();
    for (const char* name : {"FrameBox3", "FrameIndata3", "Multiline3", "FrameBox9"})
        EXPECT_TRUE(control(dialog, name).isVisible()) << name;
    // Field 3's own visibility box is hidden until the visibility is being set, and field 9 shows
    // no mark for several lines even though it is printed.
    for (const char* name : {"FrameBoxVisible3", "Multiline9"})
        EXPECT_FALSE(control(dialog, name).isVisible()) << name;
    EXPECT_FALSE(control(dialog, "FrameBox4").isVisible());  // not printed

    click(dialog, "SetVisiblity");
    // The boxes appear for fields that are not printed too, or there would be no way to turn such
    // a field on. The lists and marks for the contents make room for them.
    EXPECT_TRUE(control(dialog, "FrameBoxVisible4").isVisible());
    EXPECT_FALSE(control(dialog, "FrameIndata3").isVisible());
    EXPECT_FALSE(control(dialog, "Multiline3").isVisible());
    click(dialog, "FrameBoxVisible3");  // its field goes at once, and keeps its heading and contents
    EXPECT_FALSE(control(dialog, "FrameBox3").isVisible());
    click(dialog, "FrameBoxVisible4");
    // Field 4 began as not printed, so this is the opposite change to field 3, and it also takes
    // effect at once.
    EXPECT_TRUE(control(dialog, "FrameBox4").isVisible());
    click(dialog, "SetVisiblity");
    EXPECT_FALSE(control(dialog, "FrameBoxVisible4").isVisible());
    // Back in the normal view, the field just turned on has its list of contents as well.
    EXPECT_TRUE(control(dialog, "FrameIndata4").isVisible());

    // The several-lines mark is shown, not stored back.
    click(dialog, "Multiline4");
    ASSERT_TRUE(pressOk(dialog));
    // Checked after OK, which would have been the last chance for the click to reach the draft.
    EXPECT_FALSE(dialog.draft().rows(4).BlanketHeaderMLine);
}

// Writing over a header file takes a Yes; the panel closes after either answer.
TEST(ProjectIdentity, StoringOverAFileAsksFirstAndClosesThePanelWhateverTheAnswer) {
    TestWorkspace workspace;
    const QString path = freshFolder() + "/huvud.qh5head";
    // Opens the file anew on every call, so it returns what is on disk at that moment and nothing
    // read earlier.
    const auto contents = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    {
        // The inner block closes the file at its end, so the old contents are written out before
        // the panel looks at the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("gammal");
    }
    ProjectIdentityDialog dialog(workspace, nullptr);
    click(dialog, "SetAdvaced");
    // The order matters: "Nej" has to come first, because after "Ja" the old contents are gone and
    // a refusal could no longer be told from an overwrite.
    for (const QString answer : {"Nej", "Ja"}) {
        User user;
        user.inDialog([&](QDialog& panel) {
                type(panel, "MyFilename", path);
                click(panel, "StorLoad_Store");
            })
            .answers(answer);
        click(dialog, "Filer");
        // One check for both answers: after "Nej" the file must still hold the old text, after
        // "Ja" it must not.
        EXPECT_EQ(contents() == "gammal", answer == "Nej") << answer.toStdString();
    }
    QString title;
    QStringList captions;
    User user;
    // The file is still there, now with the stored header, so the question comes up a third time
    // and its wording can be recorded.
    user.inDialog([&](QDialog& panel) {
            type(panel, "MyFilename", path);
            click(panel, "StorLoad_Store");
        })
        .looksAt(title, captions);
    click(dialog, "Filer");
    EXPECT_EQ(title, "EXISTERANDE FIL");
    // Looks for the words anywhere in a caption, so other text around them does no harm.
    EXPECT_FALSE(captions.filter("existerar redan skall den överskrivas?").isEmpty())
        << captions.join('|').toStdString();
}

TEST(HeaderLayout, AConfirmedResetIsStoredAtOnceAndTheWindowStartsAgainFromIt) {
    TestWorkspace workspace;
    // A reference to the live settings, so the checks below see at once when the dialog writes to
    // them.
    FormHeader& stored = workspace.settings().header;
    stored.rows(3).BlanketHeader = "Fastighet";
    // Works out the expected result without touching the stored header. The assertion after it
    // makes sure that the heading set above is one that a reset really changes.
    const FormHeader reset = ResetBlanket(stored);
    ASSERT_NE(reset.rows(3).BlanketHeader, "Fastighet");
    HeaderLayoutDialog dialog(stored, nullptr, &workspace);
    // Puts an edit in the draft that has not been stored, to see what either answer does to it.
    press(control(dialog, "FrameBox4"), Qt::RightButton);
    type(dialog, "IndataText", "Egen rubrik");
    press(control(dialog, "IndataText"), Qt::Key_Return);
    User user;
    user.answers("Nej");
    click(dialog, "Reset");
    // After "Nej" both must stand: the stored heading and the unstored edit.
    EXPECT_EQ(stored.rows(3).BlanketHeader, "Fastighet");
    EXPECT_EQ(dialog.draft().rows(4).BlanketHeader, "Egen rubrik");
    user.answers("Ja");
    click(dialog, "Reset");
    EXPECT_EQ(user.messages.count("Hela blanketthuvudet återställs. Är det rätt?"), 2);
    EXPECT_EQ(user.icons, QList({QMessageBox::NoIcon, QMessageBox::NoIcon})) << "a plain Yes/No box";
    EXPECT_EQ(stored, reset);  // before OK, and Cancel keeps it
    // The draft is replaced as a whole, so the edit to field 4 is gone too and the window shows
    // what is now stored.
    EXPECT_EQ(dialog.draft(), reset);
    pressCancel(dialog);
    // Cancel drops what is in the draft, but it does not bring back the header from before the
    // reset.
    EXPECT_EQ(stored, reset);
}

TEST(HeaderLayout, WhileTheVisibilityIsSetHeadingsStandUngreyedAndAResetEndsIt) {
    TestWorkspace workspace;
    // Set before the dialog is built, so that its draft starts with field 3 printed and the frame
    // is there to be pressed.
    workspace.settings().header.rows(3).BlanketHeaderVisible = true;
    HeaderLayoutDialog dialog(workspace.settings().header, nullptr, &workspace);
    dialog.show();
    click(dialog, "SetVisiblity");
    QWidget& frame = control(dialog, "FrameBox3");
    // The frame must stay enabled as well as visible, since a disabled group box would draw its
    // heading grey.
    EXPECT_TRUE(frame.isVisible() && frame.isEnabled());
    press(frame, Qt::RightButton);
    EXPECT_FALSE(control(dialog, "IndataFrame").isVisible()) << "no heading is edited meanwhile";
    User user;
    user.answers("Ja");
    // The reset also leaves the setting of visibility: the boxes go and the lists return. Field
    // 3's list can be checked because the reset layout prints that field.
    click(dialog, "Reset");
    EXPECT_FALSE(control(dialog, "FrameBoxVisible3").isVisible());
    EXPECT_TRUE(control(dialog, "FrameIndata3").isVisible());
    // The same press that did nothing before the reset now opens the editor, so the block ended
    // together with the mode.
    press(frame, Qt::RightButton);
    EXPECT_TRUE(control(dialog, "IndataFrame").isVisible());

    // The stored layout is previewed with any other button than the left.
    QWidget& preview = control(dialog, "PrewievL");
    const QPointF inside(preview.rect().center());
    QMouseEvent middle(QEvent::MouseButtonPress, inside, preview.mapToGlobal(inside), Qt::MiddleButton,
                       Qt::MiddleButton, Qt::NoModifier);
    // Queued before the press is sent, as the preview has to be closed from within. The title is
    // checked while it is open.
    user.inDialog([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Förhandsgranska");
        shown.reject();
    });
    QApplication::sendEvent(&preview, &middle);
}

TEST(HeaderLayout, ItsButtonsReadInEnglishAsTheyAreWritten) {
    // Comes before the dialog, whose captions are set as it is built, and lives until the test
    // ends.
    const InEnglish english;
    TestWorkspace workspace;
    HeaderLayoutDialog dialog(workspace.settings().header, nullptr, &workspace);
    dialog.show();
    EXPECT_EQ(control<QPushButton>(dialog, "Reset").text(), "Restore original");
    // The small first letter is part of the expected caption.
    EXPECT_EQ(control<QPushButton>(dialog, "SetVisiblity").text(), "set visibility");
}
