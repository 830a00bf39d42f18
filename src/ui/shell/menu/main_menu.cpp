// An entry without a command is disabled. To connect one, give `add` its function from ui/<topic>/commands.h.

#include "ui/shell/menu/main_menu.h"

#include <QMenuBar>
#include <QPushButton>
#include <memory>

#include "core/settings/program_settings.h"
#include "engine/ventilation/return_air_mixing.h"
#include "platform/desktop.h"
#include "project/file/project_parts.h"
#include "project/hvac/climate_control_draft.h"
#include "results/figures/result_view.h"
#include "ui/climate/commands.h"
#include "ui/climate/latent_cooling_dialog.h"
#include "ui/economy/alternatives_window.h"
#include "ui/economy/economy_window.h"
#include "ui/envelope/commands.h"
#include "ui/envelope/graphic/building_editor.h"
#include "ui/envelope/horizon/commands.h"
#include "ui/exchange/exchange_session.h"
#include "ui/facade/commands.h"
#include "ui/hvac/air_flow_views.h"
#include "ui/hvac/commands.h"
#include "ui/hvac/cooling_power_dialog.h"
#include "ui/hvac/humidity_dialog.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/edit_commands.h"
#include "ui/kit/widgets.h"
#include "ui/loads/commands.h"
#include "ui/loads/person_heat_dialog.h"
#include "ui/loads/schedule/schedule_viewer.h"
#include "ui/loads/seasons/class_pattern_view.h"
#include "ui/loads/seasons/hour_frequency_view.h"
#include "ui/measures/total_analysis/analysis_window.h"
#include "ui/printing/commands.h"
#include "ui/results/balance/balance_window.h"
#include "ui/results/copy_graph_dialog.h"
#include "ui/results/design_power/design_power_dialog.h"
#include "ui/results/design_power/power_duration_window.h"
#include "ui/results/distribution/energy_distribution_window.h"
#include "ui/results/indoor/indoor_commands.h"
#include "ui/results/monthly_window.h"
#include "ui/results/window/results_window.h"
#include "ui/rules/commands.h"
#include "ui/rules/legacy_window.h"
#include "ui/runs/co_run_result_window.h"
#include "ui/runs/co_run_session.h"
#include "ui/runs/zone_result_editor.h"
#include "ui/shell/devtools/commands.h"
#include "ui/shell/dialogs/commands.h"
#include "ui/shell/dialogs/quick_start_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/series_commands.h"
#include "ui/shell/tools/notes_window.h"
#include "ui/shell/tools/special_characters.h"
#include "ui/shell/update/update_dialog.h"
#include "ui/supply/commands.h"
#include "ui/supply/heat_plant/part_dialogs.h"
#include "ui/supply/heat_plant/power_table_window.h"
#include "ui/supply/heat_production/energy_curves_window.h"
#include "ui/supply/heat_production/heat_production_window.h"
#include "ui/supply/solar_cells/solar_cells_window.h"

namespace {

const Condition never = [] { return false; };

LiveText fixedCaption(const QString& caption) {
    return [caption] { return caption; };
}

}  // namespace

