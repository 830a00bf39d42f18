#include "ui/loads/internal/local_cooling_dialog.h"

#include "core/texts.h"
#include "ui/loads/internal/schedule_panel.h"

LocalCoolingDialog::LocalCoolingDialog(const LoadsDraft& loads, int roomType, DayType dayType,
                                       Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(16106), loads, parent), roomType_(roomType), dayType_(dayType) {  // Local cooling
    bindings().afterEdit([this] { followSchedules(draft()); });
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel, the same in every language

    form().check(Strings(3470), varies()).named("varies");  // Varies over the year
    // Summer, Winter, Day, Night: the local cooling's own words
    form().headings(loadColumnHeadings([this] { return varies(); }, {16143, 16144, 16145, 16146}));
    addRow(Strings(16107), unit().electricPower, {.unit = "[W/m²]"}).named("KYvalueEl");   // Electric power
    addRow(Strings(16108), unit().coolingPower, {.unit = "[W/m²]"}).named("KYvalueCool");  // Cooling power
    addRow(Strings(16148), unit().hours, {.unit = Strings(16149), .decimals = 2})
        .named("KYvalueTime");  // Operating time

    QList<Form> panels = form().group({}).columns({1, 1});

    for (Season season : seasons)
        addSchedulePanel(
            panels[season == Season::Winter], draft(), workspace,
            [this, season] { return scheduleKey(season); }, [this] { return varies(); }, false);
}

Row LocalCoolingDialog::addRow(const QString& label, LoadValues& values, const NumberOptions& options) {
    const bool scheduled = &values == &unit().hours;
    QList<QWidget*> fields;
    for (Season season : seasons)
        for (DayPart part : dayParts) {
            const auto value = [=, this, &values]() -> float& {
                return values(part, varies() ? season : Season::Summer);
            };
            fields << bindings().number(value, options);
            // The winter's boxes are there only while it differs, and a schedule takes the place of its
            // boxes.
            keepPlaceWhenHidden(fields.last());
            bindings().showIf(fields.last(), [=, this] {
                return (varies() || season == Season::Summer) &&
                       !(scheduled && draft().schedules.ExistShema(scheduleKey(season)));
            });
        }
    return form().cells(label, fields, options.unit);
}
