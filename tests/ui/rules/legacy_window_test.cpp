/*
 * Drives the window of the older energy rules as a user would, finding its controls by object
 * name, and checks what the screen shows, what report() returns and what the project keeps. Most
 * tests start from withChoices, which writes the choices into the project; the window reads them
 * while it is being built, so that call has to come first. Changes made in the settings reach the
 * project with OK_Settings or OK, and Cancel drops them. Many expected texts are fixed Swedish
 * words, also under English. The gallery's pictures and sheets at the end use the same helpers.
 */
#include "ui/rules/legacy_window.h"
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include "climate/climate.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/canvas/style.h"
#include "printing/rules/legacy_report.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/rules/legacy_rule_texts.h"

namespace {

// The record, the choices and the version box take the version as a plain number, so the
// enumerator's value is what gets stored and compared.
constexpr int index(LegacyVersion version) { return static_cast<int>(version); }

/// The project keeps the older report's choices, until a calculation writes the newer rules' into them.
TestWorkspace& withChoices(TestWorkspace& workspace, LegacyVersion version, LegacyBuildingType type,
                           bool electric, int zone) {
    // Works on a copy and hands it back whole, so the workspace gets all the choices in one
    // change.
    Project project = workspace.project();
    {
        // Starts from the choices already stored, so those not set below keep their values.
        LegacyChoices choices = legacyChoicesOf(project.legacyRules, 0, 0, 0);
        choices.version = index(version);
        choices.buildingType = static_cast<int>(type);
        choices.electricHeating = electric;
        choices.zoneOption = zone;
        choices.lightingShare = 30;
        choices.showRequirements = true;
        choices.ownFreeCooling = 1;
        // Choice 3 takes the mean flow from ownMeanFlow instead of the run. Its 0.6 l/s·m² lies
        // above the hygienic 0.35, so the report has an addition to show: 45 × (0.6 − 0.35) =
        // 11.25 kWh/m², which a test below looks for.
        choices.airFlowChoice = 3;
        choices.ownMeanFlow = 0.6f;
        choices.designFlow = 0.5f;
        storeLegacyChoices(project.legacyRules, choices);
        // With the code cleared, a test that later finds a zone here knows that the window's OK
        // wrote it.
        project.site.Pl_ClimateZoneCode = LegacyClimateZone::Unspecified;
    }
    workspace.amend(project);
    return workspace;
}

QWidget* settingsOf(TestWorkspace& workspace) {
    auto* window = new LegacyRuleWindow(
        withChoices(workspace, LegacyVersion::BBR24, LegacyBuildingType::Premises, true, 1), nullptr);
    // Turns from the report to the settings, the page that this picture is for.
    window->showSettings();
    return window;
}

Printout sheetOf(TestWorkspace& workspace, LegacyVersion version, LegacyBuildingType type, bool electric) {
    // The window serves only to work out the report and ends with this function; the printout
    // carries its own copy.
    LegacyRuleWindow window(withChoices(workspace, version, type, electric, 1), nullptr);
    return [report = window.report()](PrintJob& job) { printLegacyReport(job, report); };
}

// The report's title stands on the upper line of its box, over an empty second one.
TEST(LegacyRuleWindow, TheSheetsTitleStandsOnTheUpperLineOfItsBox) {
    TestWorkspace workspace;
    const Printout sheet = sheetOf(workspace, LegacyVersion::BBR24, LegacyBuildingType::Premises, true);
    // Looks for the first word of the title. The tolerance is wider than the expected distance:
    // anything from −0.055 to 0.105 passes.
    EXPECT_NEAR(titleBelowSystemCell(workspace, sheet, Strings(7450).section(' ', 0, 0)), 0.025, 0.08);
}

// A new project's report shows the rules' requirements and takes its heating from the heat-producing units.
TEST(LegacyRuleWindow, ANewProjectShowsTheRequirementsAndTheUnitsHeat) {
    // The project gets no choices here, because what a new one starts with is the very thing
    // tested.
    TestWorkspace workspace;
    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    click(window, "ShowSetting");
    EXPECT_TRUE(control<QCheckBox>(window, "BBRhelp").isChecked());
    EXPECT_TRUE(control<QCheckBox>(window, "Primenergy").isChecked());
}

TEST(LegacyRuleWindow, ElectricPremisesInZoneThreeMayInstallTheirPowerAndAdditions) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.building.Bv_Totalyta = 1000; });
    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    click(window, "ShowSetting");
    choose(window, "Site", index(LegacyVersion::BBR24));
    click(window, "ZonSel1");  // zone III
    choose(window, "BuildType_Combo", static_cast<int>(LegacyBuildingType::Premises));
    // A click toggles, so a box is clicked only when it is not yet in the state wanted; the same
    // goes for the next line.
    if (!control<QCheckBox>(window, "ElectricHeat").isChecked()) click(window, "ElectricHeat");
    // This tick locks the flow's field, so it has to be off before the flow can be typed.
    if (control<QCheckBox>(window, "qsame").isChecked()) click(window, "qsame");
    type(window, "q", "0,5");
    click(window, "OK_Settings");
    const QString power = shownText(window, "mx0");
    EXPECT_TRUE(power.endsWith(formatFixed(29.55, 2))) << power.toStdString();
    EXPECT_TRUE(power.contains(formatFixed(21.75, 2) + " + " + formatFixed(3.3, 2))) << power.toStdString();
    // The expected text goes through formatFixed too, so the test does not depend on which way
    // 21.75 is rounded to one decimal.
    EXPECT_TRUE(shownText(window, "mx1").endsWith("m²)= " + formatFixed(21.75, 1)));
    // The design flow as it is, in its own unit, where "(1m²)" would misstate 0.5 l/s·m².
    EXPECT_TRUE(
        shownText(window, "mx2").endsWith("(" + formatFixed(0.5, 2) + " l/s,m²)= " + formatFixed(3.3, 1)))
        << shownText(window, "mx2").toStdString();

    // The settings' OK kept the choices in the project; the window is still open.
    const LegacyRules& kept = workspace.project().legacyRules;
    EXPECT_EQ(kept.BBRMinne.version, index(LegacyVersion::BBR24));
    // The record keeps the number of the button, not of the zone: zone III is the second button
    // from the south, hence 1.
    EXPECT_EQ(kept.BBRMinne.zone, 1);
    EXPECT_EQ(kept.BBRMinne.buildingCode, static_cast<int>(LegacyBuildingType::Premises));
    EXPECT_TRUE(kept.BBRMinne.electricHeating);
    EXPECT_FLOAT_EQ(kept.BBRMinne.designAirFlow, 0.5f);
    EXPECT_TRUE(window.isVisible());
}

