#include "ui/hvac/climate_control/indoor_temperature_dialog.h"

#include "core/index_names.h"
#include "core/texts.h"
#include "project/hvac/set_point_rules.h"
#include "ui/hvac/climate_control/temperature_check.h"

IndoorTemperatureDialog::IndoorTemperatureDialog(PerDayType<ClimateControl> control, bool split,
                                                 QWidget* parent)
    : DraftDialog(Strings(14226), std::move(control), parent) {  // Indoor temperatures
    if (split) shown_ << DayType::Weekend;
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel
    QList<LiveText> headings;
    // Working day, Weekend
    for (DayType dayType : shown_)
        for (DayPart part : dayParts)
            headings << (split ? Strings(dayType == DayType::Workday ? 30509 : 7579) + "\n" : QString()) +
                            nameOf(part);
    form().headings(headings);
    addRow(Strings(14227), &SetPoints::Lv_MinTillatenTemp, "lowest");   // Lowest allowed temperature
    addRow(Strings(14228), &SetPoints::Lv_MaxTillatenTemp, "highest");  // Highest allowed temperature
    addRow(Strings(14307), &SetPoints::Lv_BörTemp, "setPoint");         // Cooling set-point
}

void IndoorTemperatureDialog::addRow(const QString& label, PerDayPart<float> SetPoints::*temps,
                                     const QString& name) {
    QList<QWidget*> fields;
    for (DayType dayType : shown_)
        for (float& temp : draft()(dayType).setPoints.*temps)
            fields << (temp == noUpperLimit ? nullptr : bindings().number(temp, within(spans::temperature)));
    // The row goes only when no day type has a limit in it, shown or not.
    bool inUse = false;
    for (DayType dayType : dayTypes)
        for (float temp : draft()(dayType).setPoints.*temps) inUse |= temp != noUpperLimit;
    if (inUse) form().cells(label, fields, "°C").named(name);
}

bool IndoorTemperatureDialog::confirm() {
    for (DayType dayType : shown_) {
        SetPoints& setPoints = draft()(dayType).setPoints;
        // The table shows the set-point as a figure of its own, so it is checked as one; how the climate
        // control works with it stays as it was.
        SetPoints checked = setPoints;
        checked.Lv_BörTemp2 = checked.Lv_BörTemp;
        if (!CheckTemperatureInputs(checked, shown_.size() > 1 ? nameOf(dayType) : QString(), prompts()))
            return false;
        setPoints.Lv_MinTillatenTemp = checked.Lv_MinTillatenTemp;
        setPoints.Lv_MaxTillatenTemp = checked.Lv_MaxTillatenTemp;
        setPoints.Lv_BörTemp = checked.Lv_BörTemp;
    }
    return true;
}