MainMenu::MainMenu(MainWindow& window, ProgramWorkspace& workspace)
    : window_(window),
      workspace_(workspace),
      state_{&window, workspace},
      redraw_([this] { window_.refresh(); }),
      showAll_([this] { return Pl_ShowAllMenus; }),
      advanced_([this] { return workspace_.settings().Pl_AdvancedInput; }),
      calculated_([this] { return workspace_.run() != nullptr; }),
      monthly_([this] { return workspace_.climate().Kl_StaFileRead; }),
      humid_([this] { return workspace_.climate().Kl_HumFileRead; }) {
    // The input menus and the results wait for the design power while it stands open.
    const Condition noDesignPower = [this] { return !designPowerOpen(&window_); };
    state_.rules.push_back([this, noDesignPower] { window_.results().setEnabled(noDesignPower()); });
    addFileMenu(topMenu(30).enabledIf(noDesignPower));
    // The edit menu stands with the project's menus, so that its entries can always be reached.
    addEditMenu(topMenu(45));
    // Undo takes the project back to the backup before the newest, and is offered while there is one.
    Menu::barEntry(state_, window_.menuBar(), 18041, [this] { workspace_.undo(); }).visibleIf([this] {
        return workspace_.canUndo();
    });
    addProjectMenu(topMenu(52).enabledIf(noDesignPower));
    addEconomyMenu(topMenu(53).visibleIf(showAll_));
    addToolsMenu(topMenu(55));
    addSiteMenu(topMenu(70).enabledIf(noDesignPower));
    addBuildingMenu(topMenu(74).enabledIf(noDesignPower));
    addResultsMenu(topMenu(89).enabledIf(noDesignPower));
    // The total analysis has an entry of the menu bar, beside the menus.
    Menu::barEntry(state_, window_.menuBar(), 20952,
                   [this] { showTotalAnalysis(&window_, workspace_); });  // Total analysis
    addHelpMenu(topMenu(117));
}

Menu MainMenu::topMenu(int text) { return {state_, window_.menuBar(), text}; }

void MainMenu::addFileMenu(Menu file) {
    const auto startNew = [this](DefaultBuilding building) {
        return [this, building] {
            // A new project starts the export menu and the curve export's first scope afresh too.
            if (newProject(&window_, workspace_, building)) {
                ExchangeSession& session = ExchangeSession::of(window_, workspace_);
                session.ExportSettings = ExchangeSession::defaultExportSettings;
                session.resultsQuick = session.ExportSettings[6] == 1;  // the results' mark follows
                session.curves.scopes[0] = true;  // the year's data; the other scopes stay as they were
                // The office and the school leave the co-run's seventh time zone as it was.
                startCoRunAfresh(CoRunSession::of(window_, workspace_).layout,
                                 building == DefaultBuilding::Apartments ? mostTimeZones : mostTimeZones - 1);
            }
        };
    };
    file.separator();
    Menu fresh = file.submenu(31);                           // New project
    fresh.add(5222, startNew(DefaultBuilding::Office));      // Office
    fresh.add(5223, startNew(DefaultBuilding::Apartments));  // Dwelling
    fresh.add(5224, startNew(DefaultBuilding::School));      // School
    file.add(32, [this] {
        openFromTheOpenEntry(&window_, workspace_);
        window_.refresh();
    });
    file.add(125, [this] {  // Quick input, beside the main window
        openBesideStoringItself<QuickStartDialog>(&window_, [this] {
            auto* dialog = new QuickStartDialog(workspace_, &window_);
            dialog->setModal(false);
            return dialog;
        });
    });

    const auto coRuns = [this] {
        CoRunSession& session = CoRunSession::of(window_, workspace_);
        session.askSaveChanges = [this] { return workspace_.AskSaveChanges(); };
        session.mainCommands = {.about = [this](QWidget* parent) { showAbout(parent, workspace_); },
                                .options = [this](QWidget* parent) { editOptions(parent, workspace_); },
                                .exit = [this](QWidget*) { window_.close(); }};
        return &session;
    };
    coRuns();  // the developer panel reaches the same session
    file.separator();
    Menu coRun = file.submenu(34);                                     // Co-run
    coRun.add(10045, [=] { coRuns()->edit(); }).shortcut(Qt::Key_F9);  // Edit
    coRun.add(5225, [=] { coRuns()->loadLayout(); });                  // Load layout
    coRun.add(5226, [=] { coRuns()->saveLayout(); });                  // Save layout
    file.separator();

    file.add(36, [this] { window_.saveProject(); });
    file.add(37, [this] { window_.saveProjectAs(); });
    file.separator();
    addPartMenus(file);
    file.separator();

    file.add(38, choosePrintout).shortcut(QKeySequence::Print);  // Print
    file.add(18021, printStandardSet).visibleIf(showAll_);       // Standard printout
    file.separator();
    addExportMenu(file.submenu(39));  // Export
    addSingleExport(file);
    file.separator();
    addSettingsMenu(file.submenu(314));  // Settings
    addRecentFiles(file);
    file.separator();
    file.add(18022, [this] { showEarlierRuns(&window_, workspace_); });  // Restore an earlier run
    file.separator();
    file.add(44, [this] { window_.close(); });  // Exit
}

