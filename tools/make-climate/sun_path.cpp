/*
 * Works out where the sun stands in each hour of the year and how squarely it meets a surface.
 * Declination, equation of time and distance are set once a day, and only the hour angle changes
 * within it. The entries run in order from New Year, so the sun of an hour has the same index as
 * that hour in the other series.
 */
#include "make-climate/sun_path.h"

#include <cmath>
#include <numbers>

#include "make-climate/series.h"

double Sun::incidenceOn(Direction direction) const {
    // An east wall has the cosine -west and a north wall -south. The order must be the one in
    // which directions are looked up.
    const PerDirection<double> cosines{up, south, west, -west, -south};
    // A wall can have a positive cosine while the sun is below the horizon, so its height is
    // tested as well.
    return up > 0 ? std::max(cosines(direction), 0.0) : 0;
}

std::vector<Sun> sunPath(Position position, int timeZone) {
    using std::cos, std::sin, std::numbers::pi;
    const double sinLatitude = sin(position.latitude * pi / 180);
    const double cosLatitude = cos(position.latitude * pi / 180);
    std::vector<Sun> path;
    path.reserve(hoursInYear);
    for (int day = 0; day < daysPerYear; ++day) {
        // Spencer's series (1971) for the declination, the equation of time (as an angle) and the distance.
        const double y = 2 * pi * day / daysPerYear;
        const double declination = 0.006918 - 0.399912 * cos(y) + 0.070257 * sin(y) - 0.006758 * cos(2 * y) +
                                   0.000907 * sin(2 * y) - 0.002697 * cos(3 * y) + 0.00148 * sin(3 * y);
        const double equationOfTime =
            0.0000075 + 0.001868 * cos(y) - 0.032077 * sin(y) - 0.014615 * cos(2 * y) - 0.040849 * sin(2 * y);
        // About 1414 W/m² at New Year, when the earth is near the sun, and 1320 in early July.
        const double strength = 1367 * (1.00011 + 0.034221 * cos(y) + 0.00128 * sin(y));
        const double sinDeclination = sin(declination);
        const double cosDeclination = cos(declination);
        for (int hour = 0; hour < 24; ++hour) {
            // 0 when the sun is due south, negative before. At 15° east and one hour ahead of UTC,
            // hour 11 gives 15 · (11.5 - 13) + 15 = -7.5°, before the equation of time.
            const double angle =
                (15 * (hour + 0.5 - 12 - timeZone) + position.longitude) * pi / 180 + equationOfTime;
            const double towardsEquator = cosDeclination * cos(angle);
            // At latitude 60 with declination and angle 0, `up` is 0.5 and `south` 0.87.
            path.push_back({.up = sinLatitude * sinDeclination + cosLatitude * towardsEquator,
                            .south = sinLatitude * towardsEquator - cosLatitude * sinDeclination,
                            .west = cosDeclination * sin(angle),
                            .beyondAtmosphere = strength});
        }
    }
    return path;
}
