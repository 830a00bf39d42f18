/*
 * Shows modal boxes and file dialogs and turns what the user did into a value for the caller. The
 * simple messages and the questions built on `choose` run through showBox, which gives the index
 * of the pressed button, or nothing when the box was dismissed. askToGoOn, notice and
 * informAndGoOn build windows of their own, and the file dialogs end in chosenIn. Each of these
 * holds an ArrowCursor while its window is open. Title and icon are state of the Prompts object,
 * so a sign set with withIcon stays for later boxes.
 */
#include "ui/kit/prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/start_up_texts.h"
#include "core/texts.h"

namespace {

/// A question is no time for a busy cursor. The one that stood before comes back after it: no question is
/// asked while the program works, so that is the arrow, and work that asked one goes on under its own.
struct ArrowCursor {
    // Qt stacks override cursors, so this push needs exactly the one pop in the destructor.
    ArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowCursor() { QApplication::restoreOverrideCursor(); }
};

// Keeps a dismissal apart from a click. QMessageBox itself answers Escape and the close box with
// the escape button, which would look as if the user had pressed it.
class AnswerBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool dismissed = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        // True when the window system sent the close, false when the program called close().
        // QDialog's handler is called past QMessageBox's, which would record the escape button as
        // clicked.
        dismissed = event->spontaneous();
        QDialog::closeEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Cancel)) return QMessageBox::keyPressEvent(event);
        dismissed = true;
        reject();
    }
};

// `answers` needs at least one entry, as the first and last buttons are taken below. A
// `preselected` outside the list falls back to the first.
std::optional<int> showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                           const QStringList& answers, int preselected = 0) {
    const ArrowCursor cursor;
    AnswerBox box(icon, title, text, QMessageBox::NoButton, parent);
    // Otherwise Qt may guess rich text and swallow parts such as "<16>".
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    // Qt arranges buttons by role and platform. One shared role keeps them in the order of
    // `answers`, and the list gives each button the index of its answer.
    for (const QString& answer : answers) buttons << box.addButton(answer, QMessageBox::ActionRole);
    box.setDefaultButton(static_cast<QPushButton*>(buttons.value(preselected, buttons.first())));
    box.setEscapeButton(buttons.last());  // Without one, the close box is disabled.
    box.exec();
    // With no button clicked this is -1, so a box closed by the program also gives nothing.
    const auto index = static_cast<int>(buttons.indexOf(box.clickedButton()));
    return box.dismissed || index < 0 ? std::nullopt : std::optional(index);
}

// `own` is the sign of the calling kind of box, used unless withIcon chose another.
QMessageBox::Icon iconOr(Prompts::Icon chosen, QMessageBox::Icon own) {
    switch (chosen) {
        case Prompts::Icon::Own: return own;
        case Prompts::Icon::None: return QMessageBox::NoIcon;
        case Prompts::Icon::Information: return QMessageBox::Information;
        case Prompts::Icon::Warning: return QMessageBox::Warning;
        case Prompts::Icon::Stop: return QMessageBox::Critical;
        case Prompts::Icon::Question: return QMessageBox::Question;
    }
    return own;
}

/// The question box: a grey panel in a red frame, the question on light yellow.
void frameInRed(QMessageBox& box) {
    // Set before the box is shown, since changing window flags hides a visible window.
    box.setWindowFlag(Qt::FramelessWindowHint);
    box.setStyleSheet(
        "QMessageBox { background: rgb(192, 192, 192); border: 8px solid rgb(255, 0, 0); }"
        "QMessageBox QLabel { background: rgb(255, 255, 192); padding: 6px; }");
}

QString chosenIn(QFileDialog& dialog) {
    const ArrowCursor cursor;
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

/// A box must say how to close it even when no language file could be read, or the one read lacks the word,
/// as when the box tells that the program cannot start.
QString okCaption() {
    const QString ok = Strings(16);                   // OK
    // A number without a text shows up as that number in angle brackets, which is what is tested
    // here.
    return ok == QString("<16>") ? LStrings(5) : ok;  // OK
}

}  // namespace

// The file dialogs pass title_ themselves and so do not get this fallback.
QString Prompts::title() const { return title_.isEmpty() ? "QH5" : plainText(title_); }

// This, `warn` and `stop` differ only in the sign they fall back to. The result is dropped, since
// OK, Escape and the close box mean the same here.
void Prompts::inform(const QString& text) {
    showBox(parent_, iconOr(icon_, QMessageBox::Information), title(), text, {okCaption()});
}

void Prompts::warn(const QString& text) {
    showBox(parent_, iconOr(icon_, QMessageBox::Warning), title(), text, {okCaption()});
}

void Prompts::stop(const QString& text) {
    showBox(parent_, iconOr(icon_, QMessageBox::Critical), title(), text, {okCaption()});
}