// Without the requirements ticked the screen keeps the type, the zone and the power lines; only the air-flow
// lines go, and the note says how to show the requirements.
TEST(LegacyRuleWindow, WithoutTheRequirementsOnlyTheFlowLinesGo) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.building.Bv_Totalyta = 1000; });
    LegacyRuleWindow window(
        withChoices(workspace, LegacyVersion::BBR24, LegacyBuildingType::Premises, true, 1), nullptr);
    // Children of a hidden window count as not visible. Without show() the checks for the lines
    // that stay would fail, and the one for the flow line would pass for the wrong reason.
    window.show();
    window.showSettings();
    click(window, "BBRhelp");  // ticked by the choices
    click(window, "OK_Settings");
    // The OK has to take over the box as the user left it; had the window read the project's
    // earlier choices again, the tick would be back.
    EXPECT_FALSE(control<QCheckBox>(window, "BBRhelp").isChecked());
    for (const char* shown : {"BuildingTypesLa", "ZonSelLa", "mx0", "NoBBr"})
        EXPECT_TRUE(control<QWidget>(window, shown).isVisible()) << shown;
    EXPECT_FALSE(control<QWidget>(window, "FlowSelLa0").isVisible());
}

TEST(LegacyRuleWindow, EachTickGreysOnlyItsOwnField) {
    TestWorkspace workspace;
    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    click(window, "ShowSetting");
    choose(window, "Site", index(LegacyVersion::BBR24));
    choose(window, "BuildType_Combo", static_cast<int>(LegacyBuildingType::Premises));
    if (!control<QCheckBox>(window, "ElectricHeat").isChecked()) click(window, "ElectricHeat");
    // The first pair names its type so that the braced ones after it can be read as the same type.
    for (const auto& [tick, field] : {std::pair{"Edi0", "InstallPower"}, {"Edi1", "Atemp"}, {"qsame", "q"}}) {
        // Only a change is asked for, since some ticks may open their field and others lock it.
        const bool before = control<QWidget>(window, field).isEnabled();
        click(window, tick);
        EXPECT_NE(control<QWidget>(window, field).isEnabled(), before) << field;
        // A tick that greyed itself could not be taken back by the second click.
        EXPECT_TRUE(control<QCheckBox>(window, tick).isEnabled()) << tick;
        // The second click restores the first state, so the next pair starts from the same
        // settings.
        click(window, tick);
        EXPECT_EQ(control<QWidget>(window, field).isEnabled(), before) << field;
    }
}

