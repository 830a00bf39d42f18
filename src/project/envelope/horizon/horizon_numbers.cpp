/*
 * Does the arithmetic around a horizon: it interpolates between points, wraps angles, finds the
 * highest obstacle at an azimuth, turns a value into a colour and stores typed factors. Nothing is
 * kept between calls; results go back as return values or into the argument passed by reference.
 * HAngle reads the horizon's parts, while SetFactor writes its factors after passing each text
 * through NumValue.
 */
#include "project/envelope/horizon/horizon_numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/rounding.h"

// With XLow below XHigh the first two branches cover every value; the last is reached when the
// points come in falling order. All three lie on the same line: through (10, 2) and (20, 4), 25
// gives 5 and 5 gives 1.
float LineRegression(double Xvalue, double XLow, double XHigh, double YLow, double YHigh) {
    if (std::abs(YLow - YHigh) < 1e-20 || std::abs(XHigh - XLow) < 1e-20) return static_cast<float>(YLow);
    if (Xvalue > XLow) return static_cast<float>(YLow + (YHigh - YLow) * ((Xvalue - XLow) / (XHigh - XLow)));
    if (Xvalue < XHigh) return static_cast<float>(YLow - (YHigh - YLow) * ((XLow - Xvalue) / (XHigh - XLow)));
    return static_cast<float>(YHigh + (YHigh - YLow) * ((Xvalue - XHigh) / (XHigh - XLow)));
}

// With XLow 10, interval 10 and a rise from 2 to 4, both 15 and 5 give 3. XLow itself falls in the
// second branch and gives 4. Nothing is clamped, so 30 gives 6.
float PartOB(double Xvalue, double XLow, double XInterval, double YLow, double YHigh) {
    if (std::abs(YLow - YHigh) < 1e-20 || std::abs(XInterval) < 1e-20) return static_cast<float>(YLow);
    if (Xvalue > XLow) return static_cast<float>(YLow + (YHigh - YLow) * ((Xvalue - XLow) / XInterval));
    return static_cast<float>(YHigh + (YLow - YHigh) * ((XLow - Xvalue) / XInterval));
}

void checktemp(float& Temp) {
    if (Temp > 500) Temp = 500;
    if (Temp < 0) Temp = 0;
}

// Values on either limit stay. The upward loop runs last, so in a range narrower than a turn the
// lower limit wins: with 0..180, 270 drops to -90 and returns to 270.
float vink(float InAngle, double minv, double maxv) {
    double x = InAngle;
    while (x > maxv) x -= 360;
    while (x < minv) x += 360;
    return static_cast<float>(x);
}

// Starts at 1 because part 0 is the base shading, which does not count here. Both ends of a sector
// belong to it, and where sectors overlap the highest top wins.
float HAngle(const ShadingFactor& horizon, float Direction) {
    float highest = 0;
    for (int k = 1; k <= horizon.NrOfPart(); ++k) {
        const ShadingFactorData& part = horizon.Parts[static_cast<std::size_t>(k)];
        if (Direction < part.AngleLow || Direction > part.AngleHigh) continue;
        const float width = part.AngleHigh - part.AngleLow;
        // A part of no width is one the user may type: it stands at its start azimuth with its start
        // elevation.
        const float f = width == 0 ? 0 : (Direction - part.AngleLow) / width;
        // A top rising from 10° to 40° over azimuths -30..30 gives f = 0.5 at azimuth 0, and so
        // 25°.
        highest = std::max(highest, (part.TopAngleHigh - part.TopAngleLow) * f + part.TopAngleLow);
    }
    return highest;
}

// The first argument gets the highest weight, whereas GetColor puts red lowest: 1, 2, 3 pack to
// 66051.
std::int32_t SetColor(double RED, double BLUE, double GREEN) {
    return roundToInt(RED * 256 * 256 + BLUE * 256 + GREEN);
}

std::int32_t GetColor(double v, const std::array<float, 8>& n) {
    const auto rgb = [](int red, int green, int blue) { return red + 256 * green + 65536 * blue; };
    // The share of the way through the band from level k to k + 1, as 0..255. A band of no width is passed.
    const auto t = [&](int k) {
        const double width = double(n[k + 1]) - n[k];
        // A width of zero would divide by zero, so such a band counts as fully passed.
        const double share = width > 0 ? 255 * (v - n[k]) / width : 255;
        return static_cast<int>(roundToInt16(std::min(std::max(share, 0.0), 255.0)));
    };
    // Tested from the top down, so the highest level exceeded picks the band, and a value equal to
    // a level stays in the band below. With levels 0, 10 … 70, the value 32 is a fifth into band
    // 3: t is 51 and the colour is rgb(204, 204, 255).
    if (v > n[7]) return rgb(0, 255, 0);
    if (v > n[6]) return rgb(0, 255, t(6));
    if (v > n[5]) return rgb(0, t(5), 0);
    if (v > n[4]) return rgb(0, 0, 255 - t(4));
    if (v > n[3]) return rgb(255 - t(3), 255 - t(3), 255);
    if (v > n[2]) return rgb(255, 255, t(2));
    if (v > n[1]) return rgb(255, t(1), 0);
    if (v > n[0]) return rgb(t(0), 0, 0);
    return rgb(0, 0, 0);
}

double NumValue(const QString& Datas) {
    if (Datas.trimmed().isEmpty()) return 0;
    bool ok = false;
    // The default locale decides the decimal sign: where that is a comma, "0,75" gives 0.75.
    const double value = QLocale().toDouble(Datas.trimmed(), &ok);
    return ok ? value : 0;
}

void SetFactor(ShadingFactor& horizon, const std::array<std::array<QString, 5>, 4>& boxes) {
    using enum Radiation;
    struct Place {
        Radiation kind;
        YearPeriod period;
    };
    // Row order must match the rows of `boxes`. No place names the whole year, so its factors stay
    // as they were.
    const std::array<Place, 4> places{{{Diffuse, YearPeriod::Winter},
                                       {Direct, YearPeriod::Winter},
                                       {Diffuse, YearPeriod::Summer},
                                       {Direct, YearPeriod::Summer}}};
    for (std::size_t box = 0; box < 4; ++box)
        for (int direction = 0; direction <= 4; ++direction)
            horizon.Factors(places[box].kind, static_cast<Direction>(direction), places[box].period) =
                static_cast<float>(NumValue(boxes[box][static_cast<std::size_t>(direction)]));
}
