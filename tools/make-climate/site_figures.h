#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "core/indices.h"

struct Position {
    double latitude = 0;   ///< degrees north
    double longitude = 0;  ///< degrees east
};

struct DesignCold {
    double oneDay = 0;    ///< design winter temperature of one day, °C
    double fourDays = 0;  ///< that of four days, °C
};

/// The number of Tallinn, which is not a Sveby site.
inline constexpr int tallinn = 0;

/// The normals of one site: a row of data/climate/sites.tsv.
struct SiteFigures {
    int site = 0;  ///< Sveby site number, or `tallinn`
    QString name;
    Position position;
    PerMonth<double> meanTemperature;  ///< °C
    PerMonth<double> dailyRange;       ///< mean of a day's highest less its lowest, K
    PerMonth<double> vapourPressure;   ///< hPa
    PerMonth<double> globalRadiation;  ///< on the horizontal, kWh/m² in the month
    std::optional<DesignCold> designCold;
    QString nearestStation;  ///< the weather station that weighs most in the figures

    /// Hours that the site's standard time is ahead of UTC.
    int timeZone() const { return site == tallinn ? 2 : 1; }
    /// Mean temperature of the year, °C.
    double yearlyMean() const;
};

/// Throws a FileError that names the file.
std::vector<SiteFigures> readSiteFigures(const QString& path);