// Both windows get the same click on a zone and differ only in how they are closed, so a change in
// the record can come from the OK alone.
TEST(LegacyRuleWindow, CancelKeepsTheRecordAndOkStoresIt) {
    TestWorkspace workspace;
    withChoices(workspace, LegacyVersion::BBR19, LegacyBuildingType::Flats, false, 0);
    // A copy, not a reference: a reference would follow the project and always equal it.
    const LegacyRules before = workspace.project().legacyRules;
    {
        // This window ends with its block, so the next one is built from the project alone and not
        // from anything left open.
        LegacyRuleWindow window(workspace, nullptr);
        window.show();
        window.showSettings();
        click(window, "ZonSel2");
        pressCancel(window);
    }
    EXPECT_EQ(workspace.project().legacyRules, before);

    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    window.showSettings();
    // BBR 19 has three zones, and the buttons count them from the south: button 2 is zone I, the
    // north. Both the caption and the site's code have to follow.
    click(window, "ZonSel2");
    EXPECT_TRUE(shownText(window, "ZonSelLa").startsWith("Klimatzonen I ("));
    EXPECT_TRUE(pressOk(window));
    EXPECT_EQ(workspace.project().legacyRules.BBRMinne.zone, 2);
    EXPECT_EQ(workspace.project().site.Pl_ClimateZoneCode, LegacyClimateZone::North);
}

TEST(LegacyRuleWindow, ItsCommandsKeepTheirWordsInEveryLanguageAndNoneCancels) {
    // Keeps the language English to the end of the test, so it stands before the window is built.
    const InEnglish english;
    TestWorkspace workspace;
    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    QStringList buttons;
    // Hidden buttons are left out, so a caption counts only if the user can see it.
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible()) buttons << button->text();
    for (const char* caption : {"Settings", "Skriv ut", "Visa BB's krav", "Ok"})
        EXPECT_TRUE(buttons.contains(caption)) << caption << " in " << buttons.join('|').toStdString();
    EXPECT_FALSE(buttons.contains("Cancel")) << "the frame closes it";
}

TEST(LegacyRuleWindow, TheZoneOf2006ThatTheSettingsKeepIsTheLoadedClimatesUntilItIsLoadedAgain) {
    TestWorkspace workspace;
    withChoices(workspace, LegacyVersion::BBR15, LegacyBuildingType::Flats, false, 1);
    // The rules of 2006 know two zones, 1 in the north and 2 in the south, while the options count
    // from the south: option = 2 − zone. Zone 2 becomes option 0, although the project keeps
    // option 1.
    workspace.setRuleZone2006(2);  // the climate file puts the site in the south
    // Builds a new window at each call, because the zone is settled as the window opens; the draft
    // can be read without showing it.
    const auto zoneOnOpening = [&] { return LegacyRuleWindow(workspace, nullptr).draft().zoneOption; };
    EXPECT_EQ(zoneOnOpening(), 0) << "the climate's zone before the one kept";
    {
        LegacyRuleWindow window(workspace, nullptr);
        window.show();
        window.showSettings();
        click(window, "ZonSel1");  // the north
        click(window, "OK_Settings");
        EXPECT_TRUE(window.isVisible());
    }
    // The OK writes the zone to the climate as well as to the project. Since the climate's zone
    // goes first on opening, the project's alone would be overruled by the south next time.
    EXPECT_EQ(workspace.climate().Kl_BBRZone2006, 1);
    EXPECT_EQ(workspace.project().legacyRules.BBRMinne.zone, 1);
    EXPECT_EQ(zoneOnOpening(), 1) << "the north just chosen, not the south of the file";
}

