/*
 * Tests the notes window, its format panel, its files and pictures, and the printout of notes.
 * Notes have a plain and a formatted form side by side, and Bv_NoteMode tells which one is in use.
 * A test typically puts notes into a workspace, opens a window on it, works its editors and reads
 * the result from the draft after OK. Rich text that the window has written anew is compared by
 * reading it back into a QTextDocument, while text it should leave alone is compared byte for
 * byte.
 */
#include "ui/shell/tools/notes_window.h"
#include "ui/kit/children_of_kind.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

#include "core/settings/program_settings.h"
#include "platform/files.h"
#include "printing/notes/notes_printout.h"
#include "printing/notes/rich_text.h"
#include "project/file/project_file.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/kit/children_of_kind.h"

namespace {

// Changes the project of the workspace it is given and returns that same workspace, so a window
// opened later on it without this call starts from the same notes.
TestWorkspace& withNotes(TestWorkspace& workspace, const Notes& notes) {
    workspace.change([&](Project& project) { project.notes = notes; });
    return workspace;
}

Notes formatted(const QByteArray& rtf) { return {.Bv_NoteMode = true, .richText = rtf}; }

// The font sizes are in half points, so \fs28 is 14 points, and \li360 is in twips, a quarter of
// an inch. Letters beyond ASCII are written as \' and their code. The closing brace must stay the
// last character, as the printout below inserts its picture just before it.
const QByteArray sample =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\pard\\qc\\fs28\\b Kv. "
    "\\'c4lgen\\b0\\par\\pard\\fs20 M\\'e4tt 2027-01-10: {\\cf1 20,5 \\'b0C} i hall och trapphus.\\par "
    "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\li360 F\\'f6nster i norr byts\\par"
    "{\\pntext\\'b7\\tab}Tilluft justeras\\par}";

QTextEdit& richEditor(NotesWindow& window) { return control<QTextEdit>(window, "TextBox"); }
QPlainTextEdit& plainEditor(NotesWindow& window) { return control<QPlainTextEdit>(window, "TextBlock"); }

/// The notes that OK stores.
Notes stored(NotesWindow& window) {
    // An OK that is refused fails the test here, rather than letting an old draft pass as the
    // stored one.
    EXPECT_TRUE(pressOk(window));
    return window.draft();
}

// Selects the characters from `from` up to but not including `to`. The first setPosition places
// anchor and caret together, the second moves the caret alone. With equal positions nothing is
// selected and only the caret moves.
void select(QTextEdit& editor, int from, int to) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

QTextCharFormat formatAt(const QTextDocument& document, int position) {
    // A cursor can only be made on a document that is not const, though it is only read here.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // charFormat() describes the character before the cursor, so the cursor goes one step past the
    // character asked for: position 4 is read with the cursor at 5.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

}  // namespace

GALLERY_WINDOW(ShellNotes,
               new NotesWindow(withNotes(workspace, {.Ps_Notes = "Ventilationen kontrollerad."}), nullptr))
GALLERY_WINDOW(ShellNotesFormatted, [&] {
    auto* window = new NotesWindow(withNotes(workspace, formatted(sample)), nullptr);
    // Selects "Kv. " before the panel opens, as the panel shows the format of the selection.
    select(richEditor(*window), 0, 4);
    window->openFormatPanel();
    return window;
}())
GALLERY_WINDOW(ShellNotesHelp, [&] {
    auto* window = new NotesWindow(workspace, nullptr);
    window->showHelp();
    return window;
}())
GALLERY_PRINTOUT(ShellNotesPrintout, (Strings(27400), "Kv. Älgen", "Tilluft justeras"), [] {
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QByteArray rtf = sample;
    // The size goals are in twips: 1800 by 900 is 1.25 by 0.625 inches, which at 96 pixels to the
    // inch is 120 by 60, twice the picture's own 60 by 30. The picture goes in as hexadecimal
    // digits before the closing brace, since text after that brace is outside the document.
    rtf.insert(rtf.size() - 1, "\\pard{\\pict\\pngblip\\picwgoal1800\\pichgoal900 " + png.toHex() + "}");
    // Shared, so that the printout can hold the document after this function has returned.
    auto notes = std::make_shared<QTextDocument>();
    readRichText(rtf, *notes);
    return notesPrintout(notes);
}())

TEST(NotesWindow, OkStoresTheNotesInTheProjectAndCancelChangesNothing) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        TestWorkspace workspace;
        withNotes(workspace, {.Ps_Notes = "Gammal", .richText = "{\\rtf1 kvar}"});
        // Declared after the workspace, and so destroyed before it, together with the notes window
        // that is its child.
        QWidget main;
        editNotes(&main, workspace);
        QList<NotesWindow*> open = childrenOfKind<NotesWindow>(&main);
        ASSERT_EQ(open.size(), 1);
        NotesWindow& notes = *open[0];
        EXPECT_TRUE(notes.isVisible() && !notes.isModal()) << "beside the other windows";
        editNotes(&main, workspace);
        EXPECT_EQ(childrenOfKind<NotesWindow>(&main).size(), 1) << "one window of notes";
        EXPECT_EQ(plainEditor(notes).toPlainText(), "Gammal");
        plainEditor(notes).setPlainText("Rad ett\nrad två");
        // Both branches of the conditional must have the same type, hence the cast of pressOk's
        // result to void.
        ok ? (void)pressOk(notes) : pressCancel(notes);
        // The rich text is expected unchanged in both cases: an OK in plain mode must not drop the
        // formatted notes that lie beside.
        const Notes expected{.Ps_Notes = ok ? "Rad ett\nrad två" : "Gammal", .richText = "{\\rtf1 kvar}"};
        EXPECT_EQ(workspace.project().notes, expected);
    }
}

