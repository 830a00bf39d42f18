#pragma once

// Controls that the schedule editor and its tools share.

#include "project/hvac/schedule.h"
#include "ui/kit/form.h"

/// What the levels of a schedule are, such as "Power" in "W/m²".
struct LevelQuantity {
    QString name;
    QString unit;  ///< for a fan, that of its flows
};

/// A box for a time of day, in minutes. It takes "8", "8,5" and "8:30".
/// `anyText`: the box takes whatever is typed, a sign or a time past what the editor holds too, and leaves
/// them to whoever reads the minutes.
QLineEdit* clockField(Bindings& bindings, Bound<double> minutes, bool anyText = false);

/// A number field, or for a fan a choice of speed. Levels below `lowest` are refused at the box.
QWidget* levelField(Bindings& bindings, const Shema& schedule, Bound<double> level, double lowest = 0);
Row addLevelRow(Form& form, LiveText label, const Shema& schedule, const LevelQuantity& quantity,
                Bound<double> level);

/// "Power [W/m²]", or for a fan only the name.
QString levelTitle(const Shema& schedule, const LevelQuantity& quantity);
/// A level with its unit, or the name of a fan's speed.
QString levelText(const Shema& schedule, const LevelQuantity& quantity, float level);

/// The graph of a schedule that the user has picked, or `otherwise` while `schedule` gives null.
QWidget* schedulePreview(Bindings& bindings, std::function<const Shema*()> schedule,
                         const QString& otherwise);

/// The name offered to a schedule begun afresh, in the languages of the menus that have one; else `kept`.
QString newScheduleName(const QString& kept);

/// Notes that stand beside what a window refuses, each for a second after its refusal; the window stays as it
/// is meanwhile.
class RefusalNotes {
public:
    RefusalNotes(Bindings& bindings, QWidget* window) : bindings_(bindings), window_(window) {}

    /// The note of number `index`, named for it, shown only while it stands.
    QLabel* note(int index, const QString& text);
    /// Shows the note of number `index`; false, for a confirmation that it stops.
    bool refuse(int index);

private:
    Bindings& bindings_;
    QWidget* window_;
    int shown_ = -1;
};
