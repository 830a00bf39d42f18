#pragma once

#include "results/rules/rule_check.h"

struct ClimateClass;
struct Project;
struct Run;

/// Holds a finished year against the rule version that its project has chosen. `site` is that of
/// `ruleSite`.
RuleCheck checkBuildingRules(const Run& run, int site);

/// The last step of a calculation. Gives the run its check, and files the check in `project`, which is the
/// run's working copy.
void applyBuildingRules(Project& project, const ClimateClass& climate, Run& run);
