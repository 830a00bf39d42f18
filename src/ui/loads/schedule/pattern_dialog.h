#pragma once

#include "project/hvac/schedule_editing.h"
#include "ui/kit/dialog.h"
#include "ui/loads/schedule/schedule_fields.h"

class Canvas;

/// How the pattern's preview names a level: a power with two decimals, or a fan's state in a short word.
QString patternLevelText(const Shema& schedule, float level);

/// Writes a regular pattern of two levels into a schedule. With `kept`, it starts from the pattern it held
/// when it was last closed.
class PatternDialog : public DraftDialog<Shema> {
public:
    PatternDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent,
                  SchedulePattern* kept = nullptr);

    /// Writes the pattern into `schedule`, as it stands when OK is pressed.
    void applyTo(Shema& schedule) const;

private:
    bool confirm() override;
    /// A fan's part is one of its states, ticked among boxes under their names.
    void addFanStates(const Shema& schedule);
    /// The pattern alone, before it is put into the schedule.
    void PatternPreview(const Canvas& canvas) const;

    SchedulePattern own_;
    SchedulePattern& pattern_;
    mutable std::optional<SchedulePattern> previewed_;  ///< the pattern that the preview last showed
};
