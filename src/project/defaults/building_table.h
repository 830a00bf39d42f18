#pragma once

#include "project/defaults/new_project.h"
#include "project/hvac/air_flow_settings.h"
#include "project/hvac/system_type.h"
#include "project/hvac/window_airing.h"

/// An internal load in W/m².
struct DefaultLoad {
    float summerDay, summerNight, winterDay, winterNight;
};

struct DefaultHotWater {
    float power;   ///< design power, W/m²
    float energy;  ///< kWh/m² a year
    bool sizedByFlats = false;
};

/// All that tells the built-in buildings apart. What they share are the initial values of Project's members.
struct BuildingValues {
    float windowsSouthAndNorth = 40.3F;  ///< per facade, m²
    float windowsEastAndWest = 5.04F;    ///< per facade, m²

    DefaultLoad lighting, persons, machines;

    float minTemp;          ///< lowest allowed indoor temperature, °C
    float maxTemp;          ///< highest allowed, °C
    float coolingSetPoint;  ///< °C
    float coolingDimTemp;   ///< °C

    SystemType system;
    DesignFlowChoice flowChoice = DesignFlowChoice::Computed;
    float maxFlow = 4;     ///< l/s·m²
    float designFlow = 5;  ///< l/s·m²
    float hygieneDay;      ///< l/s·m²
    float hygieneNight;    ///< l/s·m²
    bool fansAtNight = true;
    bool chiller = true;
    bool hasFanCurve = true;
    WindowAiring airing;

    DefaultHotWater hotWater{129, 5};
};

BuildingValues valuesOf(DefaultBuilding building);
