#include "project/envelope/horizon/horizon_texts.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/horizon/horizon.h"

namespace {

QString edgeText(float bottom, float bottomOpacity, float top, float topOpacity) {
    // the part shades from an elevation of %1 degrees with an effect of %2 to …
    return Strings(11005).arg(numberText(bottom), formatNumber(bottomOpacity, u"0%"), numberText(top),
                              formatNumber(topOpacity, u"0%"));
}

QString startText(const ShadingFactorData& part) {
    return edgeText(part.BottomAngleLow, part.OpacBottomAngleLow, part.TopAngleLow, part.OpacTopAngleLow);
}

QString endText(const ShadingFactorData& part) {
    return edgeText(part.BottomAngleHigh, part.OpacBottomAngleHigh, part.TopAngleHigh, part.OpacTopAngleHigh);
}

}  // namespace

QString partListText(const ShadingFactorData& part) {
    // %1 %2 degrees to %3 degrees
    return Strings(11004).arg(part.Name, numberText(part.AngleLow), numberText(part.AngleHigh));
}

QString PointDescription(const ShadingFactor& horizon, int Point) {
    if (Point < 0 || Point > horizon.NrOfPart()) return Strings(11006).arg(Point);  // Part %1 is not defined
    const ShadingFactorData& part = horizon.Parts[Point];
    // Part %1: From azimuth %2 …, to azimuth %4 …
    return Strings(11007).arg(numberText(Point), numberText(part.AngleLow), startText(part),
                              numberText(part.AngleHigh), endText(part));
}

QString BaseDescription(const ShadingFactor& horizon) {
    const ShadingFactorData& base = horizon.Parts.front();
    if (base.BottomAngleLow == base.TopAngleLow) return Strings(11008);  // No general shading
    return Strings(11009).arg(startText(base));  // Base shading in all directions: …
}
