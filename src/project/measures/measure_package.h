#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/array.h"
#include "project/measures/measure.h"

class BinaryReader;
class BinaryWriter;

/// What the automatic analysis ranks the candidates of a step by.
enum class MeasureRanking : std::int16_t { EnergyPerKrona = 0, SavingPerKrona = 1, InternalRate = 2 };

/// What the measures are applied to.
enum class AnalysisBasis : std::int16_t { EnteredValues = 0, CoRun = 1, Building = 2 };

enum class MeasureGroupKind { Must = 1, Combination = 2, Exclusion = 3 };
using MeasureGroupKinds = Range<MeasureGroupKind::Must, MeasureGroupKind::Exclusion>;

/// Group 0 holds the measures that belong to no group.
using MeasureGroupNumbers = Range<0, 25>;

struct MeasureGroup {
    QString Gruppnamn;                   ///< name
    float GruppKostnad = 0;              ///< cost that the group's measures share, in the unit of its basis
    std::int16_t GruppKostnadsSort = 1;  ///< basis of that cost, as for a measure's investment
    QString GruppVal = "0";              ///< "1": a step applies only its own measure of the group

    bool operator==(const MeasureGroup&) const = default;
};

struct LifetimeClass {
    float BrukstidsTid = 0;          ///< economic lifetime, years
    std::int32_t BrukstidsFärg = 0;  ///< colour in the charts, 0xBBGGRR

    bool operator==(const LifetimeClass&) const = default;
};

/// Row i of the two tables by which the automatic analysis gives measures a fixed place.
struct FixedPlace {
    std::int16_t PlatsAvÅtgärd = 0;  ///< the place of measure i
    std::int16_t ÅtgärdPåPlats = 0;  ///< the measure at place i

    bool operator==(const FixedPlace&) const = default;
};

/// All that an analysis works out, step by step, as its result windows, printouts and exports read it.
struct AnalysisState;

/// One step of the last analysis as a package file holds it. Reading passes it over: what the file keeps of
/// the steps is too little to show them again.
struct FiledStep {
    float IntRänta = 0, IntRäntaTot = 0;    ///< internal rate of return of the step and of all up to it, %
    float Lönsamhet = 0, LönsamhetTot = 0;  ///< money saved a year per invested krona
    float kostnad = 0, KostnadTot = 0;      ///< investment, kr
    float Brukstid = 0, BruksTidTot = 0;    ///< economic lifetime, years
    float EnergiLönsamhet = 0;              ///< kWh saved a year per invested krona
    QString Beskrivning;                    ///< the measure's name, or the combination's text
    std::int16_t NollStällning = 0;         ///< 1 at the first slot of each level of the combinations
    std::int16_t ValdÅtgärd = 0;            ///< the measure chosen at the step
    std::int16_t TotalAnalysOrdning = 0;    ///< the step that took measure number n
    /// By carrier 0..4: running cost, bought energy, bought with all up to the step, energy saved, saved by
    /// all up to the step, money saved and saved by all up to the step; kWh and kr a year.
    Array<std::array<float, 7>, Range<0, 4>> carriers;

    bool operator==(const FiledStep&) const = default;
};

/// What the last analysis left in the package.
struct AnalysisTrace {
    float TotalInvestering = 0;                  ///< investment of all analysed measures, kr
    float TotalBesparing = 0;                    ///< their saving, kr a year
    float BasKostnad = 0;                        ///< cost of the base case, kr
    float ElBehov = 0;                           ///< working value of the need of electricity
    float Fob = 0;                               ///< working value
    std::int16_t MaxTal = 0;                     ///< working value
    std::int16_t AntalImplementeringar = 0;      ///< number of measures that the charts show as carried out
    std::int16_t ProcessSimulation = 0;          ///< 1 after a combination analysis
    std::vector<QString> ProcessSimulationText;  ///< its lines from 0, at most 256, without empty last ones
    std::vector<FixedPlace> fixedPlaces;         ///< rows from 1, at most 255
    /// Part of each step from 0, without last zeros: 1 ordinary measures, 2 heating measures taken last.
    std::vector<std::int16_t> CalcPart;

    double Starttid = 0;                                ///< when it began, days since 30 December 1899
    std::int16_t AntalSimulations = 0;                  ///< years to calculate
    std::int16_t ActualSimulations = 0;                 ///< years calculated
    Array<std::int16_t, Range<0, 2>> SimuleringsAntal;  ///< totals shown: 0 years, 1 buildings, 2 zones
    std::int32_t StepCombineNrOf = 0;                   ///< zones counted into the progress
    std::int32_t TotalTid = 0;                          ///< estimated time in all, s
    std::int32_t KvarTid = 0;                           ///< estimated time left, s
    float TidsAndel = 0;                                ///< share of the time that has passed
    Array<float, Range<1, 6>> StepWidth;                ///< steps of the progress bars
    Array<float, Range<1, 3>> AnalyticTime;             ///< weights of the automatic analysis's stages

