#include "ui/loads/schedule/pattern_dialog.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/loads/schedule_graph.h"
#include "project/hvac/schedule_editing.h"
#include "ui/kit/canvas_view.h"

QString patternLevelText(const Shema& schedule, float level) {
    if (!schedule.Vag) return formatFixed(level, 2);
    return Strings(level == fanFullSpeed ? 2199 : level == fanHalfSpeed ? 2198 : 2200);  // hel, halv, hyg.
}

PatternDialog::PatternDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent,
                             SchedulePattern* kept)
    : DraftDialog(Strings(16020), schedule, parent), pattern_(kept ? *kept : own_) {  // Regular pattern
    setCaptions(Strings(1809), Strings(16070));                                       // &ok, &avbryt
    form().note(Strings(16021));                                // Make a pattern of a number of sequences
    form().number(Strings(2208), pattern_.påsl).named("påsl");  // Sequences
    form()
        .cells(Strings(2207), {nullptr, clockField(bindings(), pattern_.Kl1)})
        .named("Kl1_");  // First one begins

    form().headings({Strings(2206), Strings(2205)});  // Part 1, Part 2
    form()
        // Sequence length [min]; a length that is not above 0 gives changes at falling or equal times
        .numbers(Strings(2203), {pattern_.minutes[0], pattern_.minutes[1]})
        .named("SekvTid");
    form()
        .cells(quantity.name,
               {levelField(bindings(), schedule, pattern_.levels[0]),
                levelField(bindings(), schedule, pattern_.levels[1])},
               schedule.Vag ? QString() : quantity.unit)
        .named("Eff");
    form().check(Strings(3445), pattern_.integrera).named("integrera");  // Keep earlier changes
    QWidget* preview =
        boundDrawing(bindings(), [this](const Canvas& canvas) { PatternPreview(canvas); }, {560, 240});
    form().add(preview, 1);
    // Two equal levels make no pattern to show, and the window says so in its place.
    const Condition patterned = [this] { return pattern_.levels[0] != pattern_.levels[1]; };
    bindings().showIf(preview, patterned);
    form()
        .note(Strings(2202))
        .visibleIf([patterned] { return !patterned(); })
        .named("Label11");  // NO PATTERN
}

void PatternDialog::PatternPreview(const Canvas& canvas) const {
    const std::optional<PatternSketch> sketch = patternSketch(pattern_);
    if (!sketch) return;
    const auto levelText = [this](float level) { return patternLevelText(draft(), level); };
    drawPatternSketch(canvas, *sketch, {levelText(pattern_.levels[0]), levelText(pattern_.levels[1])},
                      {numberText(pattern_.minutes[0]), numberText(pattern_.minutes[1])});
}

bool PatternDialog::confirm() {
    // No sequences make no pattern, and the window stays open. One that begins at midnight or later adds
    // nothing to the day.
    if (pattern_.påsl <= 0) return false;
    applyPattern(draft(), pattern_);
    return true;
}
