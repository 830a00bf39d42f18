#pragma once

// The three indoor temperatures: what switches them on and off, and the order that they must keep.

#include <optional>

#include "project/hvac/climate_control.h"

/// The marker of a highest temperature or a cooling set-point that is not in use, °C.
inline constexpr float noUpperLimit = 999;

/// The marker of a temperature that is switched off or taken from elsewhere, °C.
inline constexpr float notSet = -999;

/// Whether there is a highest allowed temperature.
bool isCoolingRequired(const SetPoints& setPoints);

/// Switches the highest allowed temperature, and the cooling with it.
void requireCooling(ClimateControl& control, bool required);

/// Whether there is a highest allowed temperature in one day part.
bool isCoolingRequiredIn(const SetPoints& setPoints, DayPart part);

/// Switches the cooling demand of one day part, with the highest temperature and the cooling set-point that
/// it brings. Without a demand by day there is none at night either.
void requireCoolingIn(ClimateControl& control, DayPart part, bool required, float highest, float setPoint);

/// The temperatures of one day part that break the order lowest ≤ cooling set-point ≤ highest.
struct PartDisorder {
    bool lowest = false;
    bool setPoint = false;
    bool highest = false;
    bool any() const { return lowest || setPoint || highest; }
};
PartDisorder disorderIn(const SetPoints& setPoints, DayPart part);

/// Whether cooling aims at a set-point of its own, and not at the highest allowed temperature.
bool isBySetPoint(const SetPoints& setPoints);
void controlBySetPoint(SetPoints& setPoints, bool bySetPoint);

/// Gives the temperatures that are not in use the values that a run expects.
void completeSetPoints(SetPoints& setPoints);

/// Two temperatures in the wrong order.
struct Disorder {
    enum class Kind { LowestAboveHighest, SetPointAboveHighest, LowestAboveSetPoint };
    Kind kind;
    DayPart part;
    bool operator==(const Disorder&) const = default;
};

/// "First" is the one that ought to be the lower.
enum class Correction { LowerTheFirst, RaiseTheSecond, Swap };

/// The first disorder by day or by night among the temperatures in use.
std::optional<Disorder> findDisorder(const SetPoints& setPoints);
void correct(SetPoints& setPoints, Disorder disorder, Correction correction);
