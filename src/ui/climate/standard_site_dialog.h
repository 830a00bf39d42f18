#pragma once

#include "climate/site_list.h"
#include "ui/kit/dialog.h"

struct StandardSiteChoice {
    ClimateIdentity climate;
    float temperatureCorrection = 0;  ///< added to every outdoor temperature, K
    bool GetBBRZone = false;          ///< ask for the climate zone when the site changes
    bool onMap = true;                ///< the map is shown beside the list
};

/// Chooses among the numbered climate files. Without a choice OK leaves the climate as it is.
class StandardSiteDialog : public DraftDialog<StandardSiteChoice> {
public:
    StandardSiteDialog(const StandardSiteChoice& choice, const SiteList& list, QWidget* parent);

private:
    bool confirm() override;
    void addList(Form form);
    void addSitePanel(Form form);
    void addCorrection(Form form);
    void addMap(Form form);
    void chooseNearest(QPointF place);
    void choose(const SiteEntry& site);
    QList<SiteEntry> listedSites() const;
    /// Null while the climate is a Sveby site's, or none of the list.
    const SiteEntry* chosenSite() const;

    QList<SiteEntry> sites_;
    ClimateIdentity kept_;  ///< the climate that OK leaves while no site is chosen
    bool olderFiles_ = false;
    bool corrected_;
};
