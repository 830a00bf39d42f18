#include "ui/loads/hot_water/hot_water_model_dialog.h"
#include "ui/loads/hot_water/hot_water_ben_dialog.h"

#include "core/number_format.h"
#include "project/project.h"
#include "support/gui/gallery.h"
#include "through_dialog.h"
#include "ui/loads/commands.h"

namespace {

HotWaterModelDialog* modelDialog(TestWorkspace& workspace, bool detailed) {
    const Project& project = workspace.project();
    HotWater_Class model = project.hotWaterModel;
    model.DetaledInputs = detailed;
    model.HeatBalance_i = detailed ? 3 : 0;
    model.Ackumlatorberäkning = detailed ? 4 : 0;
    model.DurationOfMaxflow = 10;
    model.MaxFlow = 12;
    return new HotWaterModelDialog(model, hotWaterSiteOf(workspace.run()), project.building.Bv_Totalyta,
                                   project.Bv_Byggnad_Typ, nullptr);
}

}  // namespace

GALLERY_WINDOW(HotWaterModel, modelDialog(workspace, false))
GALLERY_WINDOW(HotWaterModelDetailed, modelDialog(workspace, true))
GALLERY_WINDOW(HotWaterSeasonLimits, new SeasonLimitsDialog(workspace.project().hotWaterModel,
                                                            hotWaterSiteOf(workspace.run()), nullptr))
GALLERY_WINDOW(HotWaterEnergyGrid, [&] {
    const Project& project = workspace.project();
    HotWater_Class model = project.hotWaterModel;
    const HotWaterDetail detail = CalcAndUpdate(model, hotWaterSiteOf(workspace.run()),
                                                project.building.Bv_Totalyta, project.Bv_Byggnad_Typ);
    return new HotWaterEnergyGrid(model, detail, project.building.Bv_Totalyta, nullptr);
}())

GALLERY_WINDOW(HotWaterBen, new HotWaterBenDialog(benDraftOf(workspace.project()), nullptr))
