/*
 * Registers the shell's windows for the gallery, each under a name and with an expression that
 * builds it in the state to be pictured. The helpers before the list prepare that state: a library
 * on disk, an opened panel, a selected row or a main window of a fixed size. They return what they
 * prepared, so that calls can be nested, as in
 * withVerdict(placedMainWindow(newOffice(workspace))). What a window reads when it is built has to
 * be in the settings first, so the workspace is made ready before the window.
 */
#include "support/gui/gallery.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "office_workspace.h"

#include "platform/files.h"
#include "platform/text_files.h"
#include "project/file/project_file.h"
#include "support/common/sandbox.h"
#include "support/gui/user.h"
#include "ui/results/window/results_window.h"
#include "ui/shell/devtools/command_window.h"
#include "ui/shell/devtools/debug_window.h"
#include "ui/shell/devtools/test_menu.h"
#include "ui/shell/devtools/translation_window.h"
#include "ui/shell/dialogs/about_dialog.h"
#include "ui/shell/dialogs/energy_concepts.h"
#include "ui/shell/dialogs/options_dialog.h"
#include "ui/shell/dialogs/quick_start_dialog.h"
#include "ui/shell/dialogs/recent_files_dialog.h"
#include "ui/shell/dialogs/terminology_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/start/language_choice_dialog.h"
#include "ui/shell/start/missing_file_dialog.h"
#include "ui/shell/start/program_location_dialog.h"
#include "ui/shell/start/start_menu.h"
#include "ui/shell/tools/calculator_window.h"
#include "ui/shell/tools/input_mode_notice.h"
#include "ui/shell/welcome_panel.h"

namespace {

/// The developer's panel hangs on a main window, which outlives it. The last one is left to the end of the
/// test program: a window destroyed after the application object would take its child windows with it then.
TestMenu* testMenu(TestWorkspace& source) {
    ProgramWorkspace& workspace = newOffice(source);
    // On the first call the pointer is null and the delete does nothing. On a later call it
    // removes the main window of the call before, together with its children, so the earlier panel
    // must be done with by then.
    static MainWindow* window = nullptr;
    delete window;
    window = new MainWindow(workspace);
    return new TestMenu(*window, workspace);
}

/// A library of two types, the first with two described constructions.
ProgramWorkspace& withLibrary(TestWorkspace& source) {
    ProgramWorkspace& workspace = newOffice(source);
    const QString library = freshFolder();
    // A type is a folder in the library and takes its name from it. "Skolor" stays empty, so the
    // pictures also have a type without constructions.
    for (const char* type : {"Kontor", "Skolor"}) makeFolder(library + '/' + QString(type));
    // A construction is two files with the same base name: the project in .qh5 and its description
    // in .qhi. The loop variable is a QString and not a plain character pointer, since the lines
    // below join it to other text with +.
    for (const QString name : {"Kontor i betong", "Kontor i trä"}) {
        WriteProjectFile(workspace.project(), library + "/Kontor/" + name + ".qh5");
        writeLines(library + "/Kontor/" + name + ".qhi", {name + ", tre våningar", "U-värden enligt BBR 25"});
    }
    // The dialog is given just the workspace, so the library has to be entered in its settings
    // before the dialog is built.
    workspace.settings().folders(FileKind::TypeBuild).Dir = library;
    return workspace;
}

QWidget* editing(QWidget* quickStart) {
    // The button is looked up as a QAbstractButton, so it may be of whatever button class. A name
    // that is not found gives null, and the call on it would crash.
    quickStart->findChild<QAbstractButton*>("I_Advanced")->click();
    return quickStart;
}

/// With the change panel open over the lists, as "Ta bort typ" and "Ny typ" open it.
QWidget* changing(QWidget* quickStart, const char* button) {
    // Editing is switched on first, then the named button is pressed: "NewType" for a new type and
    // "SubType" for removing one.
    editing(quickStart)->findChild<QAbstractButton*>(button)->click();
    return quickStart;
}

/// On the row of the energy catalogue, which can be read again.
QWidget* onCatalogueRow(QWidget* options) {
    // The value of the FileKind serves as the row number, so the rows of the list must stand in
    // the order of that enumeration.
    chooseRow(*options, "kinds", static_cast<int>(FileKind::HeatPlant));
    return options;
}

/// As a user left it at a size that suits the smallest screen: never placed, it would fill this one.
MainWindow* placedMainWindow(ProgramWorkspace& workspace) {
    // The settings hold the window's size in twips, so the size wanted in pixels, 1340 by 730, is
    // multiplied up. The assignment replaces the whole placement: members not named here go back
    // to their defaults. It must come before the window is built.
    constexpr int twips = WindowPlacement::twipsPerPixel;
    workspace.settings().window = {.Grunden_Height = 730 * twips, .Grunden_Width = 1340 * twips};
    auto* window = new MainWindow(workspace);
    window->results().showCalculated();
    return window;
}

/// Once the building-rule panel has come up under the figures, as it does a moment after the window.
MainWindow* withVerdict(MainWindow* window) {
    QElapsedTimer waited;
    waited.start();
    // Events have to be processed while waiting, as the window's timers can't fire otherwise. A
    // turn handles events for at most 50 ms and then looks again. After twice the expected delay
    // the loop gives up and the window is returned without the panel, so a missing verdict can't
    // hang the run.
    while (!window->results().rulesReady() && waited.elapsed() < 2 * ResultsWindow::rulesDelay)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return window;
}

// The panel is put on a main window that already has its size, and takes the settings of the same
// office as that window.
MainWindow* welcomed(ProgramWorkspace& office) {
    MainWindow* window = placedMainWindow(office);
    showWelcomePanel(*window, office.settings());
    return window;
}

// The files are not created: the list needs just their names. The two paths differ in depth, and
// one has a space and a Swedish letter in it.
RecentFiles someFiles() {
    RecentFiles recent;
    recent.setFiles({"/home/anna/Projekt/Skolan.qh5", "/home/anna/Kv. Älgen/Hus A.qh5"});
    return recent;
}

}  // namespace

