#pragma once

#include "project/hvac/climate_control_draft.h"
#include "project/hvac/extra_losses.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The older climate-control dialog: one day type at a time, with the indoor temperatures that each system
/// type keeps while the user tries the others, and the extra energy losses beside them.
class ClimateControl2017Dialog : public DraftDialog<ClimateControlDraft> {
public:
    ClimateControl2017Dialog(Workspace& workspace, ClimateControlDraft draft, ExtraLosses losses,
                             QWidget* parent);

    /// The draft with the temperatures of the chosen system types.
    ClimateControlDraft result() const;
    const ExtraLosses& losses() const { return losses_; }

    /// The temperatures of one system type on one day type.
    struct Entry {
        PerDayPart<float> lowest;
        PerDayPart<float> highest;
        PerDayPart<float> setPoint;
        bool coolon = false;  ///< controlled cooling
    };

protected:
    bool confirm() override;

private:
    void addSystemTypes(Form form);
    void addTemperatures(Form form);
    void addDayTypes(Form form);
    void addButtons(Form form);

    ClimateControl& shown() { return draft().control(shown_); }
    Entry& entry() { return matrix_(shown().Bv_Systemval, shown_); }
    void chooseType(SystemType type);
    void setCooling(bool on);
    void handOver();
    void colour();

    Workspace& workspace_;
    ExtraLosses losses_;
    DayType shown_ = DayType::Workday;
    Array<Entry, Range<SystemType::None, SystemType::Other>, DayTypes> matrix_;
};

/// The set-points that an entry gives: without controlled cooling, no highest temperature and no cooling.
void applyEntry(const ClimateControl2017Dialog::Entry& entry, SetPoints& setPoints);
