#pragma once

#include "project/library/libraries.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "support/gui/test_workspace.h"

// Heater types of the shipped catalogue.
inline constexpr int groundPump = 1, electricBoiler = 2, districtHeating = 3, oilBoiler = 7,
                     airToAirPump = 13;

/// Gives the project standard units of these types.
inline void installPlant(TestWorkspace& workspace, std::initializer_list<int> heaters) {
    workspace.change([&](Project& project) {
        project.HeatingSystem.units.clear();
        for (int heater : heaters)
            project.HeatingSystem.units.push_back(
                standardUnit(workspace.libraries().EnergyCatalogue, heater));
    });
}
