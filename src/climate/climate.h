#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "climate/class_hours.h"
#include "climate/climate_identity.h"
#include "climate/solar_curve.h"

struct DetailedTemperatures;
struct SVEBY16_ClimateClass;

/// Hours of the year by whole degree (°C) and relative humidity (%).
using HumidityHours = Array<std::int16_t, Range<-50, 50>, Range<0, 100>>;

/// A site's year as the calculation sees it. LoadClimate gives one; a copy is cheap, as the hourly tables
/// are shared.
struct ClimateClass {
    ClimateIdentity identity;  ///< the choice that gives this climate

    QString Name = "Unset";              ///< name to show
    QString SiteName = "Unset";          ///< the place, as the climate file calls it
    QString Description = "Unset";       ///< where the data come from
    QString DescriptionSmall = "Unset";  ///< period of the data, where it is known
    QString FileName = "Unset";          ///< the climate file, without its folder
    QString FilenameFull = "Unset";      ///< the same with its folder
    bool modelledYear = false;  ///< a Sveby site's year that the program made from the site's normals

    // For a Sveby site the position is that of its reference station, whose sun it uses.
    float Latitude = 0;             ///< degrees north
    float Longitude = 0;            ///< degrees, east negative as in the climate files
    float Altitude = -1;            ///< height above the sea, m; -1 where it is not known
    float AverageTemperature = 0;   ///< mean outdoor temperature of the year, °C
    float Fuktkompensering = 0.3f;  ///< latent cooling factor: 0.3 as standard, 0.7 in a humid climate
    float Humidity = -1;            ///< that factor as the climate file gives it; -1 where it does not
    float Station = -1;             ///< station number in the climate file; -1 where there is none
    std::int16_t TypeCode = -1;     ///< type code in the climate file; -1 where there is none
    std::int16_t SiteArea = 0;      ///< area code in the climate file

    Array<float, Range<0, 1>> Kv_BodyHead;        ///< two values that a climate file carries along unread
    HeavinessClassHours Kl_ClassHoursHeavy;       ///< hours of the year, by (day part, series 1..5, class)
    HeavyTempLimits Kv_HeavyTempLimits;           ///< extreme temperatures, by (day part, fine series 0..40)
    Array<float, Range<0, 10>> Kv_ClimateChange;  ///< the user's change of the climate; 0 is the shift, K

    SolarCurves Kv_SolarCurve;  ///< by (GlassReflection, Radiation, Direction)
    /// The sets of curves that the file holds, summed: 1 no reflection, 10 ordinary glass, 100
    /// solar-protection glass. A set that it lacks is a copy of that of ordinary glass.
    std::int16_t Kl_ReflectionSets = 10;
    /// A Sveby site's yearly radiation over its reference station's; 1 for any other climate.
    Array<float, RadiationKinds> RadCorrection{1, 1};

    bool Kl_SolarDaySplitSet = false;  ///< the climate has an hourly year, which gives the next table
    /// Share 0..1 of a day's radiation that falls in each day part, by the class of the day's mean
    /// temperature.
    Array<float, DayParts, TempClasses> Kv_SolarDaySplit;

    std::int16_t Kl_BBRZone2006 = 0;  ///< climate zone 1..2 of the rules of 2006; 0 where the file has none
    std::int16_t Kl_BBRZone2008 = 0;  ///< climate zone 1..3 of the rules of 2008; 0 where the file has none

    bool Kl_StaFileRead = false;         ///< there are monthly statistics, and so monthly results
    MonthClassHours Kl_MonthClassHours;  ///< hours of the outdoor temperature, by (month or 0, class)

    bool Kl_HumFileRead = false;     ///< there are humidity statistics
    HumidityHours Kl_HumidityHours;  ///< hours by (°C, % relative humidity)

    /// Smoothed temperatures hour by hour and day by day, or null. See climate/detailed_temperatures.h.
    std::shared_ptr<const DetailedTemperatures> DetaljedTemp;
    /// The Sveby site's own hourly year, or null for a standard climate. See climate/hourly_year.h.
    std::shared_ptr<const SVEBY16_ClimateClass> siteYear;
    /// The hourly year of the Sveby site's reference station, or null.
    std::shared_ptr<const SVEBY16_ClimateClass> SVEBYFIL;

    /// The smoothed temperature of the year's hour `hour` (0..8800, the year's first being 1), or of a part
    /// of the day `day` (0..370, likewise), °C, by series 0..50; series -1 gives the hour of the day, or the
    /// day's number. -999 while the climate has no such temperatures. An index outside those bounds throws.
    float OutDoorTempHour(int hour, int series) const;
    float OutdoorTempDay(DayPart part, int day, int series) const;

    /// Shift of the mean temperature in a climate that the user has derived from another, K.
    float temperatureShift() const { return Kv_ClimateChange(0); }

    bool operator==(const ClimateClass&) const = default;
};
