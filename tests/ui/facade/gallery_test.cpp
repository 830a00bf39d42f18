#include "support/gui/gallery.h"

#include "ui/facade/pressure_test_dialog.h"

GALLERY_WINDOW(PressureTest, new PressureTestDialog(workspace.project(), nullptr))
