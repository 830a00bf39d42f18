/*
 * Edits a project's notes in one of two editors, one for formatted text and one for plain text,
 * and the current mode says which of them counts. The bytes of formatted notes are remembered as
 * they were loaded and are written back unchanged for as long as the editor reports no
 * modification; otherwise the document is written anew and its size checked. A format panel is
 * filled from the selection when it opens and applied to it on its own Ok. Saving to a file and
 * printing go through the formatted editor in both modes. Confirming moves the notes into the
 * dialog's draft, from which they are taken into the project.
 */
#include "ui/shell/tools/notes_window.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QUrl>

#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/stored_string.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "printing/notes/notes_printout.h"
#include "printing/notes/rich_text.h"
#include "project/file/notes_file.h"
#include "project/project.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workspace.h"

namespace {

// The order is that of the entries in the colour box, whose index picks from this list and is
// looked up in it.
const QList<QColor> listColours = {QColor(0, 0, 0), QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)};
// The menu entries number these signs by position, with texts 27409 to 27413 in the same order.
const QString specialSigns[] = {"°", "²", "³", "±", "½"};

/// What all of the selection has in common, or nothing when it is mixed. Without a selection, what is typed
/// next gets.
template <class Value>
std::optional<Value> common(const QTextCursor& cursor,
                            const std::function<Value(const QTextCharFormat&)>& of) {
    // With just a caret there is no text to compare, and the format at the caret answers.
    if (!cursor.hasSelection()) return of(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    std::optional<Value> found;
    const QTextDocument& document = *cursor.document();
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            // Fragments that merely touch the selection are left out. For a selection from 5 to
            // 10, a fragment covering 0 to 5 ends where it starts and must not make the result
            // mixed.
            if (part.position() + part.length() <= start || part.position() >= end) continue;
            const Value value = of(part.charFormat());
            // The first difference settles it: a selection that is bold in one half and plain in
            // the other gives nothing, which the panel shows as a grayed box.
            if (found && *found != value) return std::nullopt;
            found = value;
        }
    // A selection can hold no fragment at all, such as one over empty paragraphs; then the format
    // at the cursor is used.
    return found ? found : of(cursor.charFormat());
}

/// The same for the paragraphs that the selection touches.
template <class Value>
std::optional<Value> commonOfParagraphs(const QTextCursor& cursor,
                                        const std::function<Value(const QTextBlock&)>& of) {
    // Without a selection start and end are the same, so the paragraph with the caret is the one
    // looked at. A selection that ends right at the start of a paragraph counts that paragraph
    // too, as applyFormatPanel does.
    const QTextDocument& document = *cursor.document();
    std::optional<Value> found;
    for (QTextBlock block = document.findBlock(cursor.selectionStart());
         block.isValid() && (block.position() <= cursor.selectionEnd()); block = block.next()) {
        const Value value = of(block);
        if (found && *found != value) return std::nullopt;
        found = value;
        if (block.contains(cursor.selectionEnd())) break;
    }
    return found;
}

/// Checked, unchecked, or grayed for a mixed selection.
void SetCheckBoxValue(QCheckBox* box, std::optional<bool> value) {
    // The third state is allowed just while the value is mixed, so clicks on a plain box go
    // between checked and unchecked. Setting the state from code sends no clicked signal, so the
    // alignment handler does not run.
    box->setCheckState(!value ? Qt::PartiallyChecked : *value ? Qt::Checked : Qt::Unchecked);
    box->setTristate(!value);
}

/// A value that the list lacks is shown, but it is not an entry.
void SetComboBoxValue(QComboBox* box, const std::optional<QString>& value) {
    // A size of 11 is not among the even sizes of the list: the index becomes -1 and "11" is put
    // in as mere text. pickedEntry then gives nothing, and applying the panel leaves the size
    // alone.
    box->setCurrentIndex(value ? box->findText(*value) : -1);
    if (value && box->currentIndex() < 0) box->setEditText(*value);
}

/// What is typed in without picking an entry does not count.
std::optional<QString> pickedEntry(const QComboBox* box) {
    const int index = box->currentIndex();
    if (index < 0 || box->itemText(index) != box->currentText()) return std::nullopt;
    return box->currentText();
}

