/*
 * Puts the calculator on screen: a number box with keys, a column of result lines, and an
 * expression box with a read-only box for its markers below. Key presses and expression edits go
 * through one function, which runs the action on the calculator and then copies its number and
 * lines to the widgets. The calculator holds the state, and the widgets just mirror it. Typing in
 * the number box goes the other way, straight into the calculator's number.
 */
#include "ui/shell/tools/calculator_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QDialog(parent),
      data_(new QLineEdit("0")),
      expression_(new QLineEdit("0")),
      markers_(new QLineEdit("-")) {
    // The calculator is a tool of its own whose captions are the same in every language.
    setWindowTitle("calculator");
    setObjectName("Calculator");
    data_->setObjectName("Data");
    expression_->setObjectName("MyData");
    markers_->setObjectName("MyRes");
    markers_->setReadOnly(true);

    // Makes a key whose action runs by way of apply, so that the display follows the calculator
    // after the click.
    const auto button = [this](const QString& caption, const QString& name, std::function<void()> action) {
        auto* pressed = new QPushButton(caption);
        pressed->setObjectName(name);
        // In a dialog a push button would otherwise become the default one, and Enter in one of
        // the text boxes would press it.
        pressed->setAutoDefault(false);
        connect(pressed, &QPushButton::clicked, this, [this, action = std::move(action)] { apply(action); });
        return pressed;
    };
    auto* keys = new QGridLayout;
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 9 fill three rows from the top left, and 0 takes place 9, the start of the
        // fourth row: 5 has place 4, which is row 1, column 1.
        const int place = digit == 0 ? 9 : digit - 1;
        keys->addWidget(button(QString::number(digit), "Digit" + QString::number(digit),
                               [this, digit] { calculator_.digit(digit); }),
                        place / 3, place % 3);
    }
    keys->addWidget(button(".", "Sign", [this] { calculator_.point(); }), 3, 1);
    keys->addWidget(button("+/-", "chac", [this] { calculator_.changeSign(); }), 3, 2);
    const QStringList operators{"+", "-", "*", "/", "="};
    // The button's place in the list plus one is the code that operate expects, so the order of
    // the captions must not change.
    for (int i = 0; i < operators.size(); ++i)
        keys->addWidget(
            button(operators[i], "coms" + QString::number(i), [this, i] { calculator_.operate(i + 1); }), i,
            3);
    keys->addWidget(button("Reset", "Reset", [this] { calculator_.Reset(); }), 4, 0, 1, 3);

    auto* tape = new QVBoxLayout;
    for (int i = 0; i < Calculator::lineCount; ++i) {
        lines_[i] = new QLabel;
        lines_[i]->setObjectName("Result" + QString::number(i));
        lines_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        tape->addWidget(lines_[i]);
    }

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(data_);
    left->addLayout(keys);
    left->addStretch();
    top->addLayout(left);
    top->addLayout(tape, 1);
    // The widgets above were made without a parent; they get this window as theirs once the
    // layouts that hold them are attached here.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(expression_);
    layout->addWidget(markers_);

    // textEdited reports only what the user types, not setText, so the refresh in apply does not
    // come back here. The text is taken as typed, without the tidying that the keys do.
    connect(data_, &QLineEdit::textEdited, this, [this](const QString& text) { calculator_.Data = text; });
    connect(expression_, &QLineEdit::textEdited, this, [this](const QString& text) {
        apply([this, text] { markers_->setText(calculator_.expression(text)); });
    });
}

// The action must come first, since the widgets are filled from what it leaves in the calculator.
// All the lines are copied because one action can change many of them.
void CalculatorWindow::apply(const std::function<void()>& action) {
    action();
    data_->setText(calculator_.Data);
    for (int i = 0; i < Calculator::lineCount; ++i) lines_[i]->setText(calculator_.Result[i]);
}
