#include "ui/shell/devtools/test_menu_commands.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cmath>
#include <functional>

#include "climate/climate.h"
#include "engine/balance/combined_heat.h"
#include "measures/measures_analysis.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/regional_settings.h"
#include "platform/text_files.h"
#include "printing/envelope/material_sheet.h"
#include "printing/measures/charts/measure_charts.h"
#include "printing/supply/heat_generation_sheet.h"
#include "project/file/settings_images.h"
#include "project/library/libraries.h"
#include "project/measures/builtin_packages.h"
#include "project/measures/older_package_layout.h"
#include "project/project.h"
#include "results/monthly/term_values.h"
#include "results/run.h"
#include "results/unit_totals.h"
#include "ui/charts/chart_editor.h"
#include "ui/climate/commands.h"
#include "ui/economy/economy_window.h"
#include "ui/envelope/commands.h"
#include "ui/envelope/graphic/building_editor.h"
#include "ui/exchange/exchange_session.h"
#include "ui/exchange/older_curve_dialog.h"
#include "ui/facade/commands.h"
#include "ui/hvac/climate_control/airing_table_dialog.h"
#include "ui/hvac/commands.h"
#include "ui/hvac/constant_volume_model_window.h"
#include "ui/hvac/flow_wizard/flow_wizard.h"
#include "ui/hvac/humidity_dialog.h"
#include "ui/hvac/ventilation/unbalanced_flow_dialog.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/language_file_tool.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/loads/commands.h"
#include "ui/loads/person_solar_summary.h"
#include "ui/loads/schedule/edit_schedule.h"
#include "ui/loads/seasons/part_of_year_dialog.h"
#include "ui/loads/seasons/summer_season_dialog.h"
#include "ui/measures/charts/measure_charts_window.h"
#include "ui/measures/comparison/comparison_window.h"
#include "ui/measures/cost_analysis_window.h"
#include "ui/measures/editor/measure_editor.h"
#include "ui/measures/profitability_window.h"
#include "ui/measures/results/analysis_export_preview.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/results/default_office_analysis.h"
#include "ui/measures/total_analysis/package_window.h"
#include "ui/printing/numbered_sheets_dialog.h"
#include "ui/reports/report_pictures.h"
#include "ui/reports/report_window.h"
#include "ui/results/balance/balance_detailed_day_window.h"
#include "ui/results/balance/balance_year_window.h"
#include "ui/results/calculation_notice.h"
#include "ui/results/indoor/indoor_commands.h"
#include "ui/results/monthly_window.h"
#include "ui/results/window/results_window.h"
#include "ui/rules/legacy_rule_texts.h"
#include "ui/rules/passive_house_window.h"
#include "ui/runs/co_run_editor.h"
#include "ui/runs/co_run_session.h"
#include "ui/runs/result_figures_window.h"
#include "ui/shell/devtools/command_window.h"
#include "ui/shell/devtools/translation_window.h"
#include "ui/shell/dialogs/browse_dialogs.h"
#include "ui/shell/dialogs/commands.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/series_commands.h"
#include "ui/shell/start/first_window.h"
#include "ui/shell/start/language_choice_dialog.h"
#include "ui/shell/start/missing_file_dialog.h"
#include "ui/shell/start/program.h"
#include "ui/shell/tools/authority_texts.h"
#include "ui/shell/tools/calculator_window.h"
#include "ui/shell/tools/special_characters.h"
#include "ui/shell/update/update_dialog.h"
#include "ui/shell/welcome_panel.h"
#include "ui/supply/heat_plant/heat_plant_editor.h"
#include "ui/supply/heat_plant/heat_pump_dialog.h"
#include "ui/supply/heat_production/heat_production_window.h"
#include "ui/supply/prices/tariff_dialog.h"
#include "ui/supply/solar_cells/solar_cell_detail_window.h"
#include "ui/supply/solar_cells/solar_cells_window.h"

