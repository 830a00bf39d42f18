#include "ui/kit/edit_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ui/kit/canvas_view.h"

namespace {

/// The clipboard is cleared first, so that an empty selection leaves it empty.
void putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void editLine(QLineEdit& box, EditAction action) {
    if (action == EditAction::Copy || action == EditAction::Cut) putOnClipboard(box.selectedText());
    if (box.isReadOnly()) return;
    if (action == EditAction::Cut || action == EditAction::Delete) box.del();
    if (action == EditAction::Paste) box.insert(QGuiApplication::clipboard()->text());
}

template <class TextBox>
void editText(TextBox& box, EditAction action) {
    QTextCursor cursor = box.textCursor();
    if (action == EditAction::Copy || action == EditAction::Cut)
        putOnClipboard(cursor.selectedText().replace(QChar::ParagraphSeparator, '\n'));
    if (box.isReadOnly()) return;
    if (action == EditAction::Cut || action == EditAction::Delete) cursor.removeSelectedText();
    if (action == EditAction::Paste) cursor.insertText(QGuiApplication::clipboard()->text());
    box.setTextCursor(cursor);
}

}  // namespace

void EditActiveControl(EditAction action) {
    QWidget* control = QApplication::focusWidget();
    if (auto* picture = dynamic_cast<CanvasView*>(control)) {
        // A picture is drawn from the project, so what is pasted onto it would be drawn over at once.
        if (action == EditAction::Copy || action == EditAction::Cut) picture->copyToClipboard();
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        editLine(*line, action);
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        editText(*text, action);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        editText(*plain, action);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label's text is not the user's to change.
        if (action == EditAction::Copy || action == EditAction::Cut) putOnClipboard(label->selectedText());
    }
}
