/*
 * Writes the stored load schedules out as text lines and can empty the whole set. The dialog works
 * on its own draft of the set: listing only raises a flag that the list's row source reads, while
 * clearing replaces the draft and closes the dialog as accepted. Both the clearing and the listing
 * use that same draft.
 */
#include "ui/loads/internal/schedule_list_dialog.h"

#include <QPushButton>
#include <QTreeWidget>

#include "core/texts.h"
#include "ui/kit/list_view.h"

QStringList scheduleLines(const ShemaGrupp& schedules, int roomTypes) {
    QStringList lines;
    for (int roomType = 1; roomType <= roomTypes; ++roomType)
        for (Season season : seasons)
            for (ScheduleKind kind : Range<ScheduleKind::Lighting, ScheduleKind::Machines>{})
                for (DayType dayType : dayTypes) {
                    const int number = schedules.storedNumber({dayType, kind, season, roomType}, roomTypes);
                    // A number of 0 means nothing to list for this combination, so it leaves no
                    // gap or empty line.
                    if (number == 0) continue;
                    // Each arg fills the lowest marker still open, so the calls must keep the
                    // order %1 to %5.
                    lines << QString("Rum=%1 Årstid=%2 Typ=%3 Helg/Vardag=%4 Index=%5")
                                 .arg(roomType)
                                 .arg(static_cast<int>(season))
                                 .arg(static_cast<int>(kind))
                                 .arg(static_cast<int>(dayType))
                                 .arg(number);
                }
    return lines;
}

ScheduleListDialog::ScheduleListDialog(const ShemaGrupp& schedules, int roomTypes, QWidget* parent)
    : DraftDialog(Strings(16111), schedules, parent), roomTypes_(roomTypes) {  // Commands for all schedules
    QPushButton* clear = bindings().button(Strings(16113), [this] {            // Remove all schedules
        if (!prompts().withoutIcon().askYesNo(Strings(16114))) return;  // The fan's too. Is that right?
        // An empty set also drops schedules outside the listed load kinds. Answering no returns
        // before this, with draft and dialog unchanged.
        draft() = {};
        accept();
    });
    clear->setObjectName("DelAllSc0");
    QPushButton* list = bindings().button(Strings(22655), [this] { listed_ = true; });  // List all schedules
    list->setObjectName("DelAllSc1");
    form().line({clear, list});
    const auto lines = [this] {
        QList<QStringList> rows;
        // Without the request the list stays empty, even when schedules exist.
        if (listed_)
            for (const QString& line : scheduleLines(draft(), roomTypes_)) rows.append({line});
        return rows;
    };
    QTreeWidget* shown = boundList(bindings(), {ListColumn{}}, lines, row_);
    shown->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    form().add(shown, 1).named("Infolist");
    // The commands act at once; the panel is left with Cancel.
    buttonBox()->button(QDialogButtonBox::Ok)->hide();
}
