/*
 * Flattens tabs and line breaks to spaces, then puts an apostrophe before text whose first
 * non-blank character could start a formula.
 */
#include "exchange/pasted_text.h"

QString pastedText(QString text) {
    for (QChar separator : {'\t', '\r', '\n'}) text.replace(separator, ' ');
    const QString trimmed = text.trimmed();
    const bool startsFormula = !trimmed.isEmpty() && QString("=+-@\"").contains(trimmed.front());
    return startsFormula ? '\'' + text : text;
}
