#pragma once

// The sheets that make up the printout of a project, and how a choice of them is printed as one job.

#include <QList>
#include <array>
#include <functional>
#include <optional>

#include "core/indices.h"
#include "core/settings/presentation_settings.h"
#include "printing/pages/print_job.h"

struct ClimateClass;
struct Libraries;
struct ProgramSettings;
struct Project;
struct Run;

enum class PrintedSheet {
    Diagram,     ///< a duration diagram; `variant` is its kind and day part
    EnergyBars,  ///< the bar chart of the stored runs' energies
    PowerBars,   ///< the same of their powers
    Construction,
    ThermalBridges,
    UValueSummary,
    InternalUse,
    ClimateControl,
    ExtraElectricity,
    ResultTable,  ///< `variant` is the table, 0 to 2
    Schedules,
    DesignPower,
    HeatProduction,  ///< the results of the heating system
    SupplyUnits,     ///< the input of each unit of the heating system
    GraphicInput,
    EnergyDistribution,
    VentilationLosses,  ///< `variant` workdayLossesAlone: the working day's page alone
    BuildingHorizon,
    CollectorHorizon,
    SimplifiedGraphicInput,  ///< its page frame alone; `variant` ownSimplifiedFrame: under its own title
};

/// The duration diagrams of a page: kind 0 power, 1 balance temperature, 2 indoor temperature, 3 the
/// climate-control system; day part 0 day, 1 night, 2 both.
constexpr int diagramVariant(int kind, int dayPart) { return 3 * kind + dayPart; }

/// The variant of the ventilation losses that prints the working day's page alone, whatever the weekend has.
constexpr int workdayLossesAlone = 1;

/// The variant of the simplified graphic input that frames its page with its own title, not the energy
/// distribution's.
constexpr int ownSimplifiedFrame = 1;

/// One sheet to print.
struct SheetChoice {
    PrintedSheet sheet = PrintedSheet::Construction;
    DayType dayType = DayType::Workday;
    int variant = 0;
    bool autoOnly = false;  ///< printed only when the project has something for it
    /// A diagram's day part named without its day type, as the numbered selection names it, also where
    /// working days and weekends are calculated apart.
    bool plainDayPart = false;
    /// Printed from the preview of the numbered selection, whose print gives some sheets their Swedish
    /// titles in every language.
    bool previewed = false;
    bool operator==(const SheetChoice&) const = default;
};

/// Whether the print selections offer a run for each result table: the results window shows several stored
/// runs. Otherwise a table is that of the latest run.
bool runListsShown(int presentationMode, int storedRuns);

/// What the user chose for one of the three result tables.
struct ResultTableChoice {
    int run = 0;                       ///< the stored run, from 1; 0 for all that are shown
    std::optional<EnergyUnit> energy;  ///< the results window's unit when not given
    std::optional<PowerUnit> power;
};

/// All that a sheet may read. Printing changes none of it.
struct SheetSources {
    const Project& project;
    const Run* run;  ///< null when the calculation failed
    const ClimateClass& climate;
    const ProgramSettings& settings;
    const Libraries* libraries = nullptr;
    std::array<ResultTableChoice, 3> tables{};
    const Run* previous = nullptr;  ///< the run before, for the comparison curves that the settings ask for
    const Run* previousRoom = nullptr;      ///< where its room temperature is another's (DiagramRequest)
    const Run* previousFreeHeat = nullptr;  ///< where its free heat is another's (DiagramRequest)
};

/// The tables that a sheet prints as when each stored run's result table is a document of its own: one set
/// for each stored run, where a result table stands on all of them and the print selections offer its runs;
/// else `tables` alone.
QList<std::array<ResultTableChoice, 3>> tablesApart(const SheetSources& sources, const SheetChoice& choice);

using SheetPrinter = std::function<void(PrintJob&, const SheetSources&, const SheetChoice&)>;

/// A sheet as the print selection offers it.
struct SheetEntry {
    PrintedSheet sheet;
    int caption;  ///< text number of its name
    /// Whether the project has anything for it. Without a test the sheet always has content.
    std::function<bool(const SheetSources&, const SheetChoice&)> hasContent;
    /// Null for a sheet that this version cannot print yet: it is offered, but as unavailable.
    SheetPrinter print;
    bool needsRun = false;  ///< it shows results, so it has nothing to show without a calculation
};

/// Every sheet, one line each.
const QList<SheetEntry>& sheetCatalogue();
const SheetEntry& entryOf(PrintedSheet sheet);

/// Whether the sheet can be printed for this project now.
bool isAvailable(const SheetSources& sources, const SheetChoice& choice);
/// Whether it will print anything: it is available, and has content or is asked for without "Auto".
bool willPrint(const SheetSources& sources, const SheetChoice& choice);
/// Its name as the page and the selection show it.
QString sheetTitle(const SheetChoice& choice, bool holidayShown);

/// How a failing sheet is answered: retry, or stop the printout.
enum class AfterFailure { Retry, Stop };
/// Where the printout goes on when a failing sheet is retried.
enum class RetryGoesOn {
    NextSheet,  ///< a working day's duration diagram, the climate-control system's day and night excepted
    SameSheet,  ///< any other duration diagram and the bar charts: printed again
    /// the sheets from the construction to the heating system's results: the next sheet of another kind
    /// (so a working day's climate-control sheet takes the weekend's along)
    NextKind,
    Stop,  ///< any later sheet: the printout stops
};
RetryGoesOn retryAfterFailure(const SheetChoice& choice);
using FailureHandler = std::function<AfterFailure(const QString& sheet, const QString& message)>;
/// Told after each sheet has printed, with the pages so far and all of them.
using ProgressHandler = std::function<void(int printed, int total)>;
/// Shows the box of a sheet that reports its own errors: "Error:" and the message under its title.
using SheetErrorHandler = std::function<void(const QString& title, const QString& message)>;

/// The title of the box in which a sheet reports its own errors, its name in capitals; none for a sheet whose
/// errors the printout's own question answers.
std::optional<QString> ownErrorTitle(PrintedSheet sheet);

/// The sheets in the order given, in one job. A sheet with a box of its own that fails ends there: it is
/// handed to `reported`, and the printout goes on with the next sheet. Any other sheet that fails is handed
/// to `failed`; where that retries, the printout goes on as `retryAfterFailure` says, and where it stops, it
/// ends with a PrintStopped. A printer that fails stops the job at once. On paper each sheet moves `steps` by
/// its items, and those of the diagrams, the input sheets of the building, its systems and loads, the result
/// tables and the design power are remembered after it for its next print.
Printout selectionPrintout(const SheetSources& sources, const QList<SheetChoice>& chosen,
                           FailureHandler failed = {}, ProgressHandler progress = {},
                           std::optional<PrintSteps> steps = {}, SheetErrorHandler reported = {});

/// The form index under which a sheet's items are remembered for the step bar.
int formIndexOf(const SheetChoice& choice);

/// The sheets of the dispatcher's numbers 0 to 31, and back. Number 16 is the U-value summary and 18 the
/// climate-control system, as their boxes say; 30 has no sheet.
std::optional<SheetChoice> dispatcherSheet(int number);
