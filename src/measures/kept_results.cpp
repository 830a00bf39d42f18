/*
 * Keeps an analysis state with its package in two forms: the whole state behind a shared pointer,
 * and a shorter list of filed steps. Keeping and dropping change both together, so the two always
 * speak of the same analysis.
 */
#include "measures/kept_results.h"

namespace {

FiledStep filedStep(const AnalysisState& state, int slot) {
    const SlotResults& s = state.slot(slot);
    FiledStep step{.IntRänta = s.IntRänta,
                   .IntRäntaTot = s.IntRäntaTot,
                   .Lönsamhet = s.Lönsamhet,
                   .LönsamhetTot = s.LönsamhetTot,
                   .kostnad = s.kostnad,
                   .KostnadTot = s.KostnadTot,
                   .Brukstid = s.Brukstid,
                   .BruksTidTot = s.BruksTidTot,
                   .EnergiLönsamhet = s.EnergiLönsamhet,
                   .Beskrivning = s.Beskrivning,
                   .NollStällning = s.NollStällning,
                   .ValdÅtgärd = s.ValdÅtgärd,
                   .TotalAnalysOrdning = state.TotalAnalysOrdning[slot]};
    // The values are given by position, so their order must match the fields of a carrier. Index 5
    // and above are not filed.
    for (const int k : Range<0, 4>{})
        step.carriers(k) = {s.DriftKostnad(k),    s.EnergiResult(k),       s.EnergiResultTot(k),
                            s.EnergiBesparing(k), s.EnergiBesparingTot(k), s.Besparing(k),
                            s.BesparingTot(k)};
    return step;
}

}  // namespace

// The steps are filed before `state` is moved away. Empty steps are cut from the end only, so the
// others keep their places.
void keepResults(TotalAnalysClass& package, AnalysisState state) {
    AnalysisTrace& last = package.lastAnalysis;
    last.AntalÅtgärderValda = state.AntalÅtgärderValda;
    last.filedSteps.clear();
    for (const int slot : Slots{}) last.filedSteps.push_back(filedStep(state, slot));
    while (!last.filedSteps.empty() && last.filedSteps.back() == FiledStep{}) last.filedSteps.pop_back();
    last.results = std::make_shared<const AnalysisState>(std::move(state));
}

void dropResults(TotalAnalysClass& package) {
    AnalysisTrace& last = package.lastAnalysis;
    last.results.reset();
    last.AntalÅtgärderValda = 0;
    last.filedSteps.clear();
}

// The static empty state lets a reference be returned without results.
const AnalysisState& keptResults(const TotalAnalysClass& package) {
    static const AnalysisState none;
    return package.lastAnalysis.results ? *package.lastAnalysis.results : none;
}
