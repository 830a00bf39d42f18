/*
 * Builds a package of measures and hands out its members by place, counted from 1. A new package
 * first gets default names for its groups and then five ready-made measures. Those measures can be
 * restored later without touching the group names. Both ways of reaching a measure share one range
 * check, but only the non-const one can lengthen the list.
 */
#include "project/measures/measure_package.h"

#include "core/messages.h"
#include "core/number_format.h"
#include "core/texts.h"

namespace {

// Number 0 reads the same for all kinds. Combination group 1 has its own name because the standard
// facade and window measures belong to it.
QString standardGroupName(MeasureGroupKind kind, int number) {
    if (number == 0) return Strings(11321);                                      // Belongs to no group
    if (kind == MeasureGroupKind::Must) return Strings(11322).arg(number);       // Must group no. %1
    if (kind == MeasureGroupKind::Exclusion) return Strings(11324).arg(number);  // Exclusion group no. %1
    return number == 1 ? Strings(11325)                                          // Facade & new windows
                       : Strings(11323).arg(number);                             // Combination group no. %1
}

struct StandardMeasure {
    int name;  ///< text number
    std::int16_t typ;
    std::int16_t UnderTyp;
    std::vector<QString> data;
    float kostnad;  ///< thousands of kronor
    std::int16_t Brukstid;
    std::int16_t KombinationsIndex;
};

// In the type 1 rows the fifth to seventh values choose units: "10" with a fifth value "0" reads
// as 10 %, with "1" as 10 MWh/år.
std::vector<StandardMeasure> standardMeasures() {
    return {
        {11326, 2, 2, {formatFixed(0.2, 2)}, 50, 1, 1},                 // Added insulation of the facades
        {11327, 3, 1, {formatFixed(0.45, 2), "1", "80"}, 40, 1, 1},     // New windows
        {11328, 1, 1, {"10", "0", "0", "0", "0", "0", "0"}, 30, 1, 0},  // Saving hot water
        {11329, 6, 3, {formatFixed(0.3, 2)}, 100, 2, 0},                // Lower air flow
        {11330, 1, 1, {"10", "0", "0", "0", "1", "1", "1"}, 80, 3, 0},  // New heating system
    };
}

std::size_t offsetOf(int place, int count) {
    if (place < 1 || place > count) throwRangeError(place, 1, count);
    return place - 1;
}

}  // namespace

TotalAnalysClass::TotalAnalysClass() {
    for (const MeasureGroupKind kind : MeasureGroupKinds{})
        for (const int number : MeasureGroupNumbers{})
            groups(kind, number).Gruppnamn = standardGroupName(kind, number);
    SetStandard();
}

// With five measures, asking for place 7 also creates place 6, and neither gets its `nr` here.
// Growing may move the elements, so don't keep earlier references across such a call.
TotalAnalysÅtgärdClass& TotalAnalysClass::Åtgärd(int place) {
    // Taking an empty place makes it the package's: the measures up to it are new ones.
    if (place > AntalÅtgärder() && place <= maxMeasures) measures.resize(place);
    return measures[offsetOf(place, AntalÅtgärder())];
}

const TotalAnalysÅtgärdClass& TotalAnalysClass::Åtgärd(int place) const {
    return measures[offsetOf(place, AntalÅtgärder())];
}

void TotalAnalysClass::SetStandard() {
    typ = AnalysisBasis::EnteredValues;
    measures.clear();
    for (const StandardMeasure& standard : standardMeasures()) {
        TotalAnalysÅtgärdClass& measure = measures.emplace_back();
        // The measure is already in the list, so the size is its place: the first gets 1.
        measure.nr = static_cast<std::int16_t>(measures.size());
        measure.Namn = Strings(standard.name);
        measure.typ = standard.typ;
        measure.UnderTyp = standard.UnderTyp;
        measure.data = standard.data;
        measure.kostnad = standard.kostnad;
        measure.Brukstid = standard.Brukstid;
        measure.KombinationsIndex = standard.KombinationsIndex;
    }
}

void AnalysStep(int /*Åtgärd_1*/, int Åtgärd_2, Messages& messages) {
    if (Åtgärd_2 == 0) messages.informPlainly("Okombinerad analys med åtgärd nr");
}
