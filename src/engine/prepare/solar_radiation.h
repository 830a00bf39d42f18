#pragma once

#include "core/indices.h"

struct ClassStatistics;
struct ClimateClass;
struct Project;
struct SolarCurve;

/// The site's sun as a function of the outdoor temperature, as one building feels it.
struct SolarRadiation {
    const Project& project;
    const ClimateClass& climate;
    const ClassStatistics& statistics;

    /// Mean radiation on a surface at the outdoor temperature `t` (°C), W/m². A heavy building evens out the
    /// sun between days, which lowers it far from the middle of the site's temperatures. 0 if the project
    /// does not count the sun.
    float SolarAtTemp(Direction direction, Radiation kind, float t) const;

    /// What to tell the user if that evening-out takes away more than all the sun in some class; else empty.
    QString storageFactorWarning() const;
};

/// SolarAtTemp for one surface and kind of radiation, with all that the outdoor temperature does not change
/// looked up once.
class SunOnSurface {
public:
    SunOnSurface() = default;
    SunOnSurface(const SolarRadiation& sun, Direction direction, Radiation kind);

    /// Mean radiation at the outdoor temperature `t` (°C), W/m².
    float at(float t) const;

private:
    const SolarCurve* curve_ = nullptr;  ///< none where the project does not count the sun
    float shift_ = 0;                    ///< the climate's temperature shift, K
    float factor_ = 0;                   ///< how much the building's mass evens out the sun
    float middle_ = 0;                   ///< the middle of the site's temperatures, °C
};

/// Blends a winter value into a summer value as the outdoor temperature `t` (°C) rises from that below which
/// 20 % of the day hours lie to that of 80 %.
float RampBetweenTemps(const ClassStatistics& statistics, float t, float winter, float summer);
