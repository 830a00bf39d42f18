/*
 * Applies a window type, whose values are texts, to the facades ticked for it. Blank texts and
 * unticked facades must leave the windows as they were, and the entry mode changes only when some
 * but not all facades are ticked.
 */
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
    // A range counts as its middle: "1,1-1,3" gives (1.1 + 1.3) / 2 = 1.2. The solar factor text
    // is blank, so North keeps its own 0.6 below.
    for (Facade facade : facades) EXPECT_FLOAT_EQ(windows.Bv_Window(facade).uValue, 1.2f);
    EXPECT_EQ(windows.Bv_Window(Facade::North).solarFactor, 0.6f);

    windows = before;
    // The empty braces tick no facade, so even a type with both values filled in has nothing to
    // act on.
    applyWindowType(windows, {.Name = "Fönster", .UValueText = "1", .SolarFactorText = "0,4"}, {});
    EXPECT_EQ(windows, before);
}

// A type given to some of the facades makes each facade's values its own; given to all four it leaves the way
// they are entered as it was.
TEST(WindowTypes, OnlyATypeGivenToSomeFacadesMakesEachFacadesValuesItsOwn) {
    using M = FacadeInputMode;
    const WindowType type{.Name = "Fönster", .UValueText = "1,2", .SolarFactorText = "0,5"};
    struct Case {
        PerFacade<bool> chosen;
        M mode;
    };
    for (const Case& c :
         {Case{{true, true, true, true}, M::SameForAll}, Case{{true, false, true, false}, M::PerFacade}}) {
        Windows windows;
        windows.Bl_Window.uValue = windows.Bl_Window.solarFactor = M::SameForAll;
        applyWindowType(windows, type, c.chosen);
        // Both modes start as shared; they stay so when all four facades are ticked and become per
        // facade when two are.
        EXPECT_EQ(windows.Bl_Window.uValue, c.mode) << c.chosen(Facade::East);
        EXPECT_EQ(windows.Bl_Window.solarFactor, c.mode) << c.chosen(Facade::East);
        EXPECT_FLOAT_EQ(windows.Bv_Window(Facade::West).uValue, 1.2f);
        EXPECT_FLOAT_EQ(windows.Bv_Window(Facade::South).solarFactor, 0.5f);
    }
}
