#pragma once

// A check in words: what each limit is made of, and why an addition was or was not granted.

#include <QStringList>

#include "results/rules/rule_check.h"

/// About three significant digits.
QString Siff_3(double value);

/// Why a condition was not met: the quantity was at most `limit`, or at least -`limit` where that is
/// negative. Begins with a blank.
QString KodText(float limit, float actual);

/// An energy given in kWh, in the unit that suits its size.
QString energyText(double kWh);

QString unitOf(Requirement requirement);

/// A figure with that many decimals. The mean U-value gets three, as its limits have two, unless it is to
/// have as many as the others (the report).
QString actualText(const RuleCheck& check, Requirement requirement, int decimals,
                   bool meanUToThousandths = true);
/// The same of the limit, or "No requirement".
QString limitText(const RuleCheck& check, Requirement requirement, int decimals,
                  bool meanUToThousandths = true);

/// The sentences that explain a limit: its base value and its additions.
QStringList limitExplanations(const RuleCheck& check, Requirement requirement);

/// Whether the energy limit had an addition for a large area. The explanations leave it out, as none of the
/// editions has one.
QString TilläggsText_Energi_Area(const RuleCheck& check);
