#pragma once

// Three lists of weather stations that the climate windows show beside the project's own climate.

#include <QString>
#include <optional>
#include <vector>

#include "core/array.h"

/// The numbers of a station's line, counted from 1 with its name as the first.
using StationData = Array<float, Range<1, 50>>;
/// The same for a design station, whose numbers are held in double precision.
using DesignStationData = Array<double, Range<1, 50>>;

/// A place's yearly temperatures, °C.
struct ClimateRefEnergyClass {
    static constexpr float missing = -999;

    QString Name;      ///< the place
    StationData Data;  ///< `missing` for an empty column

    float normalMean() const { return Data(2); }
    float highestMean() const { return Data(3); }
    float lowestMean() const { return Data(4); }
    float highestTemperature() const { return Data(7); }
    float lowestTemperature() const { return Data(8); }
};

/// A station of the design-weather library.
struct ClimateRefAshraeClass {
    QString Name;            ///< the station, beginning with its WMO number
    QString Land;            ///< the country that it is listed under
    int WMO = 0;             ///< its number with the World Meteorological Organization
    DesignStationData Data;  ///< those named below, then the design conditions

    double Latitud() const { return Data(2); }    ///< degrees
    double Longitud() const { return Data(3); }   ///< degrees
    double Elevation() const { return Data(4); }  ///< m
    double STdP() const { return Data(5); }       ///< standard pressure, kPa
    double Dates() const { return Data(6); }      ///< period, as two two-digit years
};

/// A station with the mean temperature of its average year.
struct ClimateRefAverageYearClass {
    static constexpr float missing = -99;

    QString Name;         ///< the place
    QString NameSec;      ///< the station's second name
    int StationNo = 0;    ///< its number
    float Latitud = 0;    ///< degrees north
    float Longitud = 0;   ///< degrees east
    float Elevation = 0;  ///< m
    float n1 = missing;   ///< mean temperature of the older normal period, °C
    float n2 = missing;   ///< that of the newer, °C

    /// The newest mean temperature there is, °C, or `missing`.
    float N() const { return n2 == missing ? n1 : n2; }
    /// Whether either name holds the other, or the station lies within 0.1 degrees.
    bool IsTheSite(const QString& siteId, float latitude, float longitude) const;
};

struct ClimateLibClass {
    std::vector<ClimateRefEnergyClass> Energy;
    std::vector<ClimateRefAshraeClass> Ashrae;
    std::vector<ClimateRefAverageYearClass> AverageYear;

    /// Index of the nearest average-year station that has a position and a temperature.
    std::optional<std::size_t> Nearast_AverageYear(float latitude, float longitude) const;
};

// Where the libraries lie below the climate folder.
inline constexpr char energyLibraryFile[] = "InfoFiles/Energy_SW.QHI";
inline constexpr char ashraeLibraryFile[] = "InfoFiles/Ashrae_SW.QHI";
inline constexpr char averageYearLibraryFile[] = "InfoFiles/AverageYear_SW.QHI";

/// Each throws a FileError that names the file.
std::vector<ClimateRefEnergyClass> LoadEnergyFromFile(const QString& path);
std::vector<ClimateRefAshraeClass> LoadAshraeFromFile(const QString& path);
std::vector<ClimateRefAverageYearClass> LoadAverageYearFromFile(const QString& path);