TEST(NotesWindow, ShowsTheProjectsOwnNotesAndNeverAFileThatItsStoredNameNames) {
    // The file that a project file names for its notes, opened from elsewhere, must not come in.
    const QString elsewhere = freshFolder() + "/hemlig.rtf";
    writeFile(elsewhere, "{\\rtf1 hemlig}");
    TestWorkspace workspace;
    // Formatted mode with a path as the plain text and no rich text: the window has to show an
    // empty editor instead of following the path.
    NotesWindow window(withNotes(workspace, {.Bv_NoteMode = true, .Ps_Notes = elsewhere}), nullptr);
    EXPECT_EQ(richEditor(window).toPlainText(), "");
    // Nothing of the file may reach the stored notes either, even if the editor did not show it.
    EXPECT_EQ(stored(window).richText, "");

    // The counterpart: rich text held in the project itself is shown.
    NotesWindow own(withNotes(workspace, formatted("{\\rtf1 egen}")), nullptr);
    EXPECT_EQ(richEditor(own).toPlainText(), "egen");
}

TEST(NotesWindow, KeepsFormattedNotesAsTheyCameUntilTheyAreEdited) {
    // A word processor's file may hold more than the editor shows.
    const QByteArray rtf = "{\\rtf1 Text{\\*\\revtbl{Unknown;}}{\\*\\unknown keep me}\\par}";
    TestWorkspace workspace;
    NotesWindow untouched(withNotes(workspace, formatted(rtf)), nullptr);
    // Compared byte for byte, with the groups that the editor does not show.
    EXPECT_EQ(stored(untouched).richText, rtf);

    // After an edit the rich text is written anew from the document, so only its text is compared.
    // The \par at the end opens no empty paragraph, which is why " ny" lands directly after
    // "Text".
    NotesWindow edited(workspace, nullptr);
    richEditor(edited).moveCursor(QTextCursor::End);
    richEditor(edited).insertPlainText(" ny");
    QTextDocument back;
    readRichText(stored(edited).richText, back);
    EXPECT_EQ(back.toPlainText(), "Text ny");
}

