/*
 * Sends copy, cut, delete and paste to a one-line and a many-line text box, read-only or open for
 * typing. afterCommand builds the window, runs one command and returns the box's and the
 * clipboard's texts, which the test compares with a table. LineBox lets one template drive both
 * kinds of box.
 */
#include "ui/kit/edit_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

/// The text that the box holds after the command, and what the clipboard then holds.
template <class Box>
std::pair<QString, QString> afterCommand(EditAction action, bool readOnly) {
    QWidget window;
    auto* box = new Box(&window);
    (new QVBoxLayout(&window))->addWidget(box);
    box->setPlainText("12,5");
    box->setReadOnly(readOnly);
    box->selectAll();
    window.show();
    QApplication::setActiveWindow(&window);
    // EditActiveControl is given no box, so the box must have the focus in the active window
    // before the call.
    box->setFocus();
    // Unlike the box's text, so the result tells whether the command wrote to the clipboard:
    // "12,5" if it did, "99" if not.
    QGuiApplication::clipboard()->setText("99");
    EditActiveControl(action);
    return {box->toPlainText(), QGuiApplication::clipboard()->text()};
}

/// A one-line box with the plain-text editor's names for its text.
class LineBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    void setPlainText(const QString& text) { setText(text); }
    QString toPlainText() const { return text(); }
};

TEST(EditCommands, CutDeleteAndPasteChangeOnlyABoxThatTakesTyping) {
    struct Case {
        EditAction action;
        bool readOnly;
        std::pair<QString, QString> after;  // the box's text and the clipboard's
    };
    // Cut on a read-only box still copies the selection but leaves the text alone.
    const Case cases[] = {
        {EditAction::Copy, true, {"12,5", "12,5"}}, {EditAction::Cut, true, {"12,5", "12,5"}},
        {EditAction::Delete, true, {"12,5", "99"}}, {EditAction::Paste, true, {"12,5", "99"}},
        {EditAction::Cut, false, {"", "12,5"}},     {EditAction::Delete, false, {"", "99"}},
        {EditAction::Paste, false, {"99", "99"}},
    };
    for (const Case& c : cases) {
        const int action = static_cast<int>(c.action);
        EXPECT_EQ(afterCommand<LineBox>(c.action, c.readOnly), c.after) << action << ' ' << c.readOnly;
        EXPECT_EQ(afterCommand<QPlainTextEdit>(c.action, c.readOnly), c.after) << action << ' ' << c.readOnly;
    }
}

}  // namespace
