#include "project/measures/measure_package_file.h"

#include <limits>

#include "core/filing_steps.h"
#include "platform/files.h"
#include "project/measures/measure_types.h"

namespace {

constexpr int firstVersionWithoutCatalogue = 201400;
constexpr int cataloguePlaces = 26;
constexpr int maxTexts = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t fixedListLength = 256;

/// A list that has all its places in the file, and in memory only those up to the last one used.
template <class T>
void fixedList(BinaryWriter& file, const std::vector<T>& list) {
    for (std::size_t i = 0; i < fixedListLength; ++i) file(i < list.size() ? list[i] : T{});
}

template <class T>
void fixedList(BinaryReader& file, std::vector<T>& list) {
    std::vector<T> places(fixedListLength);
    for (T& place : places) file(place);
    while (!places.empty() && places.back() == T{}) places.pop_back();
    list.assign(places.begin(), places.end());
}

/// The lines are counted from 0, and the file gives the number of the last. A 0 there means no lines.
template <class Filer>
void helpLines(Filer& file, Filed<Filer, std::vector<QString>> lines) {
    auto HelpAntal = static_cast<std::int16_t>(lines.empty() ? 0 : lines.size() - 1);
    file.bounded(HelpAntal, 0, maxTexts, "number of text lines");
    if constexpr (Filer::reading) lines.assign(HelpAntal > 0 ? HelpAntal + 1 : 0, {});
    if (HelpAntal > 0)
        for (auto& line : lines) file(line);
}

template <class Filer>
void measureFields(Filer& file, Filed<Filer, TotalAnalysÅtgärdClass> measure) {
    file(measure.GlobalString, measure.nr, measure.Namn, measure.Datum, measure.typ, measure.UnderTyp,
         measure.Version);
    file.template spare<float>();
    file(measure.fasad, measure.ROOF, measure.Ground, measure.Beskrivning, measure.EfterAnnanÅtgärd);
    file(measure.kostnad, measure.KostnadSort, measure.KostnadSortAntal, measure.Brukstid, measure.prioritet,
         measure.Färg, measure.Andel);
    file(measure.SkallGrupp, measure.KombinationsIndex, measure.EjKombinationsIndex);
    file(measure.UseHorisont, measure.UseHorisontFile, measure.WorkDayAction, measure.WeekEndAction,
         measure.PartOfRoom, measure.PartOfBatch, measure.ÅtgärdadArea, measure.ÅtgärdadAreaLock);
    file.template spare<std::int16_t>(1, 5);
    listLength(file, measure.data, maxTexts, "number of data values");
    for (auto& value : measure.data) file(value);
    file(measure.ZonVal, measure.RumVal);
    helpLines(file, measure.Help);
    for (auto& detail : measure.details) file(detail.Detalj, detail.DetaljText);
    file(measure.DayAction, measure.NightAction, measure.DriftKostnad, measure.DriftKostnadSort,
         measure.DriftKostnadSortAntal, measure.Detajed_indata, measure.Detajed_indata_enabled,
         measure.OrdningsPlats);
}

/// The file has an unused place before the first measure.
template <class Filer>
void spareMeasure(Filer& file) {
    TotalAnalysÅtgärdClass unused;
    measureFields(file, unused);
}

/// The place after the last measure holds what stands there: a measure kept above a count that was set lower,
/// or a new one. Reading takes a new one for an empty place.
TotalAnalysÅtgärdClass placeAfter(const TotalAnalysClass& package, int place) {
    const auto found = package.aboveCount.find(place);
    return found == package.aboveCount.end() ? TotalAnalysÅtgärdClass{} : found->second;
}

void keepPlaceAfter(TotalAnalysClass& package, int place, TotalAnalysÅtgärdClass measure) {
    if (measure == TotalAnalysÅtgärdClass{})
        package.aboveCount.erase(place);
    else
        package.aboveCount.insert_or_assign(place, std::move(measure));
}

/// The catalogue of measure types is the program's own, so an older file's copy is passed over.
void skipCatalogue(BinaryReader& file) {
    for (int type = 0; type < cataloguePlaces; ++type) {
        file.spare<std::int16_t>();
        file.spare<QString>(cataloguePlaces);
    }
}

/// A package file does not say whether it holds the catalogue. That begins with type 0, which has no subtypes
/// and no names, and the count of type 1. A package without it has its lifetimes there.
bool catalogueFollows(BinaryReader file) {
    for (int word = 0; word <= cataloguePlaces; ++word)
        if (file.next<std::int16_t>() != 0) return false;
    return file.next<std::int16_t>() == ÅtgärdsSubTypAntal(1);
}

/// The results of an analysis step. They hold for the building as it was, and are never taken from a file.
void skipStep(BinaryReader& file) {
    file.spare<float>(16);        // rates, profitability, investments and lifetimes
    file.spare<QString>();        // description
    file.spare<std::int16_t>(2);  // kind of step and chosen measure
    file.spare<float>(4);         // energy profitability
    file.spare<std::int16_t>(2);  // order
    file.spare<float>(5 * 14);    // energies and savings by carrier
}

/// Most figures are followed by the copy that the analysis keeps of them while it tries the step's
/// candidates; once the step is taken, the two are the same.
void writeStep(BinaryWriter& file, const FiledStep& step) {
    const auto withCopy = [&file](float value) { file(value, value); };
    for (const float value : {step.IntRänta, step.IntRäntaTot, step.Lönsamhet, step.LönsamhetTot})
        withCopy(value);
    file(step.kostnad);
    withCopy(step.Brukstid);
    withCopy(step.BruksTidTot);
    file(step.kostnad);
    withCopy(step.KostnadTot);
    file(step.Beskrivning, step.NollStällning, step.ValdÅtgärd);
    withCopy(step.EnergiLönsamhet);
    file.spare<float>(2);        // a working value of the analysis and its copy
    file.spare<std::int16_t>();  // the place of the step's measure in the list
    file(step.TotalAnalysOrdning);
    for (const auto& carrier : step.carriers)
        for (const float value : carrier) withCopy(value);
}

template <class Filer>
void steps(Filer& file, Filed<Filer, AnalysisTrace> last, int count) {
    for (int step = 0; step <= count + 1; ++step)
        if constexpr (Filer::reading)
            skipStep(file);
        else
            writeStep(file,
                      step < static_cast<int>(last.filedSteps.size()) ? last.filedSteps[step] : FiledStep{});
}

/// The temporary files of an analysis, for 9 × 9 zones. They are gone when the package is read.
template <class Filer>
void spareStateFiles(Filer& file, int states) {
    for (int zone = 0; zone < 9 * 9; ++zone) {
        file.template spare<QString>(states);
        file.template spare<std::int16_t>();
    }
}

template <class Filer>
void settings(Filer& file, Filed<Filer, TotalAnalysClass> package) {
    auto& last = package.lastAnalysis;
    file(package.ValKod, package.Combine, last.AntalSimulations, last.ActualSimulations);
    file(package.Namn, package.Datum, package.typ, package.Version);
    file.template spare<std::int16_t>(1, ÅtgärdsTypAntal);
    file(package.KombineraÅtgärder, last.ProcessSimulation);
    fixedList(file, last.ProcessSimulationText);
    file(package.MedelBrukstid, last.TotalInvestering, last.TotalBesparing);
    file(package.CombinedBuilding, package.BatchRunDescriptionFile, package.BATCH_UseFile);
    file(package.PrisVärme, package.PrisVärmeVal, package.PrisEl, package.PrisElVal, package.PrisKyla,
         package.PrisKylaVal);
    file(package.EfterAnnanÅtgärd, package.SparaMall_filnamn);
    file(last.StepWidth, last.StepCombineNrOf, last.Starttid, last.ElBehov, last.SimuleringsAntal,
         last.TotalTid, last.KvarTid, last.TidsAndel, last.AnalyticTime);
    file(package.LägstaLönsamhet, package.LägstaLönsamhetInd, package.LägstaLönsamhetVärme,
         package.LägstaLönsamhetIndVärme, package.TaVärmeSist);
}

template <class Filer>
void lifetimeClasses(Filer& file, Filed<Filer, TotalAnalysClass> package) {
    file(package.DrawBruksLines, package.AnvändBrukstidsfärg);
    file.bounded(package.AntalBrukstider, 0, package.lifetimes.size() - 1, "number of lifetime classes");
    for (auto& lifetime : package.lifetimes) file(lifetime.BrukstidsTid, lifetime.BrukstidsFärg);
}

template <class Filer>
void measuresAndSteps(Filer& file, Filed<Filer, TotalAnalysClass> package) {
    auto& last = package.lastAnalysis;
    const int count = listLength(file, package.measures, TotalAnalysClass::maxMeasures, "number of measures");
    // The steps taken, and their results below, are not read back (see `skipStep`): none is counted.
    if constexpr (Filer::reading)
        file.template spare<std::int16_t>();
    else
        file(last.AntalÅtgärderValda);
    spareMeasure(file);
    for (auto& measure : package.measures) measureFields(file, measure);
    TotalAnalysÅtgärdClass after = Filer::reading ? TotalAnalysÅtgärdClass{} : placeAfter(package, count + 1);
    measureFields(file, after);

    file(last.MaxTal);
    steps(file, last, count);
    file(package.SolarArea, package.SolarAreaRoof, last.Fob, last.AntalImplementeringar);
    spareStateFiles(file, count + 1);
    file(last.BasKostnad);
    for (const int kind : Range<1, 3>{}) {
        file.template spare<float>();
        for (auto& measure : package.measures) file(measure.SolarAreaÅtgärd(kind));
        file(after.SolarAreaÅtgärd(kind));
    }
    if constexpr (Filer::reading) keepPlaceAfter(package, count + 1, std::move(after));
}

template <class Filer>
void analysisOrder(Filer& file, Filed<Filer, AnalysisTrace> last) {
    listLength(file, last.fixedPlaces, 255, "number of fixed places");
    file.template spare<std::int16_t>(2);  // row 0
    for (auto& row : last.fixedPlaces) file(row.PlatsAvÅtgärd, row.ÅtgärdPåPlats);
    fixedList(file, last.CalcPart);
}

template <class Filer>
void afterCatalogue(Filer& file, Filed<Filer, TotalAnalysClass> package) {
    lifetimeClasses(file, package);
    measuresAndSteps(file, package);
    for (auto& group : package.groups)
        file(group.GruppVal, group.Gruppnamn, group.GruppKostnad, group.GruppKostnadsSort);
    analysisOrder(file, package.lastAnalysis);
}

}  // namespace

void write(BinaryWriter& file, const TotalAnalysClass& package) {
    settings(file, package);
    afterCatalogue(file, package);
}

void read(BinaryReader& file, TotalAnalysClass& package) {
    settings(file, package);
    if (file.version() < firstVersionWithoutCatalogue) skipCatalogue(file);
    afterCatalogue(file, package);
}

void saveMeasurePackage(const TotalAnalysClass& package, const QString& path) {
    // Written as every file of the program is: whole, taking the old file's place only once complete, so a
    // save that fails keeps the package saved before, and a shorter package leaves nothing of a longer one
    // behind.
    BinaryWriter file;
    write(file, package);
    writeFile(path, file.bytes());
}

TotalAnalysClass loadMeasurePackage(const QString& path) {
    BinaryReader file(readFile(path));
    TotalAnalysClass package;
    settings(file, package);
    if (catalogueFollows(file)) skipCatalogue(file);
    afterCatalogue(file, package);
    package.SparaMall_filnamn = path;
    return package;
}