void MainMenu::addPartMenus(Menu file) {
    Menu load = file.submenu(18023);          // Load part of a building
    Menu construction = load.submenu(18024);  // Construction
    const auto importPart = [this](ProjectPart part) {
        return [this, part] { ImportProjectParts(&window_, workspace_, part); };
    };
    construction.add(18025, importPart(ProjectPart::All));            // All of it
    construction.add(440, importPart(ProjectPart::Facades));          // Facades
    construction.add(444, importPart(ProjectPart::Windows));          // Windows
    construction.add(18026, importPart(ProjectPart::Solarshadings));  // External solar shading
    construction.add(3604, importPart(ProjectPart::Thermalbridge));   // Thermal bridges
    load.add(18027, LoadClimateControlSystem);                        // Climate-control system
    load.add(18028, LoadHeatingSystem);                               // Heating system
    load.add(18029, addHeatingSystemPart);                            // Add part of a heating system
    load.add(18030, addTemplateMeasures);                             // Add measures from a template

    Menu save = file.submenu(18031);                 // Save part of the building
    save.add(18027, SaveClimateControlSystem);       // Climate-control system
    save.add(18028, SaveHeatingSystem);              // Heating system
    save.add(18032, chooseHeatingSystemPartToSave);  // Part of the heating system
}

void MainMenu::addExportMenu(Menu exports) {
    const auto session = [this]() -> ExchangeSession& {
        ExchangeSession& exchange = ExchangeSession::of(window_, workspace_);
        exchange.saveProjectAs = [this](const QString& path) { workspace_.saveTo(path); };
        exchange.copyResultsTable = [this] { window_.results().exportWorkbook(); };
        return exchange;
    };
    const auto setting = [session](int field) {
        return [session, field] { return session().ExportSettings[field] == 1; };
    };
    exports.visibleIf([session] { return session().ExportSettings[0] == 0; });
    exports.add(40, [session] { session().openInputExport(); })
        .visibleIf(setting(1))
        .checkedIf(setting(2));  // Input data
    exports.add(41, [this] { window_.results().exportText(); })
        .visibleIf(showAll_)
        .enabledIf(calculated_);  // Results as text
    exports.add(42, [session] { session().openCurveExport(); })
        .visibleIf(setting(3))
        .checkedIf(setting(4))
        .enabledIf(calculated_);  // Curves
    exports.add(3540, [session] { session().exportResults(); })
        .visibleIf(setting(5))
        .checkedIf([session] { return session().resultsQuick; })
        .enabledIf(calculated_);  // Results to a spreadsheet
    exports.add(18033, [session] { session().exportSummary(); }).enabledIf(calculated_);  // Summary
    // The import's caption says that it is still being made, in the same words in every language.
    exports.add(fixedCaption("Excelimport under utveckling"), "importExcel",
                [session] { session().openImport(); });
    // Beside the energy supply the results window shows a chart of its own, which the copy cannot draw.
    exports.add(3543, copyGraph).enabledIf([this] {
        return calculated_() && viewOf(workspace_.settings().results) != ResultView::Supply;
    });                                                               // Copy a diagram
    exports.add(18035, [session] { session().openMenuSettings(); });  // Export settings
}

