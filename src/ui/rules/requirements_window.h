#pragma once

#include "engine/rules/rule_limits.h"
#include "ui/kit/dialog.h"

/// The requirements of BBR 25 in words, with a limit worked out for values that the user may try.
class RequirementsWindow : public Dialog {
public:
    /// The values start as those of `check`, the mean flow as that of the heating season. Nothing is written
    /// back.
    RequirementsWindow(const RuleCheck& check, float heatingSeasonFlow, QWidget* parent);

    enum class Type { House, SmallHouse, Flats, Premises, SmallPremises };
    enum class Demand { Energy, Power, MeanUValue, Leakage };

private:
    void addLists(Form side);
    void addTrial(Form side);
    QString limitLine() const;

    int type_ = 0;    ///< a Type
    int demand_ = 0;  ///< a Demand
    // What the user tries: A_temp (m²), Fgeo, the mean flow and the flow at the design winter temperature
    // (l/s·m²)
    double Atemp_;
    double Fgeo_;
    double qmedel_;
    double q_;
};
