#include "ui/loads/schedule/scale_dialog.h"

#include "core/texts.h"

ScaleDialog::ScaleDialog(const Shema& schedule, const LevelQuantity& /*quantity*/, QWidget* parent)
    : DraftDialog(Strings(2271).remove("…"), schedule, parent),  // Rescale
      old_(levelRange(schedule)),
      new_(old_) {
    setCaptions(Strings(596));  // &Ok
    const auto addRow = [&](int label, float now, float& wanted) {
        return form().cells(Strings(label),
                            {bindings().figure(fieldText(now, 3, true)),
                             bindings().number(wanted, {.decimals = 3, .keepZeros = true})},
                            "[W/m²]");
    };
    form().heading(Strings(old_.isFlat() ? 2216 : 2212));  // Set a new value, Rescale the schedule
    form().headings({{}, Strings(2213)});                  // change to
    // The value of the schedule is now; The highest value …, The lowest value of the schedule is now
    addRow(old_.isFlat() ? 2217 : 2215, old_.highest, new_.highest)
        .named("scalMax")
        .append(refusals_.note(2, Strings(2211)))  // MUST NOT BE NEGATIVE
        .append(refusals_.note(old_.isFlat() ? 5 : 4,
                               Strings(old_.isFlat() ? 2209 : 2210)));  // Must not be zero, … both be zero
    if (!old_.isFlat())
        addRow(2214, old_.lowest, new_.lowest).named("scalMin").append(refusals_.note(3, Strings(2211)));
}

bool ScaleDialog::confirm() {
    if (new_.highest < 0) return refusals_.refuse(2);
    if (old_.isFlat() && new_.highest == 0) return refusals_.refuse(5);
    if (!old_.isFlat() && new_.lowest < 0) return refusals_.refuse(3);
    if (new_.highest == 0 && new_.lowest == 0) return refusals_.refuse(4);
    rescale(draft(), new_);
    return true;
}