void MainMenu::addSingleExport(Menu file) {
    const auto session = [this]() -> ExchangeSession& {
        ExchangeSession& exchange = ExchangeSession::of(window_, workspace_);
        exchange.copyResultsTable = [this] { window_.results().exportWorkbook(); };
        return exchange;
    };
    const auto single = [session] { return session().ExportSettings[0] != 0; };
    file.add([session] { return session().singleExportCaption(); }, "singleExport",
             [session] { session().runSingleExport(); })
        .visibleIf(single);
    file.add(18035, [session] { session().openMenuSettings(); }).visibleIf(single);  // Export settings
}

void MainMenu::addSettingsMenu(Menu settings) {
    ResultSettings& results = workspace_.settings().results;
    settings.add(18036, [this] { editOptions(&window_, workspace_); });  // Program
    settings.add(7330, showInputModeNotice).visibleIf(showAll_);         // Numeric or graphic input
    // The ticked entry that chooses graphic input is left out: it is never shown, and the notice above
    // changes the input.
    settings.add(3539, [this] { window_.results().editOptions(); });  // Presentation of results
    Menu show = settings.submenu(18037);                              // Show
    show.toggle(18038, results.Pl_TableHelpBox, redraw_);             // Help box in tables
    show.toggle(18039, results.Pl_ChartHelpBox, redraw_);             // Help box in diagrams
    show.toggle(100,                                                  // Results in figures
                {[&results] { return figuresShown(results); },
                 [&results](bool on) { switchFiguresOfTheView(results, on); }},
                redraw_);
    settings.add(18040, [this] { showTerminologyBeside(&window_, workspace_); });  // Terminology
}

void MainMenu::addRecentFiles(Menu file) {
    // The line above the list and the list's editor stand with its entries, and go with them when the list
    // is empty.
    const auto listed = [this] { return !workspace_.settings().recent.files().isEmpty(); };
    file.separator().visibleIf(listed);
    file.add(3511, editRecentFiles).visibleIf(listed);  // Edit the list of recent files
    for (int place = 0; place < RecentFiles::longestList; ++place) {
        const auto path = [this, place] { return workspace_.settings().recent.files().value(place); };
        const auto caption = [path] { return literalCaption(recentFileCaption(path())); };
        file.add(caption, "recent" + QString::number(place),
                 [this, path] { openProject(&window_, workspace_, path(), {}, "Load file"); })
            .visibleIf([path] { return !path().isEmpty(); });
    }
}

void MainMenu::addEditMenu(Menu edit) {
    const auto onFocus = [](EditAction action) { return [action] { EditActiveControl(action); }; };
    // The keys act only while the menu has the focus, so that a text box keeps its own.
    const auto key = [](QKeyCombination keys) { return QKeySequence(keys); };
    edit.separator();
    edit.add(46, onFocus(EditAction::Delete));  // Delete
    edit.add(47, onFocus(EditAction::Cut)).shortcut(key(Qt::CTRL | Qt::Key_X), Qt::WidgetShortcut);
    edit.add(48, onFocus(EditAction::Copy)).shortcut(key(Qt::CTRL | Qt::Key_C), Qt::WidgetShortcut);
    edit.add(49, onFocus(EditAction::Paste)).shortcut(key(Qt::CTRL | Qt::Key_V), Qt::WidgetShortcut);
    edit.add(50).shortcut(key(Qt::CTRL | Qt::Key_N), Qt::WidgetShortcut).visibleIf(never);  // Insert
    edit.add(51).shortcut(key(Qt::CTRL | Qt::Key_Y), Qt::WidgetShortcut).visibleIf(never);  // Remove
    edit.separator().visibleIf(never);
    edit.add(18043, [this] { showSpecialCharacters(&window_); });  // Special characters
    // Change results: the latest run's main terms, per m² or for the whole house, beside the main window. It
    // has no OK: what is typed there goes nowhere, and the run keeps the figures it calculated. "Save as"
    // writes the open project with the area typed there.
    edit.add(
            5228,
            [this] {
                openBesideStoringItself<ZoneResultEditor>(&window_, [this] {
                    auto* editor = new ZoneResultEditor(
                        {workspace_.run()->RunResult, workspace_.project().building.Bv_Totalyta}, &window_,
                        ResultSaving{workspace_.settings().folders, [this] { return workspace_.project(); }});
                    editor->buttonBox()->button(QDialogButtonBox::Ok)->hide();
                    return editor;
                });
            })
        .visibleIf(advanced_)
        .enabledIf(calculated_);
}

