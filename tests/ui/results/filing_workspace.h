#pragma once

#include "core/settings/program_settings.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "support/gui/test_workspace.h"

/// Files the workspace's run, as the shell does after every calculation.
inline TestWorkspace& filed(TestWorkspace& workspace) {
    Project project = workspace.project();
    fileRun(project.storedRuns, *workspace.run(), workspace.settings());
    workspace.amend(project);
    return workspace;
}

/// Three bars: the building as it is, with extra electricity, and with district cooling too.
inline TestWorkspace& withThreeRuns(TestWorkspace& workspace) {
    const auto store = [&](std::int16_t slot, const std::function<void(Project&)>& edit) {
        workspace.settings().bars.StaplesPropAutoStoreInCol = slot;
        workspace.change(edit);
        filed(workspace);
    };
    store(1, [](Project& project) { project.storedRuns.StaplesPropNrOfCol = 3; });
    store(2, [](Project& project) { project.Bv_ExtraEl.push_back({.Drifttid = 3000, .Effekt = 2}); });
    store(3, [](Project& project) { project.control(DayType::Workday).cooling.Bv_CoolFactor = 1; });
    return workspace;
}

/// Puts a unit of 6 kW, billed by a tariff, before the building's own.
inline TestWorkspace& withTwoSources(TestWorkspace& workspace) {
    workspace.change([](Project& project) {
        PrimärEnergiUnits unit = project.HeatingSystem.units.front();
        unit.Name = "Baslast";
        unit.Limited = true;
        unit.LimitedPower = 6;
        unit.Price.TaxeSystem = true;
        project.HeatingSystem.Add_SpecItem(unit, 1);
    });
    return filed(workspace);
}
