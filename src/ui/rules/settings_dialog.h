#pragma once

#include <functional>

#include "engine/rules/rule_limits.h"
#include "project/supply/prices/primary_energy_factors.h"
#include "results/rules/property_shares.h"
#include "ui/kit/dialog.h"

class Workspace;

struct RuleSettings {
    BBR_Class rules;
    PE_Faktorer_Class factors;
};

/// How the building is checked against the building rules, with the limits that the choices lead to.
class RuleSettingsDialog : public DraftDialog<RuleSettings> {
public:
    RuleSettingsDialog(const Workspace& workspace, QWidget* parent);

    /// Where the weighting factors go at the OK of their own window, whatever becomes of these settings.
    void storeFactorsBy(std::function<void(const PE_Faktorer_Class&)> store) {
        storeFactors_ = std::move(store);
    }

private:
    BBR_Class& rules() { return draft().rules; }
    /// Brings the automatic settings and the limits into line with the draft.
    void settle();
    /// The size flag that the area and the building type leave no choice about.
    std::optional<bool> forcedSize() const;

    void addVersion(Form group);
    void addGeographicFactor(Form group);
    void addBuilding(Form group);
    void addInstalledPower(Form group);
    void addAirFlows(Form group);
    void addPropertyElectricity(Form group);
    void addFreeCooling(Form group);
    void addNormalUse(Form group);
    void addLimits(Form group);
    void addButtons();

    const BBR_Class stored_;  ///< the project's settings as the dialog found them
    RuleBasis basis_;
    Array<float, SharedUses> yearlyUse_;   ///< of the whole building, kWh/m²
    std::array<bool, 3> sharesTouched_{};  ///< whether each entry of property electricity has been changed
    RuleCheck limits_;
    std::function<void(const PE_Faktorer_Class&)> storeFactors_;
};