// An empty box stands for a mixed selection, and applyFormatPanel leaves a distance alone where
// its box is empty.
void SetTextBoxValue(QLineEdit* box, std::optional<int> value) {
    box->setText(value ? QString::number(*value) : QString());
}

// A format without a point size of its own counts as 12 points, both in the panel and when a
// raised distance is converted.
double pointsOf(const QTextCharFormat& format) {
    return format.fontPointSize() > 0 ? format.fontPointSize() : 12;
}

/// The raised or lowered distance of text, in twips.
int raisedTwips(const QTextCharFormat& format) {
    // The offset is kept as a percentage of the font size, and a point is 20 twips. At 12 points,
    // 50 percent is 6 points, or 120 twips.
    return qRound(format.baselineOffset() / 100 * pointsOf(format) * 20);
}

QCheckBox* checkBox(int text, const QString& name) {
    auto* box = new QCheckBox(Strings(text));
    box->setObjectName(name);
    // Only a mixed selection grays a box; a click gives it a plain state.
    QObject::connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    return box;
}

/// A distance box, right-aligned and as wide as the number fields of the other windows.
QLineEdit* twipsBox(const QString& name) {
    auto* box = new QLineEdit("0");
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("000000,00") + 12);
    return box;
}

/// Whether notes that take `bytes` where they are kept fit there, at most `mostBytes`; says so where they do
/// not, since the project would then come back without them.
bool fits(QWidget* parent, const QString& title, qsizetype bytes, qint64 mostBytes) {
    if (bytes <= mostBytes) return true;
    Prompts(parent, title).warn(Strings(20320).arg(mostBytes / 1'000'000));  // The notes are too large …
    return false;
}

/// Formatted notes as their file will hold them, or nothing, having said so, where that file would take more
/// than is read of it.
std::optional<QByteArray> keptRichText(QWidget* parent, const QString& title, const QTextDocument& document) {
    std::optional<QByteArray> written = writeRichText(document, mostWrittenNotesBytes);
    // A document over the limit comes back without its size, so one byte more than the limit is
    // passed to bring up the message.
    if (!written) fits(parent, title, mostWrittenNotesBytes + 1, mostWrittenNotesBytes);
    return written;
}

/// The editor of formatted notes. Pictures can be pasted into it, but not the files that pasted text names.
class NotesEditor : public QTextEdit {
protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        // The base class is asked only where there is no picture, since insertFromMimeData handles
        // pictures itself.
        return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData* source) override {
        // A picture goes before HTML where the source offers both, so what is inserted is the
        // picture itself and not a text that names it.
        if (source->hasImage()) {
            const QImage picture = qvariant_cast<QImage>(source->imageData());
            if (!picture.isNull()) insertPicture(*this, picture, "pasted");
        } else if (source->hasHtml()) {
            // Pictures of pasted text are only names, and the editor would read the files that they name.
            QTextDocument pasted;
            // The HTML is read into a document of its own first, so its pictures are gone before
            // anything reaches the editor.
            pasted.setHtml(source->html());
            // The places are collected first and cut afterwards, because cutting during the walk
            // would change the blocks and fragments being walked.
            QList<std::pair<int, int>> pictures;
            for (QTextBlock block = pasted.begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().isImageFormat())
                        pictures.append({it.fragment().position(), it.fragment().length()});
            // Cutting goes from the last to the first, since each cut moves the text behind it and
            // the places in front stay right.
            for (auto picture = pictures.crbegin(); picture != pictures.crend(); ++picture) {
                QTextCursor cut(&pasted);
                cut.setPosition(picture->first);
                cut.setPosition(picture->first + picture->second, QTextCursor::KeepAnchor);
                cut.removeSelectedText();
            }
            textCursor().insertFragment(QTextDocumentFragment(&pasted));
        } else {
            QTextEdit::insertFromMimeData(source);
        }
    }

public:
    static void insertPicture(QTextEdit& editor, const QImage& picture, const QString& from) {
        QTextDocument& document = *editor.document();
        // The number keeps names apart, as in "picture-pasted-1" and "picture-file-2". Two
        // pictures with the same name in a document would share one resource, and the later would
        // replace the earlier.
        const QString name = QString("picture-%1-%2").arg(from).arg(++pictures_);
        // The text holds just the name, so the picture has to be in the document under that name
        // for the editor to draw it.
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        QTextImageFormat format;
        format.setName(name);
        editor.textCursor().insertImage(format);
    }

