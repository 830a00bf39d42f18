#include "ui/envelope/commands.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/envelope/ground/ground_input.h"
#include "project/file/project_document.h"
#include "project/file/project_parts.h"
#include "project/library/libraries.h"
#include "project/loads/hot_water/hot_water_input.h"
#include "project/project.h"
#include "runs/earlier_runs.h"
#include "ui/envelope/adjacent_area_dialog.h"
#include "ui/envelope/bridges/older_bridge_window.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/building_dialog.h"
#include "ui/envelope/building_type_dialog.h"
#include "ui/envelope/ground/slab_calculator.h"
#include "ui/envelope/heat_storage_dialog.h"
#include "ui/envelope/heaviness_model_window.h"
#include "ui/envelope/horizon/day_radiation_window.h"
#include "ui/envelope/layer_editor.h"
#include "ui/envelope/layer_table_dialog.h"
#include "ui/envelope/materials/layer_calculator.h"
#include "ui/envelope/summary_dialog.h"
#include "ui/envelope/wall_u_value_dialog.h"
#include "ui/envelope/windows/window_type_dialog.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

namespace {

/// The building dialog, opening with `proposed` leakage where one is given.
void editBuildingWith(QWidget* parent, Workspace& workspace, const std::optional<Leakage>& proposed) {
    const EnvelopeDraft before = envelopeOf(workspace.project());
    if (workspace.project().BL_ArchFileUsed &&
        SummaryDialog(before, workspace, parent, SummaryDialog::Source::GraphicModel).exec() !=
            QDialog::Accepted)
        return;
    EnvelopeDraft opening = before;
    if (proposed) opening.building.leakage = *proposed;
    // It waits for its answer: its OK gives back the whole building as it was opened, which would undo what
    // a window beside it (the pressure test, say) had stored in the building meanwhile.
    BuildingDialog dialog(opening, workspace, parent);
    const std::optional<EnvelopeDraft> after = dialog.edit();
    if (!after) return;
    Project project = withEnvelope(workspace.project(), *after);
    project.BL_ArchFileUsed = false;
    workspace.commit(project, "Byggnadskonstruktion " + dialog.changedParts());
}

}  // namespace

void editBuilding(QWidget* parent, Workspace& workspace) { editBuildingWith(parent, workspace, {}); }

void editBuildingWithLeakage(QWidget* parent, Workspace& workspace, const Leakage& proposed) {
    editBuildingWith(parent, workspace, proposed);
}

void editBuildingType(QWidget* parent, Workspace& workspace) {
    const Project& project = workspace.project();
    // The flats are those that the hot water counts with, so that the two never disagree.
    BuildingUse use = project.Bv_Byggnad_Typ;
    const int flats = flatsOf(project.hotWaterRecord);
    if (use.kind == BuildingKind::Dwelling && flats > 0) use.apartments = static_cast<std::int16_t>(flats);
    // Beside the other windows; its OK gives the project what was changed in it.
    editProjectBeside<BuildingTypeDialog>(
        parent, workspace,
        [&] {
            return new BuildingTypeDialog({use, project.site.Pl_ClimateZoneCode}, parent);
        },
        [use](Project& project, const BuildingTypeDialog& dialog) {
            const BuildingType& type = dialog.draft();
            project.Bv_Byggnad_Typ = type.use;
            if (type.use.kind == BuildingKind::Dwelling && type.use.apartments != use.apartments &&
                type.use.apartments > 0)
                setFlats(project, type.use.apartments);
            project.site.Pl_ClimateZoneCode = type.zone;
            if (type.zone !=
                LegacyClimateZone::Unspecified)  // The older rules count their zones from the south.
                project.legacyRules.BBRMinne.zone = 3 - static_cast<int>(type.zone);
        },
        Strings(15060), Taking::Commit);  // Building
}