TEST(LegacyRuleWindow, SharesAreExplainedInWords) {
    TestWorkspace workspace;
    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    window.showSettings();
    type(window, "LightPartFVal", "0,5");
    // The sentence names the rest of the share: 100 − 0.5 = 99.5.
    EXPECT_TRUE(window.report().lightingShare.contains(numberText(99.5f)))
        << window.report().lightingShare.toStdString();
    // At 0 and at 100 the whole amount is of one kind, so the two sentences should differ only in
    // which kind they name.
    type(window, "LightPartFVal", "0");
    const QString none = window.report().lightingShare;
    type(window, "LightPartFVal", "100");
    const QString all = window.report().lightingShare;
    // One sentence is the other with the two kinds of electricity exchanged.
    const QString property = Strings(7418).toLower(), tenants = Strings(7426).toLower();
    // The exchange goes through a placeholder: replacing one word directly by the other would
    // leave both the same, and the way back would change them all. The sentence must not contain a
    // # itself. The copy is needed because replace() changes the string it is called on.
    EXPECT_EQ(QString(all).replace(property, "#").replace(tenants, property).replace("#", tenants), none);
}

TEST(LegacyRuleWindow, TheRestOfEitherShareIsNamedInTheWindowsWords) {
    TestWorkspace workspace;
    // Each call writes version and type anew into the same workspace, so the order of the checks
    // does not matter.
    const auto restOf = [&](LegacyVersion version, LegacyBuildingType type) {
        return LegacyRuleWindow(withChoices(workspace, version, type, false, 1), nullptr)
            .report()
            .restCaption;
    };
    // Of the three cases tried, premises under BBR 19 get the full sentence; dwellings under BBR
    // 19 and premises under the Estonian rules share the other caption.
    EXPECT_EQ(restOf(LegacyVersion::BBR19, LegacyBuildingType::Premises),
              "Resten räknas som Verksamhets- och hushållsel");
    EXPECT_EQ(restOf(LegacyVersion::BBR19, LegacyBuildingType::Flats),
              "Verksamhets- och hushållsel Hushållsel");
    EXPECT_EQ(restOf(LegacyVersion::Estonia, LegacyBuildingType::Premises),
              "Verksamhets- och hushållsel Hushållsel");
}

TEST(LegacyRuleWindow, TheFixedFiguresOfTheReportTakeTheDecimalComma) {
    TestWorkspace workspace;  // a decimal comma
    // The report is copied out, since the window is a temporary that ends with this statement.
    const LegacyReport premises =
        LegacyRuleWindow(withChoices(workspace, LegacyVersion::BBR24, LegacyBuildingType::Premises, true, 1),
                         nullptr)
            .report();
    // 45 × (0,6 − 0,35) = 11,25 kWh/m² for the flow above the hygienic 0,35 l/s·m²
    EXPECT_TRUE(premises.flowAdditionText.endsWith(" - 0,35) = 11,25 kWh/m2"))  // the unit as the line has it
        << premises.flowAdditionText.toStdString();
    EXPECT_TRUE(premises.flowLines.join("|").contains(" - 0,35)"))
        << premises.flowLines.join("|").toStdString();
    const LegacyReport estonia =
        LegacyRuleWindow(
            withChoices(workspace, LegacyVersion::Estonia, LegacyBuildingType::Premises, false, 1), nullptr)
            .report();
    // Collects the signs of every line in all groups, so the weight is found wherever it stands in
    // the table.
    QStringList signs;
    for (const LegacyTableGroup& group : estonia.groups)
        for (const LegacyTableLine& line : group.lines) signs << line.sign;
    EXPECT_TRUE(signs.contains("*  1,5  =")) << signs.join("|").toStdString();  // the property's weight
    // The dwellings' mean U-value under BBR 16 without electric heating may be 0,5 W/m²K.
    const LegacyReport flats =
        LegacyRuleWindow(withChoices(workspace, LegacyVersion::BBR16, LegacyBuildingType::Flats, false, 1),
                         nullptr)
            .report();
    EXPECT_TRUE(flats.otherLines.join('|').contains(" W/m2K (Max enligt BBR = 0,5)"))
        << flats.otherLines.join('|').toStdString();
    // The office is cooled by its own machines: the Estonian rules see no district cooling.
    EXPECT_EQ(estonia.groups[1].lines[0].whole, "0");
}

