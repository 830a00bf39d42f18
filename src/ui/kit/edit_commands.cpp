#include "ui/kit/edit_commands.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/prompts.h"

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
        if (action == EditAction::Copy || action == EditAction::Cut) picture->copyToClipboard();
        if (action == EditAction::Paste) picture->pasteFromClipboard();
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        editLine(*line, action);
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        editText(*text, action);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        editText(*plain, action);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // Cut, Delete and Paste change the selected part of the label until it is shown anew.
        const QString selected = label->selectedText();
        if (action == EditAction::Copy || action == EditAction::Cut) putOnClipboard(selected);
        if (selected.isEmpty() || action == EditAction::Copy) return;
        const QString put = action == EditAction::Paste ? QGuiApplication::clipboard()->text() : QString();
        label->setText(label->text().replace(label->selectionStart(), selected.size(), put));
    } else if (qobject_cast<QAbstractItemView*>(control)) {
        // A list has no selected text to act on. The command cannot be carried out; Error in <window>
        Prompts(control, Strings(1190) + plainText(control->window()->windowTitle()))
            .withoutIcon()
            .inform(Strings(1189) + '\n' + Strings(31752));
    }
}
