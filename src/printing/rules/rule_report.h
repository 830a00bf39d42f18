#pragma once

// The report of a building-rule check, worded once for both the window and the printed sheet.

#include <QColor>
#include <QStringList>

#include "results/rules/rule_check.h"

class PrintJob;

/// A line of a sum. Read from the top, the signs and values make a true calculation.
struct ReportLine {
    QString sign;     ///< "+", "-", "×" or "="; empty on the first line
    QString caption;  ///< what the value is
    QString value;    ///< kWh/m², or a factor
    bool isResult() const { return sign == "="; }
};

struct ReportSum {
    QString title;
    QList<ReportLine> lines;
    QStringList notes;
};

struct ReportVerdict {
    QString title;         ///< the figure's name
    QString actual;        ///< with its unit
    QString limitCaption;  ///< what the requirement is called
    QString limit;         ///< with its unit
    QString verdict;       ///< in words
    bool met = false;      ///< the same as a flag
    /// The verdict is worded as the requirement itself and stands in place of `limitCaption`, in black or
    /// red.
    bool verdictIsCaption = false;
    QStringList explanations;  ///< of the limit
};

struct RuleReport {
    QString heading;
    QString subheading;
    QString notice;                 ///< how the input was chosen; may be empty
    bool noticeIsWarning = false;   ///< the figures are not those of the rules
    QList<ReportVerdict> verdicts;  ///< energy, mean U-value, installed power
    QList<ReportSum> sums;          ///< heat, cooling, property electricity, tenants' electricity
    QString solarElectricity;       ///< empty without solar cells
};

RuleReport ruleReport(const RuleCheck& check);

/// For text on a light ground, and as a ground for white text.
inline QColor verdictColour(bool met) { return met ? QColor(0, 128, 0) : QColor(204, 0, 0); }
/// A light ground.
inline QColor verdictTint(bool met) { return met ? QColor(222, 245, 222) : QColor(255, 221, 221); }
/// For a verdict worded as the requirement.
inline QColor captionColour(bool met) { return met ? QColor(Qt::black) : QColor(Qt::red); }

void printRuleReport(PrintJob& job, const RuleReport& report);
