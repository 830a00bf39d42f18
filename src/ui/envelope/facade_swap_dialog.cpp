#include "ui/envelope/facade_swap_dialog.h"

#include "core/texts.h"

FacadeSwapDialog::FacadeSwapDialog(QWidget* parent) : DraftDialog(QString(), Facade::East, parent) {
    form()
        .radios(
            Strings(3014), draft(),  // The south facade becomes the new east, west or north facade
            {{Facade::East, Strings(3013)}, {Facade::West, Strings(3012)}, {Facade::North, Strings(1871)}})
        .named("fasad");
}
