#include "ui/measures/total_analysis/analysis_window.h"

#include "ui/kit/open_once.h"
#include "ui/measures/total_analysis/zone_bar.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/measures/results/analysis_export_preview.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/total_analysis/analysis_job.h"

namespace {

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
    // The program's co-run table takes the file, as the co-run's own loading does, and a file that is no
    // co-run description is refused; the analysis reads the file anew when it runs. co-run layout, all files;
    // Load a co-run layout
    FileChoice(this, workspace().settings().folders,
               {"QH5 " + Strings(7489) + " (*.qhs);;" + Strings(7490) + " (*)", "qhs"}, Strings(7491))
        .load([this](const QString& path) {
            if (services().loadCoRunLayout)
                services().loadCoRunLayout(path);
            else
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
    // Under the main bar, as wide as it: the zones of a co-run's simulation under way.
    zoneBar_ = named("Runindics", new ZoneBar);
    auto* bars = new QVBoxLayout;
    bars->addWidget(bar_);
    bars->addWidget(zoneBar_);
    auto* top = new QHBoxLayout;
    top->addLayout(bars, 1);
    top->addWidget(cancel, 0, Qt::AlignRight | Qt::AlignTop);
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
