/*
 * Lets the user choose how many days of each month count towards the year's sum. The project's
 * operating periods are copied into a draft, the dialog edits that draft, and on OK it is stored
 * into a copy of the project, which is committed only if something differs. The draft's flag is
 * worked out from the total of its days on opening and again after each entry.
 */
#include "ui/loads/seasons/part_of_year_dialog.h"

#include <cmath>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/number_field.h"
#include "ui/kit/workspace.h"

namespace {

// The tolerance takes up the rounding from adding the months as floats, so 364.9995 still counts
// as the whole year.
bool wholeYear(float days) { return std::abs(days - 365) <= 0.001F; }

}  // namespace

float PartOfYearDraft::total() const {
    float sum = 0;
    for (int month : months) sum += days(month);
    return sum;
}

// Each entry sets the flag afresh, overriding a tick made before it: 20 days instead of 31 in a
// year of 365 gives 354 and turns it on; going back to 31 turns it off.
void PartOfYearDraft::setDays(int month, float count) {
    days(month) = count;
    inUse = !wholeYear(total());
}

PartOfYearDraft partOfYearDraftOf(const OperatingPeriods& periods) {
    PartOfYearDraft draft;
    for (int month : months)
        draft.days(month) = periods.Pl_PartOfYear ? periods.Lv_PartOfYearDays(month)
                                                  : periods.DaysOnMonth(OperatingRow::Total, month);
    // Follows from the days and not from `Pl_PartOfYear`: stored days that add up to 365 open with
    // the box clear.
    draft.inUse = !wholeYear(draft.total());
    return draft;
}

void storePartOfYear(OperatingPeriods& periods, const PartOfYearDraft& draft) {
    periods.Pl_PartOfYear = draft.inUse;
    for (int month : months)
        periods.Lv_PartOfYearDays(month) =
            draft.inUse ? draft.days(month) : periods.DaysOnMonth(OperatingRow::Total, month);
}

TimeDef::TimeDef(const OperatingPeriods& periods, QWidget* parent)
    : DraftDialog(Strings(23041), partOfYearDraftOf(periods), parent) {  // Time definition
    form()
        .check(Strings(32341), draft().inUse)
        .named("TimeDefUse");                  // Calculate the use for part of the year
    QList<LiveText> headings{Strings(32762)};  // Totalt
    for (int month : months) headings << swedishShortMonthName(month);
    form().headings(headings);
    QList<QWidget*> cells{bindings().figure([this] { return fieldText(draft().total()); })};
    cells.front()->setObjectName("TPart0");
    for (int month : months) {
        NumberField* field = bindings().number(
            {[this, month] { return draft().days(month); },
             [this, month](double count) { draft().setDays(month, static_cast<float>(count)); }},
            {});
        field->setObjectName("TPart" + QString::number(month));
        cells << field;
    }
    form().cells(Strings(32342), cells);          // Number of days in operation
    form().note(Strings(24376)).named("Label3");  // the label keeps the caption it was drawn with
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel
}

void editPartOfYear(QWidget* parent, Workspace& workspace) {
    const std::optional<PartOfYearDraft> draft = TimeDef(workspace.project().operatingPeriods, parent).edit();
    if (!draft) return;
    Project project = workspace.project();
    storePartOfYear(project.operatingPeriods, *draft);
    if (project != workspace.project()) workspace.commit(project, Strings(32340));  // Part of the year
}
