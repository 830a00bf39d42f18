/*
 * Edits the caller's workspace in place through one change callback and returns the same
 * reference, so a test can chain on it and vary just the rule version.
 */
#pragma once

#include "climate/sites.h"
#include "project/library/libraries.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "project/rules/rule_versions.h"
#include "project/site_rule_data.h"
#include "support/gui/test_workspace.h"

/// Moves the workspace's building to Kiruna, as premises with a heat pump, an electric boiler and solar
/// cells.
inline TestWorkspace& solarOffice(TestWorkspace& workspace, std::int16_t version) {
    const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
    workspace.change([&](Project& project) {
        project.site.climate = svebyIdentity(findSvebySite("Kiruna"));
        // Runs after the climate is assigned, so it is handed a project already placed in Kiruna.
        SetSiteRuleData(project);
        project.HeatingSystem.units = {standardUnit(catalogue, 1), standardUnit(catalogue, 2),
                                       standardUnit(catalogue, solarCellHeater)};
        // The indexes follow the list order above: 0 is catalogue unit 1 and 2 is the solar cells,
        // so reordering the list would put these values on the wrong units.
        project.HeatingSystem.units[0].LimitedPower = 4;
        project.HeatingSystem.units[2].solar.SolarArea = 100;
        BBR_Class& rules = project.rules;
        rules.Version = version;
        // Derived from the same argument as Version, which keeps the two in step.
        rules.Version_Index = static_cast<std::int16_t>(versionIndexOf(version));
        rules.Byggnads_Index = 2;
        rules.BenVersion = 1;
        rules.ElUppvärmt_Auto = rules.ElUppvärmt = false;
        rules.Fastighetsel_Belysning = 3;
    });
    return workspace;
}
