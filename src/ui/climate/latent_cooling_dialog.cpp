#include "ui/climate/latent_cooling_dialog.h"

#include <QLineEdit>

#include "climate/climate.h"
#include "core/texts.h"
#include "ui/kit/workspace.h"

namespace {

constexpr float standardFactor = 0.3F, humidFactor = 0.7F;

}  // namespace

LatentCoolingDialog::LatentCoolingDialog(float factor, QWidget* parent)
    : Dialog(Strings(24371), parent) {  // Latent cooling need
    choice_ = factor == standardFactor ? Standard : factor == humidFactor ? Humid : Own;
    if (choice_ == Own) own_ = factor;
    Form state = form().group(Strings(30520));  // Condensation state
    state
        .radios({}, choice_,
                {{Standard, Strings(30521)}, {Humid, Strings(30522)}, {Own, Strings(30523)}})  // Standard …
        .named("OptionD");
    // The own value can be typed whatever is chosen; it counts only under the own choice.
    state.number({}, own_).named("OptionDvalue");
    // A calculation that the window offers but does not carry out: its boxes keep what they show.
    Form calculate = form().group(Strings(24374));  // Calculate
    auto* from = new QLineEdit("5");
    auto* to = new QLineEdit("10");
    calculate.cells(Strings(24375), {from, to});  // Temperature [C]
    setCaptions(Strings(24372), Strings(24373));  // ok, cancel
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
