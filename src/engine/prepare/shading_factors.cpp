// The shading factors weigh the open sky with a sampled year of sun: every second day, hour by hour. The sun
// is taken to stand at an azimuth equal to its hour angle.

#include "engine/prepare/shading_factors.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/rounding.h"
#include "engine/prepare/solar_geometry.h"
#include "project/envelope/horizon/horizon.h"

namespace {

constexpr int skyGridStep = 3;        // degrees
constexpr float evenSkyShare = 0.8f;  // of the diffuse light; the rest comes from around the sun

/// Radiation under a free sky, and what the horizon leaves of it.
struct Sum {
    double total = 0;
    double shaded = 0;

    void add(double weight, double open) {
        total += weight;
        shaded += weight * open;
    }
};

/// The same in single precision, as the counters are stored. The direct sun's sums are rounded so term by
/// term: each term is added in double precision and the sum stored as a float. Held in doubles, the rounding
/// of two such sums side by side was left out by an optimising compiler, which then gave other factors than
/// a build without optimisation.
struct StoredSum {
    float total = 0;
    float shaded = 0;

    void add(double weight, double open) {
        total = static_cast<float>(total + weight);
        shaded = static_cast<float>(shaded + weight * open);
    }
};
using Sums = Array<StoredSum, RadiationKinds, Directions, YearPeriods>;

/// The days of the highest and the lowest noon sun.
struct Solstices {
    int high = 170;
    int low = daysPerYear;

