#pragma once

#include <map>

#include "project/hvac/ventilation_rules.h"
#include "results/run.h"
#include "ui/hvac/ventilation/heat_exchanger_dialog.h"
#include "ui/hvac/ventilation/temperature_rise_dialog.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The parameters of one day type's ventilation system. It shows what that type of system has.
class VentilationDialog : public DraftDialog<ClimateControlDraft> {
public:
    /// `coolingDemanded` is the opener's demand on the highest indoor temperature for the day type.
    VentilationDialog(Workspace& workspace, ClimateControlDraft draft, DayType dayType, bool coolingDemanded,
                      QWidget* parent);
    /// With the demand as the first climate-control layout shows it: a highest temperature in either day
    /// part.
    VentilationDialog(Workspace& workspace, ClimateControlDraft draft, DayType dayType, QWidget* parent);

protected:
    bool confirm() override;

private:
    // ventilation_flow_page.cpp
    void addFlowPage(Form page);
    void addFullFlow(Form form);
    void addHygieneFlows(Form form);
    void addFlowControl(Form form);
    void addNightOperation(Form form);
    /// Night operation where there is no supply air: greyed, and ticked only by a fan schedule.
    void addLockedNightOperation(Form form);
    void addFanSchedule(Form form);
    Row addFlow(Form form, LiveText label, FlowInput input, const QString& name);
    void editSchedule();
    /// The name box is there for a schedule that has a name when the dialog opens or the editor closes.
    void noteScheduleName();

    // ventilation_draught_page.cpp
    void addNaturalDraughtPage(Form page);
    void addAiringWarning(Form form);
    /// Without a supply-air fan the supply air is the outdoor air as it comes in, so it has no temperature
    /// to give: a note says so where the supply-air temperatures would be.
    void addOutdoorSupplyAir(Form form);

    // ventilation_unit_pages.cpp
    void addSupplyAir(Form page);
    void addFanPage(Form page);
    void addFans(Form form);
    void addRecovery(Form form);
    void addCooling(Form page);

    void settle();
    /// The flow that holds the highest temperature typed in the climate-control window, with the supply air
    /// and the classes of the project as it stands, l/s·m²; nothing when it cannot be calculated.
    std::optional<float> neededFlow();
    /// The needed flow in the unit chosen for it, to five significant digits; "–" without one.
    QString neededFlowText();
    /// The full flow when QH5 chooses it: the flow that holds the warmest day class with the lowest
    /// supply-air temperature typed here, l/s·m²; nothing when it cannot be calculated.
    std::optional<float> automaticFlow();
    /// The project's latest calculation, or one made for this dialog before the first.
    const Run& lastRun();

    ClimateControl& control() { return draft().control(dayType_); }
    SystemType type() { return control().Bv_Systemval; }
    const Shema* schedule() { return draft().schedules.LShema(fanScheduleKey(dayType_)); }

    Workspace& workspace_;
    const DayType dayType_;
    /// Without a demand on the highest indoor temperature there is no cooling frame and, except for chilled
    /// beams, no chiller.
    const bool coolingDemanded_;
    std::optional<std::optional<float>> neededFlow_;
    std::map<float, std::optional<float>> automaticFlows_;  ///< by the lowest supply-air temperature
    std::optional<Run> firstRun_;
    /// A highest supply-air temperature that the system had without a chiller or a law to use it by. Settling
    /// would drop it, but it still heats the supply air, so it stays while the dialog has no law.
    std::optional<float> heatedWithoutLaw_;
    /// Active night cooling is on offer once the fans have run at night in this dialog; taking night
    /// operation away again leaves it on offer.
    bool nightCoolingOffered_ = false;
    /// The outdoor break points that switching the demand-controlled temperature off puts back.
    KeptBreakPoints keptBreakPoints_;
    /// The table of the fans' temperature rise that the losses window opens: it starts at a share of 100 %
    /// when this dialog opens, and keeps what is typed in it until the dialog closes.
    PartLoadTable temperatureRise_;
    bool scheduleNamed_ = false;
    /// "Only the low flow at night" has been in view in this dialog.
    bool lowFlowAtNightShown_ = false;
};
