#include "ui/shell/project_commands.h"

#include "project/defaults/typical_buildings.h"
#include "project/envelope/graphic/default_model.h"
#include "project/file/project_document.h"
#include "project/project_start.h"
#include "ui/shell/program_workspace.h"

bool newProject(QWidget* parent, ProgramWorkspace& workspace, DefaultBuilding building,
                const QString& action) {
    if (!workspace.AskSaveChanges(SaveQuestion::beforeNewProject())) return false;
    Prompts prompts(parent);
    const StartType type = startTypes(workspace.settings().folders)(building);
    Project project = typicalProject(building, type.file, workspace.libraries().EnergyCatalogue, prompts);
    // While a drawing is started, the built-in building is drawn too, from its own envelope. A type file
    // brings its own drawing or none.
    if (type.file.isEmpty() && workspace.project().BL_GraphmenuStarted)
        NewSet(project.graphicModel, project.building);
    // A type file brings texts and options of its own. A built-in building has had no run before it, so the
    // diagrams have no curves of a previous run to show.
    if (type.file.isEmpty()) {
        keepUserChoices(workspace.project(), project);
        DiagramSettings& diagrams = workspace.settings().diagrams;
        diagrams.Pl_BalMem = diagrams.Pl_RetMem = diagrams.Pl_OutMem = false;
    }
    // A building of the list is named as new. The built-in one starts untitled, unless the start made it. It
    // keeps no placeholder for a path to save to: the one reader of such a path is the results' second run
    // just after the main window is made, long past when this command can run.
    const QString title = type.file.isEmpty() && action.isEmpty() ? Strings(222) : newProjectTitle(building);
    workspace.startNew(std::move(project), title, typicalStartText(building, type.file), action);
    // One read from the list of typical buildings is not saved under its own name until the user saves it.
    if (!type.file.isEmpty()) workspace.markUnsaved();
    return true;
}

bool startFromConstruction(QWidget* parent, ProgramWorkspace& workspace, const QString& file,
                           std::optional<int> siteNr, const MainDimensions& size, const QString& title) {
    if (!workspace.AskSaveChanges(SaveQuestion::beforeNewProject())) return false;
    Prompts prompts(parent);
    ProjectDocument construction(prompts, workspace.libraries().EnergyCatalogue, {});
    if (!construction.OpenProject(file)) return false;
    Project project = construction.project();
    ClimateIdentity& climate = project.site.climate;
    if (siteNr && climate.Kl_SiteNr != *siteNr) climate = {.Kl_SiteNr = *siteNr};
    RescaleEnvelope(project, size);
    workspace.startNew(std::move(project), title, {}, "Laddning av fil");  // its backup's note
    workspace.markUnsaved();
    return true;
}

namespace {

/// The project file chosen in the Open dialog, empty where none was.
QString chosenProjectFile(QWidget* parent, ProgramWorkspace& workspace) {
    // Open project; QH5 projects, in either letter case, as a system that keeps the cases apart would hide
    // "PROJEKT.QH5"
    return Prompts(parent, Strings(220))
        .fileToOpen(workspace.settings().folders.DirName(FileKind::Project),
                    Strings(215).replace("*.qh5", "*.qh5 *.QH5"));
}

}  // namespace

bool chooseAndOpenProject(QWidget* parent, ProgramWorkspace& workspace, const ReadOptions& options,
                          const QString& action) {
    if (!workspace.AskSaveChanges()) return false;
    const QString path = chosenProjectFile(parent, workspace);
    return !path.isEmpty() && workspace.open(path, options, action);
}

bool openFromTheOpenEntry(QWidget* parent, ProgramWorkspace& workspace, const QString& action) {
    if (!workspace.AskSaveChanges()) return false;
    const QString path = chosenProjectFile(parent, workspace);
    if (path.isEmpty()) return false;
    // Asked once a file is chosen, also where it cannot be read and the project before stays.
    const bool opened = workspace.open(path, {}, action);
    workspace.requestStapleChoice();
    return opened;
}

bool openProject(QWidget* /*parent*/, ProgramWorkspace& workspace, const QString& path,
                 const ReadOptions& options, const QString& action) {
    // A path that is not there is told by the reading, as any file that cannot be read.
    return workspace.AskSaveChanges() && workspace.open(path, options, action);
}
