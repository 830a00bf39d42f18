#pragma once

#include "climate/climate_folders.h"
#include "ui/kit/dialog.h"

/// Chooses one of the Swedish localities, on a map or in a list, and which of its years to calculate with.
/// Without a choice OK leaves the climate as it is.
class SvebySiteDialog : public DraftDialog<ClimateIdentity> {
public:
    SvebySiteDialog(const ClimateIdentity& climate, const ClimateFolders& folders, QWidget* parent);

private:
    enum class Order { Alphabetical, SouthToNorth };

    bool confirm() override;
    void addMap(Form form);
    void addList(Form form);
    void addSitePanel(Form form);
    void addGenerations(Form form, const ClimateFolders& folders);
    void addSpecialSites(Form form, const ClimateFolders& folders);
    void addTestYearInfo(Form form, const ClimateFolders& folders);
    QList<int> listedSites() const;

    int site_ = 0;             ///< 0 while none is chosen
    int hovered_ = 0;          ///< the site nearest to the pointer; 0 while that is off the map
    bool panelShown_ = false;  ///< the chosen site's panel, once there was a site to show
    bool infoShown_ = false;   ///< the information on the test years
    SvebyGeneration generation_ = SvebyGeneration::NormalYear;
    Order order_ = Order::Alphabetical;
};
