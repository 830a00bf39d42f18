#pragma once

// The two settings dialogs under the ground dialog. Their values may differ over the day and the week.

#include "project/envelope/ground_constructions.h"
#include "ui/kit/dialog.h"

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

private:
    void splitDay(bool split);
    void splitWeek(bool split);
    Options periods() const;

    DayType day_ = DayType::Workday;
    DayPart part_ = DayPart::Day;
};

class FloorHeatDialog : public TimedSettingsDialog<FloorheatClass> {
public:
    FloorHeatDialog(const FloorheatClass& floorHeat, bool inBasement, QWidget* parent);
};

/// The basement as a zone of its own.
class BasementDialog : public TimedSettingsDialog<Basement_Class> {
public:
    BasementDialog(const Basement_Class& basement, const GroundSlab_Class& buildingSlab, QWidget* parent);

private:
    void addSurfaces(Form form, const GroundSlab_Class& buildingSlab);
};
