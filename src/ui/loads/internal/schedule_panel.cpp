#include "ui/loads/internal/schedule_panel.h"

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/loads/schedule_graph.h"
#include "project/hvac/schedule_editing.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/prompts.h"
#include "ui/loads/schedule/edit_schedule.h"

QList<LiveText> loadColumnHeadings() {
    const QString day = Strings(1022), night = Strings(1023);  // DAY, NIGHT
    // S U M M E R; W I N T E R, each over its two day parts
    return {Strings(3130) + "\n" + day, "\n" + night, Strings(3128) + "\n" + day, "\n" + night};
}

void addSchedulePanel(Form form, LoadsDraft& draft, Workspace& workspace,
                      const std::function<ScheduleKey()>& key,
                      const std::function<PerDayPart<float>()>& values, const Condition& varies) {
    Bindings& bindings = form.bindings();
    QWidget* host = form.widget();
    const auto ownSeason = [=] { return key().season == Season::Summer || varies(); };
    form.enabledIf(ownSeason);
    const auto schedule = [=, &draft] { return ownSeason() ? draft.schedules.LShema(key()) : nullptr; };
    const QString name =
        QString::number(static_cast<int>(key().kind)) + QString::number(static_cast<int>(key().season));

    QLineEdit* nameBox = bindings.text({[schedule] { return schedule() ? schedule()->Namn : QString(); },
                                        [schedule](const QString& typed) { schedule()->Namn = typed; }});
    bindings.watch(nameBox, [=] {
        nameBox->setEnabled(schedule() != nullptr);
        // %1: schedule without name, %1: no schedule, %1: as in summer
        const int state = schedule() ? 16102 : ownSeason() ? 16103 : 16137;
        nameBox->setPlaceholderText(Strings(state).arg(nameOf(key().season)));
    });
    form.add(nameBox).named("NamnSh" + name);

    const auto draw = [schedule, values](const Canvas& canvas) {
        Shema shown =
            schedule() ? *schedule() : dayAndNightLevels(values()(DayPart::Day), values()(DayPart::Night));
        shown.MaxEVärdeAuto = false;
        shown.MaxEVärde = 1.15f * levelRange(shown).highest;
        canvas.painter().setOpacity(schedule() ? 1 : 0.3);
        DrawShema(canvas, shown);
        canvas.painter().setOpacity(1);
    };
    QWidget* picture = boundDrawing(bindings, draw, {176, 44});
    picture->setToolTip(Strings(16104));  // The load from 00 to 24
    form.add(picture, 1);
    // Mean by day: …, Mean by night: …
    // Mean by day: …, Mean by night: …; the room for them is kept, so the window never has to grow.
    QWidget* means = form.note([schedule] {
                             if (!schedule()) return QString();
                             const PerDayPart<float> mean = schedule()->meanLevels();
                             return Strings(3169) + formatFixed(mean(DayPart::Day), 2) + "\n" +
                                    Strings(3170) + formatFixed(mean(DayPart::Night), 2);
                         })
                         .named("MeanSh" + name)
                         .control();
    means->setMinimumHeight(2 * means->fontMetrics().lineSpacing() + 2);

    // Edit, Use and edit a schedule
    QPushButton* edit = bindings.button([schedule] { return Strings(schedule() ? 16140 : 16139); },
                                        [=, &draft, &workspace, &bindings] {
                                            if (bindings.confirmFields())
                                                editLoadSchedule(host->window(), workspace, draft.schedules,
                                                                 key(), draft.loads);
                                        });
    QPushButton* remove = bindings.button(Strings(4014), [=, &draft] {  // Remove
        // Remove the schedule? It is replaced by fixed values.
        if (Prompts(host->window()).askYesNo(Strings(3136) + "\n" + Strings(3137)))
            replaceScheduleByValues(draft, key());
    });
    bindings.showIf(remove, [schedule] { return schedule() != nullptr; });
    form.line({edit, remove});
    edit->setObjectName("EditSh" + name);
    remove->setObjectName("DelSh" + name);
}
