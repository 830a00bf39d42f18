#pragma once

#include "climate/reference_libraries.h"

/// How a column of the design-weather library is headed.
struct StationColumn {
    QString label;
    QString longLabel;
    QString explanation;
    QString unit;
};

/// A site record's own copy of the design-weather and the energy-reference stations.
struct NyClimate {
    std::vector<ClimateRefAshraeClass> stations;
    std::vector<ClimateRefEnergyClass> energyStations;

    /// Each throws a FileError that names the file, and then nothing has changed.
    void ReadClimatRefFile(const QString& path) { stations = LoadAshraeFromFile(path); }
    void ReadEnergyRefFile(const QString& path) { energyStations = LoadEnergyFromFile(path); }

    static StationColumn STdP();
    static StationColumn WMO();
};
