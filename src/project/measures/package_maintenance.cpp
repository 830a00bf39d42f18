/*
 * Edits a package's list of measures in place and makes the names, group texts and dates that go
 * with it. Deldata, Clone and CopyOf run renumber after changing the list, so that `nr` is a
 * measure's place counted from 1. GruppText relies on this when it compares a place with `nr`.
 */
#include "project/measures/package_maintenance.h"

#include "platform/paths.h"

namespace {

void renumber(TotalAnalysClass& package) {
    for (std::size_t place = 0; place < package.measures.size(); ++place)
        package.measures[place].nr = static_cast<std::int16_t>(place + 1);
}

}  // namespace

void Deldata(TotalAnalysClass& package, int place) {
    if (place < 1 || place > package.AntalÅtgärder()) return;
    package.measures.erase(package.measures.begin() + (place - 1));
    renumber(package);
}

// As `place` counts from 1, `begin() + place` is the slot after the original: cloning 2 of 3 puts
// the copy third, and the old third becomes 4. A full package stays as it is.
void Clone(TotalAnalysClass& package, int place) {
    if (place < 1 || place > package.AntalÅtgärder()) return;
    if (package.AntalÅtgärder() >= TotalAnalysClass::maxMeasures) return;
    const TotalAnalysÅtgärdClass copy = package.Åtgärd(place);
    package.measures.insert(package.measures.begin() + place, copy);
    renumber(package);
}

void CopyOf(TotalAnalysClass& package, const TotalAnalysClass& source) {
    // What stays: the ranking, the package's own working value and the progress of the last analysis.
    const MeasureRanking ranking = package.ValKod;
    const std::int16_t after = package.EfterAnnanÅtgärd;
    const AnalysisTrace kept = package.lastAnalysis;
    const std::vector<TotalAnalysÅtgärdClass> before = package.measures;
    const auto groupsBefore = package.groups;

    package = source;
    renumber(package);
    // So do the areas that the last analysis took for each place, and its states of the groups.
    for (const MeasureGroupKind kind : MeasureGroupKinds{})
        for (const int group : MeasureGroupNumbers{})
            package.groups(kind, group).GruppVal = groupsBefore(kind, group).GruppVal;
    // These areas follow the place, not the measure: with two measures before and three in the
    // source, places 1 and 2 get their old areas back and place 3 a default array.
    for (std::size_t place = 0; place < package.measures.size(); ++place)
        package.measures[place].SolarAreaÅtgärd =
            place < before.size() ? before[place].SolarAreaÅtgärd : Array<float, Range<1, 3>>{};
    package.ValKod = ranking;
    package.EfterAnnanÅtgärd = after;
    AnalysisTrace& last = package.lastAnalysis;
    last.ElBehov = kept.ElBehov;
    last.fixedPlaces = kept.fixedPlaces;
    last.Starttid = kept.Starttid;
    last.SimuleringsAntal = kept.SimuleringsAntal;
    last.StepCombineNrOf = kept.StepCombineNrOf;
    last.TotalTid = kept.TotalTid;
    last.KvarTid = kept.KvarTid;
    last.TidsAndel = kept.TidsAndel;
    last.StepWidth = kept.StepWidth;
    last.AnalyticTime = kept.AnalyticTime;
}

// Noon on 1 January 1900 gives 2.5: two whole days and half of the 86,400,000 milliseconds.
double MeasureDate(const QDateTime& moment) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(moment.date())) +
           moment.time().msecsSinceStartOfDay() / 86'400'000.0;
}

QString CheckMyFile(const QString& what, int measure, QString file, const AskForText& ask) {
    while (file.isEmpty() || !fileExists(file)) {
        file = ask("Saknad fil!",
                   QString("File som beskriver %1 för åtgärd nr %2 finns ej!").arg(what).arg(measure), file);
        // An empty answer must leave here, or the loop would take it for a missing file and ask
        // again.
        if (file.isEmpty()) return {};
    }
    return file;
}

QString NamnCmx(const TotalAnalysClass& package, const TotalAnalysÅtgärdClass& measure) {
    if (package.Combine != 0 && measure.KombinationsIndex > 0 &&
        measure.KombinationsIndex <= MeasureGroupNumbers::last)
        return package.groups(MeasureGroupKind::Combination, measure.KombinationsIndex).Gruppnamn;
    return measure.Namn;
}

QString GruppText(const TotalAnalysClass& package, const TotalAnalysÅtgärdClass& measure, int group,
                  const QString& start) {
    if (group <= 0) return {};
    QString text = start;
    int members = 0;
    int previous = 0;
    for (int p = 1; p <= package.AntalÅtgärder(); ++p) {
        if (package.Åtgärd(p).EjKombinationsIndex != measure.EjKombinationsIndex && p != measure.nr) continue;
        // Each number is written one member late, which keeps the last one back for " och ". With
        // start "A" and members 1, 3 and 4 the text grows to "A,1", then "A,1,3", and ends as
        // "A,1,3 och 4".
        if (++members > 1) text += (start.isEmpty() ? "" : ",") + QString::number(previous);
        previous = p;
    }
    if (members < 2) return "Endast denna åtgärd ingår i gruppen";
    return text + " och " + QString::number(previous);
}
