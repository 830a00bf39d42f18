/*
 * Builds the input boxes, captions, preview and refusal notes that the schedule editor shares with
 * its tools. The controls read and write through the getter and setter of a bound value and
 * register with the caller's bindings, whose refresh brings the shown text back in line with the
 * data. Where a level is entered or named, the schedule's Vag decides between a number with a unit
 * and a named fan speed.
 */
#include "ui/loads/schedule/schedule_fields.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "core/language.h"
#include "core/texts.h"
#include "printing/loads/schedule_graph.h"
#include "project/hvac/schedule_editing.h"
#include "project/loads/load_names.h"
#include "ui/kit/canvas_view.h"

QLineEdit* clockField(Bindings& bindings, Bound<double> minutes, bool anyText) {
    auto* box = new QLineEdit;
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("000000,00") + 12);
    // The pattern limits only the form, not the range: "99" passes it, so clockMinutes still has
    // to judge what is typed. A minus sign cannot be typed here, only with anyText.
    if (!anyText)
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(R"(\d{0,2}([:.,]\d{0,2})?)"), box));
    QObject::connect(box, &QLineEdit::textEdited, box, [=, &bindings](const QString& typed) {
        // A time beyond what the editor can hold beeps, and counts as midnight.
        if (!clockMinutes(typed)) QApplication::beep();
        bindings.edit(box, [&] { minutes.set(ParseKlockslag(typed)); });
    });
    QObject::connect(box, &QLineEdit::editingFinished, box, [=] { box->setText(Klockslag(minutes.get())); });
    // A refresh must not rewrite the text under the cursor. After "8" is typed the box is modified
    // and parses to the stored minutes, so it stays "8" until editing finishes. If the minutes
    // change elsewhere the two differ and the box is rewritten; setText also clears the modified
    // flag.
    bindings.watch(box, [=] {
        const bool beingTyped = box->isModified() && ParseKlockslag(box->text()) == minutes.get();
        if (!beingTyped) box->setText(Klockslag(minutes.get()));
    });
    return box;
}

// The lower bound reaches only the number field; the choice of fan speeds ignores it.
QWidget* levelField(Bindings& bindings, const Shema& schedule, Bound<double> level, double lowest) {
    if (!schedule.Vag) return bindings.number(std::move(level), {.min = lowest});
    // A choice carries whole-number codes, so levels are doubled on the way in and halved on the
    // way out: level 0.5 is code 1, and 1 / 2.0 gives 0.5 again. The constant is a double to keep
    // that division from truncating.
    constexpr double codesPerLevel = 2;
    Options speeds;
    // A speed is offered only if allowedLevel returns it unchanged for this schedule.
    for (float speed : {fanHygieneFlow, fanHalfSpeed, fanFullSpeed})
        if (allowedLevel(schedule, speed) == speed)
            speeds << Option(speed * codesPerLevel, fanSpeedName(schedule, speed));
    return bindings.choice({[level] { return level.get() * codesPerLevel; },
                            [level](int code) { level.set(code / codesPerLevel); }},
                           speeds);
}

Row addLevelRow(Form& form, LiveText label, const Shema& schedule, const LevelQuantity& quantity,
                Bound<double> level) {
    return form.cells(std::move(label), {levelField(form.bindings(), schedule, std::move(level))},
                      schedule.Vag ? QString() : quantity.unit);
}

QString levelTitle(const Shema& schedule, const LevelQuantity& quantity) {
    return schedule.Vag ? quantity.name : quantity.name + " [" + quantity.unit + "]";
}

QString levelText(const Shema& schedule, const LevelQuantity& quantity, float level) {
    return schedule.Vag ? fanSpeedName(schedule, level) : FormatLevel(level) + " " + quantity.unit;
}

QWidget* schedulePreview(Bindings& bindings, std::function<const Shema*()> schedule,
                         const QString& otherwise) {
    // The schedule is asked for anew at every drawing, so no pointer is kept from one drawing to
    // the next.
    const auto draw = [=](const Canvas& canvas) {
        if (const Shema* shown = schedule())
            drawScheduleGraph(canvas, *shown, Strings(16006));  // Level
        else
            canvas.paragraph(canvas.area(), otherwise, {.colour = colours::axis, .align = Qt::AlignCenter});
    };
    return boundDrawing(bindings, draw, {400, 230});
}

// The menu language's number is that of the two menus it chose between: 0 for the English one, whose words
// here are built in, 1 for the Swedish one, which takes the language file's. Other languages keep the name.
QString newScheduleName(const QString& kept) {
    const QString language = currentLanguage();
    if (language == englishLanguage) return "New name for new schedule";
    return language == swedishLanguage ? Strings(2304) : kept;  // New name for new schedule
}

QLabel* RefusalNotes::note(int index, const QString& text) {
    QLabel* label = bindings_.label(text);
    label->setObjectName("ErrorViewSh" + QString::number(index));
    // One number holds the note that stands, so a new refusal replaces the one before; -1 matches
    // no note and must not be used as an index.
    bindings_.showIf(label, [this, index] { return shown_ == index; });
    return label;
}

bool RefusalNotes::refuse(int index) {
    shown_ = index;
    // The window is the timer's context, so the call is dropped if the window is destroyed first.
    // This object has to live as long as the window does.
    QTimer::singleShot(1000, window_, [this] {
        shown_ = -1;
        bindings_.refresh();
    });
    bindings_.refresh();
    return false;
}
