/*
 * Registers the climate dialogs and windows with the gallery, each under its own name with an
 * expression that builds it. An entry that needs another site first changes the project in the
 * workspace and only then builds its window, so the window opens on the changed climate. Small
 * helpers cover what several entries share: a site dialog for a given number, an editor turned to
 * a page, and one settings object for the statistics windows. The last two entries also click
 * controls before handing the window over, which gives a state that construction alone does not.
 */
#include "support/gui/gallery.h"

#include "core/texts.h"
#include "support/gui/steps.h"

#include "climate/sites.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/climate/added_climate_files.h"
#include "ui/climate/climate_data_window.h"
#include "ui/climate/climate_editor.h"
#include "ui/climate/climate_statistics_window.h"
#include "ui/climate/hourly_radiation_window.h"
#include "ui/climate/post_code_viewer.h"
#include "ui/climate/radiation_curve_editor.h"
#include "ui/climate/solar_graph_window.h"
#include "ui/climate/solar_load_window.h"
#include "ui/climate/standard_site_dialog.h"
#include "ui/climate/sun_data_table.h"
#include "ui/climate/sveby_site_dialog.h"
#include "ui/climate/user_climate_window.h"
#include "ui/climate/zone_question.h"

namespace {

// Builds the dialog from a bare site number, with the sites listed from the shipped climate folder
// alone. For example, standardSites(37405, false) starts from site 37405 with onMap off, while
// standardSites(2) leaves onMap at its default of true. The dialog has no parent, so whoever
// receives the pointer must see to its deletion.
QWidget* standardSites(int siteNr, bool onMap = true) {
    return new StandardSiteDialog({.climate = {siteNr}, .onMap = onMap},
                                  FillSiteList({shippedClimateFolder()}), nullptr);
}

/// The climate editor on a page of its menu bar.
QWidget* onPage(ClimateEditor* editor, ClimateEditor::Page page) {
    // The page is turned before the pointer goes back, and the same editor is returned, so that
    // construction and choice of page fit into the single expression a gallery entry takes.
    editor->showPage(page);
    return editor;
}

// Hands out a reference to one object that lives until the program ends, so it outlasts every
// window built on it. A temporary in its place would be gone once the entry's expression was done.
// The statistics entries share it: whatever is written to it for one is still there for the next
// in the same process.
ClimateDataSettings& statisticsChoices() {
    // Built on the first call, not at program start, so it does not depend on the order in which
    // the files' globals are initialised.
    static ClimateDataSettings choices;
    return choices;
}

}  // namespace

// Entries that move the project first join two steps with the comma operator: the left one,
// workspace.change, is complete before the right one reads workspace.climate() or builds the
// window. Swapped, the window would be built on the climate from before the move. The outer
// parentheses are needed as well, since the preprocessor would otherwise take that comma as the
// end of a macro argument.
GALLERY_WINDOW(SiteSveby,
               new SvebySiteDialog(svebyIdentity(findSvebySite("Kiruna")), {shippedClimateFolder()}, nullptr))
GALLERY_WINDOW(SiteOlderFiles, standardSites(2))
GALLERY_WINDOW(SiteInEstonia, standardSites(337418))
GALLERY_WINDOW(SiteListWithCorrection, standardSites(37405, false))
GALLERY_WINDOW(SiteListNoneShown, standardSites(99999, false))
GALLERY_WINDOW(SiteZoneQuestion, new ZoneQuestion({}, nullptr))

GALLERY_WINDOW(ClimateData,
               new ClimateDataWindow(workspace.climate(), workspace.libraries().Climate, nullptr))
GALLERY_WINDOW(ClimateEditor, new ClimateEditor(workspace, nullptr))
GALLERY_WINDOW(ClimateEditorDegreeHours,
               onPage(new ClimateEditor(workspace, nullptr), ClimateEditor::DegreeHourPage))
GALLERY_WINDOW(ClimateEditorCreate, onPage(new ClimateEditor(workspace, nullptr), ClimateEditor::Create))
GALLERY_WINDOW(ClimateEditorMonths, onPage(new ClimateEditor(workspace, nullptr), ClimateEditor::MonthValues))
GALLERY_WINDOW(ClimateEditorSimple, onPage(new ClimateEditor(workspace, nullptr), ClimateEditor::Simple))
GALLERY_WINDOW(ClimateDataKiruna,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Kiruna")); }),
                new ClimateDataWindow(workspace.climate(), workspace.libraries().Climate, nullptr)))
