/*
 * Applies what a user enters about obstacles and shading to a ShadingFactor, and carries the
 * result on to a solar protection or a file. The edits share flags: a new simple angle sets
 * EditData and clears Actual, while a typed factor sets Manual and EditData. A simple horizon
 * takes two calls, first the preparation and then the angle, because the angle changes nothing but
 * the top line. The elevation functions work on their arguments alone, and saving and loading use
 * the horizon's binary record.
 */
#include "project/envelope/horizon/horizon_input.h"

#include <algorithm>
#include <cmath>

#include "core/binary_filing.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "core/trigonometry.h"
#include "platform/files.h"
#include "project/envelope/building.h"

QString horizonName(HorizonOwner owner) {
    // The same words in every language, as the print selection names the horizons.
    return owner == HorizonOwner::Building ? "Horisont för byggnad" : "Horisont för solfångare";
}

// Needs the base part to exist, as front() of an empty list is undefined. The top at the end wins:
// 10° at the start and 25° at the end become 25° all round. Clearing Manual drops the mark that
// typeShadingFactor sets.
void prepareSimpleHorizon(ShadingFactor& horizon) {
    ShadingFactorData& base = horizon.Parts.front();
    base.AngleLow = -180;
    base.AngleHigh = 180;
    base.TopAngleLow = base.TopAngleHigh;
    base.BottomAngleLow = base.BottomAngleHigh = 0;
    base.OpacTopAngleLow = base.OpacTopAngleHigh = base.OpacBottomAngleLow = base.OpacBottomAngleHigh = 1;
    horizon.Manual = false;
}

void setSimpleHorizonAngle(ShadingFactor& horizon, float elevation) {
    ShadingFactorData& base = horizon.Parts.front();
    base.TopAngleLow = base.TopAngleHigh = elevation;
    horizon.EditData = true;
    horizon.Actual = false;
}

void typeShadingFactor(ShadingFactor& horizon, Radiation kind, Direction direction, YearPeriod period,
                       float factor) {
    const auto factorOf = [&](YearPeriod of) -> float& { return horizon.Factors(kind, direction, of); };
    factorOf(period) = factor;
    // The whole year is the plain mean of the seasons: summer 0.6 and winter 0.8 give 0.7. It is
    // overwritten on each call, so `period` must be summer or winter for the typed value to stay.
    factorOf(YearPeriod::WholeYear) = (factorOf(YearPeriod::Summer) + factorOf(YearPeriod::Winter)) / 2;
    horizon.Manual = horizon.EditData = true;
}

void copyToSolarProtection(const ShadingFactor& horizon, Direction direction, SolarProtection& protection) {
    // The roof stands unless a facade has this direction, so a direction without a facade ends up
    // there.
    MovableShade* shade = &protection.roof;
    for (Facade facade : facades)
        if (directionOf(facade) == direction) shade = &protection.facade(facade);
    // Each factor as the dialog shows it, to four decimals: 0.60331 goes over as 0.6033.
    const auto shown = [&](Radiation kind, YearPeriod period) {
        return static_cast<float>(
            TextToValue(formatNumber(horizon.Factors(kind, direction, period), u"0.0000")));
    };
    const auto seasonsOf = [&](Radiation kind) {
        return ShadePoints{.winter = shown(kind, YearPeriod::Winter),
                           .summer = shown(kind, YearPeriod::Summer)};
    };
    shade->Bv_ShadeFaktorDir = seasonsOf(Radiation::Direct);
    shade->Bv_ShadeFaktorDiff = seasonsOf(Radiation::Diffuse);
    // These values are fixed and do not come from the horizon; whatever the shade held before is
    // replaced.
    shade->Bv_ShadeOnTemp = {.winter = 0, .summer = 20};
}

float AngleFromHeights(float obstacleHeight, float eyeHeight, float distance) {
    if (distance == 0) return 90;
    return static_cast<float>(std::atan((obstacleHeight - eyeHeight) / distance) / 3.14 * 180);
}

// Takes the arcsine of rise over line of sight: 3 m up and 4 m away give 3 / 5 = 0.6, or 36.87°.
// hypot squares the distance, so its sign has no effect; the sign of the height difference is put
// back at the end.
float elevationFromDifference(float heightDifference, float distance) {
    const double rise = std::abs(heightDifference);
    const double sight = std::hypot(rise, double{distance});
    // Both lengths are zero here, and 0 / 0 would give NaN.
    if (sight == 0) return 0;
    // Rounding could lift the ratio just above 1, where asin gives NaN.
    const double angle = Trigmetric::RadiansToDegrees(std::asin(std::min(rise / sight, 1.0)));
    return static_cast<float>(heightDifference < 0 ? -angle : angle);
}

QString elevationCaption(float heightDifference, float distance) {
    return "Höjd=" + numberText(heightDifference) + "m Avstånd=" + numberText(distance) +
           "m Ger en höjdvinkel på " +
           formatNumber(elevationFromDifference(heightDifference, distance), u"0.00") + " grader";
}

void saveHorizon(const QString& path, const ShadingFactor& horizon) {
    BinaryWriter file;
    write(file, horizon);
    writeFile(path, file.bytes());
}

// Reads into a new horizon, so a file that fails part way throws before the caller's own horizon
// is touched.
ShadingFactor loadHorizon(const QString& path) {
    BinaryReader file(readFile(path));
    ShadingFactor horizon;
    read(file, horizon);
    return horizon;
}
