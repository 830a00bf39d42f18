#include "ui/envelope/windows/window_type_dialog.h"

#include <QTreeWidget>

#include "core/texts.h"
#include "project/envelope/facade/facade_input.h"
#include "project/envelope/window_types.h"
#include "ui/kit/list_view.h"

WindowTypeDialog::WindowTypeDialog(QList<WindowType> types, QWidget* parent)
    : WindowTypeDialog({}, std::move(types), parent, false) {}

WindowTypeDialog::WindowTypeDialog(const Windows& windows, QList<WindowType> types, QWidget* parent)
    : WindowTypeDialog(windows, std::move(types), parent, true) {}

WindowTypeDialog::WindowTypeDialog(const Windows& windows, QList<WindowType> types, QWidget* parent,
                                   bool forFacades)
    : DraftDialog(Strings(3387), windows, parent),
      types_(std::move(types)),
      forFacades_(forFacades) {  // Windows: U-value and solar factor
    form().note(Strings(3508));  // What the table gives, where better values come from, and its sources
    QList<QStringList> rows;
    for (const WindowType& type : types_)
        rows << QStringList{type.Name, type.UValueText, type.SolarFactorText};  // as the library has them
    // Window type, U-value, solar factor, each unit under its heading
    QTreeWidget* list = boundList(
        bindings(), {{Strings(3390)}, {Strings(3391) + "\nW/(m²·K)", true}, {Strings(3392) + "\n-", true}},
        rows, chosen_);
    list->setMinimumSize(600, 320);
    form().add(list, 1).named("types");

    QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok);
    ok->setText(Strings(3389));  // Put the values into the building, for a construction too
    // For a construction OK stands ready from the start: with no row chosen it gives nothing.
    if (!forFacades_) return;
    QList<QWidget*> boxes;
    // South, east, west and north facade
    constexpr PerFacade<int> names{3475, 3013, 3012, 3492};
    for (Facade facade : facades) boxes << bindings().check(Strings(names(facade)), ticked_(facade));
    form().group(Strings(3388)).line(boxes).named("facade");  // Change the window values in the building

    // A chosen type is enough: with no facade ticked, OK writes nothing and the year is calculated again.
    bindings().enableIf(ok, [this] { return chosen_ >= 0; });
}

std::optional<WindowType> WindowTypeDialog::chooseOne() {
    if (exec() != Accepted || chosen_ < 0) return std::nullopt;
    return types_[chosen_];
}

bool WindowTypeDialog::confirm() {
    if (chosen_ >= 0 && forFacades_) applyWindowType(draft(), types_[chosen_], ticked_);
    return chosen_ >= 0 || !forFacades_;
}
