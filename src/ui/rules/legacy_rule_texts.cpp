/*
 * Shows a summary of older Swedish energy rules, one section at a time. The list sets a page
 * number, and the label fetches the text for that number. Titles and texts live in two functions
 * that are tied by position alone: title number n belongs to case n of the switch.
 */
#include "ui/rules/legacy_rule_texts.h"

#include <QLabel>
#include <QScrollArea>

#include "ui/kit/widgets.h"

namespace {

// Ends both pages that give limits by climate zone, so the division into counties is written in
// one place.
const QString northCounties =
    "Klimatzon norr: Norrbottens, Västerbottens, Jämtlands, Västernorrlands, Gävleborgs, Dalarnas och "
    "Värmlands "
    "län. Klimatzon söder: övriga län.";

}  // namespace

// The window takes its number of pages from this list. A new section needs a title here and a case
// at the same position in legacyRuleText().
QStringList legacyRuleTextTitles() {
    return {"Specifik energianvändning för lokaler", "Specifik energianvändning för bostäder",
            "Specifik fläkteffekt", "Beräkning av genomsnittligt värmegenomgångskoefficient",
            "Krav på värmegenomgångskoefficienter"};
}

// Pages count from 0; a number without a case gives an empty text.
QString legacyRuleText(int page) {
    switch (page) {
        // Example of the addition: at q = 0.5 the north gets 90 × 0.15 = 13.5 and may use 133.5
        // kWh/m², the south 70 × 0.15 = 10.5 and 110.5. As q counts to 1.0 at most, the additions
        // end at 58.5 and 45.5.
        case 0:
            return "Lokaler ska vara utformade så att byggnadens specifika energianvändning och "
                   "genomsnittliga "
                   "värmegenomgångskoefficient (Um) högst uppgår till:\n\n"
                   "Klimatzon norr: 120 kWh per m² Atemp och år\n"
                   "Klimatzon söder: 100 kWh per m² Atemp och år\n"
                   "Um: 0,70 W/m²K\n\n"
                   "Där uteluftsflödet av hygieniska skäl måste vara större än 0,35 l/s per m² i "
                   "temperaturreglerade utrymmen under uppvärmningssäsongen får kravet ökas med ett tillägg: "
                   "i "
                   "klimatzon norr 90 (q − 0,35) och i klimatzon söder 70 (q − 0,35) kWh per m² Atemp och "
                   "år, där q "
                   "är det genomsnittliga specifika uteluftsflödet under uppvärmningssäsongen i l/s per m², "
                   "högst "
                   "1,0.\n\n" +
                   northCounties;
        case 1:
            return "Bostäder ska vara utformade så att byggnadens specifika energianvändning och "
                   "genomsnittliga "
                   "värmegenomgångskoefficient (Um) högst uppgår till:\n\n"
                   "Klimatzon norr: 130 kWh per m² Atemp och år\n"
                   "Klimatzon söder: 110 kWh per m² Atemp och år\n"
                   "Um: 0,50 W/m²K\n\n"
                   "Den specifika energianvändningen är byggnadens energianvändning fördelad på Atemp: "
                   "energi "
                   "till uppvärmning, komfortkyla, tappvarmvatten och byggnadens fastighetsenergi, men inte "
                   "hushållsenergi.\n\n" +
                   northCounties;
        // Example: fans of 3 kW with 1.5 m³/s supply and 1.2 m³/s exhaust give 3 / 1.5 = 2.0, just
        // within the limit for supply and exhaust with heat recovery.
        case 2:
            return "Ventilationssystemets specifika fläkteffekt (SFP) är summan av eleffekten till alla "
                   "fläktar "
                   "som transporterar luft genom byggnaden, delad med det största av tilluftsflödet och "
                   "frånluftsflödet, i kW per m³/s.\n\n"
                   "Den specifika fläkteffekten bör inte överstiga:\n"
                   "från- och tilluft med värmeåtervinning: 2,0 kW/(m³/s)\n"
                   "från- och tilluft utan värmeåtervinning: 1,5 kW/(m³/s)\n"
                   "frånluft med återvinning: 1,0 kW/(m³/s)\n"
                   "frånluft: 0,6 kW/(m³/s)";
        // Example: 100 m² at 0.20 W/m²K and a 50 m linear bridge at 0.04 W/mK give (20 + 2) / 100
        // = 0.22 W/m²K.
        case 3:
            return "Den genomsnittliga värmegenomgångskoefficienten beräknas som\n\n"
                   "Um = (Σ Ui·Ai + Σ Ψk·lk + Σ χj) / Aom\n\n"
                   "Ui: värmegenomgångskoefficienten för byggnadsdel i, W/m²K\n"
                   "Ai: arean av byggnadsdel i mot uppvärmd inneluft, m²; för fönster, dörrar och liknande "
                   "karmyttermåttet\n"
                   "Ψk: värmegenomgångskoefficienten för den linjära köldbryggan k, W/mK\n"
                   "lk: längden av den linjära köldbryggan k mot uppvärmd inneluft, m\n"
                   "χj: värmegenomgångskoefficienten för den punktformiga köldbryggan j, W/K\n"
                   "Aom: den sammanlagda arean av omslutande byggnadsdelars ytor mot uppvärmd inneluft, "
                   "m²\n\n"
                   "För byggnadsdelar mot mark ingår markens inverkan i Ui.";
        // Example of the trade between parts: equal areas at 0.30 and 0.60 average 0.45, which
        // meets the 0.50 for dwellings.
        case 4:
            return "Högsta genomsnittliga värmegenomgångskoefficient för byggnadens omslutande delar, Um:\n\n"
                   "Bostäder: 0,50 W/m²K\n"
                   "Lokaler: 0,70 W/m²K\n\n"
                   "Kravet gäller byggnaden som helhet, i båda klimatzonerna; dess delar får vara sämre om "
                   "andra "
                   "delar är bättre.";
        default: return {};
    }
}

LegacyRuleTextWindow::LegacyRuleTextWindow(QWidget* parent) : Dialog("BBR 2006:12", parent, Buttons::Close) {
    buttonBox()->hide();  // the viewer closes by its frame alone
    form().heading("Boverkets byggregler, BBR, BFS 1993:57 med ändringar till och med BFS 2006:12");
    Options pages;
    const QStringList titles = legacyRuleTextTitles();
    // The option's value is the page number that legacyRuleText() expects.
    for (int page = 0; page < titles.size(); ++page) pages << Option(page, titles[page]);
    form().choice({}, SelectedPage, pages).named("SelText");
    QLabel* text = bindings().label([this] { return legacyRuleText(SelectedPage); });
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setObjectName("TextImage");
    text->setMargin(8);
    auto* scroll = new QScrollArea;
    scroll->setWidget(text);
    // Lets the label follow the width of the view, so that the long paragraphs wrap and the reader
    // scrolls downwards.
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(620, 360);
    form().add(scroll, 1);
}
