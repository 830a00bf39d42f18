#pragma once

// The first half of the check: what kind of building this is, and what the rules allow it.

#include "results/rules/rule_check.h"
#include "results/run_means.h"

struct Project;
struct Run;

/// What the limits and the automatic settings take from the building and its year.
struct RuleBasis {
    float area = 0;                        ///< heated floor area, m²
    float flats = 0;                       ///< the number of flats that the hot-water input holds
    int site = 0;                          ///< the Sveby site where the climate lies; 0 for none
    float electricPower = 0;               ///< the most that the heating system draws, kW
    float designFlow = 0;                  ///< air flow in the coldest class, l/s·m²
    Array<float, FlowAverages> meanFlows;  ///< l/s·m²
};

/// `site` is that of `ruleSite`. Without a run, power and flows are 0.
RuleBasis ruleBasis(const Project& project, int site, const Run* run);

/// A check that has its settings, air flows, installed power and limits, but no energies or verdicts.
RuleCheck ruleLimits(const BBR_Class& settings, const RuleBasis& basis);
