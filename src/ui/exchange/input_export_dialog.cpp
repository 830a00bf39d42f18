#include "ui/exchange/input_export_dialog.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

#include "climate/climate.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"

InputExportDialog::InputExportDialog(ExchangeSession& session, QWidget* parent)
    : Dialog(Strings(30276), parent, Buttons::Close), session_(session) {
    const Options complete{Option(0, Strings(816))};  // Complete
    QList<Form> sides = form().columns({1, 1});
    sides[0].group(Strings(819)).radios({}, identity_, complete + Options{Option(1, Strings(820))});
    sides[0].group(Strings(821)).radios({}, construction_, complete + Options{Option(1, Strings(822))});
    Form heat = sides[0].group(Strings(823));  // Internal loads
    heat.radios({}, internalHeat_,
                complete + Options{Option(1, Strings(826)), Option(2, Strings(825)), Option(3, Strings(824))})
        .named("IVOption");
    // The two boxes count whether or not they are enabled; only the complete layout offers them.
    heat.check(Strings(3139), coincidence_).named("sammanlagring").enabledIf([this] {
        return internalHeat_ == 0;
    });
    heat.check(Strings(3420), roomSplit_).named("Rumsfordelning").enabledIf([this] {
        return internalHeat_ == 0;
    });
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
        QApplication::clipboard()->setText(text());
    } catch (const Error& error) {
        prompts().warn(error.message());
    }
}

void InputExportDialog::toFile() {
    const QString path =
        prompts().fileToSave(exportProposal(session_.workspace(), "txt"), Strings(829), "txt");  // Text files
    if (path.isEmpty()) return;
    // The text is made before the file is touched: a failed export leaves no file and keeps the dialog open.
    QString exported;
    try {
        exported = text();
    } catch (const Error& error) {
        return prompts().warn(error.message());
    }
    writeFile(path, toAnsi(exported + "\r\n"));
    accept();
}
