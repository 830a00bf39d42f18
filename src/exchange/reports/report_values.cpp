/*
 * Stores the value texts of a report for each result set and evaluates equations written as text.
 * SetDataMemory fills a set from the catalogue and passes each equation to ValueOfDataString.
 * There, substitute replaces names by value texts, and evaluate then works out brackets, functions
 * and signs. An equation may name another one, so evaluate and substitute call each other; both
 * count their depth in NestingLevel, which is what ends a circular definition.
 */
#include "exchange/reports/report_values.h"

#include <cmath>

#include "core/messages.h"
#include "core/number_format.h"
#include "core/number_input.h"

using namespace Qt::StringLiterals;

namespace {

// ValueOfDataString starts at level 1 and level 31 is the deepest reached, so 30 entries fit. Each
// equation takes two, one for evaluate and one for substitute, which allows a chain of 15
// equations.
constexpr int deepestNesting = 32;

bool isSign(QChar c) { return c == u'+' || c == u'-' || c == u'^' || c == u'*' || c == u'/'; }

/// A sign that belongs to the exponent of a number written as 1E-11.
bool isExponentSign(const QString& text, int at) {
    // In "1E-11" the minus at index 2 has E before it, a digit before that and a digit after it,
    // so the text stays one number.
    return (text[at] == u'+' || text[at] == u'-') && at >= 2 &&
           (text[at - 1] == u'E' || text[at - 1] == u'e') && text[at - 2].isDigit() && at + 1 < text.size() &&
           text[at + 1].isDigit();
}

/// Number and sign tokens: a sign that begins or ends a piece belongs to its number.
QStringList tokensOf(const QString& text) {
    QStringList tokens;
    QString rest = text;
    while (true) {
        int at = -1;
        // The first and last characters are never split off, which is how "2*-3" becomes 2, * and
        // -3. An empty text still gives one empty token.
        for (int i = 1; i < rest.size() - 1; ++i)
            if (isSign(rest[i]) && !isExponentSign(rest, i)) {
                at = i;
                break;
            }
        if (at < 0) break;
        tokens << rest.left(at) << QString(rest[at]);
        rest = rest.mid(at + 1);
    }
    tokens << rest;
    return tokens;
}

QString operate(const QString& left, QChar sign, const QString& right) {
    const double a = TextToValue(left), b = TextToValue(right);
    // An operand above 1e14 makes the result 0 whatever the sign is.
    if (a > 1e14 || b > 1e14) return u"0"_s;
    // A divisor within 1e-10 of zero gives 0 instead of an infinite or huge number.
    if (sign == u'/' && std::abs(b) <= 1e-10) return u"0"_s;
    switch (sign.unicode()) {
        case u'^': return numberText(std::pow(a, b));
        case u'*': return numberText(a * b);
        case u'/': return numberText(a / b);
        case u'+': return numberText(a + b);
        default: return numberText(a - b);
    }
}

}  // namespace

// The digits stand in the order in which parametersOf reads them, for example "311121". The first
// four arguments must be single digits, or the later ones move out of place.
QString statusString(int timePart, int areaBasis, int quantityKind, int unitScale, int decimals,
                     bool withUnit) {
    return QString::number(timePart) + QString::number(areaBasis) + QString::number(quantityKind) +
           QString::number(unitScale) + QString::number(decimals >= 0 && decimals <= 9 ? decimals : 0) +
           (withUnit ? u'1' : u'0');
}

void ReportValues::tell(const QString& text) const {
    if (messages_) messages_->informPlainly(text);  // an OK box without a sign
}

// On refusal the level is unchanged, so callers must return before they create their Leave guard.
bool ReportValues::enter() {
    if (NestingLevel + 1 >= deepestNesting) {
        tell(u"Recirculation error!"_s);
        return false;
    }
    ++NestingLevel;
    return true;
}

// Resets the depth, so it is for starting an expression, not for use inside an evaluation.
QString ReportValues::ValueOfDataString(const QString& expression) {
    NestingLevel = 1;
    return evaluate(expression);
}

