/*
 * Turns a list of chosen sheets into printed pages. A catalogue, built once, ties each sheet to
 * its caption, a test for content, a print function and whether it needs a calculated run; titles,
 * availability and printing look the sheet up there. selectionPrintout gives back a function that
 * walks the choices, skips those that willPrint refuses, sets the form index before a sheet
 * prints, and after an error reports it, asks, repeats, skips or stops depending on the sheet. A
 * choice's `variant` means different things for different sheets: for a diagram it is three times
 * the kind plus the day part, for a result table the place in `tables`.
 */
#include "printing/selection/sheets.h"

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/supply/supply_site.h"
#include "engine/supply/unit_trials.h"
#include "platform/error.h"
#include "printing/diagrams/duration_diagram.h"
#include "printing/envelope/construction_sheet.h"
#include "printing/envelope/envelope_sheets.h"
#include "printing/envelope/graphic_model_sheet.h"
#include "printing/envelope/horizon_sheet.h"
#include "printing/hvac/climate_control_sheet.h"
#include "printing/hvac/loss_sheet.h"
#include "printing/loads/extra_electricity_sheet.h"
#include "printing/loads/internal_use_sheet.h"
#include "printing/loads/schedule_sheet.h"
#include "printing/pages/page_flow.h"
#include "printing/results/design_power_sheet.h"
#include "printing/results/energy_distribution_sheets.h"
#include "printing/results/result_sheets.h"
#include "printing/results/result_table_sheet.h"
#include "printing/supply/heat_generation_sheet.h"
#include "printing/supply/heat_pump_sheet.h"
#include "printing/supply/solar_sheet.h"
#include "printing/supply/supply_unit_sheet.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "results/run.h"

