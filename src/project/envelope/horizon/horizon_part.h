#pragma once

#include <QString>
#include <cstdint>

#include "core/array.h"

/// The open share of each one-degree cell of the sky, 1 open and 0 hidden, by azimuth + 180 and elevation.
using SkyViewMap = Array<float, Range<0, 360>, Range<0, 90>>;

/// An obstacle in one sector of the horizon. It hides the sky between a bottom and a top line, which run
/// straight from the sector's start ("Low") to its end ("High"). Azimuths count from the south, as the sun
/// goes: east is -90° and west is +90°. A start and a stop of reflection, which a horizon's reset would set
/// to 1 and 0, are not held: nothing reads them and neither is filed, so a part read back from a file would
/// differ from the same part just made by them alone.
struct ShadingFactorData {
    std::int16_t nr = 0;            ///< its place in the horizon when it was added
    QString Name;                   ///< the user's name for it
    float AngleLow = 0;             ///< start azimuth, -180..180°
    float AngleHigh = 0;            ///< end azimuth, -180..180°
    float TopAngleLow = 0;          ///< top elevation at the start, 0..90°
    float TopAngleHigh = 0;         ///< top elevation at the end, 0..90°
    float BottomAngleLow = 0;       ///< bottom elevation at the start, 0..90°
    float BottomAngleHigh = 0;      ///< bottom elevation at the end, 0..90°
    float OpacBottomAngleLow = 0;   ///< opaqueness of the bottom line at the start, 0..1
    float OpacBottomAngleHigh = 0;  ///< opaqueness of the bottom line at the end, 0..1
    float OpacTopAngleLow = 0;      ///< opaqueness of the top line at the start, 0..1
    float OpacTopAngleHigh = 0;     ///< opaqueness of the top line at the end, 0..1

    /// Brings every value into its range.
    void limitValues();

    /// Takes the sky that this part hides off the map, after limiting the part's values.
    void SetSky(SkyViewMap& sky);

    bool operator==(const ShadingFactorData&) const = default;
};