// Pays no heed to icon_: the red frame takes the place of a sign.
Prompts::Check Prompts::askToGoOn(const QString& question, bool offerNoMoreChecks) {
    const ArrowCursor cursor;
    AnswerBox box(QMessageBox::NoIcon, title(), question, QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    frameInRed(box);
    QAbstractButton* yes = box.addButton(Strings(2069), QMessageBox::ActionRole);  // Yes
    QAbstractButton* no = box.addButton(Strings(2068), QMessageBox::ActionRole);   // No (go back)
    QAbstractButton* noMoreChecks = offerNoMoreChecks ? box.addButton(Strings(2067), QMessageBox::ActionRole)
                                                      : nullptr;  // No more checks
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    box.setEscapeButton(no);
    box.exec();
    // The test for null must come first. When the third button is not offered, noMoreChecks is
    // null too, and a dismissed box would otherwise match it and switch the checks off instead of
    // answering No.
    QAbstractButton* clicked = box.dismissed ? nullptr : box.clickedButton();
    return !clicked                  ? Check::No
           : clicked == yes          ? Check::Yes
           : clicked == noMoreChecks ? Check::NoMoreChecks
                                     : Check::No;
}

void Prompts::notice(const QString& text, const QString& info) {
    const ArrowCursor cursor;
    QDialog box(parent_);
    box.setObjectName("Mes_form");
    box.setWindowFlag(Qt::FramelessWindowHint);
    // The rules go by object name because a QLabel is a QFrame too, and a bare QFrame rule would
    // colour the labels as well.
    box.setStyleSheet(
        "QDialog#Mes_form { background: rgb(255, 255, 255); }"
        "QFrame#panel { background: rgb(255, 255, 192); }"
        "QLabel#Info { color: rgb(255, 0, 0); }");
    // 1440 twips to the inch at 96 pixels to the inch. The box is thus at least 5340 / 15 = 356 by
    // 3045 / 15 = 203 pixels.
    constexpr int twipsPerPixel = 15;
    box.setMinimumSize(5340 / twipsPerPixel, 3045 / twipsPerPixel);
    auto* frame = new QVBoxLayout(&box);
    frame->setContentsMargins(8, 8, 8, 8);  // the white frame, 120 twips
    auto* panel = new QFrame;
    panel->setObjectName("panel");
    frame->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    // The name given here is what the style sheet matches, so "Info" turns red.
    for (const auto& [name, words] : {std::pair{"Rtext", text}, {"Info", info}}) {
        auto* label = new QLabel(words);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch();
    auto* cancel = new QPushButton(Strings(287));  // Cancel
    cancel->setObjectName("Command3D2");
    QObject::connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addStretch();
    layout->addLayout(row);
    box.exec();
}

void Prompts::beep() { QApplication::beep(); }

void Prompts::informAndGoOn(const QString& text, int goOnAfter) {
    const ArrowCursor cursor;
    // The notice window of an old file has a text and "&Ok", and no sign.
    AnswerBox box(iconOr(icon_, QMessageBox::NoIcon), title(), text, QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* ok = box.addButton(Strings(596), QMessageBox::AcceptRole);  // Ok
    box.setDefaultButton(static_cast<QPushButton*>(ok));
    box.setEscapeButton(ok);
    // With the box as context, the timer's call is dropped once the box is gone, so pressing Ok
    // early leaves no call on a dead reference. The wait runs out inside exec().
    QTimer::singleShot(goOnAfter, &box, [&box] { box.accept(); });
    box.exec();
}

std::optional<int> Prompts::choose(const QString& question, const QStringList& answers, int preselected) {
    return showBox(parent_, iconOr(icon_, QMessageBox::Question), title(), question, answers, preselected);
}

// An empty optional never equals 0, so Escape and the close box count as No.
bool Prompts::askYesNo(const QString& question) {
    return choose(question, {Strings(1843), Strings(1842)}) == 0;  // Yes, No
}

Answer Prompts::askYesNoCancel(const QString& question) { return askYesNoCancel(question, Answer::Yes); }

// The cast uses `preselected` as a button index, so Answer must number Yes, No and Cancel in the
// order of the buttons.
Answer Prompts::askYesNoCancel(const QString& question, Answer preselected) {
    // Yes, No, Cancel
    const auto answer =
        choose(question, {Strings(1843), Strings(1842), Strings(287)}, static_cast<int>(preselected));
    // A dismissed box gives no index and ends as Cancel.
    return answer == 0 ? Answer::Yes : answer == 1 ? Answer::No : Answer::Cancel;
}

QString Prompts::fileToOpen(const QString& folder, const QString& filter) {
    QFileDialog dialog(parent_, plainText(title_), folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenIn(dialog);
}

QString Prompts::fileToSave(const QString& proposal, const QString& filter, const QString& suffix,
                            bool askBeforeReplacing, bool existingOnly) {
    QFileDialog dialog(parent_, plainText(title_), proposal, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (existingOnly) dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's option is worded the other way round, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askBeforeReplacing);
    dialog.setDefaultSuffix(suffix);
    return chosenIn(dialog);
}

QString Prompts::folder(const QString& start) {
    QFileDialog dialog(parent_, plainText(title_), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenIn(dialog);
}

void openWithDesktop(QWidget* parent, const QString& pathOrUrl) {
    // fromLocalFile keeps characters such as # and % in a file name from being read as parts of a
    // URL. Whatever does not exist on disk is parsed as an address.
    const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl) : QUrl(pathOrUrl);
    if (QDesktopServices::openUrl(url)) return;
    if (url.isLocalFile())
        Prompts(parent).inform(
            Strings(13015).arg(QDir::toNativeSeparators(pathOrUrl)));  // Saved as %1, no viewer
    else
        Prompts(parent).inform(Strings(13014).arg(pathOrUrl));  // No program to open %1 with
}