private:
    static inline int pictures_ = 0;
};

}  // namespace

NotesWindow::NotesWindow(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(27400), workspace.project().notes, parent),  // Notes
      workspace_(workspace),
      formatted_(draft().Bv_NoteMode),
      pages_(new QStackedWidget),
      rich_(new NotesEditor),
      plain_(new QPlainTextEdit),
      panel_(new QFrame) {
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    rich_->setObjectName("TextBox");
    plain_->setObjectName("TextBlock");
    // One list level is indented by 360 twips, which is 18 points.
    rich_->document()->setIndentWidth(pixelsOfTwips(360));
    // A right click opens the format panel in place of the editor's usual menu.
    rich_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rich_, &QWidget::customContextMenuRequested, this, [this] { openFormatPanel(); });
    if (formatted_) {
        // Only the notes of the project itself: never a file that a stored name points at.
        shownRichText_ = draft().richText;
        readRichText(shownRichText_, *rich_->document());
        // Loading is not an edit. With the flag off, confirm hands back the bytes as they were
        // loaded.
        rich_->document()->setModified(false);
    } else {
        plain_->setPlainText(draft().Ps_Notes);
    }

    // The format panel.
    panel_->setObjectName("FormPic");
    panel_->setFrameShape(QFrame::StyledPanel);
    auto* fields = new QFormLayout(panel_);
    fontName_ = new QComboBox;
    fontName_->setObjectName("cmbFontName");
    fontName_->setEditable(true);
    // Typed text must not become an entry, since pickedEntry counts only what matches the chosen
    // entry.
    fontName_->setInsertPolicy(QComboBox::NoInsert);
    fontName_->addItems(QFontDatabase::families());
    fontName_->setMaximumWidth(220);
    fontSize_ = new QComboBox;
    fontSize_->setObjectName("cmbFontSize");
    fontSize_->setEditable(true);
    fontSize_->setInsertPolicy(QComboBox::NoInsert);
    for (int size = 8; size <= 72; size += 2) fontSize_->addItem(QString::number(size));
    fontSize_->setCurrentText("10");
    colour_ = new QComboBox;
    colour_->setObjectName("cmbFontColor");
    colour_->addItems(
        {Strings(27444), Strings(27445), Strings(27446), Strings(27447)});  // Black, blue, red, green
    fields->addRow(fontName_);
    fields->addRow(fontSize_);
    fields->addRow(Strings(27414), colour_);    // Font colour
    bold_ = checkBox(27415, "Bold");            // Bold
    italic_ = checkBox(27416, "Italic");        // Italic
    underline_ = checkBox(27417, "Underline");  // Underlined
    strike_ = checkBox(27418, "Strikethrue");   // Struck out
    bullet_ = checkBox(27419, "Bullet");        // Bullets
    for (QCheckBox* box : {bold_, italic_, underline_, strike_, bullet_}) fields->addRow(box);
    for (int i = 0; i < 3; ++i) {
        // Box 0 is left, 1 right and 2 centred; openFormatPanel and applyFormatPanel use the same
        // numbers.
        alignment_[i] = checkBox(27420 + i, QString("Alignment%1").arg(i));  // Left, right, centred
        connect(alignment_[i], &QCheckBox::clicked, this, [this, i] { clickAlignment(i); });
        fields->addRow(alignment_[i]);
    }
    rightIndent_ = twipsBox("RightIndent");
    indent_ = twipsBox("Indent");
    hangingIndent_ = twipsBox("HangingIndent");
    charOffset_ = twipsBox("CharOffset");
    fields->addRow(Strings(27423), rightIndent_);    // Right indent
    fields->addRow(Strings(27424), indent_);         // Left indent
    fields->addRow(Strings(27425), hangingIndent_);  // Hanging indent
    fields->addRow(Strings(27426), charOffset_);     // Raised / lowered
    auto* apply = new QPushButton(Strings(23226));   // Ok
    apply->setObjectName("Ok_Form");
    connect(apply, &QPushButton::clicked, this, [this] { applyFormatPanel(); });
    fields->addRow(apply);
    panel_->hide();

    auto* editing = new QWidget;
    // Both editors and the panel share this row; SetFormat shows one editor and hides the other,
    // and the panel starts hidden.
    auto* row = new QHBoxLayout(editing);
    row->setContentsMargins({});
    row->addWidget(rich_, 1);
    row->addWidget(plain_, 1);
    row->addWidget(panel_);

    // The help panel covers the window.
    auto* help = new QWidget;
    auto* helpLayout = new QVBoxLayout(help);
    auto* helpLabel = new QLabel(Strings(27430) + "\n\n" + Strings(27431) + "\n\n" + Strings(27432));
    helpLabel->setObjectName("HelpLabel");
    helpLabel->setWordWrap(true);
    helpLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* closeHelp = new QPushButton(Strings(27429));  // Close
    closeHelp->setObjectName("Cancel_Help");
    connect(closeHelp, &QPushButton::clicked, this, [this] {
        pages_->setCurrentIndex(0);
        buttonBox()->show();
    });
    auto* helpButtons = new QHBoxLayout;
    helpButtons->addStretch();
    helpButtons->addWidget(closeHelp);
    helpLayout->addLayout(helpButtons);
    helpLayout->addWidget(helpLabel, 1);

    // The order gives the page numbers: 0 for the editing and 1 for the help, which showHelp and
    // the close button rely on.
    pages_->addWidget(editing);
    pages_->addWidget(help);
    form().add(pages_, 1);

    QMenu* file = addMenu(Strings(27306));                                                      // File
    addEntry(file, Strings(27307), [this] { openNotesFile(); })->setObjectName("MNUOpen");      // Open
    addEntry(file, Strings(27401), [this] { saveNotesFileAs(); })->setObjectName("MNUSaveAs");  // Save as
    file->addSeparator();
    addEntry(file, Strings(27308), [this] { print(); })->setObjectName("MNUPrint");  // Print
    file->addSeparator();
    file->addAction(Strings(27402))->setObjectName("MNUCancel");                  // Cancel: does nothing
    QMenu* edit = addMenu(Strings(27403));                                        // Edit
    pictureEntry_ = addEntry(edit, Strings(27404), [this] { insertPicture(); });  // Insert linked object
    QMenu* format = addMenu(Strings(27405));                                      // Formatting
    formattedEntry_ = addEntry(format, Strings(27406), [this] { setFormatted(true); });  // Formatted notes
    plainEntry_ = addEntry(format, Strings(27407), [this] { setFormatted(false); });     // Text notes
    pictureEntry_->setObjectName("MNUInsertLink");
    formattedEntry_->setObjectName("AdvancedNotes_");
    plainEntry_->setObjectName("SimpleNotes_");
    // An action group is exclusive unless told otherwise, so checking one mode unchecks the other.
    auto* modes = new QActionGroup(this);
    for (QAction* mode : {formattedEntry_, plainEntry_}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    QMenu* signs = addMenu(Strings(27408));  // Special characters
    for (int i = 0; i < 5; ++i)
        addEntry(signs, Strings(27409 + i), [this, i] {
            insertSpecialSign(i);
        })->setObjectName(QString("MNUSpecialSign%1").arg(i));
    // The layout's menu bar is fetched so that Help can stand in it as a plain entry and not as a
    // menu. This has to come after the menus have been added.
    auto* menus = static_cast<QMenuBar*>(layout()->menuBar());
    QAction* helpEntry = menus->addAction(Strings(27309));  // Help
    helpEntry->setObjectName("MNUHelp");
    connect(helpEntry, &QAction::triggered, this, [this] { showHelp(); });

    // This needs both mode entries and both editors with their contents, so it comes after they
    // are made. It shows the editor of the stored mode.
    SetFormat();
    resize(720, 480);
}

