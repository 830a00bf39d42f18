#include "ui/shell/dialogs/commands.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/settings/settings_file.h"
#include "platform/registry.h"
#include "project/envelope/graphic/graphic_model_file.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/libraries.h"
#include "ui/envelope/graphic/building_editor.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/widgets.h"
#include "ui/shell/dialogs/about_dialog.h"
#include "ui/shell/dialogs/energy_concepts.h"
#include "ui/shell/dialogs/manual_save_dialog.h"
#include "ui/shell/dialogs/options_dialog.h"
#include "ui/shell/dialogs/project_search_dialog.h"
#include "ui/shell/dialogs/recent_files_dialog.h"
#include "ui/shell/dialogs/registry_cleanup_dialog.h"
#include "ui/shell/dialogs/terminology_dialog.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/tools/input_mode_notice.h"
#include "ui/supply/prices/electricity_price_dialog.h"

namespace {

QString manualPath() { return resolvePath(programFolder(), "qh5_manual.PDF"); }

void applySettings(ProgramWorkspace& workspace, const ProgramOptions& options) {
    ProgramSettings& settings = workspace.settings();
    const bool moved = options.settings.folders != settings.folders;
    const bool translated = options.language != currentLanguage();
    // Edited materials belong to the place and the language that they were read in.
    if (moved || translated) storeMaterials(workspace.libraries(), settings.folders);
    settings = options.settings;
    setViewTextCodes(options.Pl_ViewTextCodes);
    storeWebAddresses(options.addresses);
    if (translated)
        workspace.changeLanguage(options.language);
    else if (moved)
        workspace.reloadLibraries();
    // The next start looks for the settings file where the registry says.
    if (!workspace.storeSettings()) return;
    RegWriteString("Ini_Dir", settings.folders.DirName(FileKind::Ini));
    if (!settings.DontUseReg) saveToRegistry(settings);
}

}  // namespace

void editOptions(QWidget* parent, ProgramWorkspace& workspace) {
    // The blocks that the file names are read anew; the others keep what they hold.
    const auto readCatalogue = [&workspace](const QString& path) {
        PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
        catalogue = loadEnergyCatalogue(path, catalogue);
    };
    const auto changeLanguage = [&workspace](const QString& name, ProgramSettings& edited) {
        // Edited materials belong to the language that they were read in.
        storeMaterials(workspace.libraries(), workspace.settings().folders);
        if (!workspace.changeLanguage(name)) return false;
        const ProgramSettings& changed = workspace.settings();
        edited.DefinedLanguage = changed.DefinedLanguage;
        edited.folders(FileKind::Language).FileName = changed.folders(FileKind::Language).FileName;
        edited.header = ResetBlanket(edited.header);
        edited.favourites = changed.favourites;
        return true;
    };
    // The printing font and the millimetre scale hold as soon as they are changed, Cancel or not.
    const auto changePrinting = [&workspace](const PrinterProp& edited) {
        PrinterProp& prints = workspace.settings().prints;
        prints.FontName = edited.FontName;
        prints.FontSize = edited.FontSize;
        prints.FontBold = edited.FontBold;
        prints.FontItalic = edited.FontItalic;
        prints.mm_scale = edited.mm_scale;
    };
    // The main window waits for the prices, and their OK takes them into the project as it stands then.
    const auto editPrices = [parent, &workspace] {
        Project project = workspace.project();
        decltype(Economy::Pv_ElPrice)& prices = project.economy.Pv_ElPrice;
        if (ElectricityPriceDialog(prices, parent).editInto(prices))
            workspace.commit(project, Strings(788));  // Electricity prices
    };
    // Beside the main window, which stays in use; its OK takes over what was changed in the dialog into the
    // settings and the project as they stand then.
    const ProgramOptions opened = optionsOf(workspace);
    openBeside<OptionsDialog>(
        parent,
        [&] {
            return new OptionsDialog(opened, parent, readCatalogue, changeLanguage, changePrinting,
                                     editPrices);
        },
        [opened, &workspace](const OptionsDialog& dialog) {
            const ProgramOptions options = optionsEditedSince(optionsOf(workspace), opened, dialog.draft());
            const bool climateMoved = options.settings.folders(FileKind::Climate) !=
                                      workspace.settings().folders(FileKind::Climate);
            applySettings(workspace, options);
            workspace.commit(withOptions(workspace.project(), options), "Inställningar");
            if (climateMoved) workspace.recalculate();
        });
}

