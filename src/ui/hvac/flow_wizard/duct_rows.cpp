#include "ui/hvac/flow_wizard/duct_rows.h"

#include "core/texts.h"

QString surroundingCaption(Surrounding to) {
    switch (to) {
        case Surrounding::Ground: return Strings(27843);   // Losses to the ground
        case Surrounding::Fixed: return Strings(27844);    // Losses to a fixed temperature
        case Surrounding::Outdoor: return Strings(27845);  // Losses to the outdoor air
        case Surrounding::Room: return Strings(27846);     // Losses to the room air
    }
    return {};
}
