#include "ui/envelope/facade_swap_dialog.h"

#include "core/texts.h"

FacadeSwapDialog::FacadeSwapDialog(QWidget* parent)
    : DraftDialog(Strings(15051), Facade::East, parent) {  // Swap facades
    form()
        .radios(
            Strings(3014), draft(),  // The south facade becomes the new east, west or north facade
            {{Facade::East, Strings(3013)}, {Facade::West, Strings(3012)}, {Facade::North, Strings(1871)}})
        .named("fasad");
    form().note(Strings(15052));  // What moves and what stays
}
