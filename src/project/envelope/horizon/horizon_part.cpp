#include "project/envelope/horizon/horizon_part.h"

#include <algorithm>
#include <cmath>

#include "core/interpolation.h"

namespace {

/// Goes through the one-degree cells from `from` to `to`, both 0 or more: `first` and `last` get a partly
/// covered cell at either end with its covered share, `whole` the others. An end on a whole degree takes in
/// the cell that begins there.
template <class First, class Last, class Whole>
void forEachCell(float from, float to, First first, Last last, Whole whole) {
    int firstWhole = static_cast<int>(from);
    int lastWhole = static_cast<int>(to);
    if (const float edge = std::trunc(from); edge < from) first(firstWhole++, edge + 1 - from);
    if (const float edge = std::trunc(to); edge < to) last(lastWhole--, to - edge);
    for (int cell = firstWhole; cell <= lastWhole; ++cell) whole(cell);
}

/// Shades one column, of which the part covers the share `width`, as the part stands at `position`.
void SetSkyLine(SkyViewMap& sky, const ShadingFactorData& part, int column, float position, float width) {
    const auto along = [&](float atStart, float atEnd) {
        return InterpolLinear(position, part.AngleLow + 180, part.AngleHigh + 180, atStart, atEnd);
    };
    const float top = std::clamp(along(part.TopAngleLow, part.TopAngleHigh), 0.0f, 90.0f);
    const float bottom = std::clamp(along(part.BottomAngleLow, part.BottomAngleHigh), 0.0f, 90.0f);
    if (std::trunc(top) == std::trunc(bottom)) return;
    const float topOpacity = along(part.OpacTopAngleLow, part.OpacTopAngleHigh);
    const float bottomOpacity = along(part.OpacBottomAngleLow, part.OpacBottomAngleHigh);

    const auto shade = [&](int row, float opacity) {
        sky(column, row) = std::max(0.0f, sky(column, row) - std::clamp(width * opacity, 0.0f, 1.0f));
    };
    forEachCell(
        bottom, top, [&](int row, float share) { shade(row, share * bottomOpacity); },
        [&](int row, float share) { shade(row, share * topOpacity); },
        [&](int row) { shade(row, InterpolLinear(row + 0.5f, bottom, top, bottomOpacity, topOpacity)); });
}

}  // namespace

void ShadingFactorData::limitValues() {
    for (float* azimuth : {&AngleLow, &AngleHigh}) *azimuth = std::clamp(*azimuth, -180.0f, 180.0f);
    for (float* elevation : {&TopAngleLow, &TopAngleHigh, &BottomAngleLow, &BottomAngleHigh})
        *elevation = std::clamp(*elevation, 0.0f, 90.0f);
    for (float* opacity : {&OpacBottomAngleLow, &OpacBottomAngleHigh, &OpacTopAngleLow, &OpacTopAngleHigh})
        *opacity = std::clamp(*opacity, 0.0f, 1.0f);
}

void ShadingFactorData::SetSky(SkyViewMap& sky) {
    limitValues();
    const float start = AngleLow + 180;
    const float stop = AngleHigh + 180;
    if (std::trunc(start) == std::trunc(stop)) {
        SetSkyLine(sky, *this, static_cast<int>(start), (start + stop) / 2, stop - start);
        return;
    }
    forEachCell(
        start, stop,
        [&](int column, float share) { SetSkyLine(sky, *this, column, (column + start) / 2, share); },
        [&](int column, float share) { SetSkyLine(sky, *this, column, (column + stop) / 2, share); },
        [&](int column) { SetSkyLine(sky, *this, column, column + 0.5f, 1); });
}
