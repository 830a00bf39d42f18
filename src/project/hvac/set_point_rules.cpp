/*
 * Switches the highest temperature and the cooling set-point on and off, and finds and corrects
 * temperatures in the wrong order. Whether a value is in use is read from the value itself: a
 * highest temperature of 100 or more means no cooling demand, and a set-point near -999 means
 * control by the highest temperature. Lv_BörTemp holds the set-point, while Lv_BörTemp2 also tells
 * which control applies, so the two are kept in step. findDisorder reports one pair at a time, and
 * correct changes that pair in place.
 */
#include "project/hvac/set_point_rules.h"

#include <algorithm>

namespace {

constexpr float lowestMarker = 100;

/// The temperature that ought to be the lower, and the one that ought to be the higher.
template <class Points>
auto pairOf(Points& setPoints, Disorder disorder) {
    using enum Disorder::Kind;
    // LowestAboveHighest gives lowest and highest, SetPointAboveHighest set-point and highest,
    // LowestAboveSetPoint lowest and set-point. The result holds references, through which
    // `correct` writes.
    auto& first = disorder.kind == SetPointAboveHighest ? setPoints.Lv_BörTemp : setPoints.Lv_MinTillatenTemp;
    auto& second = disorder.kind == LowestAboveSetPoint ? setPoints.Lv_BörTemp : setPoints.Lv_MaxTillatenTemp;
    return std::tie(first(disorder.part), second(disorder.part));
}

bool isCoolingRequiredInEither(const SetPoints& setPoints) {
    // The smaller value decides, so one day part is enough: 25 by day and 999 at night gives true
    // here, but false in isCoolingRequired, which needs both.
    return std::ranges::min(setPoints.Lv_MaxTillatenTemp) < lowestMarker;
}

}  // namespace

bool isCoolingRequired(const SetPoints& setPoints) {
    return std::ranges::max(setPoints.Lv_MaxTillatenTemp) < lowestMarker;
}

void requireCooling(ClimateControl& control, bool required) {
    SetPoints& setPoints = control.setPoints;
    setPoints.Lv_MaxTillatenTemp.fill(required ? 22 : noUpperLimit);
    control.cooling.Bl_AC = control.cooling.Bl_ACnight = required;
    // Supply air without a highest temperature is never cooled.
    SupplyAirSettings& air = control.supplyAir;
    if (required && air.Bv_SupplyAirTemp_high == notSet) air.Bv_SupplyAirTemp_high = air.Bv_SupplyAirTemp_low;
    // Lv_BörTemp2 is left alone when cooling is switched on. After a switch-off it holds notSet,
    // so cooling then aims at the highest temperature until a set-point is chosen.
    if (!required)
        controlBySetPoint(setPoints, false);
    else if (std::ranges::max(setPoints.Lv_BörTemp) >= lowestMarker)
        setPoints.Lv_BörTemp = setPoints.Lv_MaxTillatenTemp;
}

bool isBySetPoint(const SetPoints& setPoints) {
    // The marker 999 passes this test, so a day part without a demand does not end control by
    // set-point.
    return std::ranges::min(setPoints.Lv_BörTemp2) > -900 && std::ranges::min(setPoints.Lv_BörTemp) > -900;
}

void controlBySetPoint(SetPoints& setPoints, bool bySetPoint) {
    // Either way the set-points start again from the highest temperature, and earlier ones are
    // lost.
    setPoints.Lv_BörTemp = setPoints.Lv_BörTemp2 = setPoints.Lv_MaxTillatenTemp;
    if (!bySetPoint) setPoints.Lv_BörTemp2.fill(notSet);
}

bool isCoolingRequiredIn(const SetPoints& setPoints, DayPart part) {
    return setPoints.Lv_MaxTillatenTemp(part) < lowestMarker;
}

