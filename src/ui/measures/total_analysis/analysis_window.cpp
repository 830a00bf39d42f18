#include "ui/measures/total_analysis/analysis_window.h"

#include "ui/kit/open_once.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "climate/climate.h"
#include "climate/climate_folders.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "measures/co_run_analysis.h"
#include "measures/kept_results.h"
#include "measures/measures_analysis.h"
#include "measures/packages/result_columns.h"
#include "measures/result_rows.h"
#include "platform/threads.h"
#include "printing/measures/charts/measure_charts.h"
#include "project/corun/co_run_layout.h"
#include "project/library/libraries.h"
#include "project/measures/measure_package_file.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/measures/results/analysis_export_preview.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/total_analysis/forwarded_messages.h"

namespace {

constexpr double secondsPerSimulation = 1.35;

/// The number at the start of a text, with a point as decimal sign; 0 where it starts with none.
double leadingNumber(const QString& text) {
    int end = 0;
    bool point = false;
    while (end < text.size() && (text[end].isDigit() || (text[end] == '.' && !point))) {
        point = point || text[end] == '.';
        ++end;
    }
    bool read = false;
    const double value = text.left(end).toDouble(&read);
    return read ? value : 0;
}

/// Minutes cut down to one decimal, in the platform's decimal sign.
QString minutes(double tenths) { return numberText(tenths / 10); }

QStringList columnHeadings() {
    QStringList headings;
    // The rows hold the carriers in their own order, electricity, heat and district cooling, and so do the
    // headings.
    for (const int text : {28910, 28911, 28912, 28913, 28916, 28915, 28914, 28915, 28917, 28915, 28920,
                           28919, 28918, 28919, 28921, 28919, 28922, 28923, 28924, 28925, 28926, 28927})
        headings << Strings(text);
    return headings;
}

QTableWidget* resultTable(const QString& name) {
    auto* table = named(name, new QTableWidget(0, 22));
    table->setHorizontalHeaderLabels(columnHeadings());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setMinimumHeight(110);
    return table;
}

}  // namespace

AnalysisTime CheckAnalyseTime(const QString& countText, bool stepping) {
    const double n = leadingNumber(countText);
    double N = n;
    if (!stepping) {
        const double whole = std::nearbyint(n);  // half to even, as the rounding mode stands
        N = whole < 1 ? 0 : whole * (whole + 1) / 2;
    }
    const double tenths = std::floor(N * secondsPerSimulation / 6);
    const auto seconds = static_cast<long long>(std::floor(N * secondsPerSimulation));
    const QString count = QString::number(static_cast<long long>(N));
    AnalysisTime time;
    time.simulations = static_cast<std::int16_t>(N);
    if (stepping)
        time.text = tenths / 10 > 1 ? Strings(28903).arg(minutes(tenths)) : Strings(28904).arg(seconds);
    else
        time.text = tenths / 10 > 1 ? Strings(28905).arg(count, minutes(tenths))
                                    : Strings(28906).arg(count).arg(seconds);
    return time;
}

int reassessSteps(const TotalAnalysClass& package, AnalysisState& state) {
    const auto passes = [&](int s, float single, float together) {
        return !(state.slot(s).IntRänta < single) && !(state.slot(s).IntRäntaTot < together);
    };
    const int stored = state.AntalImplementeringar;
    int kept = 0;
    for (int s = 1; s <= stored; ++s) {
        if (state.slot(s).CalcPart != 1) continue;
        if (!passes(s, package.LägstaLönsamhetInd, package.LägstaLönsamhet)) break;
        ++kept;
    }
    if (package.TaVärmeSist == 1)
        for (int s = 1; s <= stored; ++s) {
            if (state.slot(s).CalcPart != 2) continue;
            if (!passes(s, package.LägstaLönsamhetIndVärme, package.LägstaLönsamhetVärme)) break;
            ++kept;
            // The heating step moves up behind the ordinary steps kept, with its row.
            if (s != kept) {
                std::swap(state.slot(s), state.slot(kept));
                if (s <= static_cast<int>(state.resultRows.size()) &&
                    kept <= static_cast<int>(state.resultRows.size()))
                    std::swap(state.resultRows[s - 1], state.resultRows[kept - 1]);
            }
        }
    state.AntalImplementeringar = static_cast<std::int16_t>(kept);
    state.AntalÅtgärderValda = static_cast<std::int16_t>(kept);
    if (static_cast<int>(state.resultRows.size()) > kept) state.resultRows.resize(kept);
    return kept;
}

// The window

