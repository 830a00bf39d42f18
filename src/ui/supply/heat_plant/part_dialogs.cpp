#include "ui/supply/heat_plant/part_dialogs.h"

#include <QFileInfo>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "project/supply/units/unit_files.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/supply/commands.h"

namespace {

/// "Enhet 2 Panna": a unit at its place.
QString unitLine(int place, const PrimärEnergiUnits& unit) {
    return Strings(29480).arg(place).arg(unit.Name);  // Unit %1 %2
}

FileType partFile() {
    return fileType(Strings(29481), suffixOf(UnitFile::Part));  // Part of a heating system
}

}  // namespace

LoadHeatSystemParForm::LoadHeatSystemParForm(const Primärenergi& system, Workspace& workspace,
                                             QWidget* parent)
    : DraftDialog(Strings(29482), {.system = system, .place = system.UnitNr() + 1}, parent),  // Add part …
      workspace_(workspace) {
    form().heading(Strings(29483));  // Add a part of the heating system at the chosen place
    const Bound<int> chosen{[this] { return draft().place - 1; }, [](int) {}};
    QTreeWidget* list = boundList(
        bindings(), {{Strings(29484)}},
        [this] {  // Units
            QList<QStringList> rows;
            for (const QString& line : listed()) rows << QStringList{line};
            return rows;
        },
        chosen);
    list->setMinimumSize(360, 200);
    list->setHeaderHidden(true);
    form().add(named("ListOfHeatSystem", list), 1);
    const int last = draft().system.UnitNr() + 1;
    form().line({
        // At the ends they change nothing.
        named("Upp",
              bindings().button(Strings(29485),
                                [this] { draft().place = std::max(draft().place - 1, 1); })),  // Move up
        named("Down", bindings().button(
                          Strings(29486),
                          [this, last] { draft().place = std::min(draft().place + 1, last); })),  // Move down
    });
    form()
        .button(Strings(29487),
                [this] {  // Choose a file…
                    // Load part of a heating system; a choice given up is a part not loaded
                    if (!FileChoice(this, workspace_.settings().folders, partFile(), Strings(29488))
                             .load([this](const QString& path) { readPart(path); }))
                        prompts().withoutIcon().warn(Strings(29493));  // Failed to load the heating system
                })
        .named("SelectFileCommand");
    form()
        .note([this] {
            return draft().fileName.isEmpty() ? Strings(29490)
                                              : draft().fileName;  // Choose a file with a part …
        })
        .named("FullFileName");
    QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok);
    ok->setText(Strings(29491));  // Add
    bindings().enableIf(ok, [this] { return draft().part.has_value(); });
}

QStringList LoadHeatSystemParForm::listed() const {
    const PartInsertion& insertion = draft();
    QStringList lines;
    for (int i = 1; i <= insertion.system.UnitNr(); ++i) lines << unitLine(i, insertion.system.units[i - 1]);
    const QString fresh = insertion.part ? insertion.fileName + " (" +
                                               QString::number(static_cast<int>(insertion.part->TypeNr)) + ")"
                                         : Strings(29492);  // New part to be added
    lines.insert(insertion.place - 1, fresh);
    return lines;
}

void LoadHeatSystemParForm::readPart(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    try {
        PrimärEnergiUnits unit = loadUnitFile(path, UnitFile::Part, workspace_.libraries().EnergyCatalogue);
        draft().part = std::move(unit);
        draft().fileName = name;
    } catch (const Error&) {
        prompts().withoutIcon().warn(Strings(29493));  // Failed to load the heating system
    }
    refresh();
}

bool LoadHeatSystemParForm::confirm() {
    if (!draft().part) return false;
    if (!draft().system.Add_SpecItem(*draft().part, draft().place)) {
        prompts().withoutIcon().warn(Strings(29493));  // Failed to load the heating system
        return false;
    }
    return true;
}

SaveHeatSystemParForm::SaveHeatSystemParForm(const Primärenergi& system, Workspace& workspace,
                                             QWidget* parent)
    : DraftDialog(Strings(29495), -1, parent), workspace_(workspace) {  // Save part of the heating system
    QList<QStringList> rows;
    for (int i = 1; i <= system.UnitNr(); ++i) rows << QStringList{unitLine(i, system.units[i - 1])};
    form().heading(Strings(29496));  // The present parts of the heating system
    QTreeWidget* list = boundList(bindings(), {{Strings(29484)}}, rows, draft());
    list->setMinimumSize(360, 200);
    list->setHeaderHidden(true);
    form().add(named("ListOfHeatSystem", list), 1);
    QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok);
    ok->setText(Strings(29497));  // Save
    bindings().enableIf(ok, [this] { return draft() >= 0; });
}

void addHeatingSystemPart(QWidget* parent, Workspace& workspace) {
    // The unit goes in at the place chosen among the parts as they were at the opening: where the parts were
    // changed since, Add is refused rather than put it in another place.
    editProjectBeside<LoadHeatSystemParForm>(
        parent, workspace,
        [&] { return new LoadHeatSystemParForm(workspace.project().HeatingSystem, workspace, parent); },
        [](Project& project, const LoadHeatSystemParForm& window) {
            if (window.draft().part)
                project.HeatingSystem.Add_SpecItem(*window.draft().part, window.draft().place);
        },
        Strings(29482), Taking::Commit);  // Add a part to the heating system
}

void chooseHeatingSystemPartToSave(QWidget* parent, Workspace& workspace) {
    // Its OK saves the part of the heating system as it stands then.
    openBeside<SaveHeatSystemParForm>(
        parent,
        [&] { return new SaveHeatSystemParForm(workspace.project().HeatingSystem, workspace, parent); },
        [parent, &workspace](const SaveHeatSystemParForm& window) {
            if (window.draft() >= 0) SaveHeatingSystemPart(parent, workspace, window.draft() + 1);
        });
}
