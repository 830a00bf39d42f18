#include "support/gui/gallery.h"

#include "office_workspace.h"

#include "ui/shell/dialogs/about_dialog.h"
#include "ui/shell/dialogs/energy_concepts.h"
#include "ui/shell/dialogs/options_dialog.h"
#include "ui/shell/dialogs/recent_files_dialog.h"
#include "ui/shell/dialogs/terminology_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/start/missing_file_dialog.h"
#include "ui/shell/start/start_menu.h"

namespace {

RecentFiles someFiles() {
    RecentFiles recent;
    recent.setFiles({"/home/anna/Projekt/Skolan.qh5", "/home/anna/Kv. Älgen/Hus A.qh5"});
    return recent;
}

}  // namespace

GALLERY_WINDOW(ShellStartMenu, new StartMenu(newOffice(workspace), false))
GALLERY_WINDOW(ShellStartAfterCrash, new StartMenu(newOffice(workspace), true,
                                                   {Strings(18435).arg("2016.22.0", "2027-01-10"), true}))
GALLERY_WINDOW(ShellMainWindow, new MainWindow(newOffice(workspace)))
GALLERY_WINDOW(ShellOptions, new OptionsDialog(optionsOf(workspace), nullptr))
GALLERY_WINDOW(ShellTerminology, new TerminologyDialog({}, nullptr))
GALLERY_WINDOW(ShellRecentFiles, new RecentFilesDialog(someFiles(), nullptr))
GALLERY_WINDOW(ShellAbout, new AboutDialog(workspace.settings(), nullptr))
GALLERY_WINDOW(ShellConceptEnergy, new EnergyConcepts(Concept::Energy, nullptr))
GALLERY_WINDOW(ShellConceptHeat, new EnergyConcepts(Concept::Heat, nullptr))
GALLERY_WINDOW(ShellConceptBuilding, new EnergyConcepts(Concept::Building, nullptr))
GALLERY_WINDOW(ShellMissingFile,
               new MissingFileDialog(nullptr, {shippedLanguageFolder(), "Svensk.cod", Strings(3902)},
                                     WaysOut::All))
GALLERY_WINDOW(ShellUpdates, new UpdateDialog({{2016, 22, 0}, "2027-01-10", {{"2016.22.0", "a.exe"}}},
                                              {{"2016.22.0", "2027-01-10", "Nya klimatfiler"}}, nullptr))