QString ReportValues::evaluate(const QString& text) {
    if (!enter()) return {};
    // Lowers the level again on each way out, including the early return for unmatched brackets.
    struct Leave {
        int& level;
        ~Leave() { --level; }
    } leave{NestingLevel};
    QString working = substitute(text).trimmed();

    while (working.contains(u'(')) {
        // The first bracket is matched with its own closing one, and nested brackets inside the
        // group are solved by the recursive call: "(1+2)*(3+4)" first becomes "3*(3+4)".
        const int open = int(working.indexOf(u'('));
        int depth = 0, close = -1;
        for (int i = open; i < working.size(); ++i) {
            if (working[i] == u'(')
                ++depth;
            else if (working[i] == u')' && --depth == 0) {
                close = i;
                break;
            }
        }
        if (close < 0) {
            tell(u"Unmatched nr of sign ( and )"_s);
            return u"0"_s;
        }
        const QString group = evaluate(working.mid(open + 1, close - open - 1));
        // The function name is the three characters directly before the bracket, in either case.
        // SQR is the square root and LOG the natural logarithm, so "2*sqr(9)" turns into "2*3".
        const QString function = open >= 3 ? working.mid(open - 3, 3).toUpper() : QString();
        if (function == u"SQR"_s || function == u"EXP"_s || function == u"LOG"_s) {
            const double x = TextToValue(group);
            const bool fits = function == u"SQR"_s   ? x >= 0
                              : function == u"EXP"_s ? std::abs(x) < 1e26
                                                     : x > 0;
            // An argument outside the function's domain discards the rest of the expression;
            // "Error" holds no sign, so it passes through as a single token and is the result.
            if (!fits) {
                working = u"Error"_s;
                break;
            }
            const double y = function == u"SQR"_s   ? std::sqrt(x)
                             : function == u"EXP"_s ? std::exp(x)
                                                    : std::log(x);
            working = working.left(open - 3) + numberText(y) + working.mid(close + 1);
        } else {
            working = working.left(open) + group + working.mid(close + 1);
        }
    }

    QStringList tokens = tokensOf(working);
    // One pass for each rank of signs, from the left: "2+3*4" becomes 2, +, 12 and then 14, and
    // "2^3^2" gives 64, not 512.
    for (const QString& signs : {u"^"_s, u"*/"_s, u"+-"_s}) {
        // Every token counts, a number token that is a bare sign too, as a text such as "1+**2" gives; the
        // first has no token before it.
        for (int i = 1; i < tokens.size();) {
            const QString sign = tokens[i].trimmed();
            if (sign.size() == 1 && signs.contains(sign[0])) {
                tokens[i - 1] = operate(tokens[i - 1], sign[0], tokens.value(i + 1));
                // A sign at the very end, as in "2+*", has no right operand; then only the sign
                // itself is removed.
                tokens.remove(i, std::min<qsizetype>(2, tokens.size() - i));
                i = 1;
            } else {
                ++i;
            }
        }
    }
    // Tokens left over are reported, but the first one is still returned as the value.
    if (tokens.size() > 1) {
        QString shown = u"Dont understand this:"_s;
        for (const QString& token : tokens) shown += u' ' + token;
        tell(shown);
    }
    return tokens.value(0);
}

