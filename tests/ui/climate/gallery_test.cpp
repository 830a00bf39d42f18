#include "support/gui/gallery.h"

#include "climate/sites.h"
#include "project/library/libraries.h"
#include "ui/climate/climate_data_window.h"
#include "ui/climate/climate_editor.h"
#include "ui/climate/standard_site_dialog.h"
#include "ui/climate/sveby_site_dialog.h"
#include "ui/climate/zone_question.h"

namespace {

QWidget* standardSites(int siteNr) {
    return new StandardSiteDialog({.climate = {siteNr}}, FillSiteList({shippedClimateFolder()}), nullptr);
}

}  // namespace

GALLERY_WINDOW(SiteSveby,
               new SvebySiteDialog(svebyIdentity(findSvebySite("Kiruna")), {shippedClimateFolder()}, nullptr))
GALLERY_WINDOW(SiteOlderFiles, standardSites(2))
GALLERY_WINDOW(SiteInEstonia, standardSites(337418))
GALLERY_WINDOW(SiteZoneQuestion, new ZoneQuestion({}, nullptr))

GALLERY_WINDOW(ClimateData,
               new ClimateDataWindow(workspace.climate(), workspace.libraries().Climate, nullptr))
GALLERY_WINDOW(ClimateEditor, new ClimateEditor(workspace, nullptr))
