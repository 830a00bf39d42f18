#include "ui/results/window/slot_chooser.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "core/settings/program_settings.h"
#include "project/project.h"
#include "results/figures/result_view.h"
#include "results/figures/run_store.h"
#include "results/run.h"
#include "ui/kit/bindings.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/run_names.h"

SlotChooser::SlotChooser(Bindings& bindings, Workspace& workspace, int& chosenSlot)
    : workspace_(workspace), chosenSlot_(chosenSlot) {
    constexpr int buttonsInRow = 6;
    setObjectName("witchsaple");
    setStyleSheet("#witchsaple { background: #fff6dc; border: 1px solid #e2c56b; }");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(headingLabel(Strings(17206)), 0, 0);  // Which bar shall the new run go into?
    layout->setColumnStretch(buttonsInRow + 1, 1);
    for (int slot : StoredRunSlots{}) {
        const auto caption = [this, slot] {
            const QString name = runCaption(workspace_.project().storedRuns, slot);
            return literalCaption(fontMetrics().elidedText(name, Qt::ElideRight, 135));
        };
        QPushButton* button = bindings.button(caption, [this, slot] { choose(slot); });
        button->setObjectName("StapleName" + QString::number(slot));
        layout->addWidget(button, (slot - 1) / buttonsInRow, 1 + (slot - 1) % buttonsInRow);
        bindings.showIf(button,
                        [this, slot] { return slot <= workspace_.project().storedRuns.StaplesPropNrOfCol; });
    }
    bindings.showIf(this, [this] { return waiting_; });
}

void SlotChooser::followRun() {
    const Run* run = workspace_.run();
    const StoredRuns& runs = workspace_.project().storedRuns;
    const ProgramSettings& settings = workspace_.settings();
    const std::optional<int> automatic = automaticSlot(runs, settings.bars);
    // With one bar the run goes to slot 1, the one bar there is; slot 0 is the latest run and is never
    // stored into. The buttons offer slots 1 to N only, so no other slot can be asked for.
    // A question that a window asked for is put over bars of several runs, even where runs are stored by
    // themselves, and it stands until it is answered.
    const bool several = runs.StaplesPropNrOfCol > 1;
    if (run && several && showsBars(viewOf(settings.results)) && workspace_.takeStapleChoice())
        requested_ = true;
    if (!run || !several) requested_ = false;
    if (!run || (automatic && !requested_)) waiting_ = false;
    if (requested_) waiting_ = true;
    if (!run || run->inputs == latestInputs_) return;

    latestInputs_ = run->inputs;
    if (automatic)
        chosenSlot_ = *automatic;
    else if (Pl_LastStapleNr_ && *Pl_LastStapleNr_ <= runs.StaplesPropNrOfCol &&
             !showsBars(viewOf(settings.results)))
        store(*Pl_LastStapleNr_);
    else
        waiting_ = true;
}

void SlotChooser::choose(int slot) {
    // The user's choice takes the place of storing by itself.
    workspace_.settings().bars.StaplesPropAutoStore = false;
    workspace_.settings().bars.StaplesPropAutoStoreInCol = static_cast<std::int16_t>(slot);
    Pl_LastStapleNr_ = slot;
    store(slot);
}

void SlotChooser::store(int slot) {
    waiting_ = false;
    requested_ = false;
    chosenSlot_ = slot;
    Project project = workspace_.project();
    StoreData(project.storedRuns, slot, *workspace_.run());
    workspace_.amend(project);
}
