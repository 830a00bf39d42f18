#include "project/envelope/window_types.h"
#include "project/envelope/building.h"
#include "project/library/reference_lists.h"

TEST(WindowTypes, AnEmptyValueOrNoFacadeTickedChangesNothing) {
    Windows windows;
    windows.Bl_Window.solarFactor = FacadeInputMode::PerFacade;
    for (Facade facade : facades) windows.Bv_Window(facade) = {.solarFactor = 0.5f, .uValue = 2};
    windows.Bv_Window(Facade::North).solarFactor = 0.6f;
    const Windows before = windows;

    applyWindowType(windows, {.Name = "Fönster", .UValueText = "1,1-1,3", .SolarFactorText = " "},
                    {true, true, true, true});
    for (Facade facade : facades) EXPECT_FLOAT_EQ(windows.Bv_Window(facade).uValue, 1.2f);
    EXPECT_EQ(windows.Bv_Window(Facade::North).solarFactor, 0.6f);

    windows = before;
    applyWindowType(windows, {.Name = "Fönster", .UValueText = "1", .SolarFactorText = "0,4"}, {});
    EXPECT_EQ(windows, before);
}
