/*
 * Collects the user's section choices in plain members and turns them into one text. The radio
 * groups and boxes are bound to those members, so text() needs no widget: it reads them together
 * with the project and climate name as they stand at the click. Both export buttons go through
 * text(), and an Error raised there becomes a warning with the dialog left open. A finished file
 * export closes the dialog, while a copy to the clipboard does not.
 */
#include "ui/exchange/input_export_dialog.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/workspace.h"

InputExportDialog::InputExportDialog(ExchangeSession& session, QWidget* parent)
    : Dialog(Strings(23228), parent, Buttons::Cancel), session_(session) {  // Export input data
    // Shared by the groups because 0 means the complete section in each of them; text() relies on
    // this when it compares with 0.
    const Options complete{Option(0, Strings(816))};                        // Complete
    QList<Form> sides = form().columns({1, 1});
    sides[0].group(Strings(819)).radios({}, identity_, complete + Options{Option(1, Strings(820))});
    sides[0].group(Strings(821)).radios({}, construction_, complete + Options{Option(1, Strings(822))});
    Form heat = sides[0].group(Strings(823));  // Internal loads
    // A plain binding to internalHeat_ would not do, since the choice also decides whether the two
    // boxes are enabled. Choosing 1 and then 3 leaves them disabled; choosing 0 and then 3 leaves
    // them enabled.
    const Bound<int> layout{[this] { return internalHeat_; },
                            [this](int chosen) {
                                internalHeat_ = chosen;
                                if (chosen != 3) boxesEnabled_ = chosen == 0;
                            }};
    heat.radios({}, layout,
                complete + Options{Option(1, Strings(826)), Option(2, Strings(825)), Option(3, Strings(824))})
        .named("IVOption");
    // The two boxes count whether or not they are enabled.
    heat.check(Strings(3139), coincidence_).named("sammanlagring").enabledIf([this] {
        return boxesEnabled_;
    });
    heat.check(Strings(3420), roomSplit_).named("Rumsfordelning").enabledIf([this] { return boxesEnabled_; });
    sides[1].group(Strings(814)).radios({}, climateControl_, complete + Options{Option(1, Strings(815))});
    sides[1].group(Strings(483)).check(Strings(3419), designPower_).named("EDOption");
    sides[1].group(Strings(818)).check(Strings(3418), hotWater_).named("TVVOption");
    sides[1].group(Strings(817)).check(Strings(3417), extraElectricity_).named("EEOption");
    sides[0].alignGroups();
    addButton(Strings(813), [this] { toClipboard(); })->setObjectName("Minne");  // To the clipboard
    addButton(Strings(827), [this] { toFile(); })->setObjectName("ok");          // To a file
}

QString InputExportDialog::text() const {
    const Workspace& workspace = session_.workspace();
    // The internal heat choice is cast straight to the enum, so the option numbers 0 to 3 in the
    // constructor must keep step with the values of InternalHeatExport.
    InputExportChoice choice{.identity = identity_ == 0,
                             .construction = construction_ == 0,
                             .internalHeat = static_cast<InternalHeatExport>(internalHeat_),
                             .coincidence = coincidence_,
                             .roomSplit = roomSplit_,
                             .climateControl = climateControl_ == 0,
                             .designPower = designPower_,
                             .hotWater = hotWater_,
                             .extraElectricity = extraElectricity_};
    Prompts prompts(const_cast<InputExportDialog*>(this));
    return inputDataText(workspace.project(), workspace.climate().Name, choice, DayType::Workday, &prompts);
}

void InputExportDialog::toClipboard() {
    try {
        // The text is complete before setText is called, so an Error leaves the clipboard with
        // what it held.
        QApplication::clipboard()->setText(text());
    } catch (const Error& error) {
        prompts().warn(error.message());
    }
}

void InputExportDialog::toFile() {
    const QString path =
        Prompts(this, Strings(831))  // Save the export as
            .fileToSave(session_.workspace().settings().folders.DirName(FileKind::Project) + "/*.txt",
                        Strings(829), "txt");  // Text files
    // Without a path nothing has changed yet: the folder setting is replaced only below.
    if (path.isEmpty()) return;
    // Later open and save dialogs start in the folder chosen.
    session_.workspace().settings().folders(FileKind::Project).Dir = folderPart(path);
    // The text is made before the file is touched: a failed export leaves no file and keeps the dialog open.
    QString exported;
    try {
        exported = text();
    } catch (const Error& error) {
        return prompts().warn(error.message());
    }
    // The file ends with a line break that the clipboard text does not get.
    writeFile(path, toAnsi(exported + "\r\n"));
    accept();
}
