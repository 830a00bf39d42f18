#pragma once

#include "climate/sites.h"
#include "project/library/libraries.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "project/site_rule_data.h"
#include "support/gui/test_workspace.h"

/// The default office in Göteborg, whose hourly year follows the cells, with a heat pump, an electric boiler
/// and 60 m² of solar cells.
inline TestWorkspace& officeWithCells(TestWorkspace& workspace) {
    const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
    workspace.change([&](Project& project) {
        project.site.climate = svebyIdentity(findSvebySite("Göteborg"));
        SetSiteRuleData(project);
        project.HeatingSystem.units = {standardUnit(catalogue, 1), standardUnit(catalogue, 2),
                                       standardUnit(catalogue, solarCellHeater)};
        project.HeatingSystem.units[0].Limited = true;
        project.HeatingSystem.units[0].LimitedPower = 4;
        project.HeatingSystem.units[1].FuelNr = electricityFuel;
        project.HeatingSystem.units[2].solar.SolarArea = 60;
    });
    return workspace;
}
