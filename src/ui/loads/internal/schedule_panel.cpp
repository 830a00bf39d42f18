#include "ui/loads/internal/schedule_panel.h"

#include <algorithm>

#include <QBoxLayout>
#include <QFontMetrics>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/loads/schedule_graph.h"
#include "project/hvac/schedule_editing.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/prompts.h"
#include "ui/loads/schedule/edit_schedule.h"

QList<LiveText> loadColumnHeadings(const Condition& seasonsApart, std::array<int, 4> words) {
    const QString day = Strings(words[2]), night = Strings(words[3]);  // DAY, NIGHT
    const auto apart = [=] { return !seasonsApart || seasonsApart(); };
    // S U M M E R; W I N T E R, each over its two day parts
    return {[=] { return (apart() ? Strings(words[0]) : QString()) + "\n" + day; }, "\n" + night,
            [=] { return apart() ? Strings(words[1]) + "\n" + day : QString(); },
            [=] { return apart() ? "\n" + night : QString(); }};
}

namespace {

// High enough for the means that hang from a fifth of its height.
constexpr QSize pictureSize{176, 64};

// A caption wider than the schedule's picture takes two lines, broken at the blank that leaves the longer
// line shortest, so that the caption does not widen the schedule's column and with it the window.
QString fittedCaption(const QString& caption, const QFontMetrics& metrics) {
    if (metrics.horizontalAdvance(caption) <= pictureSize.width()) return caption;
    QString best = caption;
    int bestWidth = metrics.horizontalAdvance(caption);
    for (qsizetype at = caption.indexOf(u' '); at >= 0; at = caption.indexOf(u' ', at + 1)) {
        const int longer = std::max(metrics.horizontalAdvance(caption.left(at)),
                                    metrics.horizontalAdvance(caption.mid(at + 1)));
        if (longer < bestWidth) {
            bestWidth = longer;
            best = caption.left(at) + u'\n' + caption.mid(at + 1);
        }
    }
    return best;
}

}  // namespace

void keepPlaceWhenHidden(QWidget* box) {
    QSizePolicy policy = box->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    box->setSizePolicy(policy);
}

void addSchedulePanel(Form form, LoadsDraft& draft, Workspace& workspace,
                      const std::function<ScheduleKey()>& key, const Condition& varies, bool renamable) {
    Bindings& bindings = form.bindings();
    QWidget* host = form.widget();
    const auto ownSeason = [=] { return key().season == Season::Summer || varies(); };
    // A winter that follows the summer has no schedule of its own to show.
    form.visibleIf(ownSeason);
    const auto schedule = [=, &draft] { return ownSeason() ? draft.schedules.LShema(key()) : nullptr; };
    const QString name =
        QString::number(static_cast<int>(key().kind)) + QString::number(static_cast<int>(key().season));

    QLineEdit* nameBox = bindings.text({[schedule] { return schedule() ? schedule()->Namn : QString(); },
                                        [schedule](const QString& typed) { schedule()->Namn = typed; }});
    nameBox->setReadOnly(!renamable);
    // The schedule takes the place of the season's boxes, with its name when it has one.
    const auto shown = [schedule] { return schedule() != nullptr; };
    bindings.showIf(nameBox, [schedule] { return schedule() && !schedule()->Namn.isEmpty(); });
    QPushButton* remove = bindings.button(Strings(16156), [=, &draft] {  // Remove
        // Remove the schedule? It is replaced by fixed values.
        if (Prompts(host->window()).withoutIcon().askYesNo(Strings(3136) + "\n" + Strings(3137)))
            replaceScheduleByValues(draft, key());
    });
    bindings.showIf(remove, shown);
    // The removal stands beside the name, not beside the longer caption that the edit button has while there
    // is no schedule to remove: side by side, the two would widen the window past the screen.
    nameBox->setSizePolicy(QSizePolicy::Ignored, nameBox->sizePolicy().verticalPolicy());
    nameBox->setMinimumWidth(10 * nameBox->fontMetrics().averageCharWidth());
    form.line({nameBox, remove});
    // Its size asks for nothing, so the name takes the room the line leaves, or the button would cover it.
    static_cast<QBoxLayout*>(nameBox->parentWidget()->layout())->setStretchFactor(nameBox, 1);
    nameBox->setObjectName("NamnSh" + name);

    // The schedule on its own scale, with its means by day and by night written into it.
    const auto draw = [schedule](const Canvas& canvas) {
        if (!schedule()) return;
        DrawShema(canvas, *schedule());
        drawScheduleMeans(canvas, *schedule());
    };
    QWidget* picture = boundDrawing(bindings, draw, pictureSize);
    bindings.showIf(picture, shown);
    form.add(picture, 1).named("Shedule" + name);

    // Edit, Use and edit a schedule
    QPushButton* edit = bindings.button(
        [schedule, host] { return fittedCaption(Strings(schedule() ? 16140 : 16139), host->fontMetrics()); },
        [=, &draft, &workspace, &bindings] {
            if (bindings.confirmFields())
                // with the number of schedules of the day type
                editLoadSchedule(host->window(), workspace, draft.schedules, key(), draft.loads,
                                 {.ScheNr = draft.schedules.L_Antal(key().dayType)});
        });
    form.line({edit});
    edit->setObjectName("EditSh" + name);
    remove->setObjectName("DelSh" + name);
    // The button under the pointer turns yellow.
    for (QPushButton* button : {edit, remove})
        button->setStyleSheet("QPushButton:hover { background: rgb(255, 255, 0); }");
}