GALLERY_WINDOW(ClimateDataTallinn,
               (workspace.change([](Project& p) { p.site.climate = {.Kl_SiteNr = 337418}; }),
                new ClimateDataWindow(workspace.climate(), workspace.libraries().Climate, nullptr)))
GALLERY_WINDOW(ClimateEditorMalmo,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Malmö")); }),
                new ClimateEditor(workspace, nullptr)))
GALLERY_WINDOW(PostCodeViewer, new PostCodeViewer({}, nullptr))
GALLERY_WINDOW(ClimateStatisticsKiruna,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Kiruna")); }),
                new ClimateStatisticsWindow(workspace.climate(), statisticsChoices(), nullptr)))
GALLERY_WINDOW(SolarLoad, new SolarLoadWindow(workspace, nullptr))
GALLERY_WINDOW(SunData, new SunDataTable(workspace, nullptr))
GALLERY_WINDOW(SunHeight, new SunHeight(nullptr))
GALLERY_WINDOW(SolarGraphs, new SolarGraphWindow(workspace, nullptr))
GALLERY_PRINTOUT(SolarGraphSheets, ("Solinstrålning [W/m²]", "Utetemperatur [°C]"),
                 solarGraphPrintout(*workspace.run(), 600, {0, 2}))
GALLERY_WINDOW(AddedClimateFiles,
               new AddedClimateFiles({.CustomCimate_Dir = shippedClimateFolder()}, nullptr))
GALLERY_WINDOW(UserClimate, new UserClimateWindow(workspace, nullptr))
GALLERY_WINDOW(RadiationCurves, new RadiationCurveEditor(workspace, nullptr))
GALLERY_WINDOW(HourlyRadiationKiruna,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Kiruna")); }),
                new HourlyRadiationWindow(workspace, nullptr)))

// The same windows at the other ends of the climates: the south, the north and a site abroad.
GALLERY_WINDOW(ClimateStatisticsMalmo,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Malmö")); }),
                new ClimateStatisticsWindow(workspace.climate(), statisticsChoices(), nullptr)))
GALLERY_WINDOW(ClimateEditorKiruna,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Kiruna")); }),
                new ClimateEditor(workspace, nullptr)))
GALLERY_WINDOW(ClimateEditorTallinn,
               (workspace.change([](Project& p) { p.site.climate = {.Kl_SiteNr = 337418}; }),
                new ClimateEditor(workspace, nullptr)))
GALLERY_WINDOW(SolarLoadKiruna,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Kiruna")); }),
                new SolarLoadWindow(workspace, nullptr)))
GALLERY_WINDOW(SunDataTallinn, (workspace.change([](Project& p) { p.site.climate = {.Kl_SiteNr = 337418}; }),
                                new SunDataTable(workspace, nullptr)))
GALLERY_WINDOW(SolarGraphsKiruna,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Kiruna")); }),
                new SolarGraphWindow(workspace, nullptr)))
GALLERY_WINDOW(UserClimateTallinn,
               (workspace.change([](Project& p) { p.site.climate = {.Kl_SiteNr = 337418}; }),
                new UserClimateWindow(workspace, nullptr)))
GALLERY_WINDOW(RadiationCurvesMalmo,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Malmö")); }),
                new RadiationCurveEditor(workspace, nullptr)))
GALLERY_WINDOW(HourlyRadiationMalmo,
               (workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Malmö")); }),
                new HourlyRadiationWindow(workspace, nullptr)))
GALLERY_WINDOW(HourlyRadiationTallinn,
               (workspace.change([](Project& p) { p.site.climate = {.Kl_SiteNr = 337418}; }),
                new HourlyRadiationWindow(workspace, nullptr)))
GALLERY_WINDOW(UserClimateLevels, [&] {
    // The lambda is called on the spot by the trailing (), so the entry still passes one
    // expression whose value is the window. Braces do not shield commas from the preprocessor: a
    // comma in this body has to stand inside parentheses, as those of the calls here do.
    auto* window = new UserClimateWindow(workspace, nullptr);
    // The control is looked up by a text from the program's table, so a rewording there needs no
    // change here.
    click(*window, Strings(3103));  // A number of levels
    return window;
}())
GALLERY_WINDOW(UserClimateUpperLimitAndCurves, [&] {
    // A fresh window, so nothing chosen in the entry above carries over through the widget itself.
    auto* window = new UserClimateWindow(workspace, nullptr);
    click(*window, Strings(3101));  // A value whenever it is warmer
    // This control is named directly instead of through the text table. The click goes to the same
    // window as the one before, which is therefore returned with both choices made.
    click(*window, "ImpK");
    return window;
}())
