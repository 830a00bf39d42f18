#pragma once

#include "engine/rules/passive_house_check.h"
#include "project/rules/standard_links.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The check of a passive house or a mini-energy house against the FEBY12 criteria. It edits a copy of the
/// project's record, which OK stores.
class PassiveHouseWindow : public DraftDialog<FEBY12_PAM_Class> {
public:
    PassiveHouseWindow(PassiveHouseLevel level, Workspace& workspace, QWidget* parent);

    /// What the automatic values come from: the last run, the project it calculated and the site.
    PassiveHouseSources sources() const;
    PassiveHouseLevel level() const { return level_; }

private:
    PassiveHouseCheck check() { return {draft(), sources()}; }
    void addSite(Form form);
    void addOperatingTime(Form form);
    void addValues(Form form);
    void addHeating(Form form);
    void chooseCoefficients();
    /// OK: stores what was changed in the check since the opening.
    bool store();

    PassiveHouseLevel level_;
    Workspace& workspace_;
    Swedish_Roules_Class links_;
    bool referenceShown_ = false;  ///< the operating times of building types are offered
    int exposure_ = -1;            ///< ticked in the coefficients' panel: 0 several sides, 1 one side
    int shielding_ = -1;           ///< 0 none, 1 moderate, 2 heavy
    Opening opening_;
};

/// The zero-energy balance of the FEBY12 criteria, on a copy of the project's record that OK stores.
class ZeroEnergyWindow : public DraftDialog<FEBY12_Nollenergihus_Class> {
public:
    ZeroEnergyWindow(Workspace& workspace, QWidget* parent);
    PassiveHouseSources sources() const;

private:
    ZeroEnergyCheck check() { return {draft(), sources()}; }
    bool store();
    Workspace& workspace_;
    Swedish_Roules_Class links_;
    Opening opening_;
};

/// Opens the window of a level, or brings it forward where it is open already. It stays open beside the
/// others; its OK stores what was changed in it, without calculating, and keeps what another window changed
/// in the record meanwhile.
void showPassiveHouseWindow(PassiveHouseLevel level, Workspace& workspace, QWidget* parent);
void showZeroEnergyWindow(Workspace& workspace, QWidget* parent);
