/*
 * Does the arithmetic of a pocket calculator, both for a running tape driven by buttons and for a
 * typed expression. The tape keeps its numbers, operator codes and running values in parallel
 * arrays and writes its lines from them again at each entry. The expression is first split into
 * numbered parenthesis groups, and each shown group is then reduced as text, one operator at a
 * time, until a single number is left. Both ways write to the same result lines, so the one used
 * last overwrites what the other showed there.
 */
#include "ui/shell/tools/calculator.h"

#include <cmath>

namespace {

constexpr QStringView operandEnds = u"+-*/^ ";  ///< what ends an operand: an operator or a blank

/// Enough steps for any text that the box can hold; each step takes away an operator.
constexpr int mostSteps = 10'000;

/// Where the operand that ends before `at` begins. A sign at the very start belongs to it.
qsizetype operandStart(const QString& text, qsizetype at) {
    // The search goes backwards from the operator. In "2+3*4" with the "*" at 3 it meets the "+"
    // at 1 and gives 2, where the "3" begins. In "-1-4" with the second "-" at 2 it reaches the
    // sign at 0 and gives 0, so the operand is "-1".
    for (qsizetype i = at - 1; i >= 0; --i)
        if (operandEnds.contains(text[i])) return i == 0 && (text[i] == '-' || text[i] == '+') ? 0 : i + 1;
    return 0;
}

/// Where the operand that begins after `at` ends, exclusive.
qsizetype operandEnd(const QString& text, qsizetype at) {
    // The end is the position of the next operator or blank, so that text from the start up to it
    // can be cut out and replaced as one piece.
    for (qsizetype i = at + 1; i < text.size(); ++i)
        if (operandEnds.contains(text[i])) return i;
    return text.size();
}

/// The first of these characters, a sign at the very start apart, or -1.
qsizetype firstOf(const QString& text, QStringView characters) {
    // Skipping a leading sign is what ends the last stage: "3-5" becomes "-2", whose "-" must not
    // be taken for another subtraction.
    const bool signed_ = text.startsWith('-') || text.startsWith('+');
    for (qsizetype i = signed_ ? 1 : 0; i < text.size(); ++i)
        if (characters.contains(text[i])) return i;
    return -1;
}

}  // namespace

// Reads the longest number at the start of the text and ignores the rest: "12.5abc" gives 12.5,
// "1,5" gives 1 and "abc" gives 0.
double Calculator::valueOf(const QString& text) {
    QString digits = text;
    digits.remove(' ');
    qsizetype end = 0;
    if (end < digits.size() && (digits[end] == '-' || digits[end] == '+')) ++end;
    const qsizetype start = end;
    while (end < digits.size() && digits[end].isDigit()) ++end;
    if (end < digits.size() && digits[end] == '.') ++end;
    while (end < digits.size() && digits[end].isDigit()) ++end;
    // Neither a digit nor a point followed the sign, if there was one.
    if (end == start) return 0;
    // An exponent only counts with its digits.
    if (end < digits.size() && (digits[end] == 'E' || digits[end] == 'e')) {
        qsizetype exponent = end + 1;
        if (exponent < digits.size() && (digits[exponent] == '-' || digits[exponent] == '+')) ++exponent;
        if (exponent < digits.size() && digits[exponent].isDigit()) {
            // The exponent is taken in only once a digit is seen, so "2e" and "2e+" are both read
            // as 2.
            end = exponent;
            while (end < digits.size() && digits[end].isDigit()) ++end;
        }
    }
    bool read = false;
    // A lone point gets this far but is no number, so the conversion fails and the result is 0.
    const double value = digits.left(end).toDouble(&read);
    return read ? value : 0;
}