namespace {

using Choice = SheetChoice;
using Sources = SheetSources;

// The order ties this array to the two below, since one kind number indexes all three: kind 2 is
// IndoorTemperatures, with title 2769 and subtitle 2770.
constexpr std::array diagramKinds{DiagramKind::Power, DiagramKind::Temperatures,
                                  DiagramKind::IndoorTemperatures, DiagramKind::ClimateControl};
constexpr std::array<int, 4> diagramTitles{2766, 2766, 2769, 2771};     // Power demand, Indoor temperature...
constexpr std::array<int, 4> diagramSubtitles{2767, 2768, 2770, 3336};  // Duration, Balance temperature...

// `dayPart` is 0 for day, 1 for night and 2 for both; any other value makes at() throw
// std::out_of_range. The day type has no effect unless `holidayShown` is set.
QString dayPartText(int dayPart, DayType dayType, bool holidayShown) {
    if (!holidayShown) return Strings(std::array{481, 480, 2765}.at(dayPart));  // Day, Night, Day and night
    // Working day, Weekend; day, night, day and night
    return Strings(dayType == DayType::Workday ? 7578 : 7579) + ' ' +
           Strings(std::array{1154, 1153, 7583}.at(dayPart));
}

void printDiagram(PrintJob& job, const Sources& sources, const Choice& choice) {
    // Variant 7 gives kind 7 / 3 = 2, the indoor temperatures, and day part 7 % 3 = 1, the night.
    // A variant outside 0 to 11 ends in std::out_of_range from one of the at() calls.
    const int kind = choice.variant / 3;
    const int dayPart = choice.variant % 3;
    const PageHead head{
        Strings(diagramTitles.at(kind)),
        Strings(diagramSubtitles.at(kind)) + ' ' +
            dayPartText(dayPart, choice.dayType, sources.project.Pl_DayTypeSplit() && !choice.plainDayPart)};
    // The room temperatures compare with the run before on the screen only.
    const bool compared =
        diagramKinds.at(kind) == DiagramKind::Power || diagramKinds.at(kind) == DiagramKind::Temperatures;
    // Where nothing is compared, all three pointers to the run before are null together, so that
    // no part of it is handed on without the rest.
    const DiagramRequest request{
        .kind = diagramKinds.at(kind),
        .dayType = choice.dayType,
        .layout = std::array{DiagramLayout::Day, DiagramLayout::Night, DiagramLayout::Together}.at(dayPart),
        .previous = compared ? sources.previous : nullptr,
        .onPaper = true,
        .previousRoom = compared ? sources.previousRoom : nullptr,
        .previousFreeHeat = compared ? sources.previousFreeHeat : nullptr};
    PageFlow flow(job, head);
    flow.space(0.5);
    flow.drawing(
        [&](const Canvas& canvas) {
            // The run is used without a test here. The catalogue marks the diagrams as needing a
            // run, so printChoice does not come this far without one.
            drawDurationDiagram(canvas, *sources.run, request, sources.settings.diagrams);
        },
        17);
}

/// One table for the latest run, or one for each stored run that the user chose.
void printResultTable(PrintJob& job, const Sources& sources, const Choice& choice) {
    const ResultTableChoice& table = sources.tables.at(choice.variant);
    const BarChartSettings& bars = sources.settings.bars;
    // A unit chosen for this table goes before the one in the bar chart settings.
    const PowerUnit power = table.power.value_or(bars.StaplesPropPSort);
    const EnergyUnit energy = table.energy.value_or(bars.StaplesPropESort);
    const QList<StoredRun> runs = shownRuns(sources.project);
    const auto print = [&](const StoredRun& run) {
        PrintResultTableSheet(job, run, power, energy, sources.project, sources.settings);
    };
    // The table's `run` counts only while lists of runs are shown: above 0 it is a place in the
    // store, and 0 means every shown run. In all other cases the latest run is printed.
    const bool listShown =
        runListsShown(sources.settings.results.Precentation_Mode_G, static_cast<int>(runs.size()));
    if (listShown && table.run > 0) {
        // A place beyond those shown prints what it holds; one beyond the places is an error.
        StoredRun run = sources.project.storedRuns.slot(table.run);
        // `run` is a copy, so filling in the building's floor area where the stored run has none
        // leaves the store as it was.
        if (run.floorArea == 0) run.floorArea = sources.project.building.Bv_Totalyta;
        return print(run);
    }
    if (listShown && table.run == 0) {
        // Every place in turn, one without a run too.
        for (const StoredRun& run : runs) print(run);
        // Without this return the latest run would be printed once more after the stored ones.
        return;
    }
    // With neither a list shown nor a latest run, the choice prints no page and raises no error.
    if (sources.run)
        PrintResultTableSheet(job, *sources.run, power, energy, sources.project, sources.settings);
}

/// A page for each unit of the heating system.
/// The frame that the selection itself gives a sheet: its title over an empty second line.
PageHead framed(int title) { return {Strings(title), QString()}; }
/// The same, or from the preview the Swedish title that its print gives the sheet in every language.
PageHead framed(int title, const Choice& choice, const QString& previewed) {
    return choice.previewed ? PageHead{previewed, QString()} : framed(title);
}

// `place` counts every unit from 1, also one that gets the frame alone, so the number handed to a
// sheet is the unit's position in the heating system. Each unit takes just one of four ways:
// boiler, heat pump, solar sheet or empty frame.
void printSupplyUnits(PrintJob& job, const Sources& sources, const Choice&) {
    const Project& project = sources.project;
    int place = 0;
    for (const PrimärEnergiUnits& unit : project.HeatingSystem.units) {
        ++place;
        // A solar unit's sheet tells what it yielded in the last calculation and names its measures from the
        // libraries: without them it would hold figures of nothing, and the unit's page keeps its frame
        // alone.
        const UnitKind kind = unit.Heater_TypeNr;
        const bool solarSheet = kind == UnitKind::Solar && sources.run && sources.libraries;
        // A unit of no kind of its own, or of a kind this program has no sheet for, keeps its page, with the
        // frame alone.
        if (kind != UnitKind::Boiler && kind != UnitKind::HeatPump && !solarSheet) job.newPage(framed(3611));
        if (unit.Heater_TypeNr == UnitKind::Boiler) PrintSupplyUnitSheet(job, unit, place);
        if (unit.Heater_TypeNr == UnitKind::HeatPump) printHeatPump(job, Strings(3611), unit, place);
        if (solarSheet) {
            // The yield is worked out at printing from the unit as it now stands in the project
            // and the statistics of the last run. This is why solarSheet asks for a run, though
            // the catalogue entry does not: boilers and heat pumps print without one.
            const SolarUnitYield yield = trySolarUnit(
                unit, supplySite(project, sources.climate, sources.run->statistics), *sources.run);
            printSolarUnit(job, {Strings(3611)}, unit, place, yield, project,
                           sources.libraries->EnergyCatalogue);
        }
    }
}

/// The chart of the stored runs as the results window draws it, bars of no run stored too.
SheetPrinter barChart(FigureKind kind) {
    // `kind` is captured by value because the function stays in the catalogue long after this call
    // has returned.
    return [kind](PrintJob& job, const Sources& sources, const Choice&) {
        // The sheets' own titles, the same in every language
        printRunsChart(job, sources.project, kind, sources.settings,
                       kind == FigureKind::Energy ? "Stapeldiagram Energi" : "Stapeldiagram Effekt");
    };
}

/// The horizon under the name that its sheet has for a title, the same in every language.
ShadingFactor named(ShadingFactor horizon, const QString& name) {
    // The horizon comes in by value, so the new name lands on a copy and the project's own horizon
    // keeps its name.
    horizon.Name = name;
    return horizon;
}

// Both are needed: the horizon must be marked as edited, and at least one unit must refer to it.
// Without units the answer is false.
bool collectorsUseTheirHorizon(const Project& project) {
    return project.collectorHorizon.EditData &&
           std::ranges::any_of(project.HeatingSystem.units, [](const PrimärEnergiUnits& unit) {
               return unit.solar.UseHorisont == HorizonChoice::Collectors;
           });
}

/// The day types whose schedules are printed: the working day, and the weekend where it has its own. Which
/// of them prints does not hang on the sheets printed before.
QList<DayType> scheduleDays(const Project& project) {
    // The working day comes first. A weekend needs both the project's split of day types and
    // schedules of its own; an empty list means that there is nothing to print.
    QList<DayType> days;
    for (DayType dayType : {DayType::Workday, DayType::Weekend})
        if ((dayType == DayType::Workday || project.Pl_DayTypeSplit()) && hasSchedules(project, dayType))
            days << dayType;
    return days;
}

// Fits a test that needs only the project to the signature the catalogue asks for. The test is
// copied into the result, which outlives this call.
template <class Test>
auto ofProject(Test test) {
    return [test](const Sources& sources, const Choice&) { return test(sources.project); };
}

// The counterpart of ofProject for printing. The choice is dropped, so a sheet wrapped in this
// prints the same for every day type and variant.
template <class Print>
SheetPrinter withProject(Print print) {
    return [print](PrintJob& job, const Sources& sources, const Choice&) { print(job, sources.project); };
}

QList<SheetEntry> makeCatalogue() {
    using enum PrintedSheet;
    // Each entry gives the sheet, the text number of its caption, the content test, the print
    // function and, where `true` is added, the need of a run. An empty test counts as having
    // content. A printer that uses `*sources.run` without testing it must have that `true`, or it
    // would follow a null pointer.
    return {
        {Diagram, 5209, {}, printDiagram, true},
        {EnergyBars, 7083, {}, barChart(FigureKind::Energy)},
        {PowerBars, 7084, {}, barChart(FigureKind::Power)},
        {Construction, 821, {}, withProject([](PrintJob& job, const Project& p) {
             PrintConstructionSheet(job, p.building);
         })},
        {ThermalBridges, 3604,
         ofProject([](const Project& p) { return p.thermalBridges.TotalNrBridge() > 0; }),
         [](PrintJob& job, const Sources& sources, const Choice& choice) {
             const Project& p = sources.project;
             printThermalBridges(job, p.building, p.thermalBridges, WithoutBridges::Summary,
                                 framed(3604, choice, "Köldbryggor"));
         }},
        {UValueSummary,
         3614,
         {},
         [](PrintJob& job, const Sources& sources, const Choice& choice) {
             const Project& p = sources.project;
             printUValueSummary(job, p.building, p.thermalBridges,
                                framed(3614, choice, "Sammanställning U-värden"));
         }},
        {InternalUse,
         3452,
         {},
         [](PrintJob& job, const Sources& sources, const Choice& choice) {
             PrintInternalUseSheet(job, sources.project.loads, choice.dayType);
         }},
        {ClimateControl,
         3336,
         {},
         [](PrintJob& job, const Sources& sources, const Choice& choice) {
             PrintClimateSystemSheet(job, sources.project, choice.dayType);
         }},
        {ExtraElectricity, 817, ofProject([](const Project& p) { return !p.Bv_ExtraEl.empty(); }),
         withProject([](PrintJob& job, const Project& p) { PrintExtraElSheet(job, p.Bv_ExtraEl); })},
        {ResultTable, 3608, {}, printResultTable},
        {Schedules, 3448, ofProject([](const Project& p) { return !scheduleDays(p).isEmpty(); }),
         [](PrintJob& job, const Sources& sources, const Choice&) {
             // The days are worked out anew rather than taken from the content test, which is not
             // asked for every choice. With no schedules the loop prints no page.
             for (DayType dayType : scheduleDays(sources.project))
                 PrintScheduleSheet(job, sources.project, dayType);
         }},
        {DesignPower, 3618, ofProject([](const Project& p) { return p.Bl_DimEffektDone; }),
         [](PrintJob& job, const Sources& sources, const Choice& choice) {
             // The `true` after this function keeps it from being called without a run.
             PrintHeatDimensioningSheet(job, sources.project, *sources.run, choice.dayType);
         },
         true},
        {HeatProduction,
         3610,
         {},
         [](PrintJob& job, const Sources& sources, const Choice& choice) {
             // Only the run is required for this sheet. The libraries may be missing, and an empty
             // text then takes the place of the one they give.
             printHeatGeneration(
                 job, framed(3610, choice, "Värmegenerering resultat"), *sources.run, sources.settings,
                 sources.libraries ? noMeasureSort(sources.libraries->EnergyCatalogue) : QString());
         },
         true},
        {SupplyUnits, 3611, ofProject([](const Project& p) { return p.HeatingSystem.UnitNr() > 0; }),
         printSupplyUnits},
        {GraphicInput, 3620, ofProject([](const Project& p) { return p.BL_ArchFileUsed; }),
         withProject([](PrintJob& job, const Project& p) { PrintArch::PrintData(job, p.graphicModel); })},
        {EnergyDistribution,
         3613,
         {},
         [](PrintJob& job, const Sources& sources, const Choice& choice) {
             // The detailed breakdown, ventilation counted, for the whole day, under the selection's title,
             // in the way of the heat that the distribution window printed last
             const Page page = job.newPage(framed(3613, choice, "Energifördelning"));  // Energy distribution
             drawDistributionSheet(page, sources.run->RunResult,
                                   {.TypeData = lastPrintedHeatFlow(), .detailed = true});
         },
         true},
        {VentilationLosses,
         7335,
         {},
         [](PrintJob& job, const Sources& sources, const Choice& choice) {
             // Any variant but workdayLossesAlone prints the general sheet.
             if (choice.variant == workdayLossesAlone)
                 printWorkdayVentilationLosses(job, sources.project);
             else
                 printVentilationLosses(job, sources.project);
         }},
        {BuildingHorizon, 28043, ofProject([](const Project& p) { return p.buildingHorizon.EditData; }),
         [](PrintJob& job, const Sources& sources, const Choice&) {
             printHorizon(job, named(sources.project.buildingHorizon, "Horisont för byggnad"),
                          sources.climate.Latitude);
         }},
        {CollectorHorizon, 28044, ofProject(collectorsUseTheirHorizon),
         [](PrintJob& job, const Sources& sources, const Choice&) {
             printHorizon(job, named(sources.project.collectorHorizon, "Horisont för solfångare"),
                          sources.climate.Latitude);
         }},
        {SimplifiedGraphicInput,
         3619,
         {},
         [](PrintJob& job, const Sources&, const Choice& choice) {
             // Opens a page with the frame and draws nothing on it; the variant decides only which
             // title it bears.
             job.newPage(framed(choice.variant == ownSimplifiedFrame ? 3619 : 3613));
         }},
    };
}

void printChoice(PrintJob& job, const Sources& sources, const Choice& choice) {
    // An unavailable sheet, or an automatic choice without content, is passed over silently here;
    // it is not an error.
    if (willPrint(sources, choice)) entryOf(choice.sheet).print(job, sources, choice);
}

}  // namespace