/// What the window shows of a running analysis.
struct TotalAnalysisWindow::Progress {
    float share = 0;
    QString status, summary;
    std::vector<ResultRow> chosen, tried;
    bool heatMissing = false, negativeRadiators = false;
};

/// What the analysis's thread works on: copies, so that nothing it reads changes under it.
struct TotalAnalysisWindow::Job {
    TotalAnalysClass package;
    AnalysisState state;
    Project building;
    ClimateClass climate;
    /// The co-run description to analyse in place of the building, with where its zones' climates lie.
    QString coRunFile;
    ClimateFolders climateFolders;
    PrimEnergyData catalogue;
    AnalysisTariffs tariffs;
    std::int16_t UseAllMeasure = 0;
    std::int16_t ExitIfError_Auto = 1;
    bool stepping = true;
    std::unique_ptr<ForwardedMessages> messages;
    bool completed = false;
    QString failure;
    /// The progress the window has yet to show, handed over without a lock: the analysis runs below the
    /// window's priority, and a window waiting for a lock that it holds waits as long as the machine is busy.
    std::atomic<Progress*> latest = nullptr;
    ~Job() { delete latest.exchange(nullptr); }
};

namespace {
MeasurePackageWindow::Services withPutIn(MeasurePackageWindow::Services services,
                                         TotalAnalysisWindow* window) {
    services.listActions.putIntoBuilding = [window](int place) { window->putIntoBuilding(place, false); };
    services.analysedSteps = [window] {
        return varuzSteps(window->state(), window->package().AntalÅtgärder());
    };
    services.listActions.sortMode = [window, chained = services.listActions.sortMode](bool sorting) {
        window->sortingChanged(sorting);
        if (chained) chained(sorting);
    };
    return services;
}
}  // namespace

TotalAnalysisWindow::TotalAnalysisWindow(Workspace& workspace, Services services, ResultWindow results,
                                         QWidget* parent)
    : MeasurePackageWindow(workspace, withPutIn(std::move(services), this), parent),
      results_(std::move(results)) {
    TotalAnalysClass& package = workingPackage();
    setWindowTitle(package.SparaMall_filnamn.isEmpty() ? Strings(28870)  // Total analysis
                                                       : Strings(28577).arg(package.SparaMall_filnamn));
    // The package keeps the place of the chosen procedure, as older files do: 0 steps from the most
    // profitable, which a new package does, and -1 tries all combinations.
    stepping_ = package.KombineraÅtgärder == 0;
    // The stop rules take their captions from the package before the window is first shown, so no
    // caption of their own is ever seen.
    stopRule_ = {package.LägstaLönsamhetInd != 0, package.LägstaLönsamhet != 0,
                 package.LägstaLönsamhetIndVärme != 0, package.LägstaLönsamhetVärme != 0};
    if (package.SolarAreaRoof == 1) package.SolarArea = workspace.project().building.Bv_Roof.area;
    if (package.ValKod == MeasureRanking::EnergyPerKrona) package.ValKod = MeasureRanking::InternalRate;
    ResultStepCount_ = package.lastAnalysis.AntalImplementeringar;
    addErrorMenu();
    addHelp(Strings(20500));  // How the analysis steps, where it stopped, and the way back to the settings
    addReportMenus();
    buttonBox()->button(QDialogButtonBox::Ok)->setText(Strings(23226));  // Ok

    pages_ = new QStackedWidget;
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(settings(), 1);
    options_ = options();
    options_->hide();
    columns->addWidget(options_, 1);
    // On the smallest screen the settings scroll rather than make the window taller. The run panel covers the
    // measures as well, so that its two tables have the window's height and scroll only themselves.
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    pages_->addWidget(scroll);
    pages_->addWidget(runPanel());
    auto* showOptionsButton =
        named("Option_Command", bindings().button(Strings(21700), [this] { showOptions(); }));  // Conditions
    auto* optionsLine = new QWidget;
    auto* line = new QHBoxLayout(optionsLine);
    line->setContentsMargins({});
    line->addWidget(showOptionsButton);
    line->addStretch(1);
    addBelowPackage(optionsLine, 0);
    addBelowPackage(pages_, 1);

    refresh();
}

const AnalysisState& TotalAnalysisWindow::state() const { return keptResults(package()); }

TotalAnalysisWindow::~TotalAnalysisWindow() {
    // A run still under way stops at its next check and ends on its own copies.
    stopFlag_->store(true);
    if (thread_) thread_->disconnect(this);
}

