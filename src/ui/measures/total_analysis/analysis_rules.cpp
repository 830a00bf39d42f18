/*
 * Estimates the length of an analysis from the number of measures, and cuts the steps of a
 * finished one back to those that still meet the package's profitability limits. The cutting works
 * on the stored results in place and calculates nothing anew.
 */
#include "ui/measures/total_analysis/analysis_window.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"

namespace {

constexpr double secondsPerSimulation = 1.35;

/// The number at the start of a text, with a point as decimal sign; 0 where it starts with none.
double leadingNumber(const QString& text) {
    int end = 0;
    bool point = false;
    while (end < text.size() && (text[end].isDigit() || (text[end] == '.' && !point))) {
        point = point || text[end] == '.';
        ++end;
    }
    // An empty start or a lone point fails to convert and so gives 0.
    bool read = false;
    const double value = text.left(end).toDouble(&read);
    return read ? value : 0;
}

/// Minutes cut down to one decimal, in the platform's decimal sign.
QString minutes(double tenths) { return numberText(tenths / 10); }

}  // namespace

// Stepping takes the count as it is; otherwise 10 measures make 10 * 11 / 2 = 55 simulations,
// 74.25 seconds, shown as 1.2 minutes.
AnalysisTime CheckAnalyseTime(const QString& countText, bool stepping) {
    const double n = leadingNumber(countText);
    double N = n;
    if (!stepping) {
        const double whole = std::nearbyint(n);  // half to even, as the rounding mode stands
        N = whole < 1 ? 0 : whole * (whole + 1) / 2;
    }
    const double tenths = std::floor(N * secondsPerSimulation / 6);
    const auto seconds = static_cast<long long>(std::floor(N * secondsPerSimulation));
    const QString count = QString::number(static_cast<long long>(N));
    AnalysisTime time;
    time.simulations = static_cast<std::int16_t>(N);
    // Exactly 1.0 minute is still told in seconds; minutes begin at 1.1.
    if (stepping)
        time.text = tenths / 10 > 1 ? Strings(28903).arg(minutes(tenths)) : Strings(28904).arg(seconds);
    else
        time.text = tenths / 10 > 1 ? Strings(28905).arg(count, minutes(tenths))
                                    : Strings(28906).arg(count).arg(seconds);
    return time;
}

int reassessSteps(const TotalAnalysClass& package, AnalysisState& state) {
    // A return equal to its limit passes.
    const auto passes = [&](int s, float single, float together) {
        return !(state.slot(s).IntRänta < single) && !(state.slot(s).IntRäntaTot < together);
    };
    const int stored = state.AntalImplementeringar;
    int kept = 0;
    // The first ordinary step that fails ends the row, even if later ones would pass. Kept steps
    // are only counted, not moved, so they must stand first.
    for (int s = 1; s <= stored; ++s) {
        if (state.slot(s).CalcPart != 1) continue;
        if (!passes(s, package.LägstaLönsamhetInd, package.LägstaLönsamhet)) break;
        ++kept;
    }
    if (package.TaVärmeSist == 1)
        for (int s = 1; s <= stored; ++s) {
            if (state.slot(s).CalcPart != 2) continue;
            if (!passes(s, package.LägstaLönsamhetIndVärme, package.LägstaLönsamhetVärme)) break;
            ++kept;
            // The heating step moves up behind the ordinary steps kept, with its row.
            if (s != kept) {
                // With steps 1 to 3 ordinary and only two kept, a passing heating step 4 changes
                // places with slot 3. Slots count from 1, rows from 0.
                std::swap(state.slot(s), state.slot(kept));
                if (s <= static_cast<int>(state.resultRows.size()) &&
                    kept <= static_cast<int>(state.resultRows.size()))
                    std::swap(state.resultRows[s - 1], state.resultRows[kept - 1]);
            }
        }
    // Later calls start from this lowered count, so milder limits bring no dropped step back.
    state.AntalImplementeringar = static_cast<std::int16_t>(kept);
    state.AntalÅtgärderValda = static_cast<std::int16_t>(kept);
    if (static_cast<int>(state.resultRows.size()) > kept) state.resultRows.resize(kept);
    return kept;
}