bool runListsShown(int presentationMode, int storedRuns) {
    // A single stored run is not shown as a list, whatever the mode: it takes at least two.
    return (presentationMode == 1 || presentationMode == 2 || presentationMode == 6) && storedRuns > 1;
}

// Splits a result table that stands for every shown run into one set of tables for each run. Any
// other choice gives back the tables unchanged as the only item, so the list has one item at
// least.
QList<std::array<ResultTableChoice, 3>> tablesApart(const SheetSources& sources, const SheetChoice& choice) {
    const auto& tables = sources.tables;
    // The sheet must be compared first. A diagram's variant goes up to 11, and at() would throw
    // for it in an array of three.
    if (choice.sheet != PrintedSheet::ResultTable || tables.at(choice.variant).run != 0) return {tables};
    const auto shown = static_cast<int>(shownRuns(sources.project).size());
    if (!runListsShown(sources.settings.results.Precentation_Mode_G, shown)) return {tables};
    QList<std::array<ResultTableChoice, 3>> each;
    // Counts from 1, because 0 would again mean every run. With variant 1 and three runs shown,
    // the result is three sets whose table 1 has run 1, 2 and 3, while tables 0 and 2 stay as
    // chosen.
    for (int run = 1; run <= shown; ++run) {
        auto one = tables;
        one.at(choice.variant).run = run;
        each << one;
    }
    return each;
}

