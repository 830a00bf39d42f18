#include "ui/exchange/export_menu_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include "ui/exchange/exchange_session.h"

ExportMenuDialog::ExportMenuDialog(ExchangeSession& session, QWidget* parent)
    : Dialog(Strings(31859), parent),  // Settings for exporting data
      session_(session),
      settings_(session.ExportSettings) {
    setModal(false);
    buttonBox()->button(QDialogButtonBox::Ok)->setText(Strings(23226));      // Ok
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(23227));  // Cancel
    // Input data, curves and results, each with its show and its quick-mode boxes
    const QStringList kinds{Strings(23223), Strings(23224), Strings(23225)};
    const QStringList shows{Strings(31860), Strings(31861), Strings(31862)};
    const std::array<const char*, 3> names{"Indata", "Curves", "Result"};
    QList<Form> columns = form().columns({1, 1, 1});
    for (int i = 0; i < 3; ++i) {
        Form frame = columns[i].group(kinds[i]);
        frame.check(shows[i], settings_[1 + 2 * i]).named(QString("Show") + names[i]);
        frame.check(Strings(31863), settings_[2 + 2 * i]).named(QString("Fast") + names[i]);
    }
    form()
        // Use only one export, make it quick and put it in the main menu; the first choice asks for the type
        .choice(Strings(31864), settings_[0],
                {Option(0, Strings(31865)), Option(1, kinds[0]), Option(2, kinds[1]), Option(3, kinds[2])})
        .named("OneExport_Combo");
}

bool ExportMenuDialog::confirm() {
    session_.ExportSettings = settings_;
    session_.resultsQuick = settings_[6] == 1;
    return true;
}
