#pragma once

#include "project/project.h"
#include "results/run.h"
#include "support/gui/test_workspace.h"
#include "ui/supply/plant.h"

/// The default office heated by a ground-source heat pump of 6 kW, with an electric boiler for the rest.
inline TestWorkspace& withPumpAndBoiler(TestWorkspace& workspace) {
    installPlant(workspace, {groundPump, electricBoiler});
    workspace.change([](Project& project) {
        PrimärEnergiUnits& pump = project.HeatingSystem.units[0];
        pump.Limited = true;
        pump.LimitedPower = 6;
    });
    return workspace;
}
