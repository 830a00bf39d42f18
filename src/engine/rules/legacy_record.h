#pragma once

// What a check leaves for the older reports and their part of the project file.

#include "project/rules/legacy_rules.h"
#include "results/rules/bbr24_record.h"
#include "results/rules/rule_check.h"

struct Run;

/// Writes the check's settings into the older ones.
void PutToLegacy(LegacyRules& legacy, const RuleCheck& check);

BBR24 olderRuleFigures(const Run& run, const RuleCheck& check);