void TotalAnalysisWindow::addReportMenus() {
    // The report goes on its own between two lines, after the text import; the options open before the
    // prices.
    QMenu* file = fileMenu();
    const QList<QAction*> entries = file->actions();
    const auto prices =
        std::ranges::find_if(entries, [](QAction* a) { return a->objectName() == "MNUPriser"; });
    QAction* before = prices != entries.end() ? *prices : nullptr;
    QAction* report = named("MNU_Print_Report", new QAction(Strings(23004), file));  // Print report
    connect(report, &QAction::triggered, this, [this] {
        const Project& building = analysedBuilding().value_or(workspace().project());
        print(
            this, workspace(),
            analysisReport(workingPackage(), state(), building, analysisChartsOf(workingPackage(), state())));
    });
    file->insertAction(before, report);
    file->insertSeparator(before);
    QAction* options =
        named("MNUOptions", addEntry(file, Strings(21701), [this] { showOptions(); }));  // Properties
    file->removeAction(options);
    file->insertAction(before, options);

    // The charts of the last run, copied as pictures; the menu stands after the file menu.
    QMenu* edit = addMenu(Strings(32034));  // Edit
    edit->setObjectName("MNUEdit");
    if (auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar()); bar && bar->actions().size() > 1) {
        bar->removeAction(edit->menuAction());
        bar->insertAction(bar->actions().at(1), edit->menuAction());
    }
    const std::array<std::tuple<const char*, int, AnalysisChart>, 3> copies{{
        {"MNU_Copy_Total", 23001, AnalysisChart::Total},
        {"MNU_Copy_BA_Energy", 23002, AnalysisChart::BoughtEnergy},
        {"MNU_Copy_BA_Costs", 23003, AnalysisChart::RunningCost},
    }};
    // The total diagram shows the steps up to the last that chose a measure, whether or not the results
    // have been shown.
    for (const auto& [name, caption, chart] : copies)
        named(name, addEntry(edit, Strings(caption), [this, chart] {
                  copyAnalysisChart(analysisChartsOf(workingPackage(), state()), chart,
                                    lastChosenStep(state()));
              }));
}

void TotalAnalysisWindow::addErrorMenu() {
    errorMenu_ = addMenu(Strings(28881));  // Stop at an error
    errorMenu_->setObjectName("ExitIfError_AutoChBx");
    QAction* on = named("ExitIfError_AutoChBxOn", errorMenu_->addAction(Strings(28882)));
    QAction* off = named("ExitIfError_AutoChBxOff", errorMenu_->addAction(Strings(28883)));
    on->setCheckable(true);
    off->setCheckable(true);
    on->setChecked(true);
    connect(on, &QAction::triggered, this, [=, this] {
        on->setChecked(true);
        off->setChecked(false);
        errorMenu_->setTitle(Strings(28881));
    });
    connect(off, &QAction::triggered, this, [=, this] {
        off->setChecked(true);
        on->setChecked(false);
        errorMenu_->setTitle(Strings(28884));  // Stop at an error (off)
    });
}