void NotesWindow::setFormatted(bool formatted) {
    formatted_ = formatted;
    SetFormat();
}

void NotesWindow::SetFormat() {
    formattedEntry_->setChecked(formatted_);
    plainEntry_->setChecked(!formatted_);
    // A picture inserted, or a format applied, in plain mode goes into the formatted notes, which come back
    // only if the plain editor is empty when that mode is chosen again.
    plain_->setVisible(!formatted_);
    rich_->setVisible(formatted_);
    if (!formatted_) {
        // Going to plain text drops the formatting. If the formatted editor is empty, the plain
        // one keeps what it had.
        if (!rich_->document()->isEmpty()) plain_->setPlainText(rich_->toPlainText());
    } else if (!plain_->document()->isEmpty()) {
        // The plain text becomes the formatted notes, and what they held is gone.
        rich_->setPlainText(plain_->toPlainText());
        // setPlainText leaves the document unmodified, so the flag is set by hand. Without it
        // confirm would store the bytes loaded earlier in place of this text.
        rich_->document()->setModified(true);
    }
}

bool NotesWindow::edited() const {
    // The draft still holds the mode that the window opened with until confirm replaces it, so a
    // mere change of mode counts as an edit.
    return formatted_ != draft().Bv_NoteMode || plain_->document()->isModified() ||
           rich_->document()->isModified();
}