void MainMenu::addProjectMenu(Menu project) {
    project.add(5229, editProjectIdentity);  // Project identification
    project.add(18044, editNotes);           // Notes
}

void MainMenu::addSiteMenu(Menu site) {
    site.separator();
    Menu choice = site.submenu(71);         // Choose a site
    choice.add(18046, chooseSvebySite);     // Sveby 2016
    choice.add(18047, chooseStandardSite);  // Older climate files
    choice.add(72, showClimateData);        // Climate data
    site.add(67, editHorizon);              // Horizon
    site.add(7600, removeHorizon)           // Remove the horizon, offered once one has been entered
        .visibleIf([this] { return workspace_.project().buildingHorizon.EditData; });
    site.separator().visibleIf(never);
    Menu details = site.submenu(5233).visibleIf(advanced_);  // Details
    details.add(5234, editClimate);                          // Create or change a climate
    details.add(5235, editSolarLoad);                        // Storage of solar gain
    details.add(73, showUserClimate);                        // Own climate
    details.add(18048, editLatentCooling);                   // Latent cooling
    // The entry on the temperature distribution belongs to the full menus, and tells of statistics that the
    // climate in use has, of whatever kind it is: a Sveby site's are those beside its own year.
    const Condition aboutMonths = [this] { return showAll_() && monthly_(); };
    // The two lines follow what the loaded climate has: the first stands over the humidity, the second over
    // the information on either kind of statistics.
    site.separator().visibleIf(humid_);
    site.add(18049, showHumidityStudy)
        .visibleIf(humid_);  // Humidity, offered where the site has its statistics
    site.separator().visibleIf([this] { return monthly_() || humid_(); });
    site.add(18050,
             [this] {
                 Prompts(&window_).withoutIcon().inform(Strings(18051));
             })  // About the temperature distribution
        .visibleIf(aboutMonths);
    site.add(18052, [this] { Prompts(&window_).withoutIcon().inform(Strings(18053)); })
        .visibleIf(humid_);  // About humidity
}

void MainMenu::addBuildingMenu(Menu building) {
    building.separator().visibleIf(showAll_);
    building.add(18054, editBuildingType).visibleIf(showAll_);  // Building type
    building.separator().visibleIf(showAll_);
    const Action nothing = [] {};
    building.add(18190, nothing);          // Construction 2018: chosen, it does nothing
    Menu parts = building.submenu(18055);  // Construction parts
    parts.add(440, editFacades);           // Facades
    parts.add(18056, editFacadeParts);     // Facade parts
    // Wall elements, the windows of a facade part and windows: entries that do nothing when chosen.
    for (const int text : {18191, 18192, 18193}) parts.add(text, nothing);
    building.add(75, [this] {
        // A building drawn in the graphic editor is edited there.
        if (workspace_.project().BL_ArchFileUsed)
            editGraphicModel(&window_, workspace_);
        else if (leaveGraphicModel(&window_, workspace_))
            editBuilding(&window_, workspace_);
    });  // Construction
    building.add(77, [this] {
        // The distribution of the losses closes while the loads are edited.
        for (EnergyDistributionWindow* open : childrenOfKind<EnergyDistributionWindow>(&window_))
            open->close();
        openInternalLoads(&window_, workspace_);
    });                                                               // Internal loads
    building.add(78, editClimateControl);                             // Climate-control system
    building.add(18057, editExtraLosses);                             // Energy losses
    building.add(18058, editIndoorTemperatures).visibleIf(showAll_);  // Indoor temperatures
    // The search of the indoor temperature at a given cooling power belongs to a menu that is never shown.
    building.add(61, findHighestIndoorTemperature).visibleIf(never);  // Indoor temperature at a cooling power
    building.add(18059, editOperatingPeriods).visibleIf(monthly_);    // Operating periods
    building.add(79, editHotWater);                                   // Domestic hot water
    building
        .add(80,
             [this] {
                 // The input menus and the results wait while the design power stands beside them.
                 if (DesignPowerDialog* open = editDesignPower(&window_, workspace_)) {
                     QObject::connect(open, &QDialog::finished, &window_, [this] { window_.refresh(); });
                     window_.refresh();
                 }
             })
        .enabledIf(calculated_);  // Design power
    building.separator();
    building.add(81, editExtraElectricity);  // Extra electrical users
    // The table of calculation variables is one of the tools for the program's makers that the menu shows.
    building.add(82, [this] { ExchangeSession::of(window_, workspace_).openVariableTable(); })
        .enabledIf(calculated_);  // Calculation variables
    building.add(5236, [this] { tryMeanUValue(&window_, workspace_); }).visibleIf(never);  // Mean U-value
    building.separator();
    building.add(5237, editHeatSupply);  // Heat production
    building.separator();
}