QWidget* TotalAnalysisWindow::settings() {
    TotalAnalysClass& package = workingPackage();
    auto* host = new QWidget;
    Form form(bindings(), host);
    // While the measures are put in a new order, nothing that would act on them in the old order is at hand.
    const auto notSorting = [this] { return !sorting_; };
    Form method = form.group(Strings(28871));  // Analysis method
    method.enabledIf(notSorting);
    method
        .radios({},
                Bound<int>([&package] { return static_cast<int>(package.typ); },
                           [&package](int i) {
                               package.typ = static_cast<AnalysisBasis>(i);
                               package.CombinedBuilding = i == 1;
                           }),
                {{0, Strings(28872)}, {1, Strings(28873)}, {2, Strings(28874)}})
        .named("Analysmetod");
    const auto coRun = [&package] { return package.typ == AnalysisBasis::CoRun; };
    method
        .check(Strings(28875), Bound<bool>([&package] { return package.BATCH_UseFile == 1; },
                                           [&package](bool on) { package.BATCH_UseFile = on ? 1 : 0; }))
        .named("BatchFile")
        .visibleIf(coRun);
    auto* browse =
        named("BatchRunDescriptionFileCommand", bindings().button("...", [this] { chooseCoRunFile(); }));
    method.text(Strings(28876), package.BatchRunDescriptionFile)
        .append(browse)
        .named("BatchRunDescriptionFile")
        .visibleIf([&package, coRun] { return coRun() && package.BATCH_UseFile == 1; });
    form.radios({},
                Bound<int>([&package] { return package.ValKod == MeasureRanking::SavingPerKrona ? 1 : 0; },
                           [&package](int i) {
                               package.ValKod =
                                   i == 0 ? MeasureRanking::InternalRate : MeasureRanking::SavingPerKrona;
                           }),
                {{0, Strings(28877)}, {1, Strings(28878)}})
        .named("ValKod")
        .enabledIf(notSorting);
    auto* analyse = named("AutoAnalyse0", bindings().button(Strings(28879), [this] { this->analyse(); }));
    // A composite building without its description file has nothing to start on.
    bindings().showIf(analyse,
                      [&package, coRun] { return !coRun() || !package.BatchRunDescriptionFile.isEmpty(); });
    auto* again = named("AutoAnalyse1", bindings().button(Strings(28880), [this] { reassess(); }));
    bindings().showIf(again, [this] { return state().AntalImplementeringar > 0; });
    bindings().enableIf(analyse, notSorting);
    bindings().enableIf(again, notSorting);
    form.line({analyse, again});
    form.figure(
            {},
            [this] {
                return CheckAnalyseTime(QString::number(workingPackage().AntalÅtgärder()), stepping_).text;
            })
        .named("CalcTid");
    // The package files the number of years that the estimate counts.
    bindings().watch(host, [this] {
        TotalAnalysClass& package = workingPackage();
        package.lastAnalysis.AntalSimulations =
            CheckAnalyseTime(QString::number(package.AntalÅtgärder()), stepping_).simulations;
    });
    auto* goTo =
        named("GoTox", bindings().button(Strings(28929), [this] {  // Put these data into the building
            const int row = findChild<QListWidget*>("MeasureList")->currentRow();
            if (row >= 0) putIntoBuilding(row + 1, true);
        }));
    auto* show = named("ShowResult", bindings().button(Strings(28928), [this] { results_(*this); }));
    // The results that the package keeps, also those of a run before the window was last closed.
    bindings().showIf(show, [this] { return results_ && state().AntalImplementeringar > 0 && !isRunning(); });
    bindings().enableIf(goTo, [this] { return !isRunning(); });
    bindings().showIf(goTo, notSorting);
    bindings().enableIf(show, notSorting);
    form.line({goTo, show});
    // The step results of the last run, as a preview or straight into a workbook.
    auto* preview = named("ToExcel0", bindings().button(Strings(32119), [this] {  // Export preview
        AnalysisExportPreview(workspace(), this->package(), state(), this).exec();
    }));
    auto* toWorkbook = named("ToExcel1", bindings().button(Strings(32120), [this] {  // Export to a workbook
        exportAnalysisWorkbook(this, workspace(), this->package(), state());
    }));
    // A run fills the results as it goes.
    bindings().enableIf(preview, [this] { return !isRunning(); });
    bindings().enableIf(toWorkbook, [this] { return !isRunning(); });
    form.line({preview, toWorkbook});
    return host;
}

void TotalAnalysisWindow::chooseCoRunFile() {
    // The file is read here only to refuse one that is no co-run description; the analysis reads it anew.
    // co-run layout, all files; Load a co-run layout
    FileChoice(this, workspace().settings().folders,
               {"QH5 " + Strings(7489) + " (*.qhs);;" + Strings(7490) + " (*)", "qhs"}, Strings(7491))
        .load([this](const QString& path) {
            ReadCoRunLayout(path);
            workingPackage().BatchRunDescriptionFile = path;
        });
}

void TotalAnalysisWindow::hideSettingFrames() { options_->hide(); }

void TotalAnalysisWindow::showOptions() {
    if (isRunning()) return;
    // The settings lie under the panel of the last run, which would otherwise hide them.
    showRunPanel(false);
    hideSettingFrames();
    options_->show();
}

