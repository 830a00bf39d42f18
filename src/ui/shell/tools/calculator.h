#pragma once

// A pocket calculator with two tools that share twelve result lines: buttons that keep a paper tape, and an
// expression that is evaluated with its parenthesis groups shown one a line.

#include <QString>
#include <QStringList>
#include <array>

class Calculator {
public:
    static constexpr int lineCount = 12;

    /// The number being built, as the buttons leave it.
    QString Data = "0";
    /// What the result lines show.
    std::array<QString, lineCount> Result;

    void digit(int digit) { Data = CheckRow(Data + QString::number(digit)); }
    void point() { Data = CheckRow(Data + '.'); }
    void changeSign() { Data = CheckRow('-' + Data); }
    /// An operator button: 1 "+", 2 "-", 3 "*", 4 "/", 5 "=". It applies the number to the running value and
    /// writes the tape again.
    void operate(int code);
    /// Clears the tape, but not the number.
    void Reset();

    /// Evaluates `text` and shows each of its groups; gives the text with its groups replaced by markers.
    QString expression(const QString& text);

    /// A number text tidied: doubled signs and points go, and leading zeros but one before a point.
    static QString CheckRow(QString text);
    /// The value of an expression without parentheses: powers, then products and quotients, then sums and
    /// differences, each from the left.
    static float EqVal(QString text);
    /// " + ", " - ", " * " or " / " for codes 1 to 4, empty for any other.
    static QString SigStr(int code);
    /// The number that a text begins with, blanks left out and the point its decimal sign; 0 for none.
    static double valueOf(const QString& text);
    /// A value with up to seven significant digits and a point.
    static QString textOf(float value);

private:
    QString TakeAwayParantese(const QString& text);
    /// The value of one operation, its operator at `at`.
    static float EqValHole(const QString& text, qsizetype at);

    // The tape
    int entries_ = 0;
    std::array<QString, lineCount> typed_;
    std::array<int, lineCount> codes_{};
    std::array<float, lineCount> running_{};

    // The expression's groups; 0 is the whole of it.
    QStringList groups_;
};
