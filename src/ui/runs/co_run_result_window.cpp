#include "ui/runs/co_run_result_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "ui/economy/economy_window.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/results_window.h"
#include "ui/rules/commands.h"
#include "ui/runs/co_run_output.h"
#include "ui/runs/co_run_session.h"
#include "ui/runs/co_run_supply_window.h"
#include "ui/runs/co_run_workspace.h"
#include "ui/runs/result_tables.h"

CoRunResultWindow::CoRunResultWindow(CoRunSession& session, QWidget* parent)
    : Dialog(Strings(3232), parent),  // Results of the co-run
      session_(session),
      building_(std::make_unique<CoRunWorkspace>(session.workspace(), coRunAsRun(*session.result))) {
    setModal(false);
    ResultSettings& settings = session_.workspace().settings().results;
    const int stored = settings.ResDecimals;
    digits_ = int(stored > 0 ? Digits::Decimals : stored < 0 ? Digits::Significant : Digits::None);
    if (stored > 0) decimals_ = stored;
    if (stored < 0) significant_ = -stored;
    // The rows follow the climate-control system of the zone file calculated last, that of its working day:
    // the program keeps no day type "being shown" between windows, each window holds its own.
    const CoRunLayout& ran = session.layout;
    const auto& lastZone = session.result->zones(ran.timeZones(), ran.areaZones());
    const Project& lastProject = lastZone && lastZone->project ? *lastZone->project : building_->project();
    systemType_ = static_cast<int>(lastProject.control(DayType::Workday).Bv_Systemval);

    QMenu* printMenu = addMenu(Strings(38));                       // Print
    addEntry(printMenu, Strings(3226), [this] { print(false); });  // per m²
    addEntry(printMenu, Strings(3224), [this] { print(true); });   // for the whole building
    addEntry(Strings(48), [this] { copy(); });
    addEntry(Strings(3540), [this] { exportToWorkbook(); });  // to a spreadsheet
    // The main window's own commands, about, settings and exit, under this window's captions
    const CoRunSession::MainCommands& main = session.mainCommands;
    // The economy of the building that the co-run calculated, not that of the open project's last run; its
    // inputs are the open project's, which keeps what OK confirms.
    addEntry(Strings(54), [this] {  // Life-cycle cost of the building
        editEconomy(session_.workspace(), this, building_->run());
    });
    for (const auto& [caption, command] :
         {std::pair{312, main.about}, std::pair{314, main.options}, std::pair{210, main.exit}})
        if (command) addEntry(Strings(caption), [this, command] { command(this); });
    addEntry(Strings(7329), [this] { showSupply(); });      // Energy supply
    addEntry(Strings(7450), [this] { showRuleReport(); });  // Specific energy use
    addEntry(Strings(3225), [this] { newRun(); });          // New co-run
    // Wide enough for the whole menu bar, whose entries would otherwise hide behind its overflow button.
    if (auto* bar = findChild<QMenuBar*>()) setMinimumWidth(std::min(bar->sizeHint().width() + 12, 1366));
    // OK and Cancel both close the window.
    buttonBox()->button(QDialogButtonBox::Ok)->setText(plainText(Strings(286)));

    const CoRunResult& result = *session_.result;
    const CoRunLayout& layout = session_.layout;
    const CoRunEntry& last = layout.entry(layout.timeZones(), layout.areaZones());
    // The zone file calculated last and its change stamp
    form().note(last.Filname.isEmpty() ? Strings(2893) : last.Filname);
    changeTime_ = QString::number(lastProject.Pv_ChangeTime, 'f', 0);
    form().note(changeTime_);

    // Filling the tables cannot fail (a figure that cannot be written reads "?"), so they have no error box.
    auto sides = form().columns({1, 1, 0});
    addResultTables(sides[0], sides[1],
                    {.set = [this]() -> const ResultatClass& { return session_.result->RunResult; },
                     .format = [this] { return format(); },
                     .shown = [this](const CoRunTableRow& row) { return rowShown(row, systemType_); },
                     .lockedPower = building_->project().EffDim.Fixed});

    Form options = sides[2];
    const Bound<int> whole{[&settings] { return settings.ResPer_m2Co ? 1 : 0; },
                           [&settings](int code) { settings.ResPer_m2Co = code == 1; }};
    // Per m²; for the whole house
    options.radios({}, whole, {{0, Strings(2881)}, {1, Strings(2884)}});
    Form digits = options.group(Strings(7469));  // Digits
    const auto store = [this, &settings] {
        settings.ResDecimals = static_cast<std::int16_t>(NrOfDecimals());
    };
    digits.radios({},
                  Bound<int>([this] { return digits_; },
                             [this, store](int d) {
                                 digits_ = d;
                                 store();
                             }),
                  {{Digits::None, Strings(7468)},
                   {Digits::Decimals, Strings(7470)},
                   {Digits::Significant, Strings(7471)}});
    // The number of decimals or of significant digits, each box open only with its own choice; the option
    // before it names it. A count is whole, and the program's number field holds it to 0..30: from 20 on a
    // cell already reads "?".
    const auto digitBox = [&](double& count, Digits kind) {
        digits
            .number({},
                    Bound<double>([&count] { return count; },
                                  [this, store, &count, kind](double n) {
                                      count = n;
                                      digits_ = int(kind);
                                      store();
                                  }),
                    {.decimals = 0, .min = 0, .max = 30})
            .enabledIf([this, kind] { return digits_ == int(kind); });
    };
    digitBox(decimals_, Digits::Decimals);
    digitBox(significant_, Digits::Significant);
    // The automatic prefixes have no box here: they follow the setting as the settings file holds it.
    // The building's total floor area, its unit in the caption; a figure of 0.001 m² or less is not taken.
    QWidget* area = options
                        .number(Strings(376),
                                Bound<double>([this] { return session_.result->Bv_Totalyta; },
                                              [this](double area) {
                                                  if (!(area > 0.001)) return;
                                                  session_.result->Bv_Totalyta = float(area);
                                                  // Printouts, the economy and the energy supply read the
                                                  // area typed.
                                                  building_->setTotalArea(float(area));
                                              }),
                                {.min = 0})
                        .control();
    area->setObjectName("TArea");
    form().note(Strings(23402) + result.climateText);  // Climate file for:
    refresh();
}

