#include "ui/supply/commands.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "project/supply/unit_files.h"
#include "ui/kit/workspace.h"
#include "ui/supply/editor/supply_editor.h"
#include "ui/supply/file_choice.h"
#include "ui/supply/prices/electricity_price_dialog.h"
#include "ui/supply/prices/price_dialog.h"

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
    workspace.commit(project, Strings(928));  // Heat production
}

bool editPrices(QWidget* parent, Workspace& workspace) {
    CostSettings& costs = workspace.settings().costs;
    return PriceDialog(costs, parent).editInto(costs);
}

void editElectricityPrices(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    auto& prices = project.economy.Pv_ElPrice;
    if (ElectricityPriceDialog(prices, parent).editInto(prices))
        workspace.commit(project, Strings(788));  // Electricity prices
}

void LoadHeatingSystem(QWidget* parent, Workspace& workspace) {
    constexpr SystemFile kind = SystemFile::HeatingSystem;
    FileChoice(parent, workspace.settings().folders, Strings(20067), suffixOf(kind))  // QH5 heating system
        .load(Strings(20070), [&](const QString& path) {                              // Could not be loaded
            Project project = workspace.project();
            project.HeatingSystem = loadSystemFile(path, kind, workspace.libraries().EnergyCatalogue);
            project.HeatingSystem.circuits = workspace.project().HeatingSystem.circuits;
            workspace.commit(project, Strings(20071));  // Heating system
        });
}

void SaveHeatingSystem(QWidget* parent, Workspace& workspace) {
    constexpr SystemFile kind = SystemFile::HeatingSystem;
    FileChoice(parent, workspace.settings().folders, Strings(20067), suffixOf(kind))  // QH5 heating system
        .save(Strings(20069),                                                         // Could not be saved
              [&](const QString& path) { saveSystemFile(path, kind, workspace.project().HeatingSystem); });
}

void SaveHeatingSystemPart(QWidget* parent, Workspace& workspace, int place) {
    const PrimärEnergiUnits& unit = workspace.project().HeatingSystem.units.at(place - 1);
    FileChoice(parent, workspace.settings().folders, Strings(20068), suffixOf(UnitFile::Part))  // QH5 part
        .save(Strings(20069), [&](const QString& path) { saveUnitFile(path, UnitFile::Part, unit); });
}
