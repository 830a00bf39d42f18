#include "ui/climate/zone_question.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "climate/climate.h"
#include "core/texts.h"

ZoneQuestion::ZoneQuestion(const ZoneAnswer& answer, QWidget* parent)
    : DraftDialog(Strings(18230), answer, parent) {  // Välj tillhörande zon för BBR beräkning
    QList<Form> side = form().columns({1, 1});
    const auto zones = [](int count) {
        Options options;
        for (int zone = 1; zone <= count; ++zone)
            options << Option(zone, Strings(18235).arg(zone));  // ZON %1
        return options;
    };
    // Zonindelning enligt BBR 2006, 2008
    side[0].group(Strings(23101), 1).radios({}, draft().Kl_BBRZone2006, zones(2)).named("BBR2006_Option");
    side[1].group(Strings(23102), 1).radios({}, draft().Kl_BBRZone2008, zones(3)).named("BBR2008_Option");
    // Om zontillhörighet inte finns i klimatfilen fråga efter den vid laddning av klimatfil
    form().check(Strings(23103), draft().GetBBRZone).named("BBRZon");
    buttonBox()->button(QDialogButtonBox::Cancel)->hide();
    setCaptions(Strings(596));  // Ok
    addButton(Strings(18234),
              [this] {  // Hoppa över
                  draft().skipped = true;
                  accept();
              })
        ->setObjectName("Command3");
}

void askForZones(QWidget* parent, ClimateClass& climate, bool& GetBBRZone) {
    if (!GetBBRZone || climate.Kl_BBRZone2008 != 0) return;
    ZoneQuestion question({.GetBBRZone = GetBBRZone}, parent);
    const bool ok = question.exec() == QDialog::Accepted;
    const ZoneAnswer& answer = question.draft();
    if (ok && answer.skipped) {
        // The file's zones are dropped, and the ask setting stays as it was.
        climate.Kl_BBRZone2006 = 0;
        climate.Kl_BBRZone2008 = 0;
        return;
    }
    // A click answers its division at once, so the close box keeps it too; a division left unanswered keeps
    // the zone it had. Only OK stores the ask setting.
    if (answer.Kl_BBRZone2006 != 0) climate.Kl_BBRZone2006 = answer.Kl_BBRZone2006;
    if (answer.Kl_BBRZone2008 != 0) climate.Kl_BBRZone2008 = answer.Kl_BBRZone2008;
    if (ok) GetBBRZone = answer.GetBBRZone;
}
