#include "support/gui/gallery.h"

#include "ui/facade/leakage_variation_dialog.h"
#include "ui/facade/pressure_test_dialog.h"
#include "ui/facade/wind_pressure_dialog.h"

GALLERY_WINDOW(PressureTest, new PressureTestDialog(workspace.project(), nullptr))
GALLERY_WINDOW(LeakageVariation, new LeakageVariationDialog(nullptr))
GALLERY_WINDOW(LeakageVariationImplausible, new LeakageVariationDialog(nullptr, {.first = {10, 22, 0.40}}))
GALLERY_WINDOW(WindPressure, new WindPressureDialog(nullptr))