const QList<SheetEntry>& sheetCatalogue() {
    // Built at the first call and never changed after, so the references that entryOf gives stay
    // valid while the program runs.
    static const QList<SheetEntry> catalogue = makeCatalogue();
    return catalogue;
}

const SheetEntry& entryOf(PrintedSheet sheet) {
    for (const SheetEntry& entry : sheetCatalogue())
        if (entry.sheet == sheet) return entry;
    // A sheet missing from the catalogue is an error and not merely unavailable: isAvailable and
    // willPrint let this exception through instead of answering false.
    throw Error(QString("No sheet %1").arg(static_cast<int>(sheet)));
}

bool isAvailable(const SheetSources& sources, const SheetChoice& choice) {
    const SheetEntry& entry = entryOf(choice.sheet);
    return entry.print && (!entry.needsRun || sources.run);
}

bool willPrint(const SheetSources& sources, const SheetChoice& choice) {
    if (!isAvailable(sources, choice)) return false;
    const SheetEntry& entry = entryOf(choice.sheet);
    // The content test is asked only for a choice marked `autoOnly`; other choices print even
    // where there is no content. Whether a test exists is checked before it is called, since many
    // entries have none.
    return !choice.autoOnly || !entry.hasContent || entry.hasContent(sources, choice);
}