// The second argument is true just for the start after a crash. The notice of a new version is
// optional: this entry leaves it out, the next has one line and the one after a crash has two.
GALLERY_WINDOW(ShellStartMenu, new StartMenu(newOffice(workspace), false))
GALLERY_WINDOW(ShellStartMenuNewVersion, new StartMenu(newOffice(workspace), false,
                                                       {"En ny version finns att uppdatera till 2027", true}))
GALLERY_WINDOW(
    ShellStartAfterCrash,
    new StartMenu(
        newOffice(workspace), true,
        {"En ny version finns att uppdatera till\nTillgänglig version 2016.22.0. Tillverkad:2027-01-10",
         true}))
GALLERY_WINDOW(ShellMainWindow, placedMainWindow(newOffice(workspace)))
GALLERY_WINDOW(ShellMainWindowVerdict, withVerdict(placedMainWindow(newOffice(workspace))))
GALLERY_WINDOW(ShellWelcome, welcomed(newOffice(workspace)))
GALLERY_WINDOW(ShellQuickStart, new QuickStartDialog(withLibrary(workspace), nullptr))
GALLERY_WINDOW(ShellQuickStartEditing, editing(new QuickStartDialog(withLibrary(workspace), nullptr)))
GALLERY_WINDOW(ShellQuickStartNewType,
               changing(new QuickStartDialog(withLibrary(workspace), nullptr), "NewType"))
GALLERY_WINDOW(ShellQuickStartRemoveType,
               changing(new QuickStartDialog(withLibrary(workspace), nullptr), "SubType"))
GALLERY_WINDOW(ShellOptions, new OptionsDialog(optionsOf(workspace), nullptr))
GALLERY_WINDOW(ShellOptionsCatalogue, onCatalogueRow(new OptionsDialog(optionsOf(workspace), nullptr)))
GALLERY_WINDOW(ShellTerminology, new TerminologyDialog({}, nullptr))
GALLERY_WINDOW(ShellRecentFiles, new RecentFilesDialog(someFiles(), nullptr))
GALLERY_WINDOW(ShellAbout, new AboutDialog(workspace.settings(), nullptr))
GALLERY_WINDOW(ShellConceptEnergy, new EnergyConcepts(Concept::Energy, nullptr))
GALLERY_WINDOW(ShellConceptHeat, new EnergyConcepts(Concept::Heat, nullptr))
GALLERY_WINDOW(ShellConceptBuilding, new EnergyConcepts(Concept::Building, nullptr))
GALLERY_WINDOW(ShellMissingFile,
               new MissingFileDialog(nullptr, {shippedLanguageFolder(), "Svensk.cod", Strings(3902)},
                                     WaysOut::AtStart))
GALLERY_WINDOW(ShellProgramLocation, newProgramLocationDialog(nullptr))
GALLERY_WINDOW(ShellUpdates,
               new UpdateDialog(UpdateInformation{{2016, 22, 0},
                                                  "2027-01-10",
                                                  {{"2016.22.0", "a.exe"}, {"2016.21.0", "b.exe"}}},
                                {{"2016.22.0", "2027-01-10", "Nya klimatfiler"}}, {}, nullptr))
GALLERY_WINDOW(ShellUpdatesWithoutServer, new UpdateDialog(std::nullopt, {}, {}, nullptr))
GALLERY_WINDOW(ShellUpdateLog, new UpdateLogWindow({{"2016.22.0", "2027-01-10", "Nya klimatfiler"}}, nullptr))
GALLERY_WINDOW(ShellTestMenu, testMenu(workspace))
GALLERY_WINDOW(ShellCommandWindow, new CommandWindow(workspace.settings(), {}, nullptr))
GALLERY_WINDOW(ShellTranslationWindow, new TranslationWindow(nullptr))
GALLERY_WINDOW(ShellDebugWindow, new DebugWindow(workspace, nullptr))
GALLERY_WINDOW(ShellCalculator, new CalculatorWindow(nullptr))
GALLERY_WINDOW(ShellInputModeNotice, new InputModeNotice(workspace, nullptr))
GALLERY_WINDOW(ShellLanguageChoice,
               new LanguageChoiceDialog(shippedLanguageFolder(), "Svenska", "Svenska", nullptr))
