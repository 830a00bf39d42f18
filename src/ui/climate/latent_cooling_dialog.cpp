#include "ui/climate/latent_cooling_dialog.h"

#include "climate/climate.h"
#include "core/texts.h"
#include "ui/kit/workspace.h"

namespace {

constexpr float standardFactor = 0.3F, humidFactor = 0.7F;

}  // namespace

LatentCoolingDialog::LatentCoolingDialog(float factor, QWidget* parent)
    : Dialog(Strings(18048).remove(QChar(0x2026)), parent) {  // Latent cooling need
    choice_ = factor == standardFactor ? Standard : factor == humidFactor ? Humid : Own;
    if (choice_ == Own) own_ = factor;
    Form state = form().group(Strings(30520));  // Condensation state
    state
        .radios({}, choice_,
                {{Standard, Strings(30521)}, {Humid, Strings(30522)}, {Own, Strings(30523)}})  // Standard …
        .named("OptionD");
    state.number(Strings(30524), own_).named("OptionDvalue").enabledIf([this] { return choice_ == Own; });
}

float LatentCoolingDialog::factor() const {
    if (choice_ == Standard) return standardFactor;
    return choice_ == Humid ? humidFactor : static_cast<float>(own_);
}

void editLatentCooling(QWidget* parent, Workspace& workspace) {
    LatentCoolingDialog dialog(workspace.climate().Fuktkompensering, parent);
    if (dialog.exec() == QDialog::Accepted && dialog.factor() != workspace.climate().Fuktkompensering)
        workspace.setLatentCoolingFactor(dialog.factor());
}