QString sheetTitle(const SheetChoice& choice, bool holidayShown) {
    // The range is checked before the variant is taken apart, so a diagram outside 0 to 11 gets
    // the catalogue's caption here instead of an exception. Variant 4 is kind 1 at night: text
    // 2766, then 2768, then the night's name.
    if (choice.sheet == PrintedSheet::Diagram && choice.variant >= 0 && choice.variant < 12) {
        const int kind = choice.variant / 3;
        return Strings(diagramTitles.at(kind)) + ", " + withinSentence(Strings(diagramSubtitles.at(kind))) +
               ", " +
               withinSentence(
                   dayPartText(choice.variant % 3, choice.dayType, holidayShown && !choice.plainDayPart));
    }
    QString title = Strings(entryOf(choice.sheet).caption);
    // Of the sheets named by their caption, these two alone tell the day type, and only where
    // `holidayShown` is set.
    if (holidayShown &&
        (choice.sheet == PrintedSheet::InternalUse || choice.sheet == PrintedSheet::ClimateControl))
        title += ", " + withinSentence(Strings(choice.dayType == DayType::Workday ? 7563 : 7564));
    return title;
}

// The numbers are not unique: EnergyBars and Construction both give 12, Schedules and DesignPower
// both 17. A sheet can therefore not be found back from its form index.
int formIndexOf(const SheetChoice& choice) {
    using enum PrintedSheet;
    switch (choice.sheet) {
        case Diagram: {
            // The weekend's diagrams follow the two bar charts, kind by kind within each day part.
            if (choice.dayType == DayType::Workday) return choice.variant;
            // Variant 7, kind 2 at night, gives 14 + 4 * 1 + 2 = 20. The twelve weekend diagrams
            // fill 14 to 25, numbers that other sheets below use as well.
            return 14 + 4 * (choice.variant % 3) + choice.variant / 3;
        }
        case EnergyBars: return 12;
        case PowerBars: return 13;
        case Construction: return 12;
        case InternalUse: return 13;
        case ClimateControl: return 14;
        case ExtraElectricity: return 15;
        // The third table has 22, apart from the first two, because the numbers after 17 are taken
        // by other sheets.
        case ResultTable: return choice.variant == 0 ? 16 : choice.variant == 1 ? 17 : 22;
        case Schedules:
        case DesignPower: return 17;
        case HeatProduction: return 18;
        case SupplyUnits: return 19;
        case GraphicInput: return 21;
        case ThermalBridges: return 23;
        case EnergyDistribution: return 25;
        case UValueSummary: return 26;
        case VentilationLosses: return 27;
        case BuildingHorizon: return 28;
        case CollectorHorizon: return 29;
        case SimplifiedGraphicInput: return choice.variant == ownSimplifiedFrame ? 20 : 26;
    }
    return 0;
}