TEST(NotesWindow, SwitchingModesCarriesOnlyTheCharacters) {
    TestWorkspace workspace;
    NotesWindow window(withNotes(workspace, formatted("{\\rtf1{\\b Fet} text}")), nullptr);
    window.setFormatted(false);
    EXPECT_EQ(plainEditor(window).toPlainText(), "Fet text");
    window.setFormatted(true);
    EXPECT_EQ(richEditor(window).toPlainText(), "Fet text");
    // The way through the plain editor has dropped the bold of "Fet", as plain text cannot carry
    // it.
    EXPECT_FALSE(formatAt(*richEditor(window).document(), 0).fontWeight() >= QFont::Bold);

    // An empty plain editor leaves the formatted notes as they are.
    NotesWindow kept(workspace, nullptr);
    kept.setFormatted(false);
    // Without this rule a visit to the plain editor with nothing in it would wipe out the
    // formatted notes on the way back.
    plainEditor(kept).clear();
    kept.setFormatted(true);
    EXPECT_EQ(stored(kept).richText, "{\\rtf1{\\b Fet} text}");

    NotesWindow plain(workspace, nullptr);
    plain.setFormatted(false);
    const Notes notes = stored(plain);
    EXPECT_FALSE(notes.Bv_NoteMode);
    EXPECT_EQ(notes.Ps_Notes, "Fet text");
    EXPECT_EQ(notes.richText, "{\\rtf1{\\b Fet} text}");  // what was formatted stays beside
}

TEST(NotesWindow, PlainModeKeepsTheFormattedEditorsCommandsOffered) {
    TestWorkspace workspace;
    NotesWindow window(withNotes(workspace, formatted("{\\rtf1 ab}")), nullptr);
    select(richEditor(window), 0, 1);
    window.openFormatPanel();
    window.setFormatted(false);
    // The panel stays open over the plain editor, the command row hidden, until its own Ok.
    EXPECT_TRUE(control(window, "FormPic").isVisibleTo(&window));
    // isVisibleTo asks whether the widget would be seen if the window were, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(window.buttonBox()->isVisibleTo(&window));
    EXPECT_TRUE(control<QAction>(window, "MNUInsertLink").isEnabled());
    click(window, "Ok_Form");
    EXPECT_FALSE(control(window, "FormPic").isVisibleTo(&window));
    EXPECT_TRUE(window.buttonBox()->isVisibleTo(&window));
}