QWidget* TotalAnalysisWindow::options() {
    TotalAnalysClass& package = workingPackage();
    auto* host = named("Options", new QWidget);
    Form form(bindings(), host);
    Form solar = form.group(Strings(28885));  // Area for solar collectors and solar cells
    solar.number(Strings(28886), package.SolarArea, {.unit = "m2", .min = 0})
        .named("SolfångarArea")
        .enabledIf([&package] { return package.SolarAreaRoof != 1; });
    solar
        .check(Strings(28887), Bound<bool>([&package] { return package.SolarAreaRoof == 1; },
                                           [this, &package](bool on) {
                                               package.SolarAreaRoof = on ? 1 : 0;
                                               if (on)
                                                   package.SolarArea =
                                                       workspace().project().building.Bv_Roof.area;
                                           }))
        .named("SolfångarAreaRoof");

    struct Rule {
        float TotalAnalysClass::*value;
        int ticked, unticked;
    };
    const std::array<Rule, 4> rules{{{&TotalAnalysClass::LägstaLönsamhetInd, 28895, 28896},
                                     {&TotalAnalysClass::LägstaLönsamhet, 28897, 28898},
                                     {&TotalAnalysClass::LägstaLönsamhetIndVärme, 28899, 28900},
                                     {&TotalAnalysClass::LägstaLönsamhetVärme, 28901, 28902}}};
    Form ordinary = form.group(Strings(28893));  // When the analysis stops
    Form heating = form.group(Strings(28894));   // When the analysis of heat production stops
    heating
        .check(Strings(28888), Bound<bool>([&package] { return package.TaVärmeSist == 1; },
                                           [&package](bool on) { package.TaVärmeSist = on ? 1 : 0; }))
        .named("SplitHeat");
    for (int r = 0; r < 4; ++r) {
        const Rule rule = rules[r];
        Form& group = r < 2 ? ordinary : heating;
        const auto shown = [this, r, &package] { return r < 2 || package.TaVärmeSist == 1; };
        group
            .check([this, r, rule] { return Strings(stopRule_[r] ? rule.ticked : rule.unticked); },
                   Bound<bool>([this, r] { return stopRule_[r]; },
                               [this, r, rule, &package](bool on) {
                                   stopRule_[r] = on;
                                   if (!on) package.*rule.value = 0;
                               }))
            .named(QString("LowestRentAct%1").arg(r))
            .visibleIf(shown);
        group.number({}, package.*rule.value, {.unit = "%"})
            .named(QString("LowestRent%1").arg(r))
            .visibleIf([this, r, shown] { return shown() && (r >= 2 || stopRule_[r]); });
    }
    form.check(Strings(28889), sortAfter_).named("Sortafter");
    Form combine = form.group(Strings(28890));  // Procedure
    combine
        .radios({}, Bound<int>([this] { return stepping_ ? 0 : 1; }, [this](int i) { stepping_ = i == 0; }),
                {{0, Strings(28891)}, {1, Strings(28892)}})
        .named("Combine");
    auto* hide = named("OptionCancel", bindings().button(Strings(21702), [host] { host->hide(); }));
    form.line({hide});  // Hide the settings
    return host;
}

QWidget* TotalAnalysisWindow::runPanel() {
    auto* panel = named("RunIndikator", new QWidget);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    bar_ = named("Runindic", new QProgressBar);
    bar_->setRange(0, 1000);
    status_ = named("RunindicSiffX", new QLabel);
    summary_ = named("ResCoop", new QLabel);
    // Made visible when a year of the analysis leaves heat uncovered.
    heatMissing_ = named("VÄRMESAKNAS", new QLabel(Strings(32033)));
    heatMissing_->hide();
    status_->setWordWrap(true);
    summary_->setWordWrap(true);
    heatMissing_->setWordWrap(true);
    auto* cancel = named("CancelCalc", new QPushButton(Strings(28907)));  // Stop
    connect(cancel, &QPushButton::clicked, this, [this] { stop(); });
    auto* top = new QHBoxLayout;
    top->addWidget(bar_, 1);
    top->addWidget(cancel, 0, Qt::AlignRight);
    layout->addLayout(top);
    layout->addWidget(status_);
    layout->addWidget(summary_);
    layout->addWidget(heatMissing_);
    chosenTable_ = resultTable("Resultatlista");
    triedTable_ = resultTable("Resultatlistap");
    connect(chosenTable_, &QTableWidget::cellClicked, this, [this](int row, int) { showStep(row); });
    layout->addWidget(new QLabel(Strings(28908)));  // Chosen measures
    layout->addWidget(chosenTable_, 1);
    layout->addWidget(new QLabel(Strings(28909)));  // Measures tried
    layout->addWidget(triedTable_, 1);
    return panel;
}

MeasureSources TotalAnalysisWindow::sources() const {
    return {.catalogue = &const_cast<TotalAnalysisWindow*>(this)->workspace().libraries().EnergyCatalogue};
}

