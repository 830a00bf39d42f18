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

PatternDialog::PatternDialog(const Shema& schedule, const LevelQuantity& /*quantity*/, QWidget* parent,
                             SchedulePattern* kept)
    : DraftDialog(Strings(16020), schedule, parent), pattern_(kept ? *kept : own_) {  // Regular pattern
    setCaptions(Strings(1809), Strings(1002));                                        // &ok, &avbryt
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
    if (schedule.Vag)
        addFanStates(schedule);
    else
        form()
            .cells(Strings(2201),  // Power [W/m2]
                   {bindings().number(pattern_.levels[0]), bindings().number(pattern_.levels[1])})
            .named("Eff");
    form().check(Strings(3445), pattern_.integrera).named("integrera");  // Keep earlier changes
    QWidget* preview =
        boundDrawing(bindings(), [this](const Canvas& canvas) { PatternPreview(canvas); }, {560, 240});
    preview->setObjectName("Bild");
    form().add(preview, 1);
    // Two equal levels make no pattern to show, and the window says so in its place.
    // Without sequences the preview stays as it was, shown or not.
    const Condition patterned = [this] {
        if (pattern_.påsl > 0) previewed_ = pattern_;
        const SchedulePattern& shown = previewed_ ? *previewed_ : pattern_;
        return shown.levels[0] != shown.levels[1];
    };
    bindings().showIf(preview, patterned);
    form()
        .note(Strings(2202))
        .visibleIf([patterned] { return !patterned(); })
        .named("Label11");  // NO PATTERN
}

void PatternDialog::addFanStates(const Shema& schedule) {
    const bool twoSpeeds = allowedLevel(schedule, fanHalfSpeed) == fanHalfSpeed;
    // Hygiene flow; half speed; full speed, or running for a fan of one speed
    QList<LiveText> columns{Strings(2299)};
    if (twoSpeeds) columns << Strings(2300);
    form().headings(columns << Strings(twoSpeeds ? 2301 : 2302));
    for (int part = 0; part < 2; ++part) {
        QList<QWidget*> boxes;
        for (float state : {fanHygieneFlow, fanHalfSpeed, fanFullSpeed}) {
            if (state == fanHalfSpeed && !twoSpeeds) continue;
            // Ticking a state unticks the others of its part; unticking leaves the part on the hygiene flow.
            const Bound<bool> ticked{
                [this, part, state] { return pattern_.stateTicked[part] && pattern_.levels[part] == state; },
                [this, part, state](bool on) {
                    pattern_.stateTicked[part] = on;
                    pattern_.levels[part] = on ? state : fanHygieneFlow;
                }};
            boxes << bindings().check(Strings(3422), ticked);  // State
        }
        // The states are named over their columns only.
        form().cells({}, boxes).named(part == 0 ? "Fan_a_1_" : "Fan_a_2_");
    }
}

void PatternDialog::PatternPreview(const Canvas& canvas) const {
    // A pattern of no sequences leaves the preview as it was.
    if (pattern_.påsl > 0) previewed_ = pattern_;
    if (!previewed_) return;
    const SchedulePattern& pattern = *previewed_;
    const std::optional<PatternSketch> sketch = patternSketch(pattern);
    if (!sketch) return;
    const auto levelText = [this, &pattern](int part) {
        const bool named = !draft().Vag || pattern.stateTicked[part];
        return named ? patternLevelText(draft(), pattern.levels[part]) : QString();
    };
    drawPatternSketch(canvas, *sketch, {levelText(0), levelText(1)},
                      {numberText(pattern.minutes[0]), numberText(pattern.minutes[1])});
}

void PatternDialog::applyTo(Shema& schedule) const { applyPattern(schedule, pattern_); }

bool PatternDialog::confirm() {
    // No sequences make no pattern, and the window stays open. One that begins at midnight or later adds
    // nothing to the day.
    return pattern_.påsl > 0;
}