    /// The results of its steps, kept with the package so that its windows show them again when reopened. A
    /// package read from a file has none.
    std::shared_ptr<const AnalysisState> results;
    std::int16_t AntalÅtgärderValda = 0;  ///< steps taken; filed, and read as none
    std::vector<FiledStep> filedSteps;    ///< slots from 0, as the file holds them; filed, and read as none

    bool operator==(const AnalysisTrace&) const = default;
};

/// A package of energy-saving measures, and how they are to be analysed.
/// The result charts keep their display options with them, and the analysis holds the buildings of its steps
/// as values rather than in temporary project files, so the package names no such file and has no options of
/// the charts.
struct TotalAnalysClass {
    static constexpr int maxMeasures = 254;

    /// Named groups and the five standard measures.
    TotalAnalysClass();

    QString Namn;               ///< name
    double Datum = 0;           ///< date, days since 30 December 1899
    std::int16_t Version = 0;   ///< version of the package
    QString SparaMall_filnamn;  ///< the package file last opened or saved

    std::vector<TotalAnalysÅtgärdClass> measures;  ///< in the order of their places
    /// The measures above a count that was set lower, by place. They are neither listed nor analysed, and
    /// come back unchanged when the count is raised again. The file holds the measures up to the count and
    /// the one just above it.
    std::map<int, TotalAnalysÅtgärdClass> aboveCount;
    Array<MeasureGroup, MeasureGroupKinds, MeasureGroupNumbers> groups;  ///< by kind and number

    AnalysisBasis typ = AnalysisBasis::EnteredValues;  ///< what is analysed
    bool CombinedBuilding = false;                     ///< the building is a co-run of zone files
    std::int16_t BATCH_UseFile = 0;                    ///< 1: the co-run is described by a file
    QString BatchRunDescriptionFile;                   ///< that file

    MeasureRanking ValKod = MeasureRanking::InternalRate;  ///< what makes a measure the best
    std::int16_t KombineraÅtgärder = 0;  ///< 0: step from the most profitable; -1: try all combinations
    std::int16_t Combine = 1;            ///< not 0: a combination group goes by the group's name
    std::int16_t EfterAnnanÅtgärd = 0;   ///< only filed
    std::int16_t TaVärmeSist = 0;        ///< 1: heating measures are analysed last
    std::int16_t UseAllMeasure = 0;      ///< not 0: the analysis steps on whatever the rates; not filed
    float LägstaLönsamhet = 0;           ///< lowest internal rate of all chosen measures together, %
    float LägstaLönsamhetInd = 0;        ///< lowest internal rate of a single measure, %
    float LägstaLönsamhetVärme = 0;      ///< the former for heating measures taken last, %
    float LägstaLönsamhetIndVärme = 0;   ///< the latter for heating measures taken last, %
    float SolarArea = 999999;            ///< area available for solar collectors and cells, m²
    std::int16_t SolarAreaRoof = 0;      ///< 1: only the roof is available

    float PrisVärme = 0.8f;         ///< price of heat, kr/kWh
    std::int16_t PrisVärmeVal = 0;  ///< 1: the supply units' own prices count
    float PrisEl = 1;               ///< price of electricity, kr/kWh
    std::int16_t PrisElVal = 0;     ///< 1: the existing price counts
    float PrisKyla = 1;             ///< price of cooling, kr/kWh
    std::int16_t PrisKylaVal = 0;   ///< 1: the existing price counts

    float MedelBrukstid = 30;          ///< mean economic lifetime, years
    std::int16_t AntalBrukstider = 3;  ///< lifetime classes in use, from class 1
    /// By class: blue, green and red at first.
    Array<LifetimeClass, Range<0, 25>> lifetimes{{}, {15, 0xFF0000}, {30, 0x00FF00}, {40, 0x0000FF}};
    std::int16_t DrawBruksLines = 1;       ///< 1: the charts have a line for each lifetime
    std::int16_t AnvändBrukstidsfärg = 1;  ///< 1: measures take the colour of their lifetime class

    AnalysisTrace lastAnalysis;  ///< only filed

    int AntalÅtgärder() const { return static_cast<int>(measures.size()); }

    /// The measure at `place`, counted from 1. An empty place up to the last one is filled with new measures,
    /// and the count raised to it; a place outside throws a RangeError, as does reading an empty place.
    TotalAnalysÅtgärdClass& Åtgärd(int place);
    const TotalAnalysÅtgärdClass& Åtgärd(int place) const;

    /// Replaces the measures with the five that a new package starts with.
    void SetStandard();

    bool operator==(const TotalAnalysClass&) const = default;
};

/// The block of the project file. Files before version code 201201 have none.
class Messages;
/// Tells that a step of the analysis takes a measure alone, when it combines it with none (`Åtgärd_2` 0).
void AnalysStep(int Åtgärd_1, int Åtgärd_2, Messages& messages);

void write(BinaryWriter& file, const TotalAnalysClass& package);
void read(BinaryReader& file, TotalAnalysClass& package);
