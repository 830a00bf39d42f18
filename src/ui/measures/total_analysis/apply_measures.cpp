/*
 * Puts chosen measures of a package into one building in turn, so a later measure starts from what
 * the earlier ones left there.
 */
#include "ui/measures/total_analysis/apply_measures.h"

#include "core/messages.h"

void applyMeasures(Project& building, const TotalAnalysClass& package, const std::vector<int>& places,
                   const MeasureSources& sources, Messages& messages) {
    for (const int place : places) {
        // Places count from 1; 0, negatives and places past the last measure are skipped without a
        // message.
        if (place < 1 || place > package.AntalÅtgärder()) continue;
        const MeasureApplication application =
            SetTotalAnalysFaktorer(building, package.Åtgärd(place), place, sources);
        for (const MeasureNote& note : application.notes) messages.informPlainly(note.text);
        if (!application.applied && !application.failure.isEmpty())
            messages.informPlainly(application.failure);
    }
}
