#pragma once

// The two settings dialogs under the ground dialog. Their values may differ over the day and the week.

#include "project/envelope/ground/basement_temperature.h"
#include "ui/kit/dialog.h"

/// The classes of outdoor temperature that hold hours, by day part, that the diagrams run over.
struct ClassSpans {
    PerDayPart<int> low{-40, -40};
    PerDayPart<int> high{40, 40};
};

template <class Settings>
class TimedSettingsDialog : public DraftDialog<Settings> {
protected:
    using DraftDialog<Settings>::DraftDialog;

    /// The values of the period that is shown.
    auto& shown() { return this->draft().Value(day_, part_); }
    template <class Entry, class Field>
    auto field(Field Entry::*member) {
        return [this, member]() -> Field& { return shown().*member; };
    }
    /// The two ticks that split the time, and the choice of the period to show.
    void addPeriodChoice(Form form);
    DayType shownDay() const { return day_; }
    DayPart shownPart() const { return part_; }

private:
    void splitDay(bool split);
    void splitWeek(bool split);
    Options periods() const;
    /// Words naming the period shown, beside the choice.
    QString periodCaption() const;

    DayType day_ = DayType::Workday;
    DayPart part_ = DayPart::Day;
};

class FloorHeatDialog : public TimedSettingsDialog<FloorheatClass> {
public:
    /// `ground` gives the slab and the basement that the computed temperatures need.
    FloorHeatDialog(const FloorheatClass& floorHeat, const BaseOfBuilding_Class& ground, QWidget* parent,
                    ClassSpans classes = {});

    /// The temperatures of the shown period as computed, class by class.
    FloorHeatWalk walk() const;

private:
    /// With the design temperature following the medium, it takes what the computation leaves.
    void followMedium();

    BaseOfBuilding_Class ground_;
    ClassSpans classes_;
};

/// The basement as a zone of its own.
class BasementDialog : public TimedSettingsDialog<Basement_Class> {
public:
    /// `ownSlab` offers the basement a slab of its own; without it the basement keeps the slab it has.
    BasementDialog(const Basement_Class& basement, const GroundSlab_Class& buildingSlab, QWidget* parent,
                   ClassSpans classes = {}, bool ownSlab = true);

private:
    void addSurfaces(Form form, const GroundSlab_Class& buildingSlab, bool ownSlab);
};
