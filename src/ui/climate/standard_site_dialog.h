#pragma once

#include "climate/site_list.h"
#include "ui/kit/dialog.h"

struct StandardSiteChoice {
    ClimateIdentity climate;
    float temperatureCorrection = 0;  ///< added to every outdoor temperature, K
    bool GetBBRZone = false;          ///< ask for the climate zone when the site changes
    bool onMap = true;                ///< the window with the map, else the list with the correction
};

/// Chooses among the numbered climate files, on the map or from the list with a temperature correction.
/// Without a choice OK leaves the climate as it is. Its switch to the other window closes it unconfirmed.
class StandardSiteDialog : public DraftDialog<StandardSiteChoice> {
public:
    StandardSiteDialog(const StandardSiteChoice& choice, const SiteList& list, QWidget* parent);
    /// Closed by the switch to the window of the other kind.
    bool switched() const { return switched_; }

private:
    bool confirm() override;
    void addList(Form form);
    void addSitePanel(Form form);
    void addCorrection(Form form);
    void addMap(Form form);
    void chooseNearest(QPointF place);
    void switchWindow();
    void choose(const SiteEntry& site);
    QList<SiteEntry> listedSites() const;
    /// Null while the climate is a Sveby site's, or none of the list.
    const SiteEntry* chosenSite() const;
    /// The site of the panel: the last one chosen, kept after a click beside the sites.
    const SiteEntry* shownSite() const;

    QList<SiteEntry> sites_;
    ClimateIdentity kept_;  ///< the climate that OK leaves while no site is chosen
    bool olderFiles_ = false;
    bool siteShown_ = true;  ///< a site was shown since the list was last filled
    bool corrected_;
    int shown_;
    bool switched_ = false;
};