QString ReportValues::substitute(QString text) {
    if (!enter()) return {};
    struct Leave {
        int& level;
        ~Leave() { --level; }
    } leave{NestingLevel};
    for (std::size_t v = 0; v < definition_.variables.size(); ++v) {
        const TemplateVariable& variable = definition_.variables[v];
        if (variable.MallName.isEmpty() || !text.contains(variable.MallName)) continue;
        // The sixth digit is forced to 0 so that the text comes without a unit: "311121" is read
        // as "311120". A shorter code gives the same, since missing digits count as 0.
        const QString live =
            catalogue_.FormatedValueStatus(variable.NrVariable, variable.CodeVariable.left(5) + u'0');
        text = replaceReferences(text, variable.MallName, int(v) + 1, false, live);
    }
    for (std::size_t e = 0; e < definition_.equations.size(); ++e) {
        const Equation& equation = definition_.equations[e];
        if (equation.Name.isEmpty() || !text.contains(equation.Name)) continue;
        // The equation is worked out before it is inserted, so a definition "1+2" used as Name*3
        // gives 9 and not 7.
        const QString live = evaluate(equation.Def);
        text = replaceReferences(text, equation.Name, int(e) + 1, true, live);
    }
    // Catalogue references: the code name and the one character that ends it.
    for (int at = int(text.indexOf(u"QH5¤¤"_s)); at >= 0; at = int(text.indexOf(u"QH5¤¤"_s))) {
        const QString value = catalogue_.VariableValue(text.mid(at, 15));
        text = text.left(at) + value + text.mid(at + 16);
    }
    return text;
}

QString ReportValues::replaceReferences(const QString& text, const QString& name, int row, bool equation,
                                        const QString& live) const {
    QString result = text;
    for (int at = int(result.indexOf(name)); at >= 0;) {
        const int after = at + int(name.size());
        int end = after, index = 0;
        // A name may carry a set number: Name[2] means set 2, and without brackets the set is 0.
        // If the closing bracket is absent, the rest of the text is taken as the index.
        if (after < result.size() && result[after] == u'[') {
            const int close = int(result.indexOf(u']', after));
            const QString inside =
                close < 0 ? result.mid(after + 1) : result.mid(after + 1, close - after - 1);
            index = static_cast<int>(TextToValue(inside));
            end = close < 0 ? int(result.size()) : close + 1;
        }
        QString replacement = live;
        // Once values are received, the stored text replaces the live one. A set outside -5 to 32
        // or an empty text counts as 0.
        if (ValuesReceived) {
            const bool inSets = index >= -5 && index <= 32;
            replacement =
                inSets ? (equation ? EquationValueText(row, index) : ValueText(row, index)) : QString();
            if (replacement.isEmpty()) replacement = u"0"_s;
        }
        result = result.left(at) + replacement + result.mid(end);
        // The search goes on behind the inserted text, so a replacement that contains the name is
        // not replaced again.
        at = int(result.indexOf(name, at + replacement.size()));
    }
    return result;
}

// Row 0, the set's label, is not touched here; receiveData writes it.
void ReportValues::SetDataMemory(int set, const QString& setText) {
    if (set < -5 || set > 32) return;
    const int count = std::min<int>(int(definition_.variables.size()), 999);
    for (int k = 1; k <= 7; ++k) {
        const QString fixed = catalogue_.FormatedValueStatus(k, {});
        ValueText(-k, set) = setText.isEmpty() ? fixed : setText + u' ' + fixed;
    }
    for (int v = 1; v <= count; ++v) {
        const TemplateVariable& variable = definition_.variables[v - 1];
        // The leading zeros make a marked text such as "0000 unset" read as the number 0 in
        // barValueOf.
        ValueText(v, set) = setText.isEmpty()
                                ? catalogue_.FormatedValueStatus(variable.NrVariable, variable.CodeVariable)
                                : u"0000 "_s + setText;
    }
    auto equations = [&](int target) {
        for (std::size_t e = 0; e < definition_.equations.size() && e < 999; ++e)
            EquationValueText(int(e) + 1, target) = ValueOfDataString(definition_.equations[e].Def);
    };
    // The variables must be stored first, because equations read ValueText once ValuesReceived is
    // set.
    equations(set);
    // Only a real simulation in set 0 also fills set -1. There a variable without a reference
    // value keeps its text from set 0.
    if (!setText.isEmpty() || set != 0) return;
    for (int k = 1; k <= 7; ++k) ValueText(-k, -1) = ValueText(-k, 0);
    for (int v = 1; v <= count; ++v) {
        const auto reference = catalogue_.RefOf(definition_.variables[v - 1].NrVariable);
        ValueText(v, -1) = reference ? numberText(*reference) : ValueText(v, 0);
    }
    equations(-1);
}