TEST(LegacyRuleWindow, ItsOwnWordsStandInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    LegacyRuleWindow window(
        withChoices(workspace, LegacyVersion::BBR22, LegacyBuildingType::Premises, true, 1), nullptr);
    window.show();
    EXPECT_EQ(shownText(window, "ViewInfo_BBR"), "Gå till boverkets hemsida om BBR");
    QStringList heat;
    // value(0) gives an empty group if the report has none, so the comparison below fails cleanly
    // instead of reading past the end.
    for (const LegacyTableLine& line : window.report().groups.value(0).lines) heat << line.caption;
    EXPECT_EQ(heat.mid(0, 3), QStringList({"Radiatorvärme", "Värmning av tilluft", "Varmvatten"}));
    click(window, "ShowSetting");
    EXPECT_EQ(control<QCheckBox>(window, "qsame").text(), "lås värdet") << "premises lock their flow";
    // Each share names the rest beside it.
    EXPECT_FALSE(shownText(window, "AuxPartFLabX").isEmpty());
    // Two empty texts would be equal too, which is why the line before asks for a text first.
    EXPECT_EQ(shownText(window, "AuxPartFLabX"), shownText(window, "LightPartFLabX"));
    // The information of BBR 19 stands beside BBR 22 too once the settings' OK was pressed.
    EXPECT_FALSE(control<QWidget>(window, "ViewInfo").isVisible());
    // The OK goes back to the report, so the settings have to be opened again before the button's
    // visibility means anything.
    click(window, "OK_Settings");
    click(window, "ShowSetting");
    EXPECT_TRUE(control<QWidget>(window, "ViewInfo").isVisible());
}

TEST(LegacyRuleWindow, TheDwellingsPowerLineAndTheNightColumnAreSpeltRight) {
    TestWorkspace workspace;
    // The dwellings are heated by electricity here because the line looked for is the one on
    // power, with its limit in kW.
    LegacyRuleWindow window(withChoices(workspace, LegacyVersion::BBR16, LegacyBuildingType::Flats, true, 1),
                            nullptr);
    window.show();
    EXPECT_TRUE(window.report().otherLines.join('|').contains(" kW (Max enligt BBR = "))
        << window.report().otherLines.join('|').toStdString();
    EXPECT_TRUE(captionsIn(window).contains("Nattid"));
}

TEST(LegacyRuleWindow, TheZoneHelpOfTheLaterVersionsLeavesTheLastHelpAsItWas) {
    TestWorkspace workspace;
    LegacyRuleWindow window(
        withChoices(workspace, LegacyVersion::BBR24, LegacyBuildingType::Premises, false, 1), nullptr);
    window.show();
    window.showSettings();
    // Two rounds in the same window, because the outcome depends on which help was read before.
    const QStringList first = helpsIn(window);
    const QStringList second = helpsIn(window);
    ASSERT_FALSE(first.isEmpty());
    // The first help, the zone's, brings no text of its own under BBR 24, so in the second round
    // it still shows the last text of the first round.
    EXPECT_EQ(second.first(), first.last());
    // In the first round no other help came before it. If the two were equal, the text would be
    // fixed and the check above would prove nothing.
    EXPECT_NE(first.first(), second.first());
}

TEST(LegacyRuleWindow, TheReportAndTheWindowEachHaveTheirPrintCommand) {
    TestWorkspace workspace;
    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    for (const char* name : {"CmdPrint", "Print"}) {
        EXPECT_EQ(shownText(window, name), "Skriv ut") << name;
        EXPECT_TRUE(control<QWidget>(window, name).isEnabled()) << name;
    }
    window.showSettings();
    EXPECT_FALSE(control<QWidget>(window, "CmdPrint").isVisible()) << "the settings lie over the report";
}

/// Under the Estonian rules the zones stay open to a click, which snaps back: one requirement holds for the
/// whole country.
TEST(LegacyRuleWindow, AZoneClickSnapsBackUnderTheEstonianRules) {
    TestWorkspace workspace;
    LegacyRuleWindow window(
        withChoices(workspace, LegacyVersion::Estonia, LegacyBuildingType::Premises, false, 1), nullptr);
    window.show();
    click(window, "ShowSetting");
    // Gives the number of the button that is on, or −1 if none is.
    const auto checked = [&] {
        for (int option = 0; option < 3; ++option)
            if (control<QRadioButton>(window, "ZonSel" + QString::number(option)).isChecked()) return option;
        return -1;
    };
    const int before = checked();
    // Picks a button that is not on, as clicking the one already chosen would change nothing under
    // any rules.
    const int other = before == 0 ? 1 : 0;
    // A greyed button would also leave the choice as it was, so the last check means a snap back
    // only if this one holds.
    EXPECT_TRUE(control<QRadioButton>(window, "ZonSel" + QString::number(other)).isEnabled());
    click(window, "ZonSel" + QString::number(other));
    EXPECT_EQ(checked(), before);
}