    /// WholeYear stands for the days outside summer and winter.
    YearPeriod periodOf(int day) const {
        const auto around = [day](int middle) { return day >= middle - 17 && day <= middle + 18; };
        if (around(low) || around(low - daysPerYear)) return YearPeriod::Winter;
        return around(high) ? YearPeriod::Summer : YearPeriod::WholeYear;
    }
};

float declinationOn(int day) { return static_cast<float>(Declination(day)); }

Solstices findSolstices(float latitude) {
    Solstices days;
    float highest = 0;
    float lowest = INFINITY;
    for (int day = 1; day <= daysPerYear; ++day) {
        const float noon = std::max(0.0f, Altitude(declinationOn(day), latitude, 0));
        if (noon > highest) {
            highest = noon;
            days.high = day;
        }
        if (noon < lowest) {
            lowest = noon;
            days.low = day;
        }
    }
    return days;
}

void storeSunPaths(ShadingFactor& horizon, Solstices days) {
    for (int path = 0; path < 8; ++path)
        horizon.Decla(path) = declinationOn(roundToInt(days.high + path * (daysPerYear / 16.0)));
    horizon.Decla(8) = horizon.Decl2 = declinationOn(days.low);
    horizon.Decl1 = declinationOn(daysPerYear);
}

bool seesAzimuth(Direction direction, int azimuth) {
    switch (direction) {
        case Direction::South: return std::abs(azimuth) <= 90;
        case Direction::East: return azimuth <= 0;
        case Direction::West: return azimuth >= 0;
        case Direction::North: return std::abs(azimuth) >= 90;
        case Direction::Horizontal: break;
    }
    return true;
}

/// The sky that each surface sees. It is twice as bright at the zenith as at the horizon, whatever the hour,
/// so it is summed once for the whole year.
PerDirection<Sum> visibleSky(const SkyViewMap& sky) {
    PerDirection<Sum> sums;
    for (Direction direction : directions)
        for (int azimuth = -180; azimuth <= 180; azimuth += skyGridStep)
            if (seesAzimuth(direction, azimuth))
                for (int elevation = 0; elevation <= 90; elevation += skyGridStep)
                    sums(direction).add(1 + elevation / 90.0, sky(azimuth + 180, elevation));
    return sums;
}

/// The beam falls on the horizontal and on the two facades that face the sun.
void addDirect(Sums& sums, YearPeriod period, int azimuth, double onHorizontal, double open) {
    const auto add = [&](Direction direction, double weight) {
        sums(Radiation::Direct, direction, period).add(std::abs(weight), open);
    };
    const int column = azimuth + 180;
    add(Direction::Horizontal, onHorizontal);
    add(azimuth < 0 ? Direction::East : Direction::West, std::cos(Radianer(column + 90)));
    if (azimuth >= -90 && azimuth < 90)
        add(Direction::South, std::cos(Radianer(column)));
    else
        add(Direction::North, std::cos(Radianer(azimuth)));
}

Sums sumYear(const SkyViewMap& sky, float latitude, Solstices days) {
    Sums sums;
    for (int day = 1; day <= daysPerYear; day += 2) {
        const YearPeriod period = days.periodOf(day);
        const float declination = declinationOn(day);
        for (int hour = 0; hour <= 24; ++hour) {
            const double altitude = Altitude(declination, latitude, hourAngleAt(hour));
            if (altitude <= 0) continue;
            const int azimuth = (hour - 12) * 15;
            const float open = sky(azimuth + 180, roundToInt(Grader(altitude) + 0.42));
            addDirect(sums, period, azimuth, std::cos(altitude - solarPi / 2), open);
        }
    }

    // The sky is as bright as the sun is high.
    const PerDirection<Sum> visible = visibleSky(sky);
    for (YearPeriod period : yearPeriods) {
        const double daylight = sums(Radiation::Direct, Direction::Horizontal, period).total;
        for (Direction direction : directions)
            sums(Radiation::Diffuse, direction, period) = {
                static_cast<float>(daylight * visible(direction).total),
                static_cast<float>(daylight * visible(direction).shaded)};
    }
    return sums;
}

void storeCounters(ShadingFactor& horizon, const Sums& sums) {
    std::ranges::transform(sums, horizon.TotalCounter.begin(), [](StoredSum sum) { return sum.total; });
    std::ranges::transform(sums, horizon.ShadeCounter.begin(), [](StoredSum sum) { return sum.shaded; });
}

/// A season without sun takes the whole year's factor, and a year without sun has no shade.
void SetShadingFactors(ShadingFactor& horizon, Radiation kind, Direction direction) {
    for (YearPeriod period : yearPeriods) {
        float total = 0;
        float shaded = 0;
        // The whole year adds summer, the rest of the year and winter, in that order, in single precision.
        for (YearPeriod summed : {YearPeriod::Summer, YearPeriod::WholeYear, YearPeriod::Winter}) {
            if (period != YearPeriod::WholeYear && summed != period) continue;
            total += horizon.TotalCounter(kind, direction, summed);
            shaded += horizon.ShadeCounter(kind, direction, summed);
        }
        // The share and the weighing are worked out in double precision and stored in single.
        float& factor = horizon.Factors(kind, direction, period);
        const double share = static_cast<double>(shaded) / total;
        if (total <= 0)
            factor =
                period == YearPeriod::WholeYear ? 1 : horizon.Factors(kind, direction, YearPeriod::WholeYear);
        else if (kind == Radiation::Direct)
            factor = static_cast<float>(share);
        else
            factor = static_cast<float>(share * evenSkyShare +
                                        double{horizon.Factors(Radiation::Direct, direction, period)} *
                                            static_cast<float>(1 - evenSkyShare));
    }
}

}  // namespace

void computeShadingFactors(ShadingFactor& horizon, float latitude) {
    if (!horizon.Manual) {
        horizon.rebuildSkyView();
        horizon.LattitudeDeg = latitude;
        horizon.Lattitude = static_cast<float>(Radianer(latitude));
        const Solstices days = findSolstices(horizon.Lattitude);
        storeSunPaths(horizon, days);
        storeCounters(horizon, sumYear(horizon.SkyView, horizon.Lattitude, days));
        for (Radiation kind : radiationKinds)
            for (Direction direction : directions) SetShadingFactors(horizon, kind, direction);
    }
    horizon.Actual = true;
}

// Factors kept from parts that have changed since would shade the building by a horizon it no longer has.
bool shadingFactorsAreCurrent(const ShadingFactor& horizon, float latitude) {
    return horizon.Actual && (horizon.Manual || std::abs(horizon.LattitudeDeg - latitude) <= 0.001f);
}

void updateShadingFactors(ShadingFactor& horizon, float latitude) {
    if (!shadingFactorsAreCurrent(horizon, latitude)) computeShadingFactors(horizon, latitude);
}
