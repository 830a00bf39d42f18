#include "project/measures/older_package_layout.h"

#include "core/binary_filing.h"
#include "platform/error.h"
#include "project/measures/measure_types.h"

namespace {

constexpr int mostTexts = 255;
constexpr int mostLifetimes = 25;
constexpr int mostSteps = 355;
constexpr int mostSelected = 255;
constexpr int zonePlaces = 9;
constexpr int cataloguePlaces = 26;
constexpr int stepKinds = 5;
constexpr int mostRooms = 255;

int checked(BinaryReader& file, int count, int most, const char* what) {
    if (count < 0 || count > most)
        file.fail(QString("%1 %2 does not fit (at most %3)").arg(what).arg(count).arg(most));
    return count;
}

int readCount(BinaryReader& file, int most, const char* what) {
    return checked(file, file.next<std::int16_t>(), most, what);
}

/// A count as the layout's loops take it: no more than `most`.
int clamped(int count, int most) { return std::min(count, most); }

// Its texts all go in the stored form, with their length: a text of bare characters says nowhere where it
// ends, so it could not be read back, and every value after it would be misread.

// The measure.

void writeMeasure(BinaryWriter& file, const TotalAnalysÅtgärdClass& m, int roomTypes) {
    file.as<std::int32_t>(0);
    file(m.nr, m.Namn, m.Datum, m.typ, m.UnderTyp, m.Version, m.KombinationsIndex);
    file.spare<std::int16_t>(2);  // two empty values
    file(m.Ground, m.fasad, m.kostnad, m.KostnadSort);
    file.as<std::int16_t>(m.DataAntal());
    for (const QString& value : m.data) file(value);
    file(m.Brukstid, m.SkallGrupp, m.KombinationsIndex, m.EjKombinationsIndex, m.prioritet, m.Färg, m.ROOF,
         m.Ground, m.KostnadSortAntal, m.Beskrivning);
    file.spare<std::int16_t>(2);  // working counters
    for (int zone = 1; zone <= 10; ++zone)
        for (int time = 1; time <= 7; ++time) file(m.ZonVal(zone, time));
    file(static_cast<float>(roomTypes));
    for (int room = 1; room <= roomTypes; ++room) file(m.RumVal(room));
    file(m.EfterAnnanÅtgärd);
    file.as<std::int16_t>(m.HelpAntal());
    for (const MeasureDetail& detail : m.details) file(detail.DetaljText, detail.Detalj);
    file(m.UseHorisont, m.UseHorisontFile, m.WorkDayAction, m.WeekEndAction, m.PartOfRoom, m.PartOfBatch);
}

void readMeasure(BinaryReader& file, TotalAnalysÅtgärdClass& m) {
    file.spare<std::int32_t>();
    file(m.nr, m.Namn, m.Datum, m.typ, m.UnderTyp, m.Version, m.KombinationsIndex);
    file.spare<std::int16_t>(2);
    file(m.Ground, m.fasad, m.kostnad, m.KostnadSort);
    m.data.resize(readCount(file, 32767, "number of data values"), "0");
    for (QString& value : m.data) file(value);
    file(m.Brukstid, m.SkallGrupp, m.KombinationsIndex, m.EjKombinationsIndex, m.prioritet, m.Färg, m.ROOF,
         m.Ground, m.KostnadSortAntal, m.Beskrivning);
    file.spare<std::int16_t>(2);
    for (int zone = 1; zone <= 10; ++zone)
        for (int time = 1; time <= 7; ++time) file(m.ZonVal(zone, time));
    const float rooms = file.next<float>();
    const int roomCount =
        checked(file, static_cast<int>(std::lround(rooms)), mostRooms, "number of room types");
    for (int room = 1; room <= roomCount; ++room) file(m.RumVal(room));
    file(m.EfterAnnanÅtgärd);
    const int helpLines = readCount(file, 32766, "number of text lines");
    m.Help.assign(helpLines > 0 ? helpLines + 1 : 0, {});  // the lines themselves are not in the file
    for (MeasureDetail& detail : m.details) file(detail.DetaljText, detail.Detalj);
    file(m.UseHorisont, m.UseHorisontFile, m.WorkDayAction, m.WeekEndAction, m.PartOfRoom, m.PartOfBatch);
}

void readMeasures(BinaryReader& file, TotalAnalysClass& package, int count) {
    package.measures.assign(count, {});
    // Each place starts with its own number, and then takes the one that its record holds.
    for (int place = 1; place <= count; ++place) {
        package.Åtgärd(place).nr = static_cast<std::int16_t>(place);
        readMeasure(file, package.Åtgärd(place));
    }
}

// The results of the last analysis are written as zeros and read past, its chosen steps and their order with
// them. The package keeps its steps' figures by carrier only, without the totals over all carriers that this
// layout files beside them, so that written in part the results would contradict one another; and a package
// read keeps no results of an analysis, from either layout, as they hold for the building as it was then.

/// The counts of the package's rows as far as its loops reach; the result part counts with these.
struct Reached {
    int lines;      ///< process lines
    int lifetimes;  ///< lifetime classes
    int steps;      ///< analysis steps
};

QString processLine(const AnalysisTrace& last, int line) {
    return line < std::ssize(last.ProcessSimulationText) ? last.ProcessSimulationText[line] : QString();
}

/// A negative number of process lines is refused before anything is written: the result part would be left
/// out, and what follows it would be read in its place.
void refuseNegativeLines(const AnalysisTrace& last) {
    if (last.ProcessSimulation < 0)
        throw Error(QString("Error in Class TotalAnalysClass:SaveResult (%1)").arg(last.ProcessSimulation));
}

void writeResultPart(BinaryWriter& file, const TotalAnalysClass& package, const Reached& reached) {
    file.as<std::int16_t>(reached.lines);
    for (int line = 1; line <= reached.lines; ++line) file(processLine(package.lastAnalysis, line));
    file.as<std::int16_t>(reached.lifetimes);
    for (int i = 1; i <= reached.lifetimes; ++i)
        file(package.lifetimes(i).BrukstidsTid, package.lifetimes(i).BrukstidsFärg);
    file.as<std::int16_t>(reached.steps);
    file.spare<float>(30 * std::max(reached.steps, 0));
}

/// The result part's counts are taken as stored; one beyond the table it fills stops the reading. The
/// lifetime classes are the package's 26.
int storedCount(BinaryReader& file, int most, const char* what) {
    const int count = file.next<std::int16_t>();
    if (count > most) file.fail(QString("%1 %2 does not fit (at most %3)").arg(what).arg(count).arg(most));
    return count;
}

void readResultPart(BinaryReader& file, TotalAnalysClass& package) {
    AnalysisTrace& last = package.lastAnalysis;
    const int lines = storedCount(file, mostTexts, "number of process lines");
    last.ProcessSimulation = static_cast<std::int16_t>(lines);
    if (std::ssize(last.ProcessSimulationText) < lines + 1) last.ProcessSimulationText.resize(lines + 1);
    for (int line = 1; line <= lines; ++line) file(last.ProcessSimulationText[line]);
    while (!last.ProcessSimulationText.empty() && last.ProcessSimulationText.back().isEmpty())
        last.ProcessSimulationText.pop_back();
    package.AntalBrukstider =
        static_cast<std::int16_t>(storedCount(file, mostLifetimes, "number of lifetimes"));
    for (int i = 1; i <= package.AntalBrukstider; ++i)
        file(package.lifetimes(i).BrukstidsTid, package.lifetimes(i).BrukstidsFärg);
    last.MaxTal = static_cast<std::int16_t>(storedCount(file, mostSteps, "number of steps"));
    file.spare<float>(30 * std::max<int>(last.MaxTal, 0));
}

template <class Filer>
void groupsAndSolarArea(Filer& file, Filed<Filer, TotalAnalysClass> package) {
    for (const MeasureGroupKind kind : MeasureGroupKinds{})
        for (const int number : MeasureGroupNumbers{}) {
            auto& group = package.groups(kind, number);
            file(group.Gruppnamn, group.GruppKostnad, group.GruppKostnadsSort);
        }
    file(package.SolarArea, package.SolarAreaRoof);
}

template <class Filer>
void closingRows(Filer& file, Filed<Filer, TotalAnalysClass> package) {
    file(package.LägstaLönsamhet, package.LägstaLönsamhetInd, package.LägstaLönsamhetVärme,
         package.LägstaLönsamhetIndVärme, package.TaVärmeSist, package.lastAnalysis.AntalImplementeringar);
    groupsAndSolarArea(file, package);
}

void writePackage(BinaryWriter& file, const TotalAnalysClass& package, int roomTypes) {
    const AnalysisTrace& last = package.lastAnalysis;
    file(olderPackageVersion, package.Combine, last.AntalSimulations, last.ActualSimulations, package.Namn,
         package.Datum, package.typ, package.Version);
    file.as<std::int16_t>(ÅtgärdsTypAntal);
    file(package.KombineraÅtgärder);
    refuseNegativeLines(last);
    // A count is filed as it stands, and its loop reaches no further than the layout's tables.
    const Reached reached{clamped(last.ProcessSimulation, mostTexts),
                          clamped(package.AntalBrukstider, mostLifetimes), clamped(last.MaxTal, mostSteps)};
    file(last.ProcessSimulation);
    for (int line = 0; line <= reached.lines; ++line) file(processLine(last, line));
    file(package.MedelBrukstid, last.TotalInvestering, last.TotalBesparing, package.CombinedBuilding,
         package.BatchRunDescriptionFile, package.BATCH_UseFile);
    file(package.PrisVärme, package.PrisVärmeVal, package.PrisEl, package.PrisElVal, package.PrisKyla,
         package.PrisKylaVal, package.SparaMall_filnamn);
    file.as<std::int16_t>(package.AntalÅtgärder());
    for (const TotalAnalysÅtgärdClass& measure : package.measures) writeMeasure(file, measure, roomTypes);
    for (int typ = 0; typ < cataloguePlaces; ++typ) {
        file.as<std::int16_t>(ÅtgärdsSubTypAntal(typ));
        for (int subtype = 0; subtype < cataloguePlaces; ++subtype) file(GetÅtgärdsTypNamn(typ, subtype));
    }
    file(package.DrawBruksLines, package.AnvändBrukstidsfärg, package.AntalBrukstider);
    for (int i = 0; i <= reached.lifetimes; ++i)
        file(package.lifetimes(i).BrukstidsTid, package.lifetimes(i).BrukstidsFärg);
    file.as<std::int16_t>(0);  // chosen steps
    file(last.MaxTal);
    for (int step = 0; step <= reached.steps; ++step) {
        file.spare<float>(30 + 2);
        file(QString());
        file.spare<std::int16_t>(2);
        file.spare<float>(4);
    }
    file(last.Fob);
    file.spare<std::int16_t>();  // the order of the one chosen place
    for (int zone = 0; zone < zonePlaces * zonePlaces; ++zone) {
        file.as<std::int16_t>(0);  // states are never kept in files
        file(QString());
    }
    file(last.BasKostnad);
    writeResultPart(file, package, reached);
    closingRows(file, package);
}

/// A value that announces its own type; it is read past.
void skipVariant(BinaryReader& file) {
    const auto code = file.next<std::int16_t>();
    switch (code) {
        case 0:
        case 1: return;
        case 2:
        case 11: file.spare<std::int16_t>(); return;
        case 3:
        case 4: file.spare<std::int32_t>(); return;
        case 5:
        case 6:
        case 7: file.spare<double>(); return;
        case 8: file.spare<QString>(); return;
        case 17: file.raw(1); return;
        default: file.fail(QString("value of unknown kind %1").arg(code));
    }
}

void readPackage(BinaryReader& file, TotalAnalysClass& package) {
    AnalysisTrace& last = package.lastAnalysis;
    const auto version = file.next<float>();
    if (version > 300000 || version < 100000) throw FileError("Unlink in filereading");
    if (version >= olderPackageVersion) {
        file(package.Combine, last.AntalSimulations, last.ActualSimulations, package.Namn, package.Datum,
             package.typ, package.Version);
        file.spare<std::int16_t>();  // the catalogue's size: the program's own counts
        file(package.KombineraÅtgärder);
        const int lines = clamped(file.next<std::int16_t>(), mostTexts);
        last.ProcessSimulation = static_cast<std::int16_t>(lines);
        last.ProcessSimulationText.assign(std::max(lines + 1, 0), {});
        for (QString& line : last.ProcessSimulationText) file(line);
        file(package.MedelBrukstid, last.TotalInvestering, last.TotalBesparing, package.CombinedBuilding,
             package.BatchRunDescriptionFile, package.BATCH_UseFile);
        file(package.PrisVärme, package.PrisVärmeVal, package.PrisEl, package.PrisElVal, package.PrisKyla,
             package.PrisKylaVal, package.SparaMall_filnamn);
        readMeasures(file, package, readCount(file, TotalAnalysClass::maxMeasures, "number of measures"));
        for (int typ = 0; typ < cataloguePlaces; ++typ) {
            file.spare<std::int16_t>();
            file.spare<QString>(cataloguePlaces);
        }
        file(package.DrawBruksLines, package.AnvändBrukstidsfärg);
        package.AntalBrukstider =
            static_cast<std::int16_t>(clamped(file.next<std::int16_t>(), mostLifetimes));
        for (int i = 0; i <= package.AntalBrukstider; ++i)
            file(package.lifetimes(i).BrukstidsTid, package.lifetimes(i).BrukstidsFärg);
        const int selected = clamped(file.next<std::int16_t>(), mostSelected);
        last.MaxTal = static_cast<std::int16_t>(clamped(file.next<std::int16_t>(), mostSteps));
        for (int step = 0; step <= last.MaxTal; ++step) {
            file.spare<float>(30 + 2);
            file.spare<QString>();
            file.spare<std::int16_t>(2);
            file.spare<float>(4);
        }
        file(last.Fob);
        file.spare<std::int16_t>(std::max(selected + 1, 0));
        for (int zone = 0; zone < zonePlaces * zonePlaces; ++zone)
            file.spare<QString>(std::max(clamped(file.next<std::int16_t>(), mostSteps) + 1, 0));
        file(last.BasKostnad);
    } else {
        file(package.Namn, package.Datum, package.typ);
        skipVariant(file);
        file(package.Version, package.PrisVärme, package.PrisVärmeVal, package.PrisEl, package.PrisElVal,
             package.PrisKyla, package.PrisKylaVal, last.AntalSimulations, last.ActualSimulations);
        file.spare<std::int16_t>();  // the catalogue's size
        file(package.KombineraÅtgärder, package.DrawBruksLines, package.AnvändBrukstidsfärg);
        readMeasures(file, package, readCount(file, TotalAnalysClass::maxMeasures, "number of measures"));
    }
    readResultPart(file, package);
    closingRows(file, package);
}

}  // namespace

QByteArray SaveNr(TotalAnalysClass& package, int FilTyp, int roomTypes) {
    if (roomTypes < 0 || roomTypes > mostRooms) throwRangeError(roomTypes, 0, mostRooms);
    BinaryWriter file;
    if (FilTyp != 0) {
        groupsAndSolarArea(file, package);
        return file.bytes();
    }
    writePackage(file, package, roomTypes);
    // Filed as they stood, the counts of the process lines, lifetimes and steps then end with the tables.
    AnalysisTrace& last = package.lastAnalysis;
    last.ProcessSimulation = static_cast<std::int16_t>(clamped(last.ProcessSimulation, mostTexts));
    package.AntalBrukstider = static_cast<std::int16_t>(clamped(package.AntalBrukstider, mostLifetimes));
    last.MaxTal = static_cast<std::int16_t>(clamped(last.MaxTal, mostSteps));
    return file.bytes();
}

TotalAnalysClass LoadNr(const QByteArray& bytes) {
    BinaryReader file(bytes);
    TotalAnalysClass package;
    readPackage(file, package);
    return package;
}
