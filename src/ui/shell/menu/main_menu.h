#pragma once

#include "ui/shell/menu/menu.h"

class MainWindow;
class ProgramWorkspace;
class ResultsWindow;

/// The main window's menu bar: every entry, what it does and when it is offered.
class MainMenu {
public:
    MainMenu(MainWindow& window, ProgramWorkspace& workspace);

    /// Brings captions, check marks and what is offered up to date.
    void refresh() const { state_.refresh(); }

private:
    Menu topMenu(int text);
    void addFileMenu(Menu file);
    void addPartMenus(Menu file);
    void addExportMenu(Menu exports);
    void addSingleExport(Menu file);
    void addSettingsMenu(Menu settings);
    void addRecentFiles(Menu file);
    void addEditMenu(Menu edit);
    void addProjectMenu(Menu project);
    void addSiteMenu(Menu site);
    void addBuildingMenu(Menu building);
    void addResultsMenu(Menu results);
    void addPresentationMenu(Menu presentation);
    void addEconomyMenu(Menu economy);
    void addToolsMenu(Menu tools);
    void addHelpMenu(Menu help);

    MainWindow& window_;
    ProgramWorkspace& workspace_;
    MenuState state_;
    bool Pl_ShowAllMenus = false;  ///< the entries that few need are shown too

    Action redraw_;
    Condition showAll_;
    Condition advanced_;
    Condition calculated_;
    Condition monthly_;  ///< the climate has monthly statistics
    Condition humid_;    ///< the climate has humidity statistics
};