void MainMenu::addResultsMenu(Menu results) {
    // The welcome panel has no entry of its own here: one that is never shown would add nothing, and the
    // developer panel opens it. The presentation is never shown either; its entries are reached by name.
    results.separator();
    addPresentationMenu(results.submenu(90).visibleIf(never));  // Presentation
    // The design power's second entry here, and the table entry before it, are left out: both are never shown
    // nor enabled, and the building menu opens the design power.
    // The sun data and the sensitivity are for the program's makers, and named so in every language.
    results.add(fixedCaption("Solinstrålning (INTERN)"), "sunData",
                [this] { showSunData(&window_, workspace_); });
    results
        .add(102,
             [this] { chooseDiagramArea(&window_, workspace_, [this] { window_.results().refresh(); }); })
        .visibleIf([this] {
            // Offered while the climate-control diagram is the kind chosen, whichever view is shown, and only
            // for a constant or a variable flow, which have the diagram's areas.
            const SystemType system = workspace_.project().control(DayType::Workday).Bv_Systemval;
            return workspace_.settings().duration.Pl_DiagramKind == DiagramKind::ClimateControl &&
                   (system == SystemType::ConstantAirVolume || system == SystemType::VariableAirVolume);
        })
        .enabledIf([this] {
            return workspace_.settings().duration.Pl_DiagramKind == DiagramKind::ClimateControl;
        });  // Areas of the climate-control diagram
    results.add(fixedCaption("Känslighet (INTERN)"), "sensitivity",
                [this] { Prompts(&window_).withoutIcon().inform(Strings(18092)); });  // Not implemented yet
    results.add(3544, showEnergyDistribution).enabledIf(calculated_);                 // Energy distribution
    results
        .add(5244, [this] { showSpecificEnergyReport(&window_, workspace_); })  // Specific energy use
        .enabledIf(calculated_);
    results.add(18060, showMonthlyTable).visibleIf(monthly_);  // Monthly values
    Menu balance = results.submenu(18061);                     // Heat balance
    const auto balanceView = [this](BalanceViewKind kind, bool modal) {
        return [this, kind, modal] { showBalanceView(kind, workspace_, &window_, modal); };
    };
    balance.add(18062, balanceView(BalanceViewKind::Year, false)).enabledIf(calculated_);  // Year
    balance.add(18063, balanceView(BalanceViewKind::Month, false))
        .visibleIf(monthly_)
        .enabledIf(calculated_);  // By month
    balance.add(18064, balanceView(BalanceViewKind::Day, true))
        .visibleIf([this] { return workspace_.climate().DetaljedTemp != nullptr; })
        .enabledIf(calculated_);  // By day
    balance.add(18065, balanceView(BalanceViewKind::Temperature, true))
        .enabledIf(calculated_);                                // By temperature
    results.add(1014, showSolarGraphs).enabledIf(calculated_);  // Solar gain
    // Solar cells, offered while the heating system has a unit of them; without a run the window says so
    results.add(2538, showSolarCells).enabledIf([this] {
        return workspace_.project().HeatingSystem.SolarcellExist();
    });
    results.add(18066, showPowerTable).enabledIf(calculated_);  // Highest heating powers
    results.separator();
    Menu indoors = results.submenu(18067);  // Indoor temperature
    indoors
        .add(99, [this] { showIndoorExtremes(&window_, workspace_); })  // Extreme temperatures
        .enabledIf(calculated_);
    indoors
        .add(18068, [this] { showIndoorMeans(&window_, workspace_); })  // Mean temperature
        .enabledIf(calculated_);
    results.separator();
    Menu airFlow = results.submenu(18069);   // Air flow
    airFlow.add(18070, showAirFlowProfile);  // Flow profile
    airFlow.add(18071, showAverageFlows);    // Mean values
    results.separator();
    Menu production = results.submenu(18072);                                       // Heat production
    production.add(18060, [this] { showHeatDistribution(&window_, workspace_); });  // Monthly values
    production.add(18087, [this] { showEnergyCurves(&window_, workspace_); });      // Temperature
    // Duration of power
    results.add(18073, showPowerDuration).enabledIf(calculated_);
    results.add(18074, [this] { showClimateControlState(&window_, workspace_); })
        .enabledIf(calculated_);  // State of the climate-control system
}