TEST(LegacyRuleWindow, ZoneOptionsCountFromTheSouthInTheMapsColours) {
    EXPECT_EQ(legacyZoneColour(0), QColor(255, 255, 65));  // zone 4, the south
    EXPECT_EQ(legacyZoneColour(3), QColor(65, 149, 209));  // zone 1, the north
    // Options run from the south and zones from the north: option 0 is zone 4 and option 3 is zone
    // 1.
    for (int option : {0, 1, 2, 3}) EXPECT_EQ(legacyZoneColour(option), colours::climateZone(4 - option));
    // One step past the last option, and past the last zone, the colour is white.
    EXPECT_EQ(legacyZoneColour(4), QColor(Qt::white));
    EXPECT_EQ(colours::climateZone(5), QColor(Qt::white));
}

}  // namespace

// The registrations stand outside the unnamed namespace, which closes above and opens again below;
// its helpers can still be used here as they belong to the same source file.
GALLERY_WINDOW(LegacyReport24, new LegacyRuleWindow(withChoices(workspace, LegacyVersion::BBR24,
                                                                LegacyBuildingType::Premises, true, 1),
                                                    nullptr))
GALLERY_WINDOW(LegacyReportDwelling16, new LegacyRuleWindow(withChoices(workspace, LegacyVersion::BBR16,
                                                                        LegacyBuildingType::Flats, true, 1),
                                                            nullptr))
GALLERY_WINDOW(LegacyReportEstonia, new LegacyRuleWindow(withChoices(workspace, LegacyVersion::Estonia,
                                                                     LegacyBuildingType::Premises, false, 1),
                                                         nullptr))
GALLERY_WINDOW(LegacyReportSettings, settingsOf(workspace))
GALLERY_PRINTOUT(LegacySheet24, (Strings(7450), workspace.run()->ruleCheck->MyClimate_Name),
                 sheetOf(workspace, LegacyVersion::BBR24, LegacyBuildingType::Premises, true))
GALLERY_PRINTOUT(LegacySheetDwelling20, (Strings(7450), workspace.run()->ruleCheck->MyClimate_Name),
                 sheetOf(workspace, LegacyVersion::BBR20, LegacyBuildingType::Flats, true))
GALLERY_WINDOW(LegacyRequirementsOfPremises,
               newLegacyRequirementPanel(LegacyChoices{}, *workspace.run(), true, nullptr))
GALLERY_WINDOW(LegacyRuleTexts, new LegacyRuleTextWindow(nullptr))