TEST(NotesWindow, TheFormatPanelShowsAndSetsTheSelection) {
    TestWorkspace workspace;
    // The text reads "ett två", then "tre" in a paragraph of its own. "ett" is at 0 to 2, "två" at
    // 4 to 6, the paragraph break at 7 and "tre" at 8 to 10. \fs20 is 10 points, the size the
    // panel must show.
    NotesWindow window(withNotes(workspace, formatted("{\\rtf1\\fs20{\\b ett} tv\\'e5\\par tre}")), nullptr);
    QTextEdit& editor = richEditor(window);

    select(editor, 0, 7);  // "ett två": bold and not
    window.openFormatPanel();
    EXPECT_EQ(control<QCheckBox>(window, "Bold").checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(control<QCheckBox>(window, "Italic").checkState(), Qt::Unchecked);
    EXPECT_EQ(control<QComboBox>(window, "cmbFontSize").currentText(), "10");
    EXPECT_EQ(control<QComboBox>(window, "cmbFontColor").currentIndex(), 0);  // black
    EXPECT_EQ(control<QCheckBox>(window, "Alignment0").checkState(), Qt::Checked);
    EXPECT_FALSE(window.buttonBox()->isVisibleTo(&window));
    click(window, "Ok_Form");  // the grayed box switches bold off

    // The selection starts in the middle of the first paragraph. Bold and colour then apply to the
    // selected characters alone, while alignment and indent apply to both paragraphs whole.
    select(editor, 4, 11);  // "två" and "tre", two paragraphs
    window.openFormatPanel();
    click(window, "Alignment2");
    click(window, "Bold");
    control<QComboBox>(window, "cmbFontColor").setCurrentIndex(2);  // red
    control<QLineEdit>(window, "Indent").setText("720");
    click(window, "Ok_Form");
    EXPECT_TRUE(window.buttonBox()->isVisibleTo(&window));

    QTextDocument back;
    readRichText(stored(window).richText, back);
    EXPECT_EQ(back.toPlainText(), "ett två\ntre");
    // "ett" lost its bold at the first Ok and lies outside the second selection, so it must still
    // be without it.
    EXPECT_FALSE(formatAt(back, 0).fontWeight() >= QFont::Bold);
    EXPECT_TRUE(formatAt(back, 4).fontWeight() >= QFont::Bold);
    EXPECT_EQ(formatAt(back, 5).foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(formatAt(back, 8).fontWeight() >= QFont::Bold);
    for (QTextBlock block = back.begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // 720 twips are half an inch, or 48 pixels at 96 to the inch.
        EXPECT_EQ(block.blockFormat().leftMargin(), 48);  // 720 twips
    }
}

// Box 0 is left, 1 is right and 2 is centre. A click clears the two other boxes, and a click on
// the box already checked leaves none checked. The third case starts with all three grayed, and
// the clicked one becomes the only choice.
TEST(NotesWindow, TheThreeAlignmentBoxesAreOneChoice) {
    struct Case {
        Qt::CheckState left, right, centre;
        int clicked;
        Qt::CheckState afterLeft, afterRight, afterCentre;
    };
    const Case cases[] = {
        {Qt::Checked, Qt::Unchecked, Qt::Unchecked, 2, Qt::Unchecked, Qt::Unchecked, Qt::Checked},
        {Qt::Checked, Qt::Unchecked, Qt::Unchecked, 0, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked},
        {Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::PartiallyChecked, 1, Qt::Unchecked, Qt::Checked,
         Qt::Unchecked},
    };
    TestWorkspace workspace;
    NotesWindow window(withNotes(workspace, formatted("{\\rtf1 a}")), nullptr);
    window.openFormatPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        const Qt::CheckState before[] = {c.left, c.right, c.centre};
        const Qt::CheckState after[] = {c.afterLeft, c.afterRight, c.afterCentre};
        // setCheckState sends no clicked signal, so a starting state such as three grayed boxes
        // can be set up one box at a time. Only the click below is meant to act on the others.
        for (int i = 0; i < 3; ++i)
            control<QCheckBox>(window, QString("Alignment%1").arg(i)).setCheckState(before[i]);
        click(window, QString("Alignment%1").arg(c.clicked));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(control<QCheckBox>(window, QString("Alignment%1").arg(i)).checkState(), after[i]) << i;
    }
}

TEST(NotesWindow, SpecialCharactersGoWhereTheCaretIs) {
    TestWorkspace workspace;
    NotesWindow plain(withNotes(workspace, {.Ps_Notes = "20 C"}), nullptr);
    QTextCursor caret = plainEditor(plain).textCursor();
    // Between the space and the "C", so that the degree sign goes in front of the letter.
    caret.setPosition(3);
    plainEditor(plain).setTextCursor(caret);
    plain.insertSpecialSign(0);
    EXPECT_EQ(plainEditor(plain).toPlainText(), "20 °C");

    NotesWindow rich(withNotes(workspace, formatted("{\\rtf1 m2 och m3}")), nullptr);
    // Selects the "2" of "m2", which the sign replaces. One character gives way to one, so the "3"
    // is still at position 8 for the next selection.
    select(richEditor(rich), 1, 2);
    rich.insertSpecialSign(1);
    select(richEditor(rich), 8, 9);
    rich.insertSpecialSign(2);
    // Nothing is selected any more, so this sign is added after the "³" instead of replacing it.
    // Sign 7 goes in as a question mark.
    rich.insertSpecialSign(7);
    EXPECT_EQ(richEditor(rich).toPlainText(), "m² och m³?");
}

TEST(NotesWindow, OpeningAFileAsksBeforeItReplacesTheNotes) {
    const QString path = freshFolder() + "/Mätning.rtf";
    writeFile(path, "{\\rtf1 fr\\'e5n fil}");
    TestWorkspace workspace;
    NotesWindow empty(withNotes(workspace, formatted("")), nullptr);
    User quiet;
    // Only a file is lined up and no answer: with no notes to lose, the window must go straight to
    // the choice of file.
    quiet.picksFile(path);
    empty.openNotesFile();
    EXPECT_THAT(quiet.messages, testing::IsEmpty());
    EXPECT_EQ(richEditor(empty).toPlainText(), "från fil");

    for (const bool yes : {false, true}) {
        NotesWindow window(withNotes(workspace, formatted("{\\rtf1 gammal}")), nullptr);
        User user;
        user.answers(yes ? Strings(1843) : Strings(1842));  // Yes, No
        // The file is chosen after the question, so a No never gets as far as needing one.
        if (yes) user.picksFile(path);
        window.openNotesFile();
        EXPECT_EQ(user.messages.size(), 1);
        EXPECT_EQ(richEditor(window).toPlainText(), yes ? "från fil" : "gammal");
        if (yes) {
            EXPECT_EQ(stored(window).richText, readFile(path));  // taken as it is
        }
    }
}

// 60 MB of line ends were written as 300 MB of rich text, and the project then opened without its notes, as
// no more than 64 MB of them is read; plain notes of some millions of lines made a project file that could
// not be opened at all. Such notes are refused as they come in, and all that is kept comes back. The window
// writes at most 40 MB of notes, which it can hold beside a file of 64 MB and its document in 250 MB.
TEST(NotesWindow, NotesThatTheProjectCouldNotReadBackAreRefusedAndTheRestComeBack) {
    struct Case {
        bool formatted;
        QByteArray file;
        bool edited;  ///< after it came in
        bool kept;
    };
    // A line end takes five bytes in rich text written by the window, so 7.9 million make 39.5 MB
    // and 13 million make 65 MB. The third file spends only four bytes on each \par, hence 52 MB
    // until it is written anew. In plain notes a line end costs ten bytes in the project file, so
    // 7 million make 70 MB.
    const Case cases[] = {
        {true, QByteArray(7'900'000, '\n') + "Slut", false, true},  // 39.5 MB as rich text
        {true, QByteArray(13'000'000, '\n'), false, false},         // 65 MB
        // Kept as it came, in 52 MB, but written anew as 65 MB once it is edited.
        {true, "{\\rtf1 " + QByteArray("\\par").repeated(13'000'000) + "}", true, false},
        {false, QByteArray(7'000'000, '\n'), false, false},  // 70 MB in the project file
    };
    const QString folder = freshFolder();
    for (const Case& c : cases) {
        // Names the size of the file and not its content, which would put megabytes into a failure
        // message.
        SCOPED_TRACE(testing::Message() << c.formatted << ' ' << c.file.size() << ' ' << c.edited);
        writeFile(folder + "/Import.txt", c.file);
        TestWorkspace workspace;
        const Notes old = c.formatted ? formatted("{\\rtf1 gammal}") : Notes{.Ps_Notes = "gammal"};
        NotesWindow window(withNotes(workspace, old), nullptr);
        User user;
        user.answers(Strings(1843)).picksFile(folder + "/Import.txt");  // Yes, the notes are replaced
        // A refusal is one more message, which has to be acknowledged.
        if (!c.kept) user.acknowledges();
        window.openNotesFile();
        // Any edit will do: it makes the window write the rich text anew instead of handing back
        // what came in.
        if (c.edited) richEditor(window).textCursor().insertText("x");
        // Unshown: an editor would lay out its millions of lines first.
        window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // The question about replacing the notes comes in every case; the refusal is the second
        // message.
        EXPECT_EQ(user.messages.size(), c.kept ? 1 : 2);
        if (!c.kept) {
            // The message names the limit in force, 40 for formatted notes and 32 for plain ones.
            EXPECT_EQ(user.messages.back(), Strings(20320).arg(c.formatted ? 40 : 32));
            // After a refusal the draft holds the notes from before the import, not an empty or
            // shortened text.
            EXPECT_EQ(window.draft(), old);
        }

        Project project = workspace.project();
        // The draft goes into a copy of the project, which is written to a file and read back, as
        // the limits exist for the sake of that round trip.
        project.notes = window.draft();
        WriteProjectFile(project, folder + "/Villa.qh5");
        const Notes back =
            ReadProjectFile(folder + "/Villa.qh5", workspace.libraries().EnergyCatalogue).notes;
        EXPECT_EQ(back.Ps_Notes, c.kept ? project.notes.Ps_Notes : old.Ps_Notes);
        EXPECT_EQ(back.richText, c.kept ? project.notes.richText : old.richText);
        if (c.kept) {
            // Rules out that both sides are equal only because the large notes were lost before
            // the file was written.
            EXPECT_GT(back.richText.size(), 39'000'000);
        }
    }
}

TEST(NotesWindow, SavesWhatItShowsAndTakesInPictures) {
    const QString folder = freshFolder();
    TestWorkspace workspace;
    NotesWindow plain(withNotes(workspace, {.Ps_Notes = "Rad ett"}), nullptr);
    User user;
    user.picksFile(folder + "/Kopia.rtf");
    plain.saveNotesFileAs();
    QTextDocument saved;
    // The window was in plain mode, yet the saved file reads back as rich text.
    readRichText(readFile(folder + "/Kopia.rtf"), saved);
    EXPECT_EQ(saved.toPlainText(), "Rad ett");
    // Saving also makes the folder the one remembered for project files. Compared as QDir, so a
    // separator at the end makes no difference.
    EXPECT_EQ(QDir(workspace.settings().folders(FileKind::Project).Dir), QDir(folder));

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(folder + "/Bild.bmp", "BMP"));
    NotesWindow rich(withNotes(workspace, formatted("{\\rtf1 ab}")), nullptr);
    // Equal positions only place the caret, here between "a" and "b", so the picture becomes the
    // character at position 1.
    select(richEditor(rich), 1, 1);
    user.picksFile(folder + "/Bild.bmp");
    rich.insertPicture();
    QTextDocument back;
    readRichText(stored(rich).richText, back);
    const QTextCharFormat inserted = formatAt(back, 1);
    ASSERT_TRUE(inserted.isImageFormat());
    // A text document keeps a picture apart from its text: the character's format holds only a
    // name, and the image is found as a resource under that name.
    const QImage kept =
        back.resource(QTextDocument::ImageResource, QUrl(inserted.toImageFormat().name())).value<QImage>();
    EXPECT_EQ(kept.size(), QSize(3, 2));
    // The last pixel of the last row, at the corner farthest from the origin.
    EXPECT_EQ(kept.pixelColor(2, 1), QColor(Qt::green));
}

