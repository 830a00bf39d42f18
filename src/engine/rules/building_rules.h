#pragma once

#include "results/rules/rule_check.h"

struct Project;
struct Run;

/// Holds a finished year against the rule version that its project has chosen.
RuleCheck checkBuildingRules(const Run& run);

/// The last step of a calculation. Gives the run its check, and files the check in `project`, which is the
/// run's working copy.
void applyBuildingRules(Project& project, const QString& climateName, Run& run);
