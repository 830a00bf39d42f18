#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "ui/shell/tools/calculator.h"

class QLabel;
class QLineEdit;

/// The pocket calculator: buttons with a paper tape, and an expression box, writing the same twelve lines.
class CalculatorWindow : public QDialog {
public:
    explicit CalculatorWindow(QWidget* parent);

private:
    void apply(const std::function<void()>& action);

    Calculator calculator_;
    QLineEdit* data_;
    QLineEdit* expression_;
    QLineEdit* markers_;
    std::array<QLabel*, Calculator::lineCount> lines_{};
};
