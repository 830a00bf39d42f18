/*
 * Builds the progress text from the counters in the analysis state and refreshes the time estimate
 * kept there. The estimate carries over from call to call, so an extra call, even with the same
 * arguments, can shift it.
 */
#include "measures/analysis_progress.h"

#include <cmath>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "measures/analysis_state.h"

QString TidVisning(std::int32_t Sekunderi) {
    if (Sekunderi <= 59) return Strings(32137).arg(Sekunderi) + " ";  // %1 s
    const std::int32_t minutes = Sekunderi / 60;
    if (minutes <= 59) return Strings(32138).arg(minutes).arg(Sekunderi - 60 * minutes) + " ";  // %1 min %2 s
    // Leftover seconds are dropped from an hour up: 3725 s gives 62 minutes, shown as 1 h and 2
    // min.
    const std::int32_t hours = minutes / 60;
    return Strings(32139).arg(hours).arg(minutes - 60 * hours) + " ";  // %1 h %2 min
}

QString InfoOfAnalyticText(AnalysisState& state, bool coRun, float TotAnalys, int Combinationer, double now) {
    float done = Combinationer * state.StepWidthSAA + TotAnalys;
    // Keeps the share within 0 to 1; a NaN fails both comparisons and becomes 0.
    done = done > 1 ? 1 : done >= 0 ? done : 0;
    const double seconds = std::floor(now - state.Starttid);
    // Up to 0.1 % done, the division would give a wild or infinite total, so both times keep their
    // former values.
    if (done > 0.001F) {
        // A quarter of the new projection is blended with three quarters of the old total to damp
        // jumps: 30 s at 0.25 done projects 120 s, and with 100 s before gives 105 s.
        state.TotalTid = roundToInt(seconds / done * 0.25 + state.TotalTid * 0.75);
        state.KvarTid = roundToInt((1 - done) * state.TotalTid);
    }
    // Analysis done, total time, time left, simulations done of all
    QString text =
        Strings(32130).arg(formatNumber(done, u"0%")) + "  " +
        Strings(32131).arg(TidVisning(state.TotalTid)) + " " + Strings(32132).arg(TidVisning(state.KvarTid)) +
        Strings(32133).arg(state.ActualSimulations + Combinationer).arg(state.SimuleringsAntal(0)) + " ";
    if (coRun) text += coRunCounts(state);
    return text;
}

QString coRunCounts(const AnalysisState& state) {
    // (building simulations and zones)
    return Strings(32134).arg(state.SimuleringsAntal(1)).arg(state.SimuleringsAntal(2));
}
