#include "ui/envelope/windows/window_figures_dialog.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/building.h"
#include "ui/kit/widgets.h"

WindowFiguresDialog::WindowFiguresDialog(const Building& building, QWidget* parent)
    : Dialog(Strings(1819), parent, Buttons::Cancel) {  // Key figures for windows
    setColours(this, {}, QColor(255, 255, 225));        // light yellow
    float windowArea = 0;
    float wallArea = 0;
    for (Facade facade : facades) {
        windowArea += building.windows.Bv_Window(facade).area;
        wallArea += building.walls.Bv_Wall(facade).area;
    }
    const QString none = "-";
    form().figure(Strings(1828), fieldText(windowArea), "m²").named("TotWinArea");  // Total window area
    form().figure(Strings(1826), fieldText(wallArea), "m²").named("TotWallArea");   // Total facade area
    form()
        .figure(Strings(1827),  // The one by the other
                wallArea > 0 ? fieldText(std::floor(1000 * windowArea / wallArea) / 10) : fieldText(-1), "%")
        .named("TotWinPart");

    // Without a floor area there is no share of it to show, where the 100 × area / 0.00001 that the division
    // would give reads as a figure.
    const auto ofFloorArea = [&](float area) {
        return building.Bv_Totalyta > 0 ? formatFixed(100.0 * area / (building.Bv_Totalyta + 0.00001), 1)
                                        : none;
    };
    // The window area of each facade, and of them all, relative to the building's floor area
    for (Facade facade : facades)
        form()
            .figure(Strings(15211 + static_cast<int>(facade)),
                    ofFloorArea(building.windows.Bv_Window(facade).area), "%")
            .named("ofFloor" + QString::number(static_cast<int>(facade)));
    form().figure(Strings(15215), ofFloorArea(windowArea), "%").named("ofFloorSum");
}