bool NotesWindow::confirm() {
    Notes& notes = draft();
    // Notes that the project could not read back are refused here, while they can still be shortened.
    if (formatted_) {
        // Untouched notes go back byte for byte, with no new writing that could change them.
        std::optional<QByteArray> written = shownRichText_;
        if (rich_->document()->isModified()) written = keptRichText(this, Strings(27400), *rich_->document());
        // Nothing in the draft has been changed at this point, and the message has been shown, so
        // a refusal leaves it as it was.
        if (!written) return false;
        notes.richText = std::move(*written);
    } else {
        QString text = plain_->toPlainText();
        // The size is measured as the text will be coded in the project file, not by its number of
        // characters.
        if (!fits(this, Strings(27400), codedLinesBytes(text), mostPlainNotesBytes)) return false;
        notes.Ps_Notes = std::move(text);
    }
    notes.Bv_NoteMode = formatted_;
    return true;
}

void NotesWindow::setPanelShown(bool shown) {
    // The window's own buttons are hidden while the panel is open, so the panel's Ok is not
    // mistaken for the one that ends the editing.
    panel_->setVisible(shown);
    buttonBox()->setVisible(!shown);
}

void NotesWindow::openFormatPanel() {
    const QTextCursor cursor = rich_->textCursor();
    using Format = const QTextCharFormat&;
    SetComboBoxValue(fontName_, common<QString>(cursor, [this](Format f) {
                         const QStringList families = f.fontFamilies().toStringList();
                         // Text without a font of its own is shown with the document's default
                         // font, and of several families the first is named.
                         return families.isEmpty() ? rich_->document()->defaultFont().family() : families[0];
                     }));
    SetComboBoxValue(fontSize_,
                     common<QString>(cursor, [](Format f) { return QString::number(pointsOf(f)); }));
    // Demi-bold and heavier count as bold, though applying the panel sets plain bold.
    SetCheckBoxValue(bold_, common<bool>(cursor, [](Format f) { return f.fontWeight() >= QFont::DemiBold; }));
    SetCheckBoxValue(italic_, common<bool>(cursor, [](Format f) { return f.fontItalic(); }));
    SetCheckBoxValue(underline_, common<bool>(cursor, [](Format f) { return f.fontUnderline(); }));
    SetCheckBoxValue(strike_, common<bool>(cursor, [](Format f) { return f.fontStrikeOut(); }));
    using Block = const QTextBlock&;
    SetCheckBoxValue(bullet_,
                     commonOfParagraphs<bool>(cursor, [](Block b) { return b.textList() != nullptr; }));
    SetTextBoxValue(rightIndent_, commonOfParagraphs<int>(cursor, [](Block b) {
                        return twipsOfPixels(b.blockFormat().rightMargin());
                    }));
    // The first line starts at the indent, and the lines after it the hanging indent further in.
    SetTextBoxValue(indent_, commonOfParagraphs<int>(cursor, [](Block b) {
                        return twipsOfPixels(b.blockFormat().leftMargin() + b.blockFormat().textIndent());
                    }));
    SetTextBoxValue(hangingIndent_, commonOfParagraphs<int>(cursor, [](Block b) {
                        // The document keeps a hanging indent as a negative first-line indent, so
                        // the sign is turned for display.
                        return -twipsOfPixels(b.blockFormat().textIndent());
                    }));
    SetTextBoxValue(charOffset_, common<int>(cursor, raisedTwips));

    const std::optional<int> alignment = commonOfParagraphs<int>(cursor, [](Block b) {
        const Qt::Alignment a = b.blockFormat().alignment();
        // Justified text gets 3, which none of the boxes stands for, so all three are unchecked
        // and applying the panel leaves the alignment as it is.
        return a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 2 : a & Qt::AlignJustify ? 3 : 0;
    });
    for (int i = 0; i < 3; ++i)
        SetCheckBoxValue(alignment_[i], alignment ? std::optional(*alignment == i) : std::nullopt);
    const std::optional<int> colour = common<int>(
        cursor, [](Format f) { return static_cast<int>(listColours.indexOf(f.foreground().color())); });
    // A mixed selection and a colour outside the list both leave the box without a choice, and the
    // colour is then not touched on applying.
    colour_->setCurrentIndex(colour.value_or(-1));
    setPanelShown(true);
}