TEST(NotesPrintout, PrintsWhatFitsOnOnePage) {
    TestWorkspace workspace;
    auto notes = std::make_shared<QTextDocument>();
    QStringList lines;
    for (int line = 1; line <= 200; ++line) lines << QString("Rad %1").arg(line);
    notes->setPlainText(lines.join('\n'));
    const QString printed = printedText(workspace, notesPrintout(notes));
    // The line end keeps "Rad 1" from being found in "Rad 10" or "Rad 100".
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr("Rad 1\n"));
    EXPECT_THAT(printed.toStdString(), testing::Not(testing::HasSubstr("Rad 200")));
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr(Strings(27400).toStdString()));  // Notes

    // Notes without text still print their heading.
    const QString empty = printedText(workspace, notesPrintout(std::make_shared<QTextDocument>()));
    EXPECT_THAT(empty.toStdString(), testing::HasSubstr(Strings(27400).toStdString()));
}

TEST(NotesWindow, PastedPicturesAreKeptButNotFilesThatPastedTextNames) {
    const QString secret = freshFolder() + "/hemlig.png";
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(secret, "PNG"));
    TestWorkspace workspace;
    NotesWindow window(withNotes(workspace, formatted("")), nullptr);
    auto* named = new QMimeData;
    // Text with a picture between "a" and "b" that is only named, by the address of a local file.
    named->setHtml("a<img src=\"" + QUrl::fromLocalFile(secret).toString() + "\">b");
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(named);
    richEditor(window).paste();
    auto* image = new QMimeData;
    image->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(image);
    richEditor(window).paste();

    QTextDocument back;
    readRichText(stored(window).richText, back);
    // A picture stands in the plain text as one replacement character, which is taken out before
    // the letters are compared.
    EXPECT_EQ(back.toPlainText().remove(QChar::ObjectReplacementCharacter), "ab");
    // Position 1 is the "b", as the named picture left no character behind. The picture pasted as
    // image data follows at position 2.
    EXPECT_FALSE(formatAt(back, 1).isImageFormat());
    EXPECT_TRUE(formatAt(back, 2).isImageFormat());
}