void TotalAnalysisWindow::analyse() {
    if (isRunning()) return;
    TotalAnalysClass& package = workingPackage();
    before_ = workspace().project();
    markResetOnOk();
    // The results of the last run go, and the window comes to the front.
    closeResults();
    raise();
    package.KombineraÅtgärder = stepping_ ? 0 : -1;
    auto job = std::make_shared<Job>();
    if (package.typ == AnalysisBasis::CoRun) {
        if (package.BatchRunDescriptionFile.isEmpty() ||
            !QFileInfo(package.BatchRunDescriptionFile).isFile()) {
            // You must enter a correct composite-building file to analyse! The run panel stays until its
            // Stop.
            showRunPanel(true);
            prompts().withoutIcon().warn(Strings(28932));
            return;
        }
        job->coRunFile = package.BatchRunDescriptionFile;
        // The co-run's settings are remembered, as a co-run of its own remembers them.
        workspace().settings().coRun.Batch_minne = true;
        job->climateFolders = climateFolders(workspace().settings().folders);
    }
    // The results of the last run go as this one begins.
    dropResults(package);
    job->package = package;
    job->building = workspace().project();
    job->climate = workspace().climate();
    job->catalogue = workspace().libraries().EnergyCatalogue;
    const PackageTariffs& given = tariffs();
    job->tariffs = {.PrisVärmeTaxeUseSystem = given.TaxeUseSystem(PricedCarrier::Heat) != 0,
                    .PrisElTaxeUseSystem = given.TaxeUseSystem(PricedCarrier::Electricity) != 0,
                    .PrisKylaTaxeUseSystem = given.TaxeUseSystem(PricedCarrier::Cooling) != 0,
                    .PrisVärmeTaxeSystem = given.TaxeSystem(PricedCarrier::Heat),
                    .PrisElTaxeSystem = given.TaxeSystem(PricedCarrier::Electricity),
                    .PrisKylaTaxeSystem = given.TaxeSystem(PricedCarrier::Cooling)};
    job->UseAllMeasure = measureList().UseAllMeasure();
    job->ExitIfError_Auto = findChild<QAction*>("ExitIfError_AutoChBxOn")->isChecked() ? 1 : 0;
    job->stepping = stepping_;
    stopFlag_ = std::make_shared<std::atomic<bool>>(false);
    job->messages = std::make_unique<ForwardedMessages>(this, stopFlag_);
    stopped_ = false;
    columnsFitted_.invalidate();
    bar_->setValue(0);
    bar_->show();
    status_->clear();
    summary_->clear();
    heatMissing_->hide();
    heatMissing_->setText(Strings(32033));  // The heating system does not cover the whole heat need
    chosenTable_->setRowCount(0);
    for (int column = 0; column <= 8; ++column) chosenTable_->setColumnHidden(column, false);
    triedTable_->setRowCount(0);
    showRunPanel(true);

    QPointer<TotalAnalysisWindow> window(this);
    thread_ = QThread::create([job, stop = stopFlag_, window] {
        // Below the window, as every background worker. At the idle priority a busy machine held it up for
        // tenths of a second at a time, and with it the window, which waited for what it held (the memory it
        // allocated, the window's event queue).
        runBelowNormalPriority();
        AnalysisEnvironment environment{.climate = &job->climate, .messages = job->messages.get()};
        environment.sources.catalogue = &job->catalogue;
        environment.tariffs = job->tariffs;
        environment.UseAllMeasure = job->UseAllMeasure;
        environment.ExitIfError_Auto = job->ExitIfError_Auto;
        // One core stays with the window, so that it answers at once while the years are calculated.
        environment.threads = std::max(1, QThread::idealThreadCount() - 1);
        environment.stopRequested = [stop] { return stop->load(); };
        // The window shows the latest progress only: a fast analysis never floods its event queue.
        environment.progressed = [window, job](const AnalysisState& state) {
            auto* progress = new Progress{state.StepWidthSI,
                                          state.RunindicSiffX,
                                          state.ResCoop,
                                          state.resultRows,
                                          state.candidateRows,
                                          state.VÄRMESAKNAS,
                                          state.negativeRadiatorEnergy};
            // A progress not yet shown is replaced; the window is told only when none was waiting.
            if (Progress* waiting = job->latest.exchange(progress)) {
                delete waiting;
                return;
            }
            if (QObject* target = window.data())
                QMetaObject::invokeMethod(
                    target,
                    [window, job] {
                        const std::unique_ptr<Progress> progress(job->latest.exchange(nullptr));
                        if (window && progress) window->showProgress(*progress);
                    },
                    Qt::QueuedConnection);
        };
        try {
            MeasuresAnalysis analysis(job->package, job->state, environment);
            if (job->coRunFile.isEmpty()) {
                job->completed =
                    job->stepping ? analysis.AutoAnalys(job->building) : analysis.Analys(job->building);
            } else {
                // A composite building: every zone file of the description, each in its own climate.
                const CoRunBuilding zones =
                    readCoRunBuilding(ReadCoRunLayout(job->coRunFile), job->catalogue, job->climateFolders);
                job->completed = job->stepping ? analysis.AutoAnalys(zones) : analysis.Analys(zones);
            }
        } catch (const std::exception& error) {
            job->failure = QString::fromUtf8(error.what());
        }
    });
    job_ = job;
    connect(thread_, &QThread::finished, this, [this] { finishRun(); });
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    thread_->start();
    refresh();
}

