#include "ui/loads/schedule/scale_dialog.h"

#include "core/texts.h"

ScaleDialog::ScaleDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent)
    : DraftDialog(Strings(2271).remove("…"), schedule, parent),  // Rescale
      old_(levelRange(schedule)),
      new_(old_) {
    const auto addRow = [&](const QString& label, float now, float& wanted) {
        return form().cells(label,
                            {bindings().figure(fieldText(now, 3, true)),
                             bindings().number(wanted, {.decimals = 3, .min = 0, .keepZeros = true})},
                            quantity.unit);
    };
    form().heading(Strings(old_.isFlat() ? 16032 : 16025));  // Set a new value, Rescale the schedule
    form().headings({Strings(16026), Strings(16027)});       // Now, New value
    addRow(old_.isFlat() ? quantity.name : Strings(16028), old_.highest, new_.highest)  // Highest
        .named("scalMax")
        .append(refusals_.note(old_.isFlat() ? 5 : 4,
                               Strings(old_.isFlat() ? 16030 : 16031)));  // Must not be zero, … both be zero
    if (!old_.isFlat()) addRow(Strings(16029), old_.lowest, new_.lowest).named("scalMin");  // Lowest
}

bool ScaleDialog::confirm() {
    if (old_.isFlat() && new_.highest == 0) return refusals_.refuse(5);
    if (new_.highest == 0 && new_.lowest == 0) return refusals_.refuse(4);
    rescale(draft(), new_);
    return true;
}