namespace {

// The window offers no button for the rule texts: no description of it gives one.
TEST(LegacyRuleWindow, OffersNoButtonForTheRuleTexts) {
    TestWorkspace workspace;
    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    click(window, "ShowSetting");
    EXPECT_FALSE(captionsIn(window).contains("BBR 2006:12"));
    // findChild also finds hidden widgets, so a button that was merely out of sight would fail
    // here.
    EXPECT_EQ(window.findChild<QWidget*>("bbr"), nullptr);
}

TEST(LegacyRuleTexts, TheSectionsStandInTheirOrderSpeltRight) {
    // Compares the whole list, so a section added, dropped or moved fails as a misspelt one does.
    EXPECT_EQ(legacyRuleTextTitles(),
              QStringList({"Specifik energianvändning för lokaler", "Specifik energianvändning för bostäder",
                           "Specifik fläkteffekt", "Beräkning av genomsnittligt värmegenomgångskoefficient",
                           "Krav på värmegenomgångskoefficienter"}));
}

TEST(LegacyRuleWindow, TheRequirementsOfBBR19AreShownUntilAvbrytForTheTypeConfirmed) {
    TestWorkspace workspace;
    LegacyRuleWindow window(
        withChoices(workspace, LegacyVersion::BBR19, LegacyBuildingType::Premises, false, 1), nullptr);
    window.show();
    click(window, "ShowSetting");
    // The premises' panel, whose one button puts it away; its page names the kind.
    User user;
    // The steps are given before the click that opens the panel, because the user carries them out
    // while it is up. They end by closing it, and every further opening gets steps of its own.
    user.inDialog([](QDialog& panel) {
        EXPECT_EQ(panel.objectName(), "Lokalinfo");
        EXPECT_EQ(panel.windowTitle(), "Information BBR19");
        QStringList buttons;
        for (const QPushButton* button : panel.findChildren<QPushButton*>())
            if (button->isVisible()) buttons << button->text();
        EXPECT_EQ(buttons, QStringList{"Avbryt"});
        EXPECT_TRUE(shownText(panel, "Image").startsWith("Byggnadstyp: LOKALER"));
        pressCancel(panel);
    });
    click(window, "ViewInfo");
    // A dwelling chosen since the window opened shows the premises' panel until the settings are confirmed.
    click(window, "Bostadshus");
    user.inDialog([](QDialog& panel) {
        EXPECT_EQ(panel.objectName(), "Lokalinfo");
        pressCancel(panel);
    });
    click(window, "ViewInfo");
    // Confirms the dwelling chosen above; from here on the button opens the other panel.
    click(window, "OK_Settings");
    click(window, "ShowSetting");
    user.inDialog([](QDialog& panel) {
        EXPECT_EQ(panel.objectName(), "BostadInfo");
        EXPECT_FALSE(shownText(panel, "Image").startsWith("Byggnadstyp: LOKALER"));
        pressCancel(panel);
    });
    click(window, "ViewInfo");
}

TEST(LegacyRuleWindow, TheRequirementPanelTurnsToTheOtherKindAndClosesByOk) {
    TestWorkspace workspace;
    // The panel has no parent to delete it, so the pointer owns it. With true it opens on the
    // premises' page.
    std::unique_ptr<Dialog> panel(
        newLegacyRequirementPanel(LegacyChoices{}, *workspace.run(), true, nullptr));
    panel->show();
    EXPECT_EQ(panel->windowTitle(), "Byggnadstyp: LOKALER");
    EXPECT_TRUE(captionsIn(*panel).contains("Ok"));
    // Zone I of the older rules: 5.5 kW and 0.035 kW/m² over 130 m² with electric heating.
    const QString requirements = shownText(*panel, "TextInHelp");
    // Takes a comma or a point as the decimal sign, so the figures are checked whatever the number
    // format.
    EXPECT_TRUE(requirements.contains(QRegularExpression("5[.,]5 kW \\+ 0[.,]035 kW/m² ")))
        << requirements.toStdString();
    // This button turns the same panel to the other kind, and its caption then offers the way
    // back.
    click(*panel, "Helpok");
    EXPECT_EQ(panel->windowTitle(), "Byggnadstyp:BOSTÄDER");
    EXPECT_EQ(shownText(*panel, "Helpok"), "Visa för lokaler");
}

// The boxes show what the project keeps as it is, and the mean flow from the run with two decimals.
TEST(LegacyRuleWindow, TheBoxesShowTheStoredFiguresAsTheyAre) {
    TestWorkspace workspace;
    Project project = workspace.project();
    LegacyChoices choices = legacyChoicesOf(project.legacyRules, 0, 0, 0);
    choices.buildingType = static_cast<int>(LegacyBuildingType::Premises);
    choices.electricHeating = true;
    // These figures have two to four decimals, so a box that rounded would be caught: 0.6125 with
    // two decimals would no longer read 0,6125.
    choices.lightingShare = 30.25f;
    choices.ownFreeCooling = 1.125f;
    choices.designFlow = 0.5125f;
    // Only with the user's own flow does the box show the stored figure; the click on FlowSel0
    // below replaces it by the run's.
    choices.airFlowChoice = 3;
    choices.ownMeanFlow = 0.6125f;
    storeLegacyChoices(project.legacyRules, choices);
    workspace.amend(project);
    LegacyRuleWindow window(workspace, nullptr);
    window.show();
    window.showSettings();
    for (const auto& [box, shown] :
         {std::pair{"LightPartFVal", "30,25"}, {"MyCool", "1,125"}, {"q", "0,5125"}, {"AvFlow", "0,6125"}})
        EXPECT_EQ(shownText(window, box).toStdString(), shown) << box;
    click(window, "FlowSel0");  // the heating season's, from the run
    const QString mean = shownText(window, "AvFlow");
    // The run's flow need not be known: reading the number back and writing it with two decimals
    // has to give the same text.
    EXPECT_EQ(mean, formatFixed(numberIn(mean), 2));
}

// Without an addition for the air flow the report says so in two lines with an empty one between.
TEST(LegacyRuleWindow, NoFlowAdditionLeavesItsMiddleLineEmpty) {
    TestWorkspace workspace;
    Project project = workspace.project();
    LegacyChoices choices = legacyChoicesOf(project.legacyRules, 0, 0, 0);
    choices.buildingType = static_cast<int>(LegacyBuildingType::Premises);
    choices.airFlowChoice = 3;
    // Below the hygienic 0.35 l/s·m² there is no excess flow, so no addition is due.
    choices.ownMeanFlow = 0.3f;
    storeLegacyChoices(project.legacyRules, choices);
    workspace.amend(project);
    const LegacyReport report = LegacyRuleWindow(workspace, nullptr).report();
    // The whole list is compared, so the empty line in the middle has to be there as a line of its
    // own.
    EXPECT_EQ(report.flowLines, QStringList({Strings(7462), "", Strings(7461)}));
    // The printed table heads its whole-day column as the window does.
    const QString printed = printedText(workspace, [&](PrintJob& job) { printLegacyReport(job, report); });
    EXPECT_TRUE(printed.contains("[kWh/m²]")) << printed.toStdString();
}

// A help closes by itself ten seconds after it opened; the requirement panel stays once turned to the other
// kind.
TEST(LegacyRuleWindow, AHelpClosesByItselfTenSecondsAfterItOpened) {
    TestWorkspace workspace;
    LegacyRuleWindow window(
        withChoices(workspace, LegacyVersion::BBR24, LegacyBuildingType::Premises, false, 1), nullptr);
    window.show();
    window.showSettings();
    auto& timer = control<QTimer>(window, "HelpTimer");
    QToolButton* help = nullptr;
    // Any visible help button will do; the loop ends with the last one found.
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->property("helpButton").toBool() && button->isVisible()) help = button;
    ASSERT_NE(help, nullptr);
    help->click();
    // Becomes null by itself if the box is deleted on closing, so the check after the wait accepts
    // a box that is gone as well as one that is hidden.
    QPointer<QWidget> box;
    // The help is a window of its own and is looked for among all top-level widgets, not among the
    // children of this window.
    for (QWidget* each : QApplication::topLevelWidgets())
        if (each->objectName() == "Infobox" && each->isVisible()) box = each;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(timer.isActive());
    // Leaves up to a second for the time spent since the click, while still ruling out a timer
    // much shorter than ten seconds.
    EXPECT_EQ(timer.remainingTime() > 9000, true);
    // Restarts the window's own timer with one millisecond, so its normal timeout runs without a
    // ten-second wait.
    timer.start(1);  // the ten seconds gone
    // A timer fires only while events are handled, so a loop runs for 50 ms, ample time for the
    // one-millisecond timer.
    QEventLoop wait;
    QTimer::singleShot(50, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_TRUE(box.isNull() || !box->isVisible());

    User user;
    user.inDialog([&](QDialog& panel) {
        // Opening the panel has started the timer again, so the check after the click shows that
        // turning the panel is what stops it.
        EXPECT_TRUE(timer.isActive());
        click(panel, "Helpok");  // turned to dwellings: it stays until closed
        EXPECT_FALSE(timer.isActive());
        pressCancel(panel);
    });
    click(window, "Help4");
}

}  // namespace

TEST(LegacyRuleWindow, OpeningsLargerThanTheirPartAreToldAtEveryRefresh) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        // Makes the south windows 5 m² larger than their wall, so the openings cannot fit whatever
        // size the default wall has.
        project.building.windows.Bv_Window(Facade::South).area =
            project.building.walls.Bv_Wall(Facade::South).area + 5;
    });
    User user;
    // Three answers, one for each message expected. They are given before the window is built,
    // because the first message comes as it opens.
    user.acknowledges().acknowledges().acknowledges();
    LegacyRuleWindow window(workspace, nullptr);
    window.showSettings();
    type(window, "LightPartFVal", "40");
    // Once as the window opens, and again at each of the two keystrokes.
    EXPECT_EQ(user.messages, QStringList(3, oversizedOpeningsWarning()));
}
