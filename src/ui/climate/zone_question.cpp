#include "ui/climate/zone_question.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "climate/climate.h"
#include "core/texts.h"

ZoneQuestion::ZoneQuestion(const ZoneAnswer& answer, QWidget* parent)
    : DraftDialog("Välj tillhörande zon för BBR beräkning", answer, parent) {
    // The question keeps its Swedish words in every language.
    QList<Form> side = form().columns({1, 1});
    const auto zones = [](int count) {
        Options options;
        for (int zone = 1; zone <= count; ++zone) options << Option(zone, "ZON " + QString::number(zone));
        return options;
    };
    side[0]
        .group("Zonindelning enligt BBR 2006", 1)
        .radios({}, draft().Kl_BBRZone2006, zones(2))
        .named("BBR2006_Option");
    side[1]
        .group("Zonindelning enligt BBR 2008", 1)
        .radios({}, draft().Kl_BBRZone2008, zones(3))
        .named("BBR2008_Option");
    form()
        .check("Om zontillhörighet inte finns i klimatfilen fråga efter den vid laddning av klimatfil",
               draft().GetBBRZone)
        .named("BBRZon");
    buttonBox()->button(QDialogButtonBox::Cancel)->hide();
    setCaptions("Ok");
    addButton("Hoppa över", [this] {
        draft().skipped = true;
        accept();
    })->setObjectName("Command3");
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
