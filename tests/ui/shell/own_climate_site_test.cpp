#include "climate/own_climates.h"
#include "office_workspace.h"
#include "project/project.h"
#include "ui/climate/climate_editor.h"

// A climate moved from the site's own is the same site: the building keeps its solar load switched off,
// through the move and back again. Another site has the sun on.
TEST(OwnClimateSite, AMovedClimateKeepsTheSolarLoadAsItWasAndAnotherSiteSwitchesItOn) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    Project unlit = workspace.project();
    unlit.freeHeat.SOLBELASTNING = false;
    workspace.commit(unlit, "Sollast");
    const ClimateIdentity site = workspace.project().site.climate;

    for (const double shift : {2.0, 1.0, 0.0}) {
        ClimateEditor editor(workspace, nullptr);
        editor.setShift(shift);
        editor.createShifted();
        EXPECT_EQ(workspace.project().site.climate.Kl_SiteNr >= firstOwnClimateNr, shift != 0) << shift;
        EXPECT_FALSE(workspace.project().freeHeat.SOLBELASTNING) << shift;
    }
    EXPECT_EQ(workspace.project().site.climate, site);

    Project moved = workspace.project();
    moved.site.climate = {.Kl_SiteNr = site.Kl_SiteNr == 37416 ? 37405 : 37416};  // Stockholm or Göteborg
    workspace.commit(moved, "Ort");
    EXPECT_TRUE(workspace.project().freeHeat.SOLBELASTNING);
}
