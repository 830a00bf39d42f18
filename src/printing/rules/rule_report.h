#pragma once

// The report of a building-rule check, worded once for both the window and the printed sheet.

#include <QColor>
#include <QStringList>

#include "results/rules/rule_check.h"

class PrintJob;

/// A line of a sum. Read from the top, the signs and values make a true calculation.
struct ReportLine {
    QString sign;                ///< "+", "-", "×" or "="; empty on the first line
    QString caption;             ///< what the value is
    QString value;               ///< kWh/m², or a factor
    bool newRow = false;         ///< the sum goes on in a row of its own from here
    bool captionBefore = false;  ///< the caption stands before the value, not above it
    bool isResult() const { return sign == "="; }
};

struct ReportSum {
    QString title;
    QList<ReportLine> lines;
    QStringList notes;
};

struct ReportVerdict {
    QString title;         ///< the figure's name
    QString actual;        ///< the figure
    QString unit;          ///< of the figure and its limit
    QString limitCaption;  ///< what the requirement is called
    QString limit;         ///< the limit, or that there is none
    bool required = true;  ///< there is a limit
    QString verdict;       ///< in words
    bool met = false;      ///< the same as a flag
    /// The verdict is worded as the requirement itself and stands in place of `limitCaption`, in black or
    /// red.
    bool verdictIsCaption = false;
    QStringList explanations;  ///< of the limit
    /// How many of the explanations stand above the verdict; the rest stand under it.
    qsizetype explanationsBefore = 0;
};

/// Top to bottom: the headings, the sums of heat, cooling and property electricity, the three requirements
/// with their verdicts, the tenants' electricity and the solar electricity. The notice stands under the
/// headings, or under the requirements where it is about primary-energy factors.
struct RuleReport {
    QString heading;
    QString subheading;
    QString notice;                ///< how the input was chosen; may be empty
    bool noticeIsWarning = false;  ///< the figures are not those of the rules
    bool noticeAfterVerdicts = false;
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