void TotalAnalysisWindow::showProgress(const Progress& progress) {
    bar_->setValue(static_cast<int>(std::clamp(progress.share, 0.0F, 1.0F) * 1000));
    status_->setText(progress.status);
    summary_->setText(progress.summary);
    showHeatMissing(progress.heatMissing, progress.negativeRadiators);
    // Rows come many times a second while the analysis runs, and sizing every column to its contents each
    // time held the window up: the columns follow their contents at most once a second, and when it ends.
    if (static_cast<int>(progress.chosen.size()) != chosenTable_->rowCount())
        showRows(chosenTable_, progress.chosen, false);
    showRows(triedTable_, progress.tried, false);
    if (columnsFitted_.isValid() && !columnsFitted_.hasExpired(1000)) return;
    columnsFitted_.start();
    // Sized apart from the filling, so that what waits for the window between the two gets its turn.
    QTimer::singleShot(0, this, [this] {
        for (QTableWidget* table : {chosenTable_, triedTable_})
            table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    });
}

void TotalAnalysisWindow::showHeatMissing(bool missing, bool negativeRadiators) {
    // A radiator need below nothing names itself; an uncovered one keeps the notice's own words.
    if (negativeRadiators) heatMissing_->setText(Strings(21500));  // Negative radiator energy
    if (missing) heatMissing_->show();
}

void TotalAnalysisWindow::showRows(QTableWidget* table, const std::vector<ResultRow>& rows, bool fit) {
    // Filled with the columns held still and sized once after: sizing them to their contents at every cell
    // held the window up for a second at the end of an analysis.
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    table->setUpdatesEnabled(false);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int column = 0; column < 22; ++column) {
            if (QTableWidgetItem* item = table->item(row, column)) {
                item->setText(rows[row][column]);
            } else {
                auto* cell = new QTableWidgetItem(rows[row][column]);
                // The step and the name are words; the other columns are figures.
                if (column >= 2) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(row, column, cell);
            }
        }
    table->setUpdatesEnabled(true);
    if (fit) header->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Each step keeps every row that it tried, one for each measure of the package: a store of 99 rows a step
// would lose the rest of a large package's.
void TotalAnalysisWindow::showStep(int row) {
    if (row < 0 || row >= chosenTable_->rowCount()) return;
    const int step = row + 1;
    if (step < static_cast<int>(state().ResultatRader.size()))
        showRows(triedTable_, state().ResultatRader[step]);
}

void TotalAnalysisWindow::showRunPanel(bool shown) {
    pages_->setCurrentIndex(shown ? 1 : 0);
    packagePart()->setVisible(!shown);
    // A package read or chosen behind the panel would change measures that no one sees, under tables that
    // would no longer be theirs; "Avbryt" gives the measures and these menus back.
    for (QAction* menu : layout()->menuBar()->actions())
        if (menu != errorMenu_->menuAction()) menu->setEnabled(!shown);
}

void TotalAnalysisWindow::stop() {
    // A run under way ends at its next check; the settings come back at once.
    stopFlag_->store(true);
    showRunPanel(false);
    refresh();
}

void TotalAnalysisWindow::finishRun() {
    const std::shared_ptr<Job> job = std::exchange(job_, nullptr);
    thread_ = nullptr;
    TotalAnalysClass& package = workingPackage();
    package = job->package;
    keepResults(package, std::move(job->state));
    showRows(chosenTable_, state().resultRows);
    // The last step's candidates stay as the run showed them, now with their columns sized.
    triedTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (!job->stepping) {
        // The combination analysis takes no steps: each of its simulations is a row of those tried.
        std::vector<ResultRow> tried;
        for (int s = 1; s <= state().AntalSimulations; ++s)
            tried.push_back(resultRow(package, state(), s, 0, 0, false));
        showRows(triedTable_, tried);
    }
    status_->setText(state().RunindicSiffX);
    summary_->setText(state().ResCoop);
    showHeatMissing(state().VÄRMESAKNAS, state().negativeRadiatorEnergy);
    stopped_ = !job->completed;
    if (closeAfterRun_) {
        MeasurePackageWindow::reject();
        return;
    }
    if (!job->failure.isEmpty()) prompts().warn(job->failure);
    if (stopped_) {
        // Stopped by the user, by an error or by a building that could not be read: back to the settings,
        // and the chosen steps' first nine columns hidden until the next run.
        bar_->hide();
        for (int column = 0; column <= 8; ++column) chosenTable_->setColumnHidden(column, true);
        showRunPanel(false);
        refresh();
        raise();
        return;
    }
    finishResults();
}

