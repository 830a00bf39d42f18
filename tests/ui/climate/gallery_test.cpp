#include "support/gui/gallery.h"

#include "climate/sites.h"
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
