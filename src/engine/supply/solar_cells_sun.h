#pragma once

// The sun's path as the hourly model of solar cells sees it, and what a field of cells makes of it. The clock
// hour is the solar time, pi is 3.1416, and each step is rounded to single precision.

#include "project/supply/units/solar_unit.h"
#include "results/solar_cells.h"

struct SVEBY16_ClimateClass;

/// The sun's position for one site and day, in degrees.
class SolarPosition {
public:
    explicit SolarPosition(float latitude) { setLattitude(latitude); }

    void setLattitude(float degrees);
    float Lattitude() const { return latitude_; }
    float Declination() const { return declination_; }
    float HourAngle() const { return hourAngle_; }

    /// The declination of the day of the year `JulianDay`: 23.45° at midsummer.
    void SetDeclination(int JulianDay);
    /// The same for a date.
    void SetJulianDay(int year, int month, int day) {
        SetDeclination(SolarCalendar::DayOfYear(year, month, day));
    }
    /// The sun's height above the horizon at solar time `LocalTime` (hours), 0 when it is below; sets the
    /// hour angle, (LocalTime - 12) × 15.
    float SolarAltitude(float LocalTime);

private:
    float latitude_ = 0, latitudeRad_ = 0;
    float declination_ = 0, declinationRad_ = 0;
    float hourAngle_ = 0, hourAngleRad_ = 0;
};

float DegToRad(float degrees);
float RadToDeg(double radians);
/// Radians; 0 where |x| reaches 0.999999.
double ArcCosine(double x);
/// Radians; 1.5708 where the cosine is as good as 0, whatever the sign of x.
double ArcSine(double x);

/// The difference of two angles folded into 0..180°, degrees; 0 where they lie within about 0.08° of each
/// other or of half a turn apart.
float AngleSum_Deg(float Angle_1, float Angle_2);

/// How much of the light a cover lets through at the incidence `RelAng` × 90°, relative to head-on, 0..1.
float PaneAngleTransmission(float RelAng, float number_of_pane, float categori);

/// A field's angle to the sun on the hour-angle scale: 0 towards the noon sun, west positive, -180..180°.
float panelHourAngle(const SolarPanelData& panel);

/// The electricity that a field of `panel` makes in every hour of a 365-day year, W for its whole area. An
/// hour that makes `MinSol` or less makes nothing. `year` chooses the declination of each month's first day.
/// Each hour's direct and diffuse radiation of `hours`, as the file holds them, are weighted by the field's
/// two efficiencies, and the sum passes the cover at the angle between the sun and the field; 0.79 of it is
/// left. That angle folds the distance of the sun's height from the tilt and that of its hour angle from the
/// field's direction into one; from 85° the cover lets nothing through.
PerHourOfYear<float> GetEnergy(const SolarPanelData& panel, float latitude, const SVEBY16_ClimateClass& hours,
                               int year, float MinSol = 1.0f);