void NotesWindow::clickAlignment(int index) {
    // The three boxes are one choice; a grayed one stands for a mixed selection.
    bool grayed = false;
    for (int i = 0; i < 3; ++i) grayed |= i != index && alignment_[i]->checkState() == Qt::PartiallyChecked;
    if (alignment_[index]->checkState() == Qt::PartiallyChecked)
        alignment_[index]->setCheckState(Qt::Checked);
    // Checking one box clears the others, grayed ones included. Unchecking the checked one leaves
    // none, and the paragraphs then keep their alignment.
    if (alignment_[index]->isChecked() || grayed)
        for (int i = 0; i < 3; ++i)
            if (i != index) SetCheckBoxValue(alignment_[i], false);
}

void NotesWindow::applyFormatPanel() {
    // In plain mode there is nothing to format, and the button just closes the panel.
    if (formatted_) {
        QTextCursor cursor = rich_->textCursor();
        // The edit block makes the character and paragraph changes one step for undo.
        cursor.beginEditBlock();
        // The format starts empty and is merged, so a property that is not set here, such as a
        // font without a picked entry, stays as it is in the text.
        QTextCharFormat format;
        const std::optional<QString> name = pickedEntry(fontName_);
        const std::optional<QString> size = pickedEntry(fontSize_);
        if (name) format.setFontFamilies(QStringList{*name});
        if (size) format.setFontPointSize(size->toDouble());
        format.setFontWeight(bold_->checkState() == Qt::Checked ? QFont::Bold : QFont::Normal);
        format.setFontItalic(italic_->checkState() == Qt::Checked);
        format.setFontUnderline(underline_->checkState() == Qt::Checked);
        format.setFontStrikeOut(strike_->checkState() == Qt::Checked);
        if (!charOffset_->text().isEmpty()) {
            // The percentage needs a font size: the one picked now, or else the one at the cursor.
            // It reverses raisedTwips: 120 twips at 12 points is 120 / 20 / 12 * 100 = 50.
            const double points = size ? size->toDouble() : pointsOf(cursor.charFormat());
            format.setBaselineOffset(TextToValue(charOffset_->text()) / 20 / points * 100);
        }
        if (colour_->currentIndex() >= 0) format.setForeground(listColours[colour_->currentIndex()]);
        cursor.mergeCharFormat(format);

        const QTextDocument& document = *rich_->document();
        const QTextBlock last = document.findBlock(cursor.selectionEnd());
        for (QTextBlock block = document.findBlock(cursor.selectionStart()); block.isValid();
             block = block.next()) {
            QTextCursor at(block);
            // Changing a copy of the paragraph's own format keeps the properties that the panel
            // does not show.
            QTextBlockFormat paragraph = block.blockFormat();
            if (!rightIndent_->text().isEmpty())
                paragraph.setRightMargin(pixelsOfTwips(TextToValue(rightIndent_->text())));
            // An empty box keeps the present distance, worked out in the same way as the panel
            // shows it, so that one of the two indents can be changed without moving the other.
            const double first = indent_->text().isEmpty() ? paragraph.leftMargin() + paragraph.textIndent()
                                                           : pixelsOfTwips(TextToValue(indent_->text()));
            const double hanging = hangingIndent_->text().isEmpty()
                                       ? -paragraph.textIndent()
                                       : pixelsOfTwips(TextToValue(hangingIndent_->text()));
            // With an indent of 360 twips and a hanging indent of 360, the left margin becomes 720
            // and the first-line indent -360, so the first line starts at 360 and the rest at 720.
            paragraph.setLeftMargin(first + hanging);
            paragraph.setTextIndent(-hanging);
            for (int i = 0; i < 3; ++i)
                if (alignment_[i]->checkState() == Qt::Checked)
                    paragraph.setAlignment(i == 0   ? Qt::AlignLeft
                                           : i == 1 ? Qt::AlignRight
                                                    : Qt::AlignHCenter);
            at.setBlockFormat(paragraph);
            QTextList* list = block.textList();
            if (bullet_->checkState() == Qt::Checked && !list) {
                // A paragraph joins the list of the one above it. When three plain paragraphs are
                // selected, the first starts a list, unless one stands above, and the other two
                // are added to it in turn.
                const QTextBlock previous = block.previous();
                if (QTextList* above = previous.isValid() ? previous.textList() : nullptr)
                    above->add(block);
                else
                    at.createList(QTextListFormat::ListDisc);
            } else if (bullet_->checkState() != Qt::Checked && list) {
                list->remove(block);
                // The format is read again after the removal, because the earlier copy still ties
                // the paragraph to the list.
                QTextBlockFormat unlisted = block.blockFormat();
                // On removal Qt adds the list's indent to the paragraph's own, so it is set back
                // to 0 to bring the text to the margin.
                unlisted.setIndent(0);
                at.setBlockFormat(unlisted);
            }
            // The last paragraph is compared after it has been formatted, so it is included; a
            // caret without a selection formats its one paragraph.
            if (block == last) break;
        }
        cursor.endEditBlock();
        rich_->setFocus();
    }
    setPanelShown(false);
}