void chooseWindowType(QWidget* parent, Workspace& workspace) {
    const QList<WindowType>& types = workspace.libraries().WindowTypeList;
    if (types.isEmpty()) return;
    // Beside the other windows, while the main window waits for it; its OK gives the facades ticked the
    // chosen type's values, and keeps what another window changed in the building's windows meanwhile.
    editBeside<WindowTypeDialog>(
        parent, workspace,
        [&] {
            auto* dialog = new WindowTypeDialog(workspace.project().building.windows, types, parent);
            dialog->setWindowModality(Qt::WindowModal);
            return dialog;
        },
        [](Project& project, const Windows& windows) { project.building.windows = windows; },
        Strings(15220));  // Window list
}

void calculateLayeredUValue(QWidget* parent, Workspace& workspace) {
    // Beside the main window; its OK gives the building as it stands then the layers and the U-value of the
    // surfaces ticked. A U-value handed to the building starts a new calculation, even one it already had.
    const auto opened = std::make_shared<EnvelopeDraft>(envelopeOf(workspace.project()));
    openBeside<LayerCalculator>(
        parent, [&] { return new LayerCalculator(*opened, {}, workspace, parent); },
        [opened, &workspace](const LayerCalculator& calculator) {
            EnvelopeDraft envelope = envelopeOf(workspace.project());
            const bool handedOn = calculator.storeIn(envelope);
            const Project project = withEnvelope(workspace.project(), envelope);
            if (handedOn)
                workspace.commit(project, Strings(21413));  // U-value calculation, the same in every language
            else
                workspace.amend(project);
        });
}

void calculateSlabUValue(QWidget* parent, Workspace& workspace) {
    // Beside the main window; its OK gives the slab of the building as it stands then the U-value.
    openBeside<SlabCalculator>(
        parent, [&] { return new SlabCalculator(workspace.settings().UvalBase, parent); },
        [&workspace](const SlabCalculator& calculator) {
            EnvelopeDraft envelope = envelopeOf(workspace.project());
            setSlabUValue(envelope, calculator.uValue());
            workspace.commit(withEnvelope(workspace.project(), envelope),
                             Strings(21413));  // U-value calculation, the same in every language
        });
}

void showHeatStorageCurve(QWidget* parent, Workspace&) {
    showBeside<HeatStorageDialog>(parent, [parent] { return new HeatStorageDialog(parent); });
}

void ImportProjectParts(QWidget* parent, Workspace& workspace, ProjectPart part) {
    const auto take = [&](const QString& path) {
        QStringList notices;
        const Project other =
            readScratchCopy(path, workspace.libraries().EnergyCatalogue, {.notices = &notices});
        Prompts told(parent);
        tellReadNotices(told, notices);
        workspace.commit(withPartOf(workspace.project(), other, part),
                         Strings(18023));  // Load part of a building
    };
    // QH5 projects; Open project; nothing of the other project has been taken
    FileChoice(parent, workspace.settings().folders, {Strings(215), "qh5"}, Strings(220))
        .load(take, Strings(10530));
}

void tryMeanUValue(QWidget* parent, Workspace&) { showOlderBridgeWindow(parent); }

void editControlledArea(QWidget* parent, Workspace& workspace) { editAdjacentArea(parent, workspace); }

void showHeavinessModel(QWidget* parent) { HeavinessModelWindow(parent).exec(); }

void calculateWallUValue(QWidget* parent) {
    // Beside the other windows: it takes nothing from them and gives nothing back.
    showBeside<WallUValueDialog>(parent, [parent] { return new WallUValueDialog(parent); });
}

void editDrawnLayers(QWidget* parent, Workspace& workspace) {
    editConstructionLayers(parent, workspace.libraries());
}

void editLayerTable(QWidget* parent) {
    UValLayerSet layers;
    layers.UVal_Layer_Nr = 3;
    LayerTableDialog(layers, parent).exec();
}

void showDayRadiation(QWidget* parent) { DayRadiationWindow(parent).exec(); }