void requireCoolingIn(ClimateControl& control, DayPart part, bool required, float highest, float setPoint) {
    SetPoints& points = control.setPoints;
    if (part == DayPart::Day && !required) {
        requireCooling(control, false);
        return;
    }
    if (part == DayPart::Day && !isCoolingRequiredIn(points, DayPart::Day)) {
        // This gives both day parts 22 °C, and the call for the night takes its share back.
        // Switching the day on with 25 and 24 thus ends with 25 and 24 by day and 999 at night.
        // The inner call is for the night, so it goes no deeper.
        requireCooling(control, true);
        // The night keeps no demand of its own until the user gives it one.
        requireCoolingIn(control, DayPart::Night, false, 0, 0);
    }
    points.Lv_MaxTillatenTemp(part) = required ? highest : noUpperLimit;
    points.Lv_BörTemp(part) = points.Lv_BörTemp2(part) = required ? setPoint : noUpperLimit;
    if (part == DayPart::Night) control.cooling.Bl_ACnight = required;
}

PartDisorder disorderIn(const SetPoints& setPoints, DayPart part) {
    const float lowest = setPoints.Lv_MinTillatenTemp(part);
    PartDisorder found;
    if (!isCoolingRequiredIn(setPoints, part)) return found;
    const float highest = setPoints.Lv_MaxTillatenTemp(part);
    const float setPoint = setPoints.Lv_BörTemp(part);
    const auto mark = [](bool wrong, bool& first, bool& second) {
        first |= wrong;
        second |= wrong;
    };
    // Equal temperatures are in order. With lowest 20, set-point 26 and highest 25, only this test
    // fails, and it marks the highest and the set-point; later tests add marks but clear none.
    mark(highest < setPoint, found.highest, found.setPoint);
    mark(highest < lowest, found.highest, found.lowest);
    mark(setPoint < lowest, found.setPoint, found.lowest);
    return found;
}

void completeSetPoints(SetPoints& setPoints) {
    const auto cooled = [&](DayPart part) { return isCoolingRequiredIn(setPoints, part); };
    if (!isCoolingRequired(setPoints) && (cooled(DayPart::Day) || cooled(DayPart::Night))) {
        // A demand by day alone: the night has neither a highest temperature nor a set-point.
        for (DayPart part : dayParts) {
            if (!cooled(part)) setPoints.Lv_BörTemp(part) = setPoints.Lv_MaxTillatenTemp(part) = noUpperLimit;
            // Filling both day parts makes this control by set-point, with 999 standing for the
            // part without a demand.
            setPoints.Lv_BörTemp2(part) = setPoints.Lv_BörTemp(part);
        }
    } else if (!isCoolingRequired(setPoints)) {
        // Must come first, as controlBySetPoint copies these values into both set-points.
        setPoints.Lv_MaxTillatenTemp.fill(noUpperLimit);
        controlBySetPoint(setPoints, true);
    } else if (isBySetPoint(setPoints)) {
        // `correct` changes Lv_BörTemp alone; the second copy catches up here.
        setPoints.Lv_BörTemp2 = setPoints.Lv_BörTemp;
    } else {
        controlBySetPoint(setPoints, false);
    }
}

std::optional<Disorder> findDisorder(const SetPoints& setPoints) {
    using enum Disorder::Kind;
    // The kind is the outer loop, so lowest against highest is checked for day and night before
    // any set-point. A night at 999 needs no exception: its set-point of 999 is not above its
    // highest of 999.
    for (Disorder::Kind kind : {LowestAboveHighest, SetPointAboveHighest, LowestAboveSetPoint})
        for (DayPart part : dayParts) {
            // The set-point is checked under control by it wherever a highest temperature is required, by
            // day only too. Without one the window hides the set-point, which the project may keep as it is.
            if (kind != LowestAboveHighest &&
                !(isBySetPoint(setPoints) && isCoolingRequiredInEither(setPoints)))
                return {};
            if (const auto [first, second] = pairOf(setPoints, {kind, part}); first > second)
                return Disorder{kind, part};
        }
    return {};
}

void correct(SetPoints& setPoints, Disorder disorder, Correction correction) {
    // One correction may leave another disorder. With lowest 20, set-point 26 and highest 19, a
    // swap gives 19 and 20, and the set-point is still above the highest, so findDisorder has to
    // be asked again.
    const auto [first, second] = pairOf(setPoints, disorder);
    switch (correction) {
        case Correction::LowerTheFirst: first = second; break;
        case Correction::RaiseTheSecond: second = first; break;
        case Correction::Swap: std::swap(first, second); break;
    }
}
