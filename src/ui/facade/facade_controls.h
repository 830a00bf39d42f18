#pragma once

// Controls that the windows of the facades in detail share.

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <functional>
#include <utility>

/// A name box in which Enter takes the typed name, and does not press the dialog's default button.
class EnterEndsTyping : public QLineEdit {
public:
    explicit EnterEndsTyping(std::function<void()> entered) : entered_(std::move(entered)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            return QLineEdit::keyPressEvent(event);
        entered_();
        event->accept();
    }

private:
    std::function<void()> entered_;
};

/// The name box's colour: yellow while a name is typed and Enter not yet pressed, else white.
inline QString nameBoxStyle(bool typing) {
    return typing ? "background: rgb(255, 255, 0)" : "background: rgb(255, 255, 255)";
}

/// A list box of one column, which has no heading of its own.
inline QTreeWidget* listBox(QTreeWidget* list) {
    list->setHeaderHidden(true);
    return list;
}
