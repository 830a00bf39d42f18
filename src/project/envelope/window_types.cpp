/*
 * Copies the U-value and solar factor of a library window type, given as texts, into the facades
 * chosen.
 */
#include "project/envelope/window_types.h"

#include <algorithm>

#include "core/number_input.h"
#include "project/envelope/building.h"
#include "project/library/reference_lists.h"

namespace {

void takeValue(float& value, const QString& libraryText) {
    const QString text = libraryText.trimmed();
    if (text.isEmpty()) return;
    // The search starts at the second character, so that a leading minus makes no range: "1.0-1.4"
    // gives 1.2.
    const qsizetype dash = text.indexOf('-', 1);
    value = static_cast<float>(
        dash < 0 ? TextToValue(text) : (TextToValue(text.left(dash)) + TextToValue(text.mid(dash + 1))) / 2);
}

}  // namespace

void applyWindowType(Windows& windows, const WindowType& type, const PerFacade<bool>& chosen) {
    for (Facade facade : facades)
        if (chosen(facade))
            applyWindowType(windows.Bv_Window(facade).uValue, windows.Bv_Window(facade).solarFactor, type);
    // Once some facades are chosen and others not, their values may differ, so both input modes
    // become per facade; all or none leaves them.
    if (std::ranges::adjacent_find(chosen, std::not_equal_to()) != chosen.end())
        windows.Bl_Window.uValue = windows.Bl_Window.solarFactor = FacadeInputMode::PerFacade;
}

void applyWindowType(float& uValue, float& solarFactor, const WindowType& type) {
    takeValue(uValue, type.UValueText);
    takeValue(solarFactor, type.SolarFactorText);
}