void NotesWindow::insertSpecialSign(int index) {
    // The menu passes 0 to 4; a number outside the list would give a question mark and not read
    // past its end.
    const QString sign = index >= 0 && index < 5 ? specialSigns[index] : "?";
    if (formatted_)
        rich_->textCursor().insertText(sign);
    else
        plain_->insertPlainText(sign);
}

QTextEdit* NotesWindow::richEditorWithPlainText() {
    // Plain notes go out and come in as formatted ones do, by way of the formatted editor.
    if (!formatted_) {
        // This replaces what the formatted editor held, so in plain mode saving and printing both
        // use the plain text as it stands now.
        rich_->setPlainText(plain_->toPlainText());
        rich_->document()->setModified(true);
    }
    return rich_;
}

void NotesWindow::openNotesFile() {
    // Only the editor in use is looked at, and with nothing in it there is nothing to ask about.
    const bool holdsText = formatted_ ? !rich_->document()->isEmpty() : !plain_->document()->isEmpty();
    Prompts ask(this, Strings(27435));  // Import of notes
    if (holdsText && !ask.withoutIcon().askYesNo(Strings(27433) + '\n' + Strings(27434)))
        return;  // Replaced! Right?
    const QString filter =
        QStringList{Strings(27437) + " (*.rtf)", Strings(27438) + " (*.txt)", Strings(27310) + " (*)"}.join(
            ";;");  // Rich text, text, all files
    const QString path = Prompts(this, Strings(27436))
                             .fileToOpen(workspace_.settings().folders.DirName(FileKind::Project),
                                         filter);  // Choose a text file
    // A cancelled dialog gives an empty path, and the notes stay as they are.
    if (path.isEmpty() || !fileExists(path)) return;
    QByteArray bytes;
    try {
        // The limit is applied on reading. A file above it is reported with the error's own
        // message, while other read errors end the import quietly.
        bytes = readFile(path, mostNotesBytes);
    } catch (const FileTooLargeError& error) {
        return Prompts(this, Strings(27435)).withoutIcon().warn(error.message());  // Import of notes
    } catch (const Error&) {
        return;
    }
    if (!formatted_) {
        // Plain notes take only the text of the file: it is read into a document of its own, so
        // the formatting falls away and the editor is untouched if the text turns out too large.
        QTextDocument read;
        readRichText(bytes, read);
        QString text = read.toPlainText();
        if (fits(this, Strings(27435), codedLinesBytes(text), mostPlainNotesBytes))
            plain_->setPlainText(text);
        return;
    }
    // The opening of the file, not the ending of its name, decides whether it is taken as rich
    // text.
    const bool asItCame = bytes.trimmed().startsWith("{\\rtf");
    if (!asItCame) {
        // Other text is written as rich text, which may take several times its bytes.
        QTextDocument read;
        readRichText(bytes, read);
        // The trial writing comes before the editor is changed, so a text that would grow too
        // large leaves the present notes in place.
        if (!keptRichText(this, Strings(27435), read)) return;
    }
    readRichText(bytes, *rich_->document());
    // Rich text is kept as the bytes read, to be written back unchanged until it is edited. For
    // other text there are no such bytes, so the document is marked as modified and written anew.
    shownRichText_ = asItCame ? bytes : QByteArray();
    rich_->document()->setModified(!asItCame);
}

