#pragma once

#include "results/run.h"
#include "support/gui/test_workspace.h"
#include "ui/supply/plant.h"

/// The default office heated by a ground-source heat pump with an electric boiler after it.
inline TestWorkspace& withPumpAndBoiler(TestWorkspace& workspace) {
    installPlant(workspace, {groundPump, electricBoiler});
    return workspace;
}