void MainMenu::addPresentationMenu(Menu presentation) {
    ProgramSettings& settings = workspace_.settings();
    const auto addView = [&](int text, ResultView view) {
        presentation.add(text, [this, view] { window_.results().showView(view); })
            .checkedIf([&settings, view] { return viewOf(settings.results) == view; });
    };
    Menu duration = presentation.submenu(5238);  // Duration curves
    const auto addDiagram = [&](int text, DiagramKind kind) {
        const auto show = [this, kind] { window_.results().showDiagram(kind); };
        return duration.add(text, show).checkedIf([&settings, kind] {
            return settings.duration.Pl_DiagramKind == kind;
        });
    };
    addDiagram(91, DiagramKind::Temperatures);
    addDiagram(92, DiagramKind::Power);
    addDiagram(94, DiagramKind::ClimateControl).enabledIf([this] {
        return hasSupplyAir(workspace_.project().control(DayType::Workday).Bv_Systemval);
    });
    addDiagram(325, DiagramKind::IndoorTemperatures);
    // No entries for the climate-control power or the sensitivity as duration curves: neither has a drawing,
    // so each would leave both diagrams empty, and no menu ever shows them.
    duration.add(18089, [this] { window_.results().chooseDuration(DiagramKind::AirFlows, DayType::Weekend); })
        .checkedIf(
            [&settings] { return settings.duration.Pl_DiagramKind == DiagramKind::AirFlows; });  // Flow
    addDiagram(5239, DiagramKind::NaturalDraught);  // Indoor temperatures with natural draught
    addView(5240, ResultView::EnergyBars);
    addView(5241, ResultView::PowerBars);
    addView(5242, ResultView::Supply);
    presentation.separator();
    presentation.toggle(5243, settings.results.ShowButton, redraw_);  // Show the quick buttons
}

void MainMenu::addEconomyMenu(Menu economy) {
    economy.separator();
    // The building's own life-cycle cost is offered by the co-run's results and the developer panel.
    economy.add(54, [this] { editEconomy(workspace_, &window_); }).visibleIf(never);  // Economy
    economy.add(7100, [this] { showAlternativesWindow(workspace_, &window_); });      // Life-cycle cost
    economy.add(5231, [this] {                                                        // Prices
        holdAlternativesWhile(&window_, showPrices(&window_, workspace_, [this] {
            passCentralPricesToAlternatives(&window_);
            redraw_();
        }));
    });
    economy.separator();
}