void NotesWindow::saveNotesFileAs() {
    const QString filter =
        QStringList{Strings(27437) + " (*.rtf)", Strings(27438) + " (*.txt)", Strings(27310) + " (*)"}.join(
            ";;");
    AdressSpec& folder = workspace_.settings().folders(FileKind::Project);
    const QString path =
        Prompts(this, Strings(27436))
            .fileToSave(workspace_.settings().folders.DirName(FileKind::Project), filter, "rtf");
    if (path.isEmpty()) return;
    // The folder is remembered as soon as the path is chosen, before the writing, so it stays
    // remembered if that fails.
    folder.SetDir(path);
    const QTextDocument& shown = *richEditorWithPlainText()->document();
    std::optional<QByteArray> written = shownRichText_;
    // The call above must come first, since in plain mode it fills the formatted editor and sets
    // this flag. Formatted notes that have not been modified go out as the bytes they came from.
    if (shown.isModified()) written = keptRichText(this, Strings(27400), shown);  // Notes
    if (!written) return;
    try {
        writeFile(path, *written);
    } catch (const Error&) {
        // The notes stay as they are.
    }
}

void NotesWindow::insertPicture() {
    const QString filter =
        QStringList{Strings(27440) + " (*.bmp)", Strings(27441) + " (*.jpg)", Strings(27310) + " (*)"}.join(
            ";;");  // BMP, JPG, all files
    const QString path = Prompts(this, Strings(27439))
                             .fileToOpen(workspace_.settings().folders.DirName(FileKind::Project), filter);
    if (path.isEmpty()) return;
    if (!fileExists(path))
        return Prompts(this, Strings(27443)).withoutIcon().inform(Strings(27442));  // The file does not exist
    const QImage picture(path);
    // A file that Qt cannot read as a picture gives a null image, and nothing is inserted.
    if (picture.isNull()) return;
    NotesEditor::insertPicture(*rich_, picture, "file");
}

void NotesWindow::print() {
    // The printout gets a clone that it shares ownership of, so it does not depend on this
    // editor's document. The leading colons below reach the free function, which this method's
    // name would otherwise hide.
    const QTextDocument& shown = *richEditorWithPlainText()->document();
    ::print(this, workspace_, notesPrintout(std::shared_ptr<QTextDocument>(shown.clone())));
}

void NotesWindow::showHelp() {
    pages_->setCurrentIndex(1);
    // The help has its own close button, which brings the window's buttons back.
    buttonBox()->hide();
}

void editNotes(QWidget* parent, Workspace& workspace) {
    // One window beside the others; its OK brings what was changed in the notes into the project that is
    // open.
    editProjectBeside<NotesWindow>(
        parent, workspace,
        [&] {
            auto* window = new NotesWindow(workspace, parent);
            // This lets the code around the window ask it at a later time whether it holds
            // changes, so the function keeps the pointer and must not outlive the window.
            holdsEdits(window, [window] { return window->edited(); });
            return window;
        },
        [](Project& project, const NotesWindow& window) { project.notes = window.draft(); }, {},
        Taking::Amend);
}
