#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/indices.h"
#include "core/program_version.h"
#include "core/stored_flag.h"
#include "core/terminology.h"
#include "project/economy.h"
#include "project/envelope/bridges/thermal_bridges.h"
#include "project/envelope/building.h"
#include "project/envelope/facade/facade_tree.h"
#include "project/envelope/graphic/graphic_model.h"
#include "project/envelope/ground/adjacent_area.h"
#include "project/envelope/ground/ground_constructions.h"
#include "project/envelope/horizon/horizon.h"
#include "project/envelope/layers/layer_materials.h"
#include "project/envelope/leakage/pressure_test.h"
#include "project/envelope/solar_load_table.h"
#include "project/hvac/air_handler_units.h"
#include "project/hvac/climate_control.h"
#include "project/hvac/design_power.h"
#include "project/hvac/extra_losses.h"
#include "project/hvac/night_cooling.h"
#include "project/hvac/schedule_set.h"
#include "project/hvac/two_period_flows.h"
#include "project/hvac/window_airing.h"
#include "project/identification.h"
#include "project/loads/extra_electricity.h"
#include "project/loads/hot_water/hot_water_model.h"
#include "project/loads/hot_water/hot_water_options.h"
#include "project/loads/hot_water/hot_water_record.h"
#include "project/loads/internal_loads.h"
#include "project/loads/operating_periods.h"
#include "project/loads/standard_input.h"
#include "project/loads/summer_season.h"
#include "project/measures/measure_package.h"
#include "project/project_site.h"
#include "project/rules/legacy_rules.h"
#include "project/rules/passive_house.h"
#include "project/rules/rule_record.h"
#include "project/stored_runs.h"
#include "project/supply/heating_system.h"
#include "project/supply/prices/primary_energy_factors.h"

/// The version code of the project files that QH5 writes.
inline constexpr int currentFileVersion = programVersionCode;

/// The change stamp of a project that has never been changed.
inline constexpr double neverChanged = 999'999'999'999;

/// Which of the gains count as free heat.
struct FreeHeat {
    StoredTruth SOLBELASTNING = true;  ///< the sun counts at all
    float Bv_FreeSolarHeat = 99;       ///< outdoor temperature above which it does not, °C
    float Bv_FreePersonalHeat = 99;    ///< the same for the heat from persons, °C
    bool operator==(const FreeHeat&) const = default;
};

/// Values that a project file carries although nothing is calculated from them.
struct CarriedValues {
    QString Ps_OwnerText;
    QString Ps_FileOwnerText;
    Array<std::int16_t, Range<1, 3>> Pl_FileOwnerValue;
    float Bl_CoolLimit = 0;
    StoredFlag Bv_NUTEK = true;
    Array<std::int16_t, Range<0, 1>> Pl_ProjectOption;
    Array<std::int16_t, Range<0, 3>, Range<0, 3>> BV_PartStatus;
    bool operator==(const CarriedValues&) const = default;
};

/// Everything that the user says about one building. The members are what the dialogs edit, one each.
struct Project {
    Identification identification;
    Notes notes;
    ProjectSite site;
    BuildingUse Bv_Byggnad_Typ;

    // The envelope
    Building building;
    UmClass thermalBridges;
    BuildingSheild_Class groundConstructions;
    ExternalBuildingPart adjacentArea;
    ShadingFactor buildingHorizon;
    LayerMaterials layerMaterials;
    PressureTest pressureTest;
    /// Not in the file: the facades in detail, kept as they are when another project is started or opened.
    W_Facades facadeTree;
    SolarLoadTable solarLoad;
    QH5ArchFile graphicModel;
    bool BL_ArchFileUsed = false;      ///< the envelope's figures come from the graphic model
    bool BL_GraphmenuStarted = false;  ///< the graphic editor has been opened

    // How the building is used
    PerDayType<float> BV_TimePart{5, 2};  ///< days of each type in a week
    InternalLoads loads;
    ShemaGrupp schedules;
    std::vector<ExtraElUser> Bv_ExtraEl;
    OperatingPeriods operatingPeriods;
    SommarDeffClass summerSeason;  ///< which months are summer and winter; not in the file
    StandardInputChoices standardInput;
    FreeHeat freeHeat;

    // Climate control
    PerDayType<ClimateControl> control;
    StoredFlag HVACDAY = false;  ///< the weekend has a climate control of its own
    ActiveNightCooling AktivNattKyla;
    WindowAiring Fönsteröppningar;
    /// Not in the file: set from the system types whenever a project is made or read.
    PerDayType<QH5_2012_HVAC> Hvac2012Project = SetFromOld(control);
    /// Not in the file: the air-handling units of the unit-list input, kept while the program runs.
    Aggregate_All_Class AirHandlerUnits;
    ExtraLosses extraLosses;
    DesignPowerRecord EffDim;
    /// Not in the file: the design-power window has been confirmed with its lock since the project was made
    /// or read, so that its figures may be printed; a locked record read from a file waits for a new lock.
    bool Bl_DimEffektDone = false;
    /// Unit choices of the older air-flow inputs: 4 the form of the lowest flow, 5 that of the break point.
    Array<std::int16_t, Range<0, 5>> Bv_FlowSort{0, 0, 0, 0, 9, 0};

    // Hot water and heat supply
    QVV_Class hotWaterRecord;
    HotWater_Class hotWaterModel;
    HotWaterOptions hotWaterOptions;
    Primärenergi HeatingSystem;
    PE_Faktorer_Class primaryEnergyFactors;
    ShadingFactor collectorHorizon;

    // Rules, costs and comparisons
    BBR_Class rules;
    LegacyRules legacyRules;
    FEBY12_class passiveHouse;
    TotalAnalysClass measurePackage;
    Economy economy;
    StoredRuns storedRuns;
    BenämningarClass terminology;  ///< the user's names of result items
    Array<StoredTruth, Range<0, 5>> Partdesk{true, false, true,
                                             true, true,  true};  ///< diagram options; 1 guide lines

    // The file
    int Pl_FileVersion = currentFileVersion;  ///< version code of the file that the project was read from
    double Pv_ChangeTime = neverChanged;      ///< time of the last change, as the number yymmddhhmmss
    CarriedValues carried;

    /// Some input differs between working day and weekend, so a run calculates both.
    bool Pl_DayTypeSplit() const { return loads.USERDAY || HVACDAY || hotWaterOptions.Pl_HotWaterDaySplit; }

    bool operator==(const Project&) const = default;
};
