#include "ui/envelope/materials/material_editor.h"

#include <QApplication>
#include <QShortcut>
#include <QTreeWidget>

#include "core/texts.h"
#include "platform/error.h"
#include "printing/envelope/material_sheet.h"
#include "project/library/libraries.h"
#include "ui/kit/event_watch.h"
#include "ui/kit/list_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workspace.h"

MaterialEditor::MaterialEditor(Workspace& workspace, QWidget* parent, Apply apply)
    : DraftDialog(Strings(655), MaterialTable(workspace.libraries().MaterialLibrary),
                  parent),  // Edit materials
      apply_(std::move(apply)) {
    everSelected_ = !draft().entries.isEmpty();
    QList<Form> column = form().columns({1, 0});
    addList(column[0]);
    addFields(column[1].group({}, 1));
    addPrintButton(*this, workspace, [this](PrintJob& job) { printMaterials(job, draft().materials()); });
    addButton(Strings(660), [this] { restore(); })->setObjectName("ater");  // Restore the built-in list
    // Stores as OK does, and then goes away until the list is pressed again.
    QPushButton* save = addButton(Strings(24925), [this] {  // Save
        if (!bindings().confirmFields()) return;
        confirm();
        saveShown_ = false;
    });
    save->setObjectName("Save_file");
    bindings().showIf(save, [this] { return saveShown_; });
}

bool MaterialEditor::confirm() {
    if (apply_) apply_(draft());
    draft().applied();
    return false;
}

void MaterialEditor::addList(Form form) {
    const auto rows = [this] {
        QList<QStringList> lines;
        for (const MaterialTable::Entry& entry : draft().entries) lines << QStringList{entry.spec.Name};
        return lines;
    };
    // A material is shown locked, so that browsing the list changes nothing; Edit opens it.
    const Bound<int> choice{[this] { return selected_; },
                            [this](int row) {
                                if (row != selected_) unlocked_ = -1;
                                selected_ = row;
                                everSelected_ = true;
                            }};
    // One line for each material, its name; the position is shown beside the fields.
    form.note(Strings(673)).named("komentersrad0");  // Material
    QTreeWidget* list = boundList(bindings(), {{}}, rows, choice);
    list->setMinimumHeight(340);
    form.add(list, 1).named("lmaterial");
    watchEvent(list->viewport(), QEvent::MouseButtonPress, [this] {
        saveShown_ = true;
        refresh();
    });

    QPushButton* edit = bindings().button(Strings(21454), [this] {  // Edit
        unlocked_ = selected_;
        nameField_->setFocus();
    });
    QPushButton* add = bindings().button(Strings(662), [this] { addMaterial(); });
    QPushButton* remove = bindings().button(Strings(661), [this] { removeMaterial(); });
    QPushButton* sort = bindings().button(Strings(663), [] {});
    connect(sort, &QPushButton::clicked, this, [this, sort] {
        if (!bindings().confirmFields()) return;
        sort->setText(Strings(692));  // Sorting
        sort->repaint();
        draft().sort();
        sort->setText(Strings(663));  // Sort
        unlocked_ = -1;
        refresh();
    });
    bindings().enableIf(edit, [this] { return hasSelection(); });
    // Once a material has been chosen, Remove stays open: on an empty list it only beeps.
    bindings().enableIf(remove, [this] { return everSelected_; });
    new QShortcut(QKeySequence::Delete, list, remove, &QPushButton::click, Qt::WidgetShortcut);
    // There is no help file behind the list, and F1 says so.
    new QShortcut(
        QKeySequence(Qt::Key_F1), list, [this] { prompts().withoutIcon().inform("HELP FILE ?"); },
        Qt::WidgetShortcut);
    form.line({edit, add, remove, sort});
    edit->setObjectName("Edit");
    add->setObjectName("Addera");
    remove->setObjectName("takeaway");
    sort->setObjectName("Sortk");
    form.check(Strings(21451), asksBeforeRemoving_).named("VB");  // Ask before removing
}

void MaterialEditor::addFields(Form form) {
    using enum MaterialKind;
    const auto isFixed = [this] { return material().Types != Conducting && material().Types != AirGap; };
    form.figure(Strings(674), [this] { return hasSelection() ? QString::number(selected_) : QString(); })
        .named("nr");  // Selected material no.
    // With no material chosen, as on an empty list, the fields are greyed: the table keeps no spare slot to
    // take what would be typed there.
    form.enabledIf([this] { return hasSelection() && unlocked_ == selected_; });
    nameField_ = form.text(Strings(672), [this]() -> QString& { return material().Name; })
                     .named("namnet")
                     .control();                                                       // Name
    form.radios(Strings(671), [this]() -> MaterialKind& { return material().Types; },  // Kind
                {{Conducting, Strings(667)}, {AirGap, Strings(668)}, {FixedResistance, Strings(658)}})
        .named("typ");
    // The units stand after the boxes, as in the other envelope windows: the captions of the texts carry
    // none.
    form.number([=] { return Strings(isFixed() ? 676 : 670); },  // Resistance; lambda
                [this]() -> float& { return material().Lambda; },
                {.unit = [=] { return QString(isFixed() ? "" : "[W/m,K]"); }, .min = 0})
        .named("egenskap")
        .visibleIf([this] { return material().Types != AirGap; });
    // An air gap has no value of its own: the label tells its kind in the value's place.
    form.note(Strings(675)).named("komentersrad4").visibleIf([this] { return material().Types == AirGap; });
    const Bound<double> thickness{[this] { return material().Thickness; },
                                  [this](double typed) { material().Thickness = roundToInt16(typed); }};
    form.number(Strings(669), thickness, {.unit = "[mm]", .min = 0, .max = INT16_MAX})  // Typical thickness
        .named("Tjocklek")
        .visibleIf(std::not_fn(isFixed));
}

void MaterialEditor::addMaterial() {
    if (!bindings().confirmFields()) return;
    if (draft().entries.size() >= MaterialTable::mostAfterAdding)
        return prompts().withoutIcon().inform(Strings(677));  // The list is full.
    selected_ = unlocked_ = static_cast<int>(draft().entries.size());
    draft().entries << MaterialTable::Entry{{.Name = Strings(21452), .Lambda = 1, .Thickness = 1},
                                            std::nullopt};  // New material
    refresh();
    nameField_->setFocus();
}

void MaterialEditor::removeMaterial() {
    // The question comes first, also on an empty list, where it names no material and a yes only beeps.
    const QString question = Strings(21453).arg(selected_).arg(
        hasSelection() ? material().Name : QString());  // Remove material no. %1 %2?
    if (asksBeforeRemoving_ && !Prompts(this, Strings(21455)).withoutIcon().askYesNo(question))
        return;  // Removal
    if (!hasSelection()) return QApplication::beep();
    draft().entries.removeAt(selected_);
    unlocked_ = -1;
    selected_ = std::min(selected_, static_cast<int>(draft().entries.size()) - 1);
}

void MaterialEditor::restore() {
    // Restore the built-in list? Asked on the red-framed box.
    if (prompts().askToGoOn(Strings(678)) != Prompts::Check::Yes) return;
    draft().restoreBuiltIn();
    selected_ = 0;
    unlocked_ = -1;
    everSelected_ = !draft().entries.isEmpty();
}
