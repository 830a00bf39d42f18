#pragma once

// The progress line that a running measures analysis shows: how far it is, the time it has taken and the
// time it has left.

#include <QString>
#include <cstdint>

struct AnalysisState;

/// The progress line of a running analysis; updates the time estimate of `state`.
QString InfoOfAnalyticText(AnalysisState& state, bool coRun, float TotAnalys, int Combinationer, double now);
/// The building simulations and the zones of each, as the progress of a co-run's analysis shows them.
QString coRunCounts(const AnalysisState& state);
/// A duration as "1tim 2min ".
QString TidVisning(std::int32_t Sekunderi);
