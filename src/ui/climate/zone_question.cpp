#include "ui/climate/zone_question.h"

#include "climate/climate.h"
#include "core/texts.h"

ZoneQuestion::ZoneQuestion(const ZoneAnswer& answer, QWidget* parent)
    : DraftDialog(Strings(18230), answer, parent) {  // Choose the zone for the BBR calculation
    form().note(Strings(18231));                     // The climate file does not say which zone
    QList<Form> side = form().columns({1, 1});
    const auto zones = [](int count) {
        Options options;
        for (int zone = 1; zone <= count; ++zone)
            options << Option(zone, Strings(18235).arg(zone));  // ZON %1
        return options;
    };
    side[0].group("BBR 2006", 1).radios({}, draft().Kl_BBRZone2006, zones(2));
    side[1].group("BBR 2008", 1).radios({}, draft().Kl_BBRZone2008, zones(3)).named("zone");
    form().check(Strings(18226), draft().GetBBRZone);                        // Ask when the site changes
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(18234));  // Skip
}

void askForZones(QWidget* parent, ClimateClass& climate, bool& GetBBRZone) {
    if (!GetBBRZone || climate.Kl_BBRZone2008 != 0) return;
    const ZoneAnswer answer = ZoneQuestion({climate.Kl_BBRZone2006}, parent).edit().value_or(ZoneAnswer());
    climate.Kl_BBRZone2006 = answer.Kl_BBRZone2006;
    climate.Kl_BBRZone2008 = answer.Kl_BBRZone2008;
    GetBBRZone = answer.GetBBRZone;
}