namespace {

/// Whether the print remembers the items of the sheet for the step bar of its next print.
bool remembersItems(PrintedSheet sheet) {
    using enum PrintedSheet;
    // A sheet not listed gets false, so a new one is left out until it is added here.
    // selectionPrintout asks this after the sheet has printed.
    switch (sheet) {
        case Diagram:
        case EnergyBars:
        case PowerBars:
        case Construction:
        case InternalUse:
        case ClimateControl:
        case ExtraElectricity:
        case ResultTable:
        case Schedules:
        case DesignPower: return true;
        default: return false;
    }
}

}  // namespace

// Having a title here also changes what happens after an error: where a report handler is given,
// the error is reported under this title and printing goes on with the next choice. Sheets without
// one take the way of asking and retrying.
std::optional<QString> ownErrorTitle(PrintedSheet sheet) {
    using enum PrintedSheet;
    switch (sheet) {
        case Construction: return "PRINTOUT CONSTRUCTION";
        case InternalUse: return "PRINTOUT INTERNALUSE";
        case ClimateControl: return "PRINTOUT SYSTEM";
        case ExtraElectricity: return "PRINTOUT EXTRA ELECTRICAL";
        case ResultTable: return "PRINTOUT RESULTS";
        case Schedules: return "PRINTOUT SHEMAX";
        case DesignPower: return "PRINTOUT SETPOINT HEAT";
        default: return std::nullopt;
    }
}

// Tells where printing goes on when the user, asked about a failed sheet, has not chosen to stop.
// It is not consulted for errors that were reported under a sheet's own title.
RetryGoesOn retryAfterFailure(const SheetChoice& choice) {
    using enum PrintedSheet;
    switch (choice.sheet) {
        case Diagram:
            if (choice.variant < 0 || choice.variant >= 12) return RetryGoesOn::Stop;
            // The weekday diagrams come first, the climate-control system's day and night last of them.
            return choice.dayType == DayType::Workday && choice.variant < diagramVariant(3, 2)
                       ? RetryGoesOn::NextSheet
                       : RetryGoesOn::SameSheet;
        case EnergyBars:
        case PowerBars: return RetryGoesOn::SameSheet;
        // The kinds here that have an error title of their own come this far only when no report
        // handler was given.
        case Construction:
        case InternalUse:
        case ClimateControl:
        case ExtraElectricity:
        case Schedules:
        case DesignPower:
        case HeatProduction: return RetryGoesOn::NextKind;
        // The third table ends the printout, unlike the first two.
        case ResultTable: return choice.variant < 2 ? RetryGoesOn::NextKind : RetryGoesOn::Stop;
        default: return RetryGoesOn::Stop;
    }
}

