#pragma once

// The user's standard settings of the building rules: "BBRStandard.txt", one `<tag>value</>` to a line.

#include <QString>

#include "project/rules/rule_record.h"

QString standardRulesPath();

/// Throws a FileError, and then the old file stays.
void saveStandardRules(const BBR_Class& rules);

/// Sets the values that the file has a line for. False when no standard has been saved. Throws a FileError,
/// and then `rules` is as it was.
bool loadStandardRules(BBR_Class& rules);

/// The same, to and from the text of such a file.
QString SaveTextFile(const BBR_Class& rules);
void LoadTextFile(const QString& text, BBR_Class& rules);