CoRunResultWindow::~CoRunResultWindow() = default;

int CoRunResultWindow::NrOfDecimals() const {
    switch (static_cast<Digits>(digits_)) {
        case Digits::Decimals: return static_cast<int>(decimals_);
        case Digits::Significant: return -static_cast<int>(significant_);
        default: return 0;
    }
}

CoRunTableFormat CoRunResultWindow::format() const {
    const ResultSettings& settings = session_.workspace().settings().results;
    return {.wholeBuilding = settings.ResPer_m2Co,
            .decimals = NrOfDecimals(),
            .autoPrefix = settings.ResPrefixCo == 1,
            .area = session_.result->Bv_Totalyta};
}

QString CoRunResultWindow::clipboardText() const {
    return coRunClipboardText(session_.result->RunResult, format(), changeTime_);
}

void CoRunResultWindow::copy() const { QApplication::clipboard()->setText(clipboardText()); }

void CoRunResultWindow::exportToWorkbook() {
    const RedResultsWindow red(session_.mainWindow());  // the main window's, while the sheet is written
    exportWorkbook(this, session_.workspace(),
                   {coRunWorkbookSheet(session_.result->RunResult, format(), changeTime_)});
}

void CoRunResultWindow::print(bool wholeBuilding) {
    session_.workspace().settings().results.ResPer_m2 = wholeBuilding;
    // Only the print per m² asks which printer, where the settings say so.
    ::print(this, *building_,
            coRunPrintout(session_.layout, *session_.result, session_.workspace().settings()),
            wholeBuilding ? PrinterChoice::Never : PrinterChoice::AsTheSettingsSay);
}

Dialog* CoRunResultWindow::supplyWindow() {
    // One at a time: asked for again, the open one comes forward with the figures of its opening.
    return showBeside<Dialog>(
        this, [this] { return coRunSupplyWindow(*building_, this); },
        [](const Dialog& open) { return open.objectName() == "ResultCoEnergy"; });
}

void CoRunResultWindow::showSupply() { supplyWindow(); }

void CoRunResultWindow::showRuleReport() { ::showRuleReport(this, *building_); }

bool showVisibleCoRunRuleReport(const QWidget* main) {
    CoRunResultWindow* coRun = windowBeside<CoRunResultWindow>(main);
    if (coRun) coRun->showRuleReport();
    return coRun;
}

void showSpecificEnergyReport(QWidget* main, Workspace& workspace) {
    // The older versions' report reads only the open project's check.
    if (workspace.project().rules.Version == 25 && showVisibleCoRunRuleReport(main)) return;
    showRuleReport(main, workspace);
}

// The window ends by its close box, OK or Cancel, or by a new co-run: there is no other way out to tell of.
void CoRunResultWindow::newRun() {
    close();
    QTimer::singleShot(0, &session_, [session = &session_] { session->edit(); });
}