QString Calculator::textOf(float value) {
    // Zero has no logarithm, and a value that is not finite has no digits to show, so both are
    // written as "0" before the decimals are worked out.
    if (value == 0 || !std::isfinite(value)) return "0";
    // Never a power of ten, whose sign the evaluation would take for an operator.
    const int decimals = std::max(0, 6 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
    // For 12.5 the logarithm rounds down to 1, which gives 5 decimals, "12.50000", and then "12.5"
    // once the zeros go. The limit of 30 decimals keeps very small values from making endless
    // texts.
    QString text = QString::number(static_cast<double>(value), 'f', std::min(decimals, 30));
    if (text.contains('.')) {
        while (text.endsWith('0')) text.chop(1);
        // Zeros are taken off only behind a point, so 1000 written without decimals would keep its
        // own; a point left bare goes too.
        if (text.endsWith('.')) text.chop(1);
    }
    return text;
}

QString Calculator::CheckRow(QString text) {
    // This is what makes the sign button a toggle: a "-" put before "-5" gives "--5", which
    // becomes "5".
    text.replace("--", "");
    text.replace("..", "");
    QString sign;
    if (text.startsWith('-')) {
        sign = "-";
        text.remove(0, 1);
    }
    // The sign was taken off above, so "-0" also comes out as plain "0".
    if (text == "0") return "0";
    // A zero straight before a point stays, as in "0.5", while "05" becomes "5" when a digit is
    // added to the starting zero.
    if (!(text.size() > 1 && text[1] == '.'))
        while (text.size() > 1 && text[0] == '0' && text[1] != '.') text.remove(0, 1);
    return sign + text;
}

QString Calculator::SigStr(int code) {
    switch (code) {
        case 1: return " + ";
        case 2: return " - ";
        case 3: return " * ";
        case 4: return " / ";
        default: return {};
    }
}

// The number is entered first and the button then says how it joins the tape: 5 with "+" followed
// by 3 with "-" gives 5 - 3 = 2. The first number just starts the tape, whichever button is
// pressed.
void Calculator::operate(int code) {
    if (entries_ >= lineCount) return;  // the tape is full until Reset
    const int n = entries_;
    typed_[n] = Data;
    codes_[n] = code;
    const auto number = static_cast<float>(valueOf(Data));
    if (n == 0) {
        running_[0] = number;
    } else {
        const float before = running_[n - 1];
        switch (code) {
            case 1: running_[n] = before + number; break;
            case 2: running_[n] = before - number; break;
            case 3: running_[n] = before * number; break;
            case 4: running_[n] = before / number; break;
            default: running_[n] = before;  // "=" shows where the tape stands
        }
    }
    entries_ = n + 1;
    Result[0] = typed_[0];
    for (int i = 1; i < entries_; ++i)
        Result[i] = textOf(running_[i - 1]) + SigStr(codes_[i]) + typed_[i] + " = " + textOf(running_[i]);
    Data = "0";
}

void Calculator::Reset() {
    entries_ = 0;
    codes_.fill(0);
    running_.fill(0);
    Result.fill({});
}

QString Calculator::expression(const QString& text) {
    // Group 0 must be in place before the splitting starts, because inner groups take their
    // numbers from the length of this list.
    groups_ = QStringList{text};
    const QString markers = TakeAwayParantese(text);
    int line = 0;
    for (; line < groups_.size() && line < lineCount; ++line)
        Result[line] =
            "P(" + QString::number(line) + ")=" + groups_[line] + " Value=" + textOf(EqVal(groups_[line]));
    if (line < lineCount) Result[line++] = "-----";
    for (; line < lineCount; ++line) Result[line].clear();
    return markers;
}

QString Calculator::TakeAwayParantese(const QString& text) {
    QString rest = text;
    for (;;) {
        const qsizetype open = rest.indexOf('(');
        const qsizetype close = rest.lastIndexOf(')');
        // A text whose last ")" stands before its first "(" has no group to cut out.
        if (open < 0 || close < open) return rest;
        const auto number = groups_.size();
        groups_.append(QString());
        // The place is reserved before the recursion, so an outer group gets a lower number than
        // those inside it. For "2*(3+(4-1))" group 1 is "3+ |P2| ", group 2 is "4-1", and the text
        // returned is "2* |P1| ". The list may grow during the recursion, so the place is kept as
        // an index and not as a reference.
        groups_[number] = TakeAwayParantese(rest.mid(open + 1, close - open - 1));
        rest.replace(open, close - open + 1, " |P" + QString::number(number) + "| ");
    }
}

float Calculator::EqVal(QString text) {
    // The stages give the precedence: "2+3*4" becomes "2+12" in the second and "14" in the third.
    // Within a stage the leftmost operator goes first.
    for (const QStringView stage : {u"^", u"*/", u"+-"}) {
        for (int step = 0; step < mostSteps; ++step) {
            const qsizetype at = firstOf(text, stage);
            if (at < 0) break;
            const qsizetype start = operandStart(text, at);
            const qsizetype end = operandEnd(text, at);
            text.replace(start, end - start, textOf(EqValHole(text.mid(start, end - start), at - start)));
        }
    }
    return static_cast<float>(valueOf(text));
}

float Calculator::EqValHole(const QString& text, qsizetype at) {
    // The operands are read and combined as double, and the result is rounded to float.
    const double a = valueOf(text.left(at));
    const double b = valueOf(text.mid(at + 1));
    switch (text[at].unicode()) {
        // Exponents beyond 20 either way give 0, as do divisors closer to zero than 1e-10 below.
        case '^': return std::abs(b) <= 20 ? static_cast<float>(std::pow(a, b)) : 0;
        case '+': return static_cast<float>(a + b);
        case '-': return static_cast<float>(a - b);
        case '*': return static_cast<float>(a * b);
        // EqVal passes positions of its five operators only, so what is left here is "/".
        default: return std::abs(b) >= 1e-10 ? static_cast<float>(a / b) : 0;
    }
}