void MainMenu::addToolsMenu(Menu tools) {
    // Grey where the desktop has no calculator program: a click would start nothing and say nothing.
    tools.add(7599, Action(startCalculator)).enabledIf([found = hasCalculator()] {
        return found;
    });  // Calculator
    tools.separator();
    tools.add(62, calculateLayeredUValue);  // U-value calculator
    tools.add(63, calculateSlabUValue);     // U-value of a slab on ground
    // The tables of window types and of the heat from persons stand in a menu that is never shown, and the
    // curve of the inner heaviness is never shown either. The window list of the open windows is left out: it
    // is never shown nor enabled, and nothing calls it.
    tools.add(65, chooseWindowType).visibleIf(never);      // Window types
    tools.add(66, choosePersonHeat).visibleIf(never);      // Heat from persons
    tools.add(57, showHeatStorageCurve).visibleIf(never);  // Internal heaviness
    tools.separator();
    tools.add(18075, [this, unit = std::make_shared<ReturnAirUnit>()] {
        calculateReturnAir(&window_, workspace_, *unit);
    });                                   // Return air
    tools.add(18076, showStandardInput);  // Standard values
    tools.separator();
    Menu leakage = tools.submenu(18077);      // Air leakage
    leakage.add(18078, showPressureTest);     // Pressure test
    leakage.add(18079, fitLeakageVariation);  // Variation
    leakage.add(18080, showWindPressure);     // Wind pressure
}

void MainMenu::addHelpMenu(Menu help) {
    help.separator();
    help.add(122, [this] { showAbout(&window_, workspace_); });  // About QH5
    help.add(123, openManual);                                   // Manual
    help.add(18086, [this] {                                     // Program updates
        checkForUpdates(&window_, workspace_, [this] { window_.closeWithoutAsking(); });
    });
    help.separator();
    Menu administration = help.submenu(18081);                     // Program management
    administration.add(56, [this] { workspace_.recalculate(); });  // Recalculate
    administration.add(18082, [this] { showLegacyRuleReport(&window_, workspace_); })
        .enabledIf(calculated_);                        // Older report of specific energy use
    administration.add(18083, cleanRegistry);           // Registry settings
    administration.add(18084, viewSchedules);           // Schedules
    administration.toggle(18085, Pl_ShowAllMenus, {});  // Show all menus
    administration.add(18088, [this] { showClimateControlState(&window_, workspace_); })
        .enabledIf(calculated_);  // Show the state
    // The day course at an outdoor temperature, the hour frequency, the project's variables and the debug
    // flags have entries that are never shown: the frequency's and the debug flags' stand in a first help
    // menu that is never shown, so showing the entries at the start reaches nobody.
    administration.add(58, showClassPatterns).visibleIf(never).enabledIf(calculated_);  // Day course
    administration.add(120, showHourFrequency).visibleIf(never);                        // Show frequency
    // Named for what it does: a "print" entry that only writes a file would promise a printout.
    administration.add(24464, dumpProjectVariablesToFile).visibleIf(never);  // Project variables to a file
    administration.add(121, editDebugFlags).visibleIf(never);                // Debug flags
    help.separator();
    help.add(700, [this] { setViewTextCodes(false), window_.refresh(); })
        .visibleIf(viewTextCodes);  // Show texts
    // The energy and the heat concepts have no other entry, so they come with the full menus.
    Menu concepts = help.submenu(5248);                         // Concepts
    concepts.add(5249, showEnergyConcept).visibleIf(showAll_);  // Energy
    concepts.add(5250, showHeatConcept).visibleIf(showAll_);    // Heat
    concepts.add(5251, showBuildingConcept);                    // The building's energy use
    help.add(literalCaption("TEST AV NYA MENYER"), "testMenu", [this] { showTestMenu(window_, workspace_); });
}
