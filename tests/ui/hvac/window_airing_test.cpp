#include <QGroupBox>

#include "ui/hvac/climate_control/window_airing_dialog.h"

#include "core/texts.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/hvac/climate_control/airing_table_dialog.h"
#include "ui/hvac/climate_control/extra_losses_dialog.h"
#include "ui/hvac/cooling_power_dialog.h"

namespace {

TEST(WindowAiringDialog, OkRefusesAnOpeningDegreeOutsideNoughtToOneAndTakesTheBounds) {
    for (const char* typed : {"-0,01", "1,01"}) {
        WindowAiringDialog dialog({}, 21, nullptr);
        dialog.show();
        type(dialog, "day1", typed);
        User user;
        user.acknowledges();
        EXPECT_FALSE(pressOk(dialog)) << typed;
        EXPECT_EQ(user.messages, QStringList{Strings(1160)}) << typed;  // between 0 and 1
        EXPECT_EQ(user.icons, QList{QMessageBox::NoIcon}) << "a plain box with its OK button";
        type(dialog, "day1", "1");
        type(dialog, "night0", "0");
        EXPECT_TRUE(pressOk(dialog)) << typed;
        EXPECT_EQ(dialog.draft().Öppningsgr.atTempHigh(DayPart::Day), 1);
    }
}

// The own low-temperature limit is set afresh on every OK, so each OK with it marks the project changed,
// even with nothing altered; the system's limit marks nothing, nor does an OK that is refused.
TEST(WindowAiringDialog, EveryOkWithTheOwnLimitMarksTheProjectChanged) {
    TestWorkspace workspace;
    struct Case {
        AiringLimit limit;
        const char* dayDegree;
        int oks;
        qsizetype marks;
    };
    for (const Case& c : {Case{AiringLimit::TempLow, "0", 2, 2}, Case{AiringLimit::SystemMinTemp, "0", 2, 0},
                          Case{AiringLimit::TempLow, "1,01", 1, 0}}) {
        workspace.markedChanged.clear();
        WindowAiring airing;
        airing.typ = c.limit;
        for (int ok = 0; ok < c.oks; ++ok) {
            WindowAiringDialog dialog(airing, 21, nullptr, &workspace);
            dialog.show();
            type(dialog, "day1", c.dayDegree);
            User user;
            user.cancelsTheRest();
            pressOk(dialog);
        }
        EXPECT_EQ(workspace.markedChanged.size(), c.marks) << static_cast<int>(c.limit) << c.dayDegree;
    }
}

// The airing windows, the cooling-power search and the extra losses keep their Swedish words in every
// language.
TEST(WindowAiringDialog, ItAndTheOtherSmallClimateWindowsKeepTheirSwedishWordsInEnglish) {
    const InEnglish english;
    TestWorkspace workspace;
    const auto has = [](QWidget& window, const QStringList& fixed) {
        window.show();
        QStringList captions = captionsIn(window);
        for (const QGroupBox* group : window.findChildren<QGroupBox*>()) captions << group->title();
        const QString shown = captions.join('\n');
        for (const QString& text : fixed) EXPECT_TRUE(shown.contains(text)) << text.toStdString();
    };
    WindowAiringDialog airing({}, 21, nullptr);
    EXPECT_EQ(airing.windowTitle(), "Öppningsgrad vid olika utomhustemperaturer");
    has(airing, {"Låg temperatur", "Hög temperatur", "Dagtid", "Nattid", "Vädringen får inte ske"});
    CoolingPowerDialog search(workspace, nullptr);
    EXPECT_EQ(search.windowTitle(), "inomhustemperaturer");
    has(search, {"tillgänglig kyleffekt", "bestäm", "Ok", "Avbryt"});
    ExtraLossesDialog losses({.Bl_LossActive = true, .Bl_LossDaySet = true}, nullptr);
    EXPECT_EQ(losses.windowTitle(), "Extra energiåtgång");
    has(losses, {"Aktivera energiförluster", "VÄRME", "Dag", "Natt", "Samma andel året om"});
    AiringTableDialog table({}, nullptr);
    EXPECT_EQ(table.windowTitle(), "Fönstervädring");
    has(table, {"Fönsteröppningar", "Maskiner", "Dag", "Natt"});
}

// Their fixed words are spelled right: "klimathållningssystemet", "standardfallet", "temperaturdifferens",
// "Begränsad effekt" and "BEN-krav", not "klimathållningssytemet", "standarfallet", "temperaturdifferans",
// "Begränsat effekt" and "BEN krav". The airing's own limit follows its words as "till22°C".
TEST(WindowAiringDialog, TheClimateWindowsSpellTheirFixedWordsRight) {
    // The captions of the climate-control window in Swedish: a hyphen after an abbreviation and a compound in
    // one word; the capitals of two captions are their own.
    const std::pair<int, const char*> captions[] = {{3353, "&Inget Klimathållningssystem"},
                                                    {3354, "&CAV-system"},
                                                    {3355, "&VAV-system"},
                                                    {1046, "Inomhustemperatur"},
                                                    {3340, "Begränsningar i Dimensionerande effekter"}};
    for (const auto& [number, words] : captions) EXPECT_EQ(Strings(number), QString(words)) << number;
    const InEnglish english;
    TestWorkspace workspace;
    const auto shown = [](QWidget& window) {
        window.show();
        return captionsIn(window).join('\n');
    };
    WindowAiring airing;
    airing.TempLow = 22;
    WindowAiringDialog airingDialog(airing, 21, nullptr);
    const QString words = shown(airingDialog);
    EXPECT_TRUE(words.contains("enligt klimathållningssystemet")) << words.toStdString();
    EXPECT_TRUE(words.contains(Strings(1161) + "22°C")) << words.toStdString();  // as above, but not below
    EXPECT_TRUE(words.contains("0.5 motsvarar") && words.contains("mitt i mellan")) << words.toStdString();
    CoolingPowerDialog search(workspace, nullptr);
    const QString searchWords = shown(search);
    EXPECT_TRUE(searchWords.contains("QH5 utgår i standardfallet"));
    EXPECT_TRUE(searchWords.contains("tryck på 'bestäm'") && !searchWords.contains("tryck på 'bestäm'."));
    ExtraLossesDialog losses({.Bl_LossActive = true}, nullptr);
    EXPECT_TRUE(shown(losses).contains("Fördelning efter temperaturdifferens ute och inne"));
    EXPECT_EQ(Strings(30402), "(BEN-krav) Lägsta inomhustemperaturen 21°C");
    for (int coil : {30407, 30408, 30409})
        EXPECT_TRUE(Strings(coil).startsWith("Begränsad effekt på ")) << coil;
}

}  // namespace
