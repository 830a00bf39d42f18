#pragma once

// The mean wind pressure on a building's envelope and inside it. Each of seven parts (four walls, two roof
// slopes, the floor) has a form factor, the ratio of its pressure to the dynamic pressure of the wind, and
// a share of the area. The pressure inside settles at the area-weighted mean of the outside pressures.

#include <array>
#include <optional>

/// Walls 1 to 4, roof slopes 1 and 2, floor.
inline constexpr int envelopeParts = 7;

/// How the wind slows near the ground: u(z) = a · v · z^b. The first takes the speed as it is at every
/// height.
enum class Terrain { GivenSpeed, OpenLevel, Windbreaks, Dense, Town };

/// The form factor of a wall that the wind meets at `angle` degrees. Reduces the angle into −180..180 first.
float SetFormFactorWall(float& angle);

/// The form factor of roof slope 1 or 2 of `pitch` degrees, with the wind at `direction` degrees against the
/// ridge; both within −90..90.
float RoofFormFactor(int slope, float pitch, float direction);

/// The wind speed at `height` m, m/s.
double windSpeedAt(Terrain terrain, double speed, double height);

struct EnvelopePressures {
    std::array<std::optional<double>, envelopeParts> part;  ///< mean over the height, Pa; none without area
    double inside = 0;                                      ///< mean pressure in the building, Pa
    double difference = 0;  ///< mean pressure difference across the envelope, Pa
};

/// Averaged over `points` heights strictly between the ground and `height` m.
EnvelopePressures EnvelopePressure(double speed, double height, int points, Terrain terrain,
                                   const std::array<double, envelopeParts>& formFactors,
                                   const std::array<double, envelopeParts>& areaShares);

/// The four walls' and two slopes' form factors, and 0 for the floor, with two decimals as they are shown.
/// `incidence` is the wind's angle on wall 1, `pitch1` and `pitch2` the slopes and `direction` the wind
/// against the ridge, all in degrees.
std::array<double, envelopeParts> automaticFormFactors(double incidence, double pitch1, double pitch2,
                                                       double direction);
