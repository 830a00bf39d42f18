#pragma once

// Further angles of the sun, and a day followed in tenths of an hour. Angles are in radians unless a name
// says degrees; degrees convert with π = 3.14, as in solar_geometry.h.

#include "core/array.h"
#include "engine/prepare/solar_geometry.h"

/// The equation of time on a day of the year, s.
double EquationOfTime(int JulianDay);

/// The tangent of the sun's azimuth; a vanishing divisor is taken as 1e-20.
double TanAzimuth(float declination, float latitude, float hourAngle);
/// The sun's azimuth from south, not below 0. `mode` 1 puts it in its quadrant, as seen from the latitude.
float Azimuth(float declination, float latitude, float hourAngle, int mode);

/// The altitude from sin δ sin φ (`t`), cos δ cos φ (`u`) and the cosine of the hour angle.
float SolarAltitude_Light(float t, float u, float CosHourAngle);
/// The azimuth from cos δ sin ω (`TS`) and the altitude: 1 − its arcsine, not below 0. The other arguments
/// do not change it.
float Solar_Azimuth_Light(float LocalTime, float t, float u, float TS, float Alltitude);
/// The sun's azimuth from south at a solar time, turned positive in the morning.
float Solar_Azimuth(float LocalTime, int JulianDay, float latitude);

/// The cosine of the angle of incidence from the sun's zenith angle, taking the hour angle as its azimuth.
float CosTata2(float zenith, float latitude, float slope, float surfaceAzimuth, float hourAngle);

float Cosinus(double degrees);
float Sinus(double degrees);
float Tangus(double degrees);
/// Degrees. Values beyond ±1 are taken as ±1.
float ArcSinus(double value);

/// A day followed in 240 steps of a tenth of an hour: the sun's altitude and its beam on a surface.
struct DayTable {
    enum class Window : std::int16_t { WholeDay, Daytime, Morning, Afternoon, MorningAndEvening, FirstSteps };
    static constexpr float horizontal = -99;  ///< the surface angle of a horizontal surface

    using Steps = Range<0, 240>;
    Array<float, Steps> A;  ///< (1 − cos θ) · α / 3 in the window while the sun is up; else 0.1 in the
                            ///< window and 0.5 outside it
    Array<float, Steps> alpha;  ///< the sun's altitude, radians
    Array<float, Steps> C;      ///< |cos(ω − the surface angle)|
    Array<float, Steps> D;  ///< C · α in the window while the sun is up (sin α on a horizontal surface)
    Array<float, Steps> N;  ///< D over the day's largest D
    float declination = 0;  ///< radians
    double radiation = 0;   ///< the day's radiation on a horizontal surface outside the atmosphere, J/m²
    int FirstSunStep = 0;   ///< the first step with beam
};

/// The day's table at a latitude in degrees, for a surface tilted by `surfaceAngle` (radians, or
/// DayTable::horizontal). `normalised` also fills N and the first step with sun, as the diagram does; the
/// window of its last choice then covers the whole day.
DayTable dayTable(int JulianDay, float latitudeDegrees, DayTable::Window window, float surfaceAngle,
                  bool normalised);
