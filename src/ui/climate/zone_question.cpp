#include "ui/climate/zone_question.h"

#include "climate/climate.h"
#include "core/texts.h"

ZoneQuestion::ZoneQuestion(const ZoneAnswer& answer, QWidget* parent)
    : DraftDialog(Strings(18230), answer, parent) {  // Choose the zone for the BBR calculation
    form().note(Strings(18231));                     // The climate file does not say which zone
    QList<Form> side = form().columns({1, 1});
    // North, South
    side[0]
        .group("BBR 2006", 1)
        .radios({}, draft().Kl_BBRZone2006, {{1, Strings(18232)}, {2, Strings(18233)}});
    Options zones;
    for (const int zone : {1, 2, 3}) zones << Option(zone, Strings(18200).arg(zone));  // Zone %1
    side[1].group("BBR 2008", 1).radios({}, draft().Kl_BBRZone2008, zones).named("zone");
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
