#pragma once

// What the flow wizard's pages share in showing figures.

#include "core/number_format.h"
#include "core/units.h"
#include "ui/kit/bindings.h"

/// Shown with the user's decimal sign.
inline QString number(double value) { return numberText(static_cast<float>(value)); }
inline QString twoDecimals(double value) { return formatFixed(value, 2); }

/// The units an air flow can be typed in.
inline Options flowUnits() {
    Options units;
    for (int code = 0; code <= 11; ++code)
        units.append({code, AirFlowUnitText(static_cast<AirFlowUnit>(code))});
    return units;
}
