/*
 * Builds the projects that the tests calculate, each returned by value so that a test can change
 * its own. plainBox and ventilatedOffice start from an empty Project and set what they need, while
 * the others start from a default building made with the shipped catalogue and alter it. Climate
 * controls are set in a loop over all day types, so that none keeps another system.
 */
#include "support/buildings/buildings.h"

#include "climate/sites.h"
#include "project/defaults/new_project.h"
#include "project/hvac/climate_control_draft.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"

Project plainBox(BoxOptions options) {
    constexpr float heaviness = 0.0235f;
    Project project;
    Building& building = project.building;
    building.Bv_Totalyta = 100;
    building.Bv_VOLYM = 250;
    // Four walls of 30 m² at 0.5 give 60 W/K and the roof's 100 m² at 0.4 give 40, together the UA
    // of 100. Both factors scale with `ua`: 50 gives 0.25 and 0.2, and so 30 + 20 W/K.
    building.walls.Bv_Wall.fill({.area = 30, .heaviness = heaviness, .uValue = 0.005f * options.ua});
    building.windows.Bv_Window.fill({});
    building.Bv_Roof = {.area = 100, .heaviness = heaviness, .uValue = 0.004f * options.ua};
    building.Bv_Base.area = 0;
    building.leakage = {options.airChanges, options.airChanges, 0};
    setLoad(project, LoadKind::Machines, options.equipment, options.equipment);

    for (ClimateControl& control : project.control) {
        control.Bv_Systemval = SystemType::None;
        control.flows.Bv_HygienFlow = {};
        // The fan details depend on the system type, so they are set along with it.
        control.fans.Bv_Details = Bv_DetailsDefault(SystemType::None);
        control.cooling.Bl_AC = false;
    }
    return project;
}

Project ventilatedOffice(SystemType type, bool weekendSplit) {
    Project project;
    setLoad(project, LoadKind::Lighting, 8, 0.5f);
    setLoad(project, LoadKind::Persons, 5, 0);
    setLoad(project, LoadKind::Machines, 10, 2);
    project.hotWaterRecord.Ene = {4, 3, 1};
    project.hotWaterRecord.Eff = {2, 2, 1};
    project.hotWaterRecord.ford = 75;

    // Decides the temperatures and the cooling together: a system without supply air gets 999 for
    // both temperatures and no cooling.
    const bool treatsAir = hasSupplyAir(type);
    for (ClimateControl& control : project.control) {
        control.Bv_Systemval = type;
        control.setPoints.Lv_MaxTillatenTemp.fill(treatsAir ? 25 : 999);
        control.setPoints.Lv_BörTemp.fill(treatsAir ? 23 : 999);
        control.flows.Bl_UserFlowSel = DesignFlowChoice::Max;
        control.flows.Bv_SupplyAirFlow_Max = 2;
        control.flows.Bv_MinFlow = control.flows.olderMinFlow = 0.5f;
        control.flows.Bv_HygienFlow = {1, 0.35f};
        control.fans.Bv_Details = Bv_DetailsDefault(type);
        control.cooling.Bl_AC = treatsAir;
    }
    if (weekendSplit) {
        // Both switches are set along with the weekend's own values: one belongs to the
        // ventilation, the other to the loads. Of the weekend loads only the machines are given
        // here, while lighting and persons keep those of a new Project.
        project.HVACDAY = project.loads.USERDAY = true;
        setLoad(project, LoadKind::Machines, 2, 2, DayType::Weekend);
        project.control(DayType::Weekend).flows.Bv_HygienFlow = {0.35f, 0.35f};
    }
    return project;
}

void setLoad(Project& project, LoadKind kind, float day, float night, DayType dayType) {
    // Two values for the day come first, then two for the night, one of each pair per season. Only
    // room type 1 is filled.
    project.loads.roomType(1).load(dayType, kind).Lv_Load = {day, day, night, night};
}

float yearlyKwh(const Run& run, Term term) {
    // The energy is per m²: 50000 Wh/m² on 100 m² is 5000 kWh. The run must still hold its inputs,
    // as the area comes from them.
    return run.RunResult[term].Ene(DayPart::WholeDay) * run.inputs->building.Bv_Totalyta / 1000;
}

Project nearlyPassiveFlats(const QString& site) {
    Project project = NewProject(DefaultBuilding::Apartments, shippedEnergyCatalogue());
    project.site.climate = svebyIdentity(findSvebySite(site));
    for (Wall& wall : project.building.walls.Bv_Wall) wall.uValue = 0.15f;
    project.building.Bv_Roof.uValue = 0.08f;
    project.building.Bv_Base.uValue = 0.08f;
    for (Facade facade : facades) project.building.windows.Bv_Window(facade).uValue = 0.8f;
    project.building.leakage.Bv_Leaking = project.building.leakage.Bv_Leaking2 = 0.05f;
    for (ClimateControl& control : project.control) {
        selectSystemType(control, SystemType::ConstantAirVolume);
        // Set after the system type, so that this efficiency stands whatever the selection fills
        // in.
        control.recovery.Bv_Verkningsgrad = 85;
    }
    return project;
}

Project officeWithBoiler(float cellArea) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Project project = NewProject(DefaultBuilding::Office, catalogue);
    PrimärEnergiUnits boiler = standardUnit(catalogue, 2);
    boiler.Limited = true;
    boiler.LimitedPower = 5;
    project.HeatingSystem.Add_SpecItem(std::move(boiler), 1);
    if (cellArea > 0) {
        PrimärEnergiUnits field = standardUnit(catalogue, solarCellHeater);
        field.solar.SolarArea = cellArea;
        // UnitNr() already counts the boiler here, so the cells come last.
        project.HeatingSystem.Add_SpecItem(std::move(field), project.HeatingSystem.UnitNr() + 1);
    }
    return project;
}

Project officeWithEveryUnit() {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Project project = NewProject(DefaultBuilding::Office, catalogue);
    project.HVACDAY = project.loads.USERDAY = true;
    for (ClimateControl& control : project.control) {
        control.Bv_Systemval = SystemType::VariableAirVolume;
        control.fans.Bv_Details.supplyFan.motorPlace = MotorPlace::HeatedSpace;
    }
    constexpr std::array heaters{solarCellHeater, solarCollectorHeater, 1, 6, 12, 7};
    // Goes by the number of units and not by `i`, because the default office already brings some.
    // `i` only takes the six heaters in turn, and the loop ends because each Add_SpecItem raises
    // the count.
    for (std::size_t i = 0; project.HeatingSystem.UnitNr() < Primärenergi::maxUnits; ++i) {
        PrimärEnergiUnits unit = standardUnit(catalogue, heaters[i % heaters.size()]);
        unit.Limited = true;
        // So little power that no single unit can cover the need and leave the others idle.
        unit.LimitedPower = 0.1f;
        project.HeatingSystem.Add_SpecItem(std::move(unit), 1);
    }
    return project;
}
