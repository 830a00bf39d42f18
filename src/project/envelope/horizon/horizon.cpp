/*
 * Keeps a horizon's parts, sky map and shading factors in step. Changing the parts marks the
 * factors as out of date through Actual; rebuildSkyView redraws the map, and TempDistrube_SFT
 * blends the seasonal factors into one per temperature class.
 */
#include "project/envelope/horizon/horizon.h"

#include <algorithm>

#include "core/rounding.h"
#include "core/texts.h"

// WorkingMode and DLL keep their values, as do the counters, which rebuildSkyView clears.
void ShadingFactor::reset() {
    Name = "Horisont";
    Parts = {{.Name = Strings(7594) + " - 0",  // Part
              .AngleLow = -180,
              .AngleHigh = 180,
              .OpacBottomAngleLow = 1,
              .OpacBottomAngleHigh = 1,
              .OpacTopAngleLow = 1,
              .OpacTopAngleHigh = 1}};
    EditData = Manual = false;
    Actual = true;
    Lattitude = LattitudeDeg = 0;
    SkyView.edit().fill(1);
    Factors.fill(1);
    ClassFactors.fill(0);  // until the factors are spread over the classes again
}

bool ShadingFactor::AddPart(ShadingFactorData part) {
    if (Parts.size() >= maxParts) return false;
    // Taken before the push, so the number equals the index that the part gets.
    part.nr = static_cast<std::int16_t>(Parts.size());
    Parts.push_back(std::move(part));
    EditData = true;
    Actual = false;
    return true;
}

bool ShadingFactor::DelPart(int PartNr) {
    // Refusing part 0 is what keeps Parts from ever becoming empty.
    if (PartNr < 1 || PartNr > NrOfPart()) return false;
    Parts.erase(Parts.begin() + PartNr);
    EditData = true;
    Actual = false;
    return true;
}

void ShadingFactor::ZeroShades() {
    Factors.fill(1);
    ClassFactors.fill(1);
}

void ShadingFactor::rebuildSkyView() {
    if (Manual) return;
    // edit() first detaches the map from other copies of the horizon, so their skies stay as they
    // were.
    SkyViewMap& sky = SkyView.edit();
    sky.fill(1);
    // The parts are drawn onto an open sky in list order, the base shading first.
    for (ShadingFactorData& part : Parts) part.SetSky(sky);
    TotalCounter = ShadeCounter = {};
}

void ShadingFactor::TempDistrube_SFT(const Array<float, DayParts, TempClasses>& Kv_FikPartOfYear) {
    // The sum is rounded to a whole number at every class, and the next class builds on the
    // rounded value.
    PerClass<int> runningSum;
    int total = 0;
    for (int c : tempClasses)
        runningSum(c) = total = roundToInt(double{Kv_FikPartOfYear(DayPart::Day, c)} +
                                           Kv_FikPartOfYear(DayPart::Night, c) + total);
    // Without any hours the old class factors stay, and the division below is never by 0.
    if (total == 0) return;

    for (int c : tempClasses) {
        const float position = static_cast<float>(runningSum(c)) / static_cast<float>(total);
        // Summer alone holds up to a position of 0.2 and winter alone from 0.8. Halfway, at 0.5, a
        // summer factor of 0.9 and a winter factor of 0.5 give 0.7.
        const float weight = std::clamp((position - 0.2f) / 0.6f, 0.0f, 1.0f);
        for (Radiation kind : radiationKinds)
            for (Direction direction : directions)
                ClassFactors(kind, direction, c) =
                    Factors(kind, direction, YearPeriod::Summer) * (1 - weight) +
                    Factors(kind, direction, YearPeriod::Winter) * weight;
    }
}
