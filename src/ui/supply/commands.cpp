#include "ui/supply/commands.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "project/supply/units/unit_files.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/prompts.h"
#include "ui/kit/three_way_merge.h"
#include "ui/kit/workspace.h"
#include "ui/supply/editor/supply_editor.h"
#include "ui/supply/prices/price_dialog.h"

namespace {

FileChoice systemFile(QWidget* parent, Workspace& workspace, const QString& title) {
    const FileType type = fileType(Strings(20067), suffixOf(SystemFile::HeatingSystem));  // Heating system
    return {parent, workspace.settings().folders, type, title};
}

/// Hands the chosen file to `use`, and tells any failure, a cancelled choice included, by `failure` alone.
template <class Choose, class Use>
void tellingFailureAlone(QWidget* parent, const QString& title, const QString& failure, Choose choose,
                         const Use& use) {
    bool done = false;
    const auto tried = [&](const QString& path) {
        try {
            use(path);
            done = true;
        } catch (const Error&) {
        }
    };
    choose(tried);
    if (!done) Prompts(parent, title).withoutIcon().warn(failure);
}

}  // namespace

void editHeatSupply(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    bool& perArea = workspace.settings().results.Pl_ShowPerM2;
    const auto edited =
        EnergiTillforsel({project.HeatingSystem, project.collectorHorizon, perArea}, workspace, parent)
            .edit();
    if (!edited) return;
    project.HeatingSystem = edited->system;
    project.collectorHorizon = edited->collectorHorizon;
    perArea = edited->Pl_ShowPerM2;
    // OK marks the project as changed and calculates the year, whether or not anything was edited.
    const bool same = project == workspace.project();
    workspace.commit(project, Strings(928));  // Heat production
    if (same) workspace.markChanged(Strings(928));
}

QWidget* showPrices(QWidget* parent, Workspace& workspace, std::function<void()> stored) {
    // Its opener waits for it. The prices are the program's, not the project's: they stay through New and
    // Open, and its OK takes only the prices changed in it.
    const auto opened = std::make_shared<CostSettings>(workspace.settings().costs);
    PriceDialog* window = openBeside<PriceDialog>(
        parent,
        [&] {
            auto* prices = new PriceDialog(workspace.settings().costs, parent);
            prices->setWindowModality(Qt::WindowModal);
            return prices;
        },
        [opened, &workspace, stored = std::move(stored)](PriceDialog& prices) {
            mergeChanges(workspace.settings().costs, *opened, prices.draft(), true);
            if (stored) stored();
        });
    holdsDraftEdits(window);
    return window;
}

void LoadHeatingSystem(QWidget* parent, Workspace& workspace) {
    const auto load = [&](const QString& path) {
        Project project = workspace.project();
        project.HeatingSystem =
            loadSystemFile(path, SystemFile::HeatingSystem, workspace.libraries().EnergyCatalogue);
        project.HeatingSystem.circuits = workspace.project().HeatingSystem.circuits;
        project.HeatingSystem.SamePrimEnergi = workspace.project().HeatingSystem.SamePrimEnergi;
        // One calculation, as after every change: a run changes nothing of the project, so a second would
        // give the same year.
        workspace.commit(project, Strings(20071));  // Heating system
    };
    // Load heating system; failed to load it. A cancelled choice loads nothing either, and says so.
    tellingFailureAlone(
        parent, Strings(10508), Strings(20070),
        [&](const auto& tried) { systemFile(parent, workspace, Strings(10508)).load(tried); }, load);
}

void SaveHeatingSystem(QWidget* parent, Workspace& workspace) {
    const auto save = [&](const QString& path) {
        saveSystemFile(path, SystemFile::HeatingSystem, workspace.project().HeatingSystem);
    };
    // Save heating system; failed to save it, also when no file was chosen
    tellingFailureAlone(
        parent, Strings(10507), Strings(20069),
        [&](const auto& tried) { systemFile(parent, workspace, Strings(10507)).save(tried); }, save);
}

void SaveHeatingSystemPart(QWidget* parent, Workspace& workspace, int place) {
    const PrimärEnergiUnits& unit = workspace.project().HeatingSystem.units.at(place - 1);
    const auto save = [&](const QString& path) { saveUnitFile(path, UnitFile::Part, unit); };
    const FileType type = fileType(Strings(20068), suffixOf(UnitFile::Part));  // Part of a heating system
    // Save part of the heating system; failed to save the heating system, also when no file was chosen
    tellingFailureAlone(
        parent, Strings(10509), Strings(20069),
        [&](const auto& tried) {
            FileChoice(parent, workspace.settings().folders, type, Strings(10509)).save(tried);
        },
        save);
}
