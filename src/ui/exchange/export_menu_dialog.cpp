#include "ui/exchange/export_menu_dialog.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include "ui/exchange/exchange_session.h"

ExportMenuDialog::ExportMenuDialog(ExchangeSession& session, QWidget* parent)
    : Dialog("Inställningar för export av data", parent),
      session_(session),
      settings_(session.ExportSettings) {
    setModal(false);
    const std::array<std::pair<const char*, const char*>, 3> frames{
        {{"Indata", "Visa Indata"}, {"Kurvor", "Visa Kurvor"}, {"Resultat", "Visa Resultat"}}};
    const std::array<const char*, 3> names{"Indata", "Curves", "Result"};
    QList<Form> columns = form().columns({1, 1, 1});
    for (int i = 0; i < 3; ++i) {
        Form frame = columns[i].group(frames[i].first);
        frame.check(frames[i].second, settings_[1 + 2 * i]).named(QString("Show") + names[i]);
        frame.check("Snabbläge", settings_[2 + 2 * i]).named(QString("Fast") + names[i]);
    }
    form()
        .choice("Använd endast en export, gör den snabb och placera den i huvudmeny", settings_[0],
                {Option(0, "Val av typ"), Option(1, "Indata"), Option(2, "Kurvor"), Option(3, "Resultat")})
        .named("OneExport_Combo");
}

bool ExportMenuDialog::confirm() {
    session_.ExportSettings = settings_;
    session_.resultsQuick = settings_[6] == 1;
    return true;
}