void TotalAnalysisWindow::finishResults() {
    TotalAnalysClass& package = workingPackage();
    bar_->hide();
    const AnalysisState& state = this->state();
    const int steps = state.AntalImplementeringar;
    if (sortAfter_ && steps > 1) {
        std::vector<float> profitability(steps + 1);
        for (int s = 1; s <= steps; ++s) profitability[s] = state.slot(s).Lönsamhet;
        const std::vector<int> order = Sortera(profitability, steps, true);
        std::vector<ResultRow> sorted;
        for (const int s : order)
            if (s >= 1 && s <= static_cast<int>(state.resultRows.size()))
                sorted.push_back(state.resultRows[s - 1]);
        if (sorted.size() == state.resultRows.size()) showRows(chosenTable_, sorted);
    }
    package.lastAnalysis.AntalImplementeringar = static_cast<std::int16_t>(steps);
    package.lastAnalysis.CalcPart.assign(static_cast<std::size_t>(steps) + 1, 0);
    for (int s = 1; s <= steps; ++s) package.lastAnalysis.CalcPart[s] = state.slot(s).CalcPart;
    ResultStepCount_ = static_cast<std::int16_t>(steps);
    refresh();
    // Also when no step was taken: the table of measures left out says why each was not taken.
    if (results_) results_(*this);
}

void TotalAnalysisWindow::reassess() {
    if (isRunning()) return;
    markResetOnOk();
    before_ = workspace().project();  // the building as it stands now is the one to go back to
    closeResults();
    raise();
    AnalysisState reassessed = state();
    reassessSteps(workingPackage(), reassessed);
    keepResults(workingPackage(), std::move(reassessed));
    showRunPanel(true);
    showRows(chosenTable_, state().resultRows);
    triedTable_->setRowCount(0);
    finishResults();
}

void TotalAnalysisWindow::putIntoBuilding(int place, bool andClose) {
    if (place < 1 || place > workingPackage().AntalÅtgärder() || isRunning()) return;
    Project building = workspace().project();
    Prompts messages = prompts();
    applyMeasures(building, workingPackage(), {place}, sources(), messages);
    workspace().commit(building, "Totalanalys 1");
    if (andClose) close();
}

void TotalAnalysisWindow::accept() {
    if (isRunning()) return;
    const bool reset = ResetOnOk();
    MeasurePackageWindow::accept();
    if (result() != Accepted || !reset) return;
    AnalysedStates states{.before = before_ ? *before_ : workspace().project()};
    for (int s = 1; s <= state().AntalÅtgärderValda; ++s) states.chosen.push_back(state().slot(s).ValdÅtgärd);
    // The question stands beside the main window until one of its buttons or its close box answers it.
    auto* question = new MeasureStateDialog(workspace(), workspace().project().measurePackage,
                                            std::move(states), ResultStepCount_ > 0, parentWidget());
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setModal(false);
    // Its buttons write into the open project the building of the one analysed: it goes with that project, as
    // every window beside the main window does.
    question->show();
}

void TotalAnalysisWindow::reject() {
    if (isRunning()) {
        // The analysis is running. The window closes once it has stopped.
        closeAfterRun_ = true;
        stopFlag_->store(true);
        return;
    }
    MeasurePackageWindow::reject();
}

void TotalAnalysisWindow::changeEvent(QEvent* event) {
    MeasurePackageWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // Each time the window comes back to the front: it fits the screen, the result window of the last run
    // goes (it is built anew when shown), and the first measure is picked.
    if (const QScreen* screen = this->screen()) {
        const QSize room = screen->availableSize();
        if (width() > room.width() || height() > room.height())
            resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    closeResults();
    QTimer::singleShot(300, this, [this] { raise(); });
    QTimer::singleShot(500, this, [this] {
        auto* list = findChild<QListWidget*>("MeasureList");
        if (list && list->count() > 0 && !isRunning()) list->setCurrentRow(0);
    });
}

void TotalAnalysisWindow::closeResults() {
    for (QWidget* results : findChildren<QWidget*>("TotalAnalysResultat", Qt::FindDirectChildrenOnly))
        results->close();
}

void TotalAnalysisWindow::closeEvent(QCloseEvent* event) {
    if (!isRunning()) return MeasurePackageWindow::closeEvent(event);
    event->ignore();
    reject();
}
