#pragma once

#include <functional>

#include "project/envelope/building.h"
#include "project/loads/hot_water/hot_water_detail.h"
#include "ui/kit/dialog.h"

class QTabWidget;
class Workspace;
struct Run;

/// What the detailed model reads of the latest run; without one the site has no hours.
HotWaterSite hotWaterSiteOf(const Run* run);

/// The detailed hot-water model: its use, spread, heater, accumulator, losses and water temperatures.
class HotWaterModelDialog : public DraftDialog<HotWater_Class> {
public:
    /// The dimensioning type "Direktberedning med fjärrvärme", which the older hot-water dialog handles.
    static constexpr int handOverType = 6;

    HotWaterModelDialog(const HotWater_Class& model, const HotWaterSite& site, float floorArea,
                        const BuildingUse& use, QWidget* parent);

    /// The user asked for the other hot-water dialog instead; `keep` says whether with this one's changes.
    bool handsOver() const { return handOver_; }
    bool keepOnHandOver() const { return keepOnHandOver_; }
    /// The model as OK leaves it: the tab in view, and a weekend share that is as good as even made even.
    HotWater_Class confirmed() const;
    /// The model as the dialog opened it, with the same treatment.
    HotWater_Class opened() const;
    const HotWaterDetail& detail() const { return detail_; }

private:
    void recalculate();
    void addSummary(Form form);
    void addUse(Form form);
    void addShare(Form form, int frame, float& share, StoredFlag& automatic, int lower, int upper);
    void addDimensioning(Form form);
    void addAccumulator(Form form);
    void addLosses(Form form);
    void addTemperatures(Form form);
    void setDetailed(bool detailed);
    void applyStandardValues();
    void handOver();
    void showTips();
    void addLimits(Form form);
    HotWater_Class finished(HotWater_Class model) const;
    /// While the dialog asks to leave the detailed inputs, `control` shows in red whenever `when` holds.
    void redWhileAsking(
        QWidget* control, std::function<bool()> when = [] { return true; });
    bool detailed() const { return draft().DetaledInputs; }

    HotWaterSite site_;
    float floorArea_;
    BuildingUse use_;
    HotWaterDetail detail_;
    QString stagedFlowText_;  ///< of the last calculation by the simple input with the flow worked out
    HotWater_Class opened_;
    QTabWidget* tabs_ = nullptr;
    bool asking_ = false;  ///< the values that standard ones would replace show in red
    bool handOver_ = false;
    bool keepOnHandOver_ = false;
    bool typeChosen_ = false;   ///< the type list shows a type only once the user has picked one
    bool limitsShown_ = false;  ///< the season limits lie over the page of the use
    float savedSommerTemp_ = 0, savedWinterTemp_ = 0;  ///< the limits as the panel found them, °C
};

/// The design flow of a number of flats, as a rule of thumb.
class SizingTipsDialog : public DraftDialog<float> {
public:
    SizingTipsDialog(float flats, QWidget* parent);
};

/// A figure of the grid below: as it stands up to five characters, longer ones shortened by their size.
QString gridNumber(double value);
QString gridNumber(float value);

/// The shares of the year's hot water and the mean powers behind the detailed model, side by side.
class HotWaterEnergyGrid : public Dialog {
public:
    HotWaterEnergyGrid(const HotWater_Class& model, const HotWaterDetail& detail, float floorArea,
                       QWidget* parent);
};

/// The frame captions of the shares: how much of the time each part takes.
QString seasonConsequence(const HotWater_Class& model, int part);