namespace devtools {

namespace {

const Command closePanel = [](Panel&) {};
/// The key's button does nothing but close the panel.
const Command nothing = closePanel;
/// Nothing was ever made for the key: the panel says so and stays open for the next choice.
const Command notYet;

/// Shows a window of its own beside the main window, without waiting for it: it outlives the panel.
void showWithoutWaiting(QDialog* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->show();
}

template <class Window, class... Arguments>
Command showWindow(Arguments... arguments) {
    return [=](Panel& panel) { showWithoutWaiting(new Window(arguments..., &panel.window)); };
}

/// The profitability diagrams of an analysis of the project's measure package at 4 %.
void showProfitability(Panel& panel) {
    ProgramWorkspace& workspace = panel.workspace;
    TotalAnalysClass package = workspace.project().measurePackage;
    AnalysisState state;
    AnalysisEnvironment environment{.climate = &workspace.climate()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MeasuresAnalysis(package, state, environment).AutoAnalys(workspace.project());
    QApplication::restoreOverrideCursor();
    showWithoutWaiting(new ProfitabilityWindow(profitabilityForm(package, state, 4), &panel.window));
}

/// The editor of the project's measures, on the first of them. OK puts the package into the project.
/// Analyses the project's measure package, or the built-in office package, and shows its diagrams.
void showCostAnalysis(Panel& panel) {
    ProgramWorkspace& workspace = panel.workspace;
    CostAnalysisWindow(
        analysedPackage(workspace.project(), workspace.climate(), workspace.libraries().EnergyCatalogue),
        &panel.window)
        .exec();
}

void showMeasureEditor(Panel& panel) {
    ProgramWorkspace& workspace = panel.workspace;
    auto* editor = new MeasureEditor(
        workspace, workspace.project().measurePackage, {.ÅtgärdsNr = 1}, programMeasureServices(),
        [&workspace](const TotalAnalysClass& package) {
            Project edited = workspace.project();
            edited.measurePackage = package;
            workspace.commit(edited, Strings(25101));  // Measure
        },
        &panel.window);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
}

/// The project's package filled by one of the package's own fills that no window offers.
Command fillPackage(void (*fill)(TotalAnalysClass&)) {
    return [fill](Panel& panel) {
        Project project = panel.workspace.project();
        fill(project.measurePackage);
        panel.workspace.amend(project);
    };
}

/// The project's package in the earlier layout, in a file that the user names.
void saveOlderPackage(Panel& panel) {
    Project project = panel.workspace.project();
    Prompts prompts(&panel.window);
    const QString path = prompts.fileToSave(
        panel.workspace.settings().folders.DirName(FileKind::Project) + "/*.tot", "*.tot;;* (*)", "tot");
    if (path.isEmpty()) return;
    try {
        writeFile(path, SaveNr(project.measurePackage, 0, project.loads.Ll_Max_rumstyper()));
        // Counts beyond the layout's tables are lowered to them.
        if (!(project.measurePackage == panel.workspace.project().measurePackage))
            panel.workspace.amend(project);
    } catch (const Error& error) {
        prompts.warn(error.message());
    }
}

/// A package of the earlier layout, or of the one before it, becomes the project's.
void loadOlderPackage(Panel& panel) {
    Prompts prompts(&panel.window);
    const QString path =
        prompts.fileToOpen(panel.workspace.settings().folders.DirName(FileKind::Project), "*.tot;;* (*)");
    if (path.isEmpty()) return;
    try {
        Project project = panel.workspace.project();
        project.measurePackage = LoadNr(readFile(path));
        panel.workspace.amend(project);
    } catch (const Error& error) {
        prompts.withoutIcon().inform(error.message());  // "Unlink in filereading" is an OK box without a sign
    }
}

/// The result windows of an analysis of the default office's standard measures.
Command onAnalysedOffice(void (*open)(Panel&, const AnalysedPackage&)) {
    return [open](Panel& panel) {
        const BusyCursor busy;
        const AnalysedPackage analysed =
            analyseDefaultOffice(panel.workspace.libraries().EnergyCatalogue, panel.workspace.climate());
        open(panel, analysed);
    };
}

/// The text dump of the settings, as "QH5.INI" in a folder that the user chooses.
void dumpSettings(Panel& panel) {
    const ProgramSettings& settings = panel.workspace.settings();
    const QString folder = Prompts(&panel.window).folder(settings.folders.DirName(FileKind::Program));
    if (folder.isEmpty()) return;
    const auto clearReadOnly = [&] {
        return Prompts(&panel.window, "Error in saving programsettings")
            .withoutIcon()
            .askYesNo(QDir::toNativeSeparators(folder) +
                      "\\QH5.INI is Readonly! do You want to change this?");
    };
    try {
        progimage_store(settings, folder, clearReadOnly);
    } catch (const Error& error) {
        Prompts(&panel.window, Strings(1739)).inform(Strings(1738) + "\n\n" + error.message());
    }
}

/// Reads a settings image of an earlier version into the settings in use.
Command readImage(ImageEnd (*reader)(ProgramSettings&, const QString&)) {
    return [reader](Panel& panel) {
        ProgramSettings& settings = panel.workspace.settings();
        Prompts prompts(&panel.window);
        const QString path =
            prompts.fileToOpen(settings.folders.DirName(FileKind::Ini), "QH5.INI (*.INI);;* (*)");
        if (path.isEmpty()) return;
        const QString language = settings.DefinedLanguage;
        const ImageEnd end = reader(settings, path);
        // The language that the image names becomes the program's, as choosing it does.
        if (const QString named = settings.DefinedLanguage; named != language) {
            settings.DefinedLanguage = language;
            panel.workspace.changeLanguage(named);
        }
        if (end == ImageEnd::Unknown) prompts.withoutIcon().inform(Strings(1741));
    };
}

/// The heat supply's part of the working day's balance done again on the latest run, once for each area zone
/// of the co-run, or for one where no co-run is defined. Tells what the solar cells booked.
void showCombinedHeat(Panel& panel) {
    const Run* run = panel.workspace.run();
    if (!run) return;
    const int zones = std::max(CoRunSession::of(panel.window, panel.workspace).layout.areaZones(), 1);
    const CombinedHeatOfRun combined = SammanslagenVärmeberäkning(*run, panel.workspace.climate(), zones);
    const DayPartValues& energy = combined.run->day(DayType::Workday).RunResult[Term::SolCellPart].Ene;
    Prompts(&panel.window)
        .inform(Strings(20600)  // Combined heat calculation for %1 area zones …
                    .arg(zones)
                    .arg(formatFixed(energy(DayPart::Day) / 1000, 2),
                         formatFixed(energy(DayPart::Night) / 1000, 2),
                         formatFixed(combined.run->supply.MaxPower_Electric(DayPart::WholeDay), 1)));
}

/// The latest run's supply summed over the units: all of them, the electric ones and each heater type, for
/// the whole day and all consumers.
void showUnitTotals(Panel& panel) {
    const Run* run = panel.workspace.run();
    if (!run) return;
    Prompts prompts(&panel.window);
    try {
        const PrimEnergy_All_Class totals = setPrimEnergy(run->inputs->HeatingSystem, run->supply);
        QStringList lines{Strings(22605)};  // Supply per heater type, whole day, all consumers
        for (int row = -1; row <= 25; ++row) {
            const auto value = [&](UnitTotal kind) {
                return totals.UnitTotals(row, HeatConsumer::All, kind, DayPart::WholeDay);
            };
            if (row > 0 && value(UnitTotal::Produced) == 0 && value(UnitTotal::Bought) == 0) continue;
            // All units; Electric units; Heater type %1
            const QString group = row == 0  ? Strings(22606)
                                  : row < 0 ? Strings(22607)
                                            : Strings(22608).arg(row);
            // %1: produced %2 kWh, bought %3, cost %4 kr, CO2 %5
            lines << Strings(22609).arg(
                group, formatFixed(value(UnitTotal::Produced), 0), formatFixed(value(UnitTotal::Bought), 0),
                formatFixed(value(UnitTotal::Cost), 0), formatFixed(value(UnitTotal::CO2), 0));
        }
        prompts.inform(lines.join('\n'));
    } catch (const Error& error) {
        prompts.warn(error.message());
    }
}

/// The run's class balance in the detailed day window, as the preview by outdoor temperature shows it.
void showDetailedDay(Panel& panel) {
    const Run* run = panel.workspace.run();
    if (!run) return;
    ShowDetailedDay window(panel.workspace, &panel.window);
    fillWithClassBalance(window, *run);
    window.exec();
}

/// The yearly balance window with one of its drawings of the months.
Command showYearWindowMonths(void (EnergyBalance::*draw)()) {
    return [draw](Panel& panel) {
        if (!panel.workspace.run()) return;
        auto* window = new EnergyBalance(panel.workspace, &panel.window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        (window->*draw)();
        window->show();
    };
}

/// The report generator, beside the main window; there is one, brought forward when it is open.
void showReportGenerator(Panel& panel) {
    ProgramWorkspace& workspace = panel.workspace;
    QWidget* parent = &panel.window;
    showBeside<ReportWindow>(parent, [&workspace, parent] {
        ReportHost host{.unsaved = [&workspace] { return workspace.isChanged(); },
                        .save = [&workspace] { return workspace.save(); },
                        .open = [parent](const QString& path) { openWithDesktop(parent, path); }};
        return new ReportWindow(workspace, std::move(host), parent);
    });
}

/// The results window's chart in a document of its own, made from the shipped picture template.
void makePictureReportOfResults(Panel& panel) {
    const QString templatePath = resolvePath(programFolder(), "Reports/Rapport.docx");
    const QString path =
        resolvePath(panel.workspace.settings().folders.DirName(FileKind::Reports), "word_xxx.docx");
    try {
        makePictureReport(panel.workspace.project(), panel.workspace.settings(), templatePath, path);
        openWithDesktop(&panel.window, path);
    } catch (const std::exception& error) {
        Prompts(&panel.window).warn(QString::fromUtf8(error.what()));
    }
}

/// The report generator's call test: the built-in diagrams of the test document in the user folder filled in,
/// and the result saved beside it.
void callReportTest(Panel& panel) {
    const QString folder = userFolder();
    Prompts prompts(&panel.window);  // tells of each placeholder it cannot draw
    checkDiagrams(resolvePath(folder, "TestOfCall.docx"), resolvePath(folder, "NewReport.docx"), {}, {},
                  &prompts);
}

/// The district-heating tariff dialog on the standard tariff, beside the main window. Nobody hands it a
/// tariff, so what it edits is kept only in the tariff files that it saves.
void showTariff(Panel& panel) {
    auto* dialog = new TariffDialog({}, panel.workspace.settings().folders, &panel.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
}

/// A window for temperatures taken from a workbook, still without controls.
void showWorkbookTemperatures(Panel& panel) {
    auto* window = new QDialog(&panel.window);
    window->setObjectName("SpecialTemperatureExcel");
    window->setWindowTitle(Strings(31975));  // Temperatures from Excel
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

/// The monthly table's single figures of the latest run, as its window gives them to a caller: each row's
/// year, its year or months in operation, the value set's year and January, the working day's sets over the
/// whole day. An open monthly window gives them with its period and operating days, a closed one as it
/// opens.
void showMonthTermValues(Panel& panel) {
    const Run* run = panel.workspace.run();
    if (!run) return;
    const MonthlyWindow* window = openMonthlyWindow(&panel.window);
    const MonthTermValues values =
        window ? window->termValues(*run) : MonthTermValues(*run, MonthSetsStyle::Screen, DayType::Workday);
    QList<int> codes;
    for (int code = MonthRow::HeatRad; code <= MonthRow::LastProduction; ++code) codes << code;
    codes << MonthRow::PersonPart << MonthRow::SolarPart << 2000;  // 2000: the fifth supply unit
    QStringList lines{Strings(23700)};  // Term values of the monthly table, working day, whole day, Wh/m²
    constexpr DayPart whole = DayPart::WholeDay;
    for (int code : codes)
        // Code %1: year %2, whole or part of the year %3, value set's year %4, January %5
        lines << Strings(23701).arg(
            QString::number(code), formatFixed(values.EValTotal_xx(code, whole), 1),
            formatFixed(values.EValTotal_VV(code, whole), 1),
            // the value set keeps rows 0 to 37 only
            code <= MonthRow::SolarPart ? formatFixed(values.EValTotal_2_vv(code, whole), 1) : QString("-"),
            formatFixed(values.EVal1(code, 1, whole), 1));
    Prompts(&panel.window).inform(lines.join('\n'));
}

/// The latest run in figures, beside the main window.
void showResultFigures(Panel& panel) {
    auto* window = new ResultFiguresWindow(panel.workspace, &panel.window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->show();
}

/// The language of the program and the folder of the language files, as chosen at installation. Cancel ends
/// the program, but through the main window, so that unsaved changes are asked about first.
void chooseLanguageAndFolder(Panel& panel) {
    ProgramSettings& settings = panel.workspace.settings();
    std::optional<LanguageChoice> choice;
    try {
        choice = chooseInstallationLanguage(&panel.window, settings.folders.DirName(FileKind::Language),
                                            GetSystemValues().SLANGUAGE);
    } catch (const StartAbandoned&) {
        panel.window.close();
        return;
    }
    if (!choice) return;
    settings.folders(FileKind::Language).Dir = choice->folder;
    if (panel.workspace.changeLanguage(choice->DefinedLanguage)) panel.window.refresh();
}

Command showAboutWindow(AboutWindow kind) {
    return [kind](Panel& panel) { showAboutWindow(&panel.window, panel.workspace.settings(), kind); };
}

Command restore(int generation) {
    return [generation](Panel& panel) { panel.workspace.restoreBackup(generation); };
}

}  // namespace

const std::vector<Key>& testMenuCommands() {
    static const std::vector<Key> table{
        {"Exit", closePanel},
        {"Control batch",  // the co-run editor that calculates each zone as its file is chosen
         [](Panel& panel) { CoRunSession::of(panel.window, panel.workspace).editZoneByZone(); }},
        {"33", [](Panel& panel) { searchProjectFiles(&panel.window, panel.workspace); }},
        {"SideBuilding", [](Panel& panel) { editControlledArea(&panel.window, panel.workspace); }},
        {"StandardClimateFiles",  // the post-code and municipality viewer
         [](Panel& panel) { showPostCodes(&panel.window, panel.workspace); }},
        {"Manuell Lagra / Spara", [](Panel& panel) { saveOrRestoreByHand(&panel.window, panel.workspace); }},
        {"5103", showReportGenerator},
        {"3541", [](Panel& panel) { panel.window.results().printTables(); }},
        {"NUMERICAL PRESENTATION", nothing},
        {"7101",
         [](Panel& panel) {
             Project project = panel.workspace.project();
             project.BL_ArchFileUsed = false;
             panel.workspace.amend(project);
         }},
        {"Kommandotolk",
         [](Panel& panel) {
             ProgramWorkspace& workspace = panel.workspace;
             CommandWindow(
                 workspace.settings(), [&workspace] { workspace.recalculate(); }, &panel.window)
                 .exec();
         }},
        // Maximized over the main window; the results are the main window's own, so they stay where they are.
        {"Auto Calculation Mode",
         [](Panel& panel) { showAutoCalc(&panel.window, panel.workspace)->showMaximized(); }},
        {"Återställ Bakup 1 (nyaste)", restore(1)},
        {"Återställ Bakup 2", restore(2)},
        {"Återställ Bakup 3 (älsta)", restore(3)},
        {"BEN (Under utveckling, internt)", nothing},
        {"Senario mode", [](Panel& panel) { showScenarios(&panel.window, panel.workspace); }},
        {"Feby Minienergihus",
         [](Panel& panel) {
             showPassiveHouseWindow(PassiveHouseLevel::MiniEnergihus, panel.workspace, &panel.window);
         }},
        {"Feby Nollenergihus", [](Panel& panel) { showZeroEnergyWindow(panel.workspace, &panel.window); }},
        {"Feby Passivhus",
         [](Panel& panel) {
             showPassiveHouseWindow(PassiveHouseLevel::Passivhus, panel.workspace, &panel.window);
         }},
        {"3545", [](Panel& panel) { editHeatPlant(&panel.window, panel.workspace); }},
        {"Sol och person värme",
         [](Panel& panel) {
             // Beside the main window; its figures are those of the run at opening.
             auto* summary = new PersonSolarSummary(panel.workspace.run(), &panel.window);
             summary->setAttribute(Qt::WA_DeleteOnClose);
             summary->setModal(false);
             summary->show();
         }},
        {"103", notYet},
        {"Parametriska studier", notYet},
        {"Byggnaden", notYet},
        {"Uppvärmningsenheter", notYet},
        {"Varmvatten version 2017", [](Panel& panel) { editHotWaterBen(&panel.window, panel.workspace); }},
        {"76", notYet},
        {"Importera temperaturer från EXCEL", showWorkbookTemperatures},  // no button carries the key
        {"Egen klimatfil", [](Panel& panel) { chooseAddedClimateFiles(&panel.window, panel.workspace); }},
        {"Skuggmodell 5", nothing},
        {"BBR 5", nothing},
        {"Benämningar", [](Panel& panel) { showTerminologyBeside(&panel.window, panel.workspace); }},
        {"TAXA", showTariff},  // no button carries the key
        {"TotalAnalys II", [](Panel& panel) { showSimpleComparison(panel.workspace, &panel.window); }},
        {"Latent kylbehov",
         [](Panel& panel) { HumidityDialog(panel.workspace.climate(), &panel.window).exec(); }},
        {"Balans flöde", showWindow<DimensionedFlowDialog>()},
        {"Sankey", nothing},
        {"User version 2017", [](Panel& panel) { editInternalLoadEntries(&panel.window, panel.workspace); }},
        {"Klimatcvontrplversion 2017",  // the older climate-control dialog
         [](Panel& panel) { editOlderClimateControl(&panel.window, panel.workspace); }},
        {"Heatdiffracton_17",
         [](Panel& panel) { showHeatDistribution(&panel.window, panel.workspace, true); }},
        {"Solinst per timma", [](Panel& panel) { showHourlyRadiation(&panel.window, panel.workspace); }},
        {"HEATPUMP", showWindow<HeatPump>()},
        {"SOLARCELLS", [](Panel& panel) { showSolarCells(&panel.window, panel.workspace); }},
        {"SOLARCELLS 2", [](Panel& panel) { showSolarCellDetail(&panel.window, panel.workspace); }},
        {"Ytvärme på fasad", [](Panel& panel) { showSurfaceTemperature(&panel.window, panel.workspace); }},
        {"Test_GoogleTranslate_Form", showWindow<TranslationWindow>()},
        {"Rapport", makePictureReportOfResults},
        {"Rapportanrop", callReportTest},
        {"Grafisk byggnadsindata", [](Panel& panel) { editGraphicModel(&panel.window, panel.workspace); }},
        {"Myndighetstexter", [](Panel& panel) { showAuthorityRequirements(&panel.window, panel.workspace); }},
        {"Formhandler",
         [](Panel& panel) {
             const ProgramSettings& settings = panel.workspace.settings();
             showWithoutWaiting(new LanguageFileTool(nullptr, settings.folders.DirName(FileKind::Language),
                                                     settings.DefinedLanguage, &panel.window));
         }},
        // A choice kept for the next start is applied at once, and the panel does not show.
        {"Välkomstpanel", [](Panel& panel) { showWelcomePanel(panel.window, panel.workspace.settings()); }},
        {"Visa data", [](Panel& panel) { showAirChain(&panel.window, panel.workspace); }},
        // The sheets by their dispatcher numbers, each with its own preview. No menu of the program opens
        // this selection; a window that nothing else reaches is reached from here.
        {"Printing", [](Panel& panel) { NumberedSheetsDialog(panel.workspace, &panel.window).exec(); }},
        {"Klimatsystem 2012", [](Panel& panel) { editFlowWizard(&panel.window, panel.workspace); }},
        {"Start 2017", [](Panel&) { startAgain(secondStart); }},  // the second start form
        {"Present1old", showAboutWindow(AboutWindow::Old)},
        {"Inställningsdump", dumpSettings},
        {"Läs inställningsbild", readImage(Get_ProgramImage)},
        {"Läs äldsta inställningsbild", readImage([](ProgramSettings& settings, const QString& path) {
             return Get_ProgramImage_OLD(settings, path);
         })},
        {"Detaljerad dag", showDetailedDay},
        {"Äldre kurvexport",
         [](Panel& panel) {
             // The main window waits while it is open.
             OlderCurveDialog(panel.workspace, &panel.window,
                              &ExchangeSession::of(panel.window, panel.workspace).curves)
                 .exec();
         }},
        {"Fullständigt resultatblad",
         [](Panel& panel) { ExchangeSession::of(panel.window, panel.workspace).exportFullResults(); }},
        {"Årsbalans per månad", showYearWindowMonths(&EnergyBalance::DrawEnergyBalanceM)},
        {"Årsbalans, termer per månad", showYearWindowMonths(&EnergyBalance::DrawEnergyBalanceMonth)},
        {"Åtgärdspaket",
         [](Panel& panel) {
             // Over the main window, as the total analysis opens: another project opened under it would
             // lose its measures, or take them.
             MeasurePackageWindow(panel.workspace, {}, &panel.window).exec();
         }},
        {"Åtgärd", showMeasureEditor},
        {"Testpaket", fillPackage(SetTest1)},
        {"Paket NNE", fillPackage([](TotalAnalysClass& package) { SET_NNE(package, 1); })},
        {"Spara äldre paket", saveOlderPackage},
        {"Läs äldre paket", loadOlderPackage},
        // The building dialog's button for the rule texts is hidden and nothing shows it.
        {"BBR 2006:12",
         [](Panel& panel) {
             showBeside<LegacyRuleTextWindow>(&panel.window, [&panel] {
                 auto* texts = new LegacyRuleTextWindow(&panel.window);
                 texts->setModal(false);
                 return texts;
             });
         }},
        {"Sommar/vinter", [](Panel& panel) { editSummerSeason(&panel.window, panel.workspace); }},
        {"Del av år", [](Panel& panel) { editPartOfYear(&panel.window, panel.workspace); }},
        {"Åtgärdsdiagram", [](Panel& panel) { showChartsOfDefaultOffice(panel.workspace, &panel.window); }},
        {"Totalanalys resultat", onAnalysedOffice([](Panel& panel, const AnalysedPackage& analysed) {
             auto* window = new AnalysisResultWindow(
                 panel.workspace, analysed.package, analysed.state, analysed.building,
                 analysisChartsOf(analysed.package, analysed.state), &panel.window);
             window->setAttribute(Qt::WA_DeleteOnClose);
             window->show();
         })},
        {"Totalanalys export", onAnalysedOffice([](Panel& panel, const AnalysedPackage& analysed) {
             AnalysisExportPreview(panel.workspace, analysed.package, analysed.state, &panel.window).exec();
         })},
        {"Totalanalys rapport", onAnalysedOffice([](Panel& panel, const AnalysedPackage& analysed) {
             print(&panel.window, panel.workspace,
                   analysisReport(analysed.package, analysed.state, analysed.building,
                                  analysisChartsOf(analysed.package, analysed.state)));
         })},
        {"Editera solkurvor", [](Panel& panel) { editRadiationCurves(&panel.window, panel.workspace); }},
        {"Solhöjd", [](Panel& panel) { askSunHeight(&panel.window, panel.workspace); }},
        {"Lönsamhetsdiagram", showProfitability},
        {"calculator", showWindow<CalculatorWindow>()},
        {"Väggar", [](Panel& panel) { showFacadeWalls(&panel.window, panel.workspace); }},
        {"Räntenivådiagram", showCostAnalysis},
        {"Diagramredigerare",
         [](Panel& panel) {
             auto* editor = new GraphOption(panel.workspace.settings().folders.DirName(FileKind::Reports),
                                            &panel.window);
             editor->setAttribute(Qt::WA_DeleteOnClose);
             editor->InitMe();
             editor->show();
         }},
        {"Tyngdmodell", [](Panel& panel) { showHeavinessModel(&panel.window); }},
        {"Uvärde för vägg", [](Panel& panel) { calculateWallUValue(&panel.window); }},
        {"Beräkna U värde II", [](Panel& panel) { editDrawnLayers(&panel.window, panel.workspace); }},
        {"UvalueMenu", [](Panel& panel) { editLayerTable(&panel.window); }},
        {"Multiruns", [](Panel& panel) { showMultiRuns(&panel.window, panel.workspace); }},
        {"Parameterstudie byggnad", [](Panel& panel) { showBuildingStudy(&panel.window, panel.workspace); }},
        {"Parameterstudie uppvärmning",
         [](Panel& panel) { showSupplyStudy(&panel.window, panel.workspace); }},
        // Outside the climate-control windows no day type is shown: the working day's table.
        {"Fönstervädring",
         [](Panel& panel) { editAiringTable(&panel.window, panel.workspace, DayType::Workday); }},
        {"Sammanslagen värmeberäkning", showCombinedHeat},
        {"Energi per värmekälla", showUnitTotals},
        {"Konstantflödesmodell",
         [](Panel& panel) { showConstantVolumeModel(&panel.window, panel.workspace); }},
        {"Resultat i siffror", showResultFigures},
        {"Månadstabellens termvärden", showMonthTermValues},
        {"Samkörnings-Status",
         [](Panel& panel) {
             Dialog* window =
                 coRunStatusWindow(CoRunSession::of(panel.window, panel.workspace).layout, &panel.window);
             window->setAttribute(Qt::WA_DeleteOnClose);
             window->setModal(false);
             window->show();
         }},
        {"Solinstrålning en dag", [](Panel& panel) { showDayRadiation(&panel.window); }},
        {"Nytt schema", [](Panel& panel) { startLightingScheduleAfresh(&panel.window, panel.workspace); }},
        {"Special tecken", [](Panel& panel) { showSpecialCharacters(&panel.window); }},
        {"Uppdateringslogg",
         [](Panel& panel) {
             // Beside the main window, with the log as the update server has it now; none without a server.
             QList<UpdateLogRecord> log;
             try {
                 log = UpdateServer(webAddresses().updateServer).log();
             } catch (const Error&) {
             }
             auto* window = new UpdateLogWindow(log, &panel.window);
             window->setAttribute(Qt::WA_DeleteOnClose);
             window->show();
         }},
        {"Ekonomi", [](Panel& panel) { editEconomy(panel.workspace, &panel.window); }},
        {"Beräkning pågår",
         [](Panel& panel) {
             // As a calculation's loop over the classes of its climate would give it, a class at a time.
             const TempLimits limits =
                 partLimits(panel.workspace.climate().Kv_HeavyTempLimits, DayPart::WholeDay);
             const int lowest = static_cast<int>(std::floor(limits.lowest));
             const int highest = std::max(lowest, static_cast<int>(std::ceil(limits.highest)));
             auto* notice = new CalculationNotice(&panel.window);
             notice->setAttribute(Qt::WA_DeleteOnClose);
             notice->showClass(lowest, lowest, highest);
             notice->show();
             auto* step = new QTimer(notice);
             QObject::connect(step, &QTimer::timeout, notice,
                              [notice, lowest, highest, done = lowest]() mutable {
                                  notice->showClass(++done, lowest, highest);
                                  if (done >= highest) notice->close();
                              });
             step->start(20);
         }},
        {"StartSelectLanguage", chooseLanguageAndFolder},
        {"StartQH5", showWindow<StartQH5>()},
        {"DirSelect",
         [](Panel& panel) {
             FolderChoiceDialog(panel.workspace.settings().folders.DirName(FileKind::Project), &panel.window)
                 .choose();
         }},
        {"FileFetcher", showWindow<FileBrowserDialog>()},
        {"Filesearch",
         [](Panel& panel) {
             showWithoutWaiting(new ClimateFolderDialog(panel.workspace.settings().folders, &panel.window));
         }},
        {"Materiallista",
         [](Panel& panel) {
             const Material& library = panel.workspace.libraries().MaterialLibrary;
             print(&panel.window, panel.workspace,
                   [&library](PrintJob& job) { printMaterialListSheet(job, library); });
         }},
        {"Värmeproduktionsdiagram",
         [](Panel& panel) {
             // The heat supply's chart of the latest run on a page of its own, from 4.5 cm down.
             ProgramWorkspace& workspace = panel.workspace;
             if (!workspace.run()) return;
             print(&panel.window, workspace, [&workspace](PrintJob& job) {
                 printHeatProductionChart(job.newPage({Strings(4340)}), 4.5, *workspace.run(),
                                          workspace.settings());  // Produced heat
             });
         }},
        {"Meddelanderuta",
         [](Panel& panel) { Prompts(&panel.window).notice("Meddelanderuta", Strings(1816)); }},
        {"Samkörning i resultatfönstret",
         [](Panel& panel) {
             CoRunSession& session = CoRunSession::of(panel.window, panel.workspace);
             ProgramWorkspace& workspace = panel.workspace;
             session.askSaveChanges = [&workspace] { return workspace.AskSaveChanges(); };
             session.showInResults = [&workspace](const CoRunLayout& ran, const CoRunResult& combined) {
                 for (const ZoneBackup& zone : zoneBackups(ran, combined))
                     workspace.backUpZone(*zone.project, zone.path, zone.note);
                 workspace.showCombination(ran.entry(ran.timeZones(), ran.areaZones()).Filname,
                                           coRunAsRun(combined), coRunHeading(ran));
             };
             session.runInResults();
         }},
    };
    return table;
}

}  // namespace devtools