void showTerminologyBeside(QWidget* parent, ProgramWorkspace& workspace) {
    // Its OK gives the names to the program and to the project that is open then.
    openBeside<TerminologyDialog>(
        parent, [parent, &workspace] { return new TerminologyDialog(workspace.terminology(), parent); },
        [&workspace](TerminologyDialog& dialog) { workspace.setTerminology(dialog.draft()); });
}

void editRecentFiles(QWidget* parent, Workspace& workspace) {
    RecentFiles& recent = workspace.settings().recent;
    RecentFilesDialog(recent, parent).editInto(recent);
}

void showEnergyConcept(QWidget* parent, Workspace&) { showConcept(Concept::Energy, parent); }
void showHeatConcept(QWidget* parent, Workspace&) { showConcept(Concept::Heat, parent); }
void showBuildingConcept(QWidget* parent, Workspace&) { showConcept(Concept::Building, parent); }

void showInputModeNotice(QWidget* parent, Workspace& workspace) {
    // One notice at a time: a second choice of the entry brings the open one forward.
    openBesideStoringItself<InputModeNotice>(
        parent, [parent, &workspace] { return new InputModeNotice(workspace, parent); });
}

void showAbout(QWidget* parent, ProgramWorkspace& workspace) {
    showAboutWindow(parent, workspace.settings(), workspace.aboutWindow);
}

void showAboutWindow(QWidget* parent, ProgramSettings& settings, AboutWindow kind) {
    // Beside the main window, one at a time.
    showBeside<AboutDialog>(parent, [&] {
        auto* about = new AboutDialog(settings, parent, kind);
        about->setModal(false);
        return about;
    });
}

void cleanRegistry(QWidget* parent, Workspace&) {
    // Beside the main window: each removal takes effect as it is made.
    showBeside<RegistryCleanupDialog>(parent, [parent] { return new RegistryCleanupDialog(parent); });
}

void saveOrRestoreByHand(QWidget* parent, ProgramWorkspace& workspace) {
    // Beside the main window.
    openBesideStoringItself<ManualSaveDialog>(
        parent, [&] { return new ManualSaveDialog(workspace, workspace.manualSavePlace, parent); });
}

void searchProjectFiles(QWidget* parent, Workspace& workspace) {
    showBeside<ProjectSearchDialog>(
        parent, [&] { return new ProjectSearchDialog(workspace.settings().folders, parent); });
}

void openManual(QWidget* parent, Workspace&) {
    const QString path = manualPath();
    if (fileExists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    // The manual cannot be shown; where it belongs; what shows it
    Prompts(parent).withoutIcon().inform(QStringList{Strings(239), Strings(240), Strings(241)}.join('\n'));
}

bool leaveGraphicModel(QWidget* parent, Workspace& workspace) {
    if (!workspace.project().BL_ArchFileUsed && !workspace.project().BL_GraphmenuStarted) return true;
    if (!Prompts(parent, "?").withoutIcon().askYesNo(Strings(7278)))
        return false;  // Leave the graphic model?
    // The graphic editor goes out of sight with the model, keeping the drawing as its own closing does.
    if (BuildingEditor* editor = windowBeside<BuildingEditor>(parent)) editor->close();
    Project project = workspace.project();
    project.BL_ArchFileUsed = project.BL_GraphmenuStarted = false;
    workspace.commit(project, Strings(18024));  // Construction
    // The results come forward again in the main window, the building dialog that follows over them.
    if (QWidget* main = parent ? parent->window() : nullptr) {
        main->show();
        main->raise();
        main->activateWindow();
    }
    return true;
}

bool saveGraphicModelFile(QWidget* parent, ProgramWorkspace& workspace) {
    if (!workspace.AskSaveChanges()) return false;
    // Only a file that is there is taken, and written over without a question. The dialog says that it saves:
    // under the title of opening a project, a drawing picked to be opened would be lost.
    FileType files{orAllFiles(Strings(5261)), "qh5_graph"};  // QH5 graphic models
    files.existingOnly = true;
    const QH5ArchFile model = workspace.project().graphicModel;
    return FileChoice(parent, workspace.settings().folders, files, Strings(11535))  // Save the graphic model
        .save([&model](const QString& path) {
            const BusyCursor busy;
            saveGraphicModel(model, path);
        });
}
