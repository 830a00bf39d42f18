#pragma once

#include "climate/solar_curve.h"
#include "core/indices.h"

struct ClassStatistics;
struct ClimateClass;
struct Project;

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
    float at(float t) const {
        if (!curve_) return 0;
        const double power = curve_->at(t - shift_ / 2) * perEffectiveHour;
        const float distance = t - middle_;
        return static_cast<float>(factor_ <= 0.0001f ? power
                                                     : power * (1 - distance * distance * factor_ / 1000));
    }

private:
    const SolarCurve* curve_ = nullptr;  ///< none where the project does not count the sun
    float shift_ = 0;                    ///< the climate's temperature shift, K
    float factor_ = 0;                   ///< how much the building's mass evens out the sun
    float middle_ = 0;                   ///< the middle of the site's temperatures, °C
};

/// Blends a winter value into a summer value as the outdoor temperature `t` (°C) rises from that below which
/// 20 % of the day hours lie to that of 80 %.
float RampBetweenTemps(const ClassStatistics& statistics, float t, float winter, float summer);

/// RampBetweenTemps at one outdoor temperature, for any number of pairs of values.
class TempRamp {
public:
    TempRamp(const ClassStatistics& statistics, float t);

    float between(float winter, float summer) const {
        if (place_ == Place::Summer) return summer;
        if (place_ == Place::Winter) return winter;
        return winter + fromCold_ * (summer - winter) / span_;
    }

private:
    enum class Place { Winter, Between, Summer };
    Place place_ = Place::Summer;
    float fromCold_ = 0;  ///< how far the temperature lies above the cold end, K
    float span_ = 0;      ///< from the cold end to the warm one, K
};
