#include "ui/loads/schedule/pattern_dialog.h"

#include "core/texts.h"
#include "printing/loads/schedule_graph.h"
#include "project/hvac/schedule_editing.h"
#include "project/loads/load_names.h"
#include "ui/kit/canvas_view.h"

PatternDialog::PatternDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent)
    : DraftDialog(Strings(16020), schedule, parent) {  // Regular pattern
    form().note(Strings(16021));                       // Make a pattern of a number of sequences
    form()
        .number(Strings(2366), pattern_.påsl, {.min = 1, .max = Shema::maxNtal})
        .named("påsl");  // Sequences
    form()
        .cells(Strings(2367), {nullptr, clockField(bindings(), pattern_.Kl1)})
        .named("Kl1_");  // First one begins

    form().headings({Strings(16022).arg(1), Strings(16022).arg(2)});  // Part %1
    form()
        .numbers(Strings(2368), {pattern_.minutes[0], pattern_.minutes[1]},  // Length
                 {.unit = "min", .min = 1, .max = minutesPerDay})
        .named("SekvTid");
    form()
        .cells(quantity.name,
               {levelField(bindings(), schedule, pattern_.levels[0]),
                levelField(bindings(), schedule, pattern_.levels[1])},
               schedule.Vag ? QString() : quantity.unit)
        .named("Eff");
    form().check(Strings(16023), pattern_.integrera).named("integrera");  // Keep earlier changes
    form().add(
        boundDrawing(bindings(), [this, quantity](const Canvas& canvas) { PatternPreview(canvas, quantity); },
                     {560, 240}),
        1);
}

void PatternDialog::PatternPreview(const Canvas& canvas, const LevelQuantity& quantity) const {
    // Two equal levels make no pattern to show.
    if (pattern_.levels[0] == pattern_.levels[1]) return;
    Shema result = draft();
    applyPattern(result, pattern_);
    result.MaxEVärdeAuto = false;
    result.MaxEVärde = 1.25f * levelRange(result).highest;  // Room for the dimension lines
    const Canvas plot = drawScheduleGraph(canvas, result, levelTitle(result, quantity)).clipped();

    // Dimension lines for the two parts of the first sequence, one labelled on each side.
    const double top = plot.mapping().toUser(plot.area().topLeft()).y();
    double from = pattern_.Kl1;
    for (int part : {0, 1}) {
        const double to = from + pattern_.minutes[part], y = top * (part == 0 ? 0.94 : 0.89);
        plot.line({from, y}, {to, y}, {colours::heat, 2});
        plot.text({part == 0 ? from : to, y}, fieldText(pattern_.minutes[part]),
                  {.bold = true,
                   .colour = colours::heat,
                   .align = (part == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter},
                  {part == 0 ? -4.0 : 4.0, 0});
        from = to;
    }

    // A grey line at each level, labelled on the side with more free time.
    const double end = pattern_.Kl1 + (pattern_.minutes[0] + pattern_.minutes[1]) * pattern_.påsl;
    const bool onTheLeft = pattern_.Kl1 > minutesPerDay - end;
    for (const float level : pattern_.levels) {
        plot.line({0, level}, {minutesPerDay, level}, {QColor(128, 128, 128)});
        const QString label = result.Vag ? fanSpeedName(result, level) : FormatLevel(level);
        plot.text({onTheLeft ? 0.0 : minutesPerDay, level}, label,
                  {.colour = colours::text,
                   .align = (onTheLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom},
                  {onTheLeft ? 4.0 : -4.0, -1});
    }
}

bool PatternDialog::confirm() {
    if (pattern_.Kl1 >= minutesPerDay) throw Error(Strings(16015));  // The time must be between 0 and 24.
    applyPattern(draft(), pattern_);
    return true;
}