Printout selectionPrintout(const SheetSources& sources, const QList<SheetChoice>& chosen,
                           FailureHandler failed, ProgressHandler progress, std::optional<PrintSteps> steps,
                           SheetErrorHandler reported) {
    // `sources` is held by reference and must outlive the function returned; the choices, the
    // handlers and the steps are copied into it.
    return [&sources, chosen, failed, progress, steps, reported](PrintJob& job) {
        // The pointer leads to the function's own copy of the steps, so it is good only as long as
        // that function exists.
        if (steps) job.showSteps(&*steps);
        for (qsizetype at = 0; at < chosen.size(); ++at) {
            const SheetChoice& choice = chosen.at(at);
            try {
                // Stands inside the try so that an error from the content test is handled like one
                // from the printing. The answer is kept, because both the form index and the item
                // count depend on it.
                const bool printing = willPrint(sources, choice);
                // Must come before the printing, so that the sheet's pages are made under its own
                // index. A choice that is passed over leaves the index as it was.
                if (printing) job.setFormIndex(formIndexOf(choice));
                printChoice(job, sources, choice);
                // An error in the sheet jumps past this, so the items of a sheet that failed are
                // not stored.
                if (printing && remembersItems(choice.sheet)) job.storeItemCount();
            } catch (const PrinterFailure&) {
                // Handlers are tried in order. Behind the general one, a printer failure that is
                // also a std::exception would be treated as an error of the sheet, and the user
                // asked about it.
                throw;
            } catch (const std::exception& error) {
                // Counting the pages asks nothing: a sheet that fails there is asked about when it prints.
                if (job.counting()) continue;
                // What the sheet drew before the error stays on its page.
                if (const auto title = ownErrorTitle(choice.sheet); title && reported) {
                    reported(*title, QString::fromUtf8(error.what()));
                    // The `continue` skips the progress call at the end of the loop, so it is made
                    // here.
                    if (progress) progress(job.pageCount(), job.pageTotal());
                    continue;
                }
                // Without a handler to ask, the original exception goes on to the caller with its
                // type kept.
                if (!failed) throw;
                const QString sheet = sheetTitle(choice, sources.project.Pl_DayTypeSplit());
                const QString message = QString::fromUtf8(error.what());
                // Stopping leaves by an exception as well, with the text of the sheet's error, so
                // the choices that remain are not tried.
                if (failed(sheet, message) == AfterFailure::Stop) throw PrintStopped(message);
                switch (retryAfterFailure(choice)) {
                    case RetryGoesOn::NextSheet: break;
                    // The loop's own ++at undoes the step back: at 3 it goes to 2 and then to 3
                    // again. The index is signed, so the first choice works too, by way of -1. The
                    // sheet is tried again until it succeeds or the handler stops it.
                    case RetryGoesOn::SameSheet: --at; continue;
                    case RetryGoesOn::NextKind:
                        // Passes over the choices that follow directly with the same sheet and
                        // variant. The day type is not compared, so the weekend's sheet goes with
                        // the working day's. If places 4 to 6 are alike and 4 fails, `at` ends on
                        // 6 and the loop goes on at 7.
                        while (at + 1 < chosen.size() && chosen.at(at + 1).sheet == choice.sheet &&
                               chosen.at(at + 1).variant == choice.variant)
                            ++at;
                        break;
                    // Here printing ends although the handler did not ask for it, since these
                    // sheets have no place to go on from.
                    case RetryGoesOn::Stop: throw PrintStopped(message);
                }
            }
            // Reached after a printed sheet, after one passed over, and after a failed one that is
            // left behind. The counting of pages reports no progress.
            if (progress && !job.counting()) progress(job.pageCount(), job.pageTotal());
        }
    };
}

// Translates a sheet number into a choice. The numbering is not that of formIndexOf: Construction
// is 14 here but 12 there. A number without a sheet, such as 30 or a negative one, gives nullopt.
std::optional<SheetChoice> dispatcherSheet(int number) {
    using enum PrintedSheet;
    // The first twelve numbers are the diagram variants themselves. `plainDayPart` makes their
    // titles name the day part alone, even in a project that splits the day types.
    if (number >= 0 && number < 12)
        return SheetChoice{.sheet = Diagram, .variant = number, .plainDayPart = true};
    switch (number) {
        case 12: return SheetChoice{EnergyBars};
        case 13: return SheetChoice{PowerBars};
        case 14: return SheetChoice{Construction};
        case 15: return SheetChoice{ThermalBridges};
        case 16: return SheetChoice{UValueSummary};
        case 17: return SheetChoice{InternalUse};
        case 18: return SheetChoice{ClimateControl};
        // Two numbers lead to the same sheet, so the number cannot be told from the choice
        // afterwards.
        case 19:
        case 25: return SheetChoice{ExtraElectricity};
        // The three numbers become the variants 0, 1 and 2: number 21 gives 21 - 20 = 1, the
        // second of the result tables.
        case 20:
        case 21:
        case 22: return SheetChoice{ResultTable, DayType::Workday, number - 20};
        case 23: return SheetChoice{Schedules};
        case 24: return SheetChoice{DesignPower};
        case 26: return SheetChoice{SimplifiedGraphicInput};
        case 27: return SheetChoice{GraphicInput};
        case 28: return SheetChoice{HeatProduction};
        case 29: return SheetChoice{SupplyUnits};
        case 31: return SheetChoice{EnergyDistribution};
        default: return std::nullopt;
    }
}
