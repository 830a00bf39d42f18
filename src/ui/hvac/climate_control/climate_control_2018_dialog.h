#pragma once

#include <optional>
#include <set>

#include "project/hvac/climate_control_draft.h"
#include "ui/kit/dialog.h"

class Prompts;
class Workspace;

/// Whether the lowest, the set-point and the highest temperature are in order in every day part of every day
/// type of the draft; the user is told of the first that is not.
bool setPointsInOrder(Prompts prompts, const ClimateControlDraft& draft);
/// Whether every day part of a day type has its temperatures in order; a weekend that is not separate is.
bool inOrder(const ClimateControlDraft& draft, DayType dayType);

/// The layouts of the climate-control dialog. Each edits the same draft, and the user may go between them.
enum class ClimateControlLayout { Default, Year2018 };

/// The climate-control system in rows: working day above, weekend below, each with its system type, its
/// indoor temperatures with a cooling demand by day and one at night, and caps on the coils' design powers.
class ClimateControl2018Dialog : public DraftDialog<ClimateControlDraft> {
public:
    ClimateControl2018Dialog(Workspace& workspace, ClimateControlDraft draft, QWidget* parent);

    /// The layout that the user went to; none when the dialog closed by OK or Cancel.
    std::optional<ClimateControlLayout> switchedTo() const { return switchedTo_; }
    /// The draft as it leaves this window: a day type without a demand by day keeps none at night.
    ClimateControlDraft kept() const;

protected:
    bool confirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRow(DayType dayType);
    void addSystemTypes(Form form, DayType dayType);
    void addTemperatures(Form form, DayType dayType);
    void addPowerLimits(Form form, DayType dayType);
    void addFooter();

    ClimateControl& control(DayType dayType) { return draft().control(dayType); }
    void chooseType(DayType dayType, SystemType type);
    void setDemand(DayType dayType, DayPart part, bool on);
    void editParameters(DayType dayType);
    void copyDayType(DayType from);
    void editAiring();
    /// The design power that the latest calculation found for a coil, kW.
    float designPower(Coil coil) const;
    void setLimit(DayType dayType, Coil coil, bool on);
    /// Whether a cap is on with a value of its own; a weekend cap of −1 or less holds none.
    bool hasOwnCap(DayType dayType, Coil coil) const;
    /// Whether a cap's box shows a value of its own rather than the design power.
    bool showsOwnValue(DayType dayType, Coil coil) const;
    /// Offers and ticks "change the values" once the draft differs from what was last seen.
    void noteChange();
    void tickChangedValues();

    Workspace& workspace_;
    /// Whether a demand by day that is ticked again brings the night's demand with it: at first whether the
    /// day type is cooled by day, then what the user last made of the night's box.
    PerDayType<bool> nightDemandRemembered_{};
    std::optional<ClimateControlLayout> switchedTo_;
    /// The weekend's caps whose boxes hold what the user typed since they were last filled.
    std::set<Coil> typedOnWeekend_;
    /// OK commits the draft only while this is ticked; it is offered by the first change.
    bool changedValues_ = false;
    bool offerChangedValues_ = false;
    ClimateControlDraft seen_;
};
