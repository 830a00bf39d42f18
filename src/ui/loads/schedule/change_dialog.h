#pragma once

#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

class QLabel;

/// What the window for adding a change holds from one opening to the next while the editor is open.
struct ChangeInputs {
    SchedulePoint change{12 * 60, 2};
    bool sameAsBeforeMidnight = false;
};

/// Adds a switch at a typed time. With `kept`, it starts from what it held when it was last closed.
class ChangeDialog : public DraftDialog<Shema> {
public:
    ChangeDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent,
                 ChangeInputs* kept = nullptr);

    /// Adds the change to `schedule` as it stands now, which the editor beside may have changed meanwhile.
    void applyTo(Shema& schedule) const;

private:
    bool confirm() override;
    /// With "Same as before midnight" ticked, a change later than every one inside the day gives its level to
    /// the level after midnight.
    void copyIfLastOfTheDay();

    ChangeInputs own_;
    ChangeInputs& in_;
    float afterMidnight_;
    /// 0 the level, 1 the level after midnight, 6 the time
    RefusalNotes refusals_{bindings(), this};
};
