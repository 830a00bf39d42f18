#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTreeWidget>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "printing/rules/rule_report.h"
#include "results/rules/rule_zones.h"
#include "results/run.h"
#include "solar_office.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/number_field.h"
#include "ui/rules/commands.h"
#include "ui/rules/factors_dialog.h"
#include "ui/rules/legacy_window.h"
#include "ui/rules/report_window.h"
#include "ui/rules/requirements_window.h"
#include "ui/rules/rule_panel.h"
#include "ui/rules/settings_dialog.h"

namespace {

void editEverything(QDialog& dialog) {
    choose(dialog, "VerCom", 25);
    choose(dialog, "BuiCom", 2);
    type(dialog, "Primärenergifaktor_Text", "1,9");
    click(dialog, "InstalledPower_Auto");
    type(dialog, "InstalledPower", "500");
    choose(dialog, "AirFlowSel", 3);
    type(dialog, "AirFlowVal", "0,5");
    click(dialog, "AirflowDVUT_Auto");
    type(dialog, "AirFlowVal_DVUT", "0,6");
    type(dialog, "BuilEl0", "3");
    click(dialog, "BuilElOption1");
    type(dialog, "BuilEl0", "50");
    type(dialog, "MyCool", "2");
    choose(dialog, "BEN_val", 1);
    // The factors stand beside the settings, which take further input meanwhile.
    click(dialog, "PE_Command");
    auto* factors = childrenOfKind<PE_Faktor_Form>(&dialog).value(0);
    ASSERT_NE(factors, nullptr);
    EXPECT_FALSE(factors->isModal());
    type(dialog, "MyCool", "2");
    type(*factors, "PE_Tal2", "0,7");
    pressOk(*factors);
}

TEST(RuleSettings, CancelChangesNothingAndOkKeepsEveryEdit) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    const auto editAnd = [&](auto finish) {
        open(workspace, editRuleSettings, [&](QDialog& dialog) {
            editEverything(dialog);
            finish(dialog);
        });
    };
    // Only the factors, stored by their own OK.
    editAnd(pressCancel);
    BBR_Class kept = workspace.project().rules;
    kept.lastCheck = before.rules.lastCheck;  // the check made anew with the factors
    EXPECT_EQ(kept, before.rules);
    EXPECT_EQ(workspace.project().primaryEnergyFactors.TAL(2), 0.7f);
    EXPECT_EQ(workspace.actions.size(), 1);

    editAnd(pressOk);
    EXPECT_EQ(workspace.actions.size(), 3);
    const BBR_Class rules = workspace.project().rules;
    EXPECT_EQ(rules.Primärenergifaktor_Ort, 1.9f);
    EXPECT_EQ(rules.Fastighetsel_Belysning, 3);
    EXPECT_EQ(rules.Fastighetsel_Belysning_Andel, 50);
    EXPECT_EQ(rules.BenVersion, 1);
    EXPECT_EQ(rules.lastCheck.SpecifikEnergi_Max, 90.5f);
    EXPECT_EQ(rules.lastCheck.Effekt_ÄrVärde, 500);

    open(workspace, editRuleSettings, pressOk);
    EXPECT_EQ(workspace.project().rules, rules);
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().rules, rules);
    EXPECT_EQ(workspace.project().primaryEnergyFactors.TAL(2), 0.7f);
}

TEST(RuleSettings, PreviewsTheChosenVersionAndFetchesStandardValues) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.building.Bv_Totalyta = 1000; });
    User user;
    user.inDialog([](QDialog& dialog) {
        editEverything(dialog);
        type(dialog, "Primärenergifaktor_Text", "1,5");
        EXPECT_EQ(shownText(dialog, "energyLimit"), "Max specifik energi : 80,0 + 10,5 = 90,5 kWh/m²");
        EXPECT_TRUE(shownText(dialog, "powerLimit").endsWith("= 43,8 kW"));
        dialog.findChild<QAction*>("MNUSet")->trigger();  // stored without a word
        choose(dialog, "VerCom", 16);
        EXPECT_EQ(shownText(dialog, "BuiCom"), "Lokal");
        dialog.findChild<QAction*>("MNUGet")->trigger();
        EXPECT_EQ(shownText(dialog, "energyLimit"), "Max specifik energi : 80,0 + 10,5 = 90,5 kWh/m²");
        pressCancel(dialog);
    });
    editRuleSettings(nullptr, workspace);
}

TEST(RuleSettings, EachPropertyEntryStandsBesideTheBuildingsUseAndItsCounterpart) {
    TestWorkspace workspace;
    // The building's lighting, kWh/m² a year, as the run gives it.
    const double r = workspace.run()->RunResult[Term::LightPart].Ene(DayPart::WholeDay) / 1000;
    ASSERT_GT(r, 1);
    open(workspace, editRuleSettings, [&](QDialog& dialog) {
        EXPECT_EQ(shownText(dialog, "BuilLightEl_Act"), formatFixed(r, 0)) << "alone until changed";
        type(dialog, "BuilEl0", "3");  // kWh/m², so 3 / r of the use
        EXPECT_EQ(shownText(dialog, "BuilLightEl_Act"),
                  formatFixed(r, 1) + " (3=" + formatFixed(300 / r, 1) + "%)");
        click(dialog, "BuilElOption1");
        type(dialog, "BuilEl0", "50");  // per cent, so half the use
        EXPECT_EQ(shownText(dialog, "BuilLightEl_Act"),
                  formatFixed(r, 1) + " (50%=" + formatFixed(r / 2, 1) + ")");
        pressCancel(dialog);
    });
}

TEST(RuleSettings, LeavesTheSizeToTheUserOnlyForAHouseOfFiftySquareMetresOrMore) {
    struct Case {
        float area;
        int type;  // 0 house, 1 flats, 2 premises
        bool stored;
        bool shown;
        bool free;
    };
    for (const auto [area, type, stored, shown, free] :
         {Case{40, 0, true, false, false}, Case{40, 2, true, false, false}, Case{50, 0, false, false, true},
          Case{50, 0, true, true, true}, Case{50, 1, false, true, false}, Case{500, 2, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << area << " m², type " << type);
        TestWorkspace workspace;
        workspace.change([&](Project& project) {
            project.building.Bv_Totalyta = area;
            project.rules.Byggnads_Index = static_cast<std::int16_t>(type);
            project.rules.NormalStorlek = stored;
            project.rules.NormalStorlek_Auto = false;
        });
        open(workspace, editRuleSettings, [&](QDialog& dialog) {
            const auto& box = control<QCheckBox>(dialog, "StorCheck");
            EXPECT_EQ(box.isChecked(), shown);
            EXPECT_EQ(box.isEnabled(), free);
            pressOk(dialog);
        });
        EXPECT_EQ(workspace.project().rules.NormalStorlek, shown);
    }
    // The area decides by itself only above 50 m²; without it, flats of 50 m² are of normal size.
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.building.Bv_Totalyta = 50;
        project.rules.Byggnads_Index = 1;
    });
    open(workspace, editRuleSettings, [](QDialog& dialog) {
        EXPECT_FALSE(control<QCheckBox>(dialog, "StorCheck").isChecked());
        click(dialog, "StorCheckAuto");
        EXPECT_TRUE(control<QCheckBox>(dialog, "StorCheck").isChecked());
        EXPECT_FALSE(control<QCheckBox>(dialog, "StorCheck").isEnabled());
        pressCancel(dialog);
    });
    // A new building type alone settles the size as well: premises of 1 000 m² are larger than 50 m².
    TestWorkspace house;
    house.change([](Project& project) {
        project.building.Bv_Totalyta = 1000;
        project.rules.Byggnads_Index = 0;
        project.rules.NormalStorlek = project.rules.NormalStorlek_Auto = false;
    });
    open(house, editRuleSettings, [](QDialog& dialog) {
        ASSERT_TRUE(control<QCheckBox>(dialog, "StorCheck").isEnabled());
        choose(dialog, "BuiCom", 2);
        EXPECT_TRUE(control<QCheckBox>(dialog, "StorCheck").isChecked());
        EXPECT_FALSE(control<QCheckBox>(dialog, "StorCheck").isEnabled());
        pressOk(dialog);
    });
    EXPECT_TRUE(house.project().rules.NormalStorlek);
}

TEST(RuleSettings, AnAutomaticFlagSwitchedOffGoesBackToWhatTheProjectHolds) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.building.Bv_Totalyta = 1000;
        project.rules.Byggnads_Index = 0;  // a house, whose size is the user's to set
        project.rules.NormalStorlek = false;
        project.rules.NormalStorlek_Auto = false;
        project.rules.ElUppvärmt = true;  // the office is heated by district heating
        project.rules.ElUppvärmt_Auto = false;
    });
    open(workspace, editRuleSettings, [](QDialog& dialog) {
        for (const auto& [flag, automatic] : {std::pair{"StorCheck", true}, std::pair{"ElCheck", false}}) {
            SCOPED_TRACE(flag);
            const auto& box = control<QCheckBox>(dialog, flag);
            const bool stored = box.isChecked();
            click(dialog, QString(flag) + "Auto");
            EXPECT_EQ(box.isChecked(), automatic);
            EXPECT_FALSE(box.isEnabled());
            click(dialog, QString(flag) + "Auto");
            EXPECT_EQ(box.isChecked(), stored);
            EXPECT_TRUE(box.isEnabled());
        }
        pressCancel(dialog);
    });
}

/// The help that the pointer on a figure of the rule panel shows; empty where it shows none.
QString helpOf(RulePanel& panel, const QString& name) {
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control(panel, name), &enter);
    const auto& box = control<QLabel>(panel, "BBRShowHelp");
    const QString help = box.isHidden() ? QString() : box.text();
    QApplication::sendEvent(&control(panel, name), &leave);
    return help;
}

TEST(RulePanel, ShowsTheZoneAndOpensTheSettingsBesideIt) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.site.climate = {.Kl_SiteNr = 337418};  // Tallinn
        project.rules.Zon = 1;
        project.rules.Byggnads_Index = 1;  // block of flats
    });
    RulePanel panel(workspace);
    panel.show();
    EXPECT_EQ(shownText(panel, "BBR_ZON_Head"), "Klimatzon:");
    EXPECT_EQ(shownText(panel, "BBR_ZON"), "I");
    click(panel, "BBR_Options_Button");
    const QList<RuleSettingsDialog*> open = childrenOfKind<RuleSettingsDialog>(&panel);
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open[0]->isModal()) << "beside the results";
    choose(*open[0], "ZonCom", 4);
    pressOk(*open[0]);
    panel.refresh();  // as the results window does after each calculation
    EXPECT_EQ(shownText(panel, "BBR_ZON"), "IV");
    EXPECT_EQ(shownText(panel, "BBR_Demand0"), "75,0");
    EXPECT_TRUE(control(panel, "BBR_StorCheck").isVisible());
    EXPECT_EQ(shownText(panel, "BBR_StorCheck"), "normal");
}

// The version, the building type, the zone and the markers fill the panel again from the check when clicked.
TEST(RulePanel, ClickingTheZoneShowsTheCheckAgain) {
    TestWorkspace workspace;
    RulePanel panel(workspace);
    panel.show();
    workspace.change([](Project& project) { project.rules = {.Zon = 3, .Zon_Auto = false}; });
    ASSERT_NE(shownText(panel, "BBR_ZON"), "III") << "the panel is told of a calculation by its window";
    QWidget& zone = control(panel, "BBR_ZON");
    mouse(zone, QEvent::MouseButtonPress, {2, 2});
    mouse(zone, QEvent::MouseButtonRelease, {2, 2});
    EXPECT_EQ(shownText(panel, "BBR_ZON"), "III");
}

// The captions and pop-ups are the panel's own Swedish in every language, and a requirement is its number
// even where it is the mark of none.
TEST(RulePanel, CaptionsStaySwedishAndARequirementIsItsNumber) {
    InEnglish english;
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.rules = {.Version = 22, .Zon = 4, .Zon_Auto = false, .Byggnads_Index = 0};
        project.building.Bv_Totalyta = 40;  // a house of under 50 m²
    });
    RulePanel panel(workspace);
    panel.show();
    for (const auto& [name, caption] : {std::pair{"BBR_Head", "Specifik energianvändning"},
                                        {"Label4", "Krav"},
                                        {"Label5", "Beräknat"},
                                        {"BBR_Variable0", "Energi [kWh/m²]"},
                                        {"BBR_Variable1", "Eleffekt [kW]"},
                                        {"BBR_Variable2", "Um [W/m²·°C]"},
                                        {"BBR_Byggnad_L", "Typ:"},
                                        {"BBR_ZON_Head", "Klimatzon:"},
                                        {"BBR_Options_Button", "Egenskaper"}})
        EXPECT_EQ(shownText(panel, name), caption) << name;
    EXPECT_FALSE(control(panel, "BBR_StorCheck").isVisible());
    EXPECT_EQ(shownText(panel, "BBR_Demand0"), "9999.0");
    EXPECT_EQ(shownText(panel, "BBR_Demand2"), "0.330");
    // The pop-up gives the same number in its own Swedish, and the figure meets it.
    const QString popUp = helpOf(panel, "BBR_Demand0");
    EXPECT_TRUE(popUp.contains("Max specifik energi\nfår vara 9999.0 kWh / m²")) << popUp.toStdString();
    EXPECT_TRUE(popUp.contains("UPPFYLLER BBR KRAV!"));
    EXPECT_FALSE(popUp.contains("Inget krav"));
    EXPECT_TRUE(helpOf(panel, "BBR_Simulated2").contains("Byggnadens\nmedel uvärde = "));
}

TEST(RulePanel, OneFailingRowTurnsThePanelRedAndLeavesThePassingFiguresGreen) {
    TestWorkspace workspace;
    workspace.change(
        [](Project& project) { project.rules = {.Zon = 4, .Zon_Auto = false, .Byggnads_Index = 2}; });
    const RuleCheck& check = *workspace.run()->ruleCheck;
    ASSERT_FALSE(check.Energi_Ok);
    ASSERT_TRUE(check.UM_Godkänd);
    RulePanel panel(workspace);
    const auto ground = [&](const QString& name) {
        return control(panel, name).palette().color(QPalette::Window);
    };
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(0xFF, 0xB0, 0xB0));
    for (const char* row : {"0", "1", "2"}) {
        EXPECT_EQ(ground(QString("BBR_Demand") + row), QColor(0xFF, 0xC0, 0xC0));
        EXPECT_EQ(ground(QString("BBR_Variable") + row), QColor(0x80, 0xFF, 0x80))
            << "the name keeps its light green";
        EXPECT_EQ(control(panel, QString("BBR_Simulated") + row).palette().color(QPalette::WindowText),
                  QColor(Qt::white));
    }
    EXPECT_EQ(ground("BBR_Simulated0"), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(ground("BBR_Simulated2"), QColor(0x00, 0x80, 0x00));
    // The help of a row not met is red; that of a row met has the requirements' ground.
    workspace.settings().results.Pl_TableHelpBox = true;
    panel.refresh();
    EXPECT_TRUE(helpOf(panel, "BBR_Simulated0").contains("bgcolor='#ff0000'"));
    EXPECT_TRUE(helpOf(panel, "BBR_Demand2").contains("bgcolor='#ffc0c0'"));
    // It stands at the panel's left edge and the top of its row.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&control(panel, "BBR_Simulated2"), &enter);
    EXPECT_EQ(control(panel, "BBRShowHelp").pos(), QPoint(0, control(panel, "BBR_Variable2").y()));
}

// The actual energy is named the primary-energy number under versions up to 21 and 25, the specific energy
// under 22 to 24.
TEST(RulePanel, WithoutACheckTheCalculatedFiguresSayThatNoVersionIsSet) {
    struct Unchecked : TestWorkspace {
        const ::Run* run() const override { return nullptr; }
    } workspace;
    RulePanel panel(workspace);
    panel.refresh();
    User user;
    user.acknowledges();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&control(panel, "BBR_Demand0"), &enter);
    EXPECT_TRUE(user.messages.isEmpty()) << "a requirement says nothing";
    QApplication::sendEvent(&control(panel, "BBR_Simulated0"), &enter);
    EXPECT_EQ(user.messages.value(0), "BBR version ej satt!");
}

// A panel that showed a check and then has none says so, and keeps none of the check's figures.
TEST(RulePanel, WithoutACheckItSaysNotCalculatedAndKeepsNoFigures) {
    struct Toggled : TestWorkspace {
        bool checked = true;
        const ::Run* run() const override { return checked ? TestWorkspace::run() : nullptr; }
    } workspace;
    RulePanel panel(workspace);
    panel.refresh();
    ASSERT_NE(shownText(panel, "BBR_Simulated0"), "-");
    workspace.checked = false;
    panel.refresh();
    EXPECT_EQ(shownText(panel, "BBR_Version"), "Inte beräknad");
    for (const QString name : {"BBR_Demand0", "BBR_Simulated0", "BBR_Simulated2"})
        EXPECT_EQ(shownText(panel, name), "-") << name.toStdString();
}

TEST(RulePanel, PopUpsWordTheRequirementsAlikeInEveryVersion) {
    for (std::int16_t version : {19, 24, 25}) {
        TestWorkspace workspace;
        solarOffice(workspace, version);
        const RuleCheck& check = *workspace.run()->ruleCheck;
        RulePanel panel(workspace);
        const auto popUp = [&](const QString& name) { return helpOf(panel, name); };
        EXPECT_TRUE(popUp("BBR_Demand0")
                        .contains("Max specifik energi\nfår vara " +
                                  formatFixed(check.SpecifikEnergi_Max, 1) + " kWh / m²"));
        EXPECT_TRUE(popUp("BBR_Demand1").contains(QRegularExpression(R"(\dkW<br>)")))
            << popUp("BBR_Demand1").toStdString();
        EXPECT_TRUE(
            popUp("BBR_Demand2").contains("får vara max " + formatFixed(check.UM_Max, 3) + " W/m²,°C"));
        EXPECT_TRUE(popUp("BBR_Simulated0")
                        .contains((version == 24 ? "Specifik energi = " : "PE tal är = ") +
                                  formatFixed(check.SpecifikEnergi_ÄrVärde, 2) + " kWh / m²"));
    }
}

// Under BBR 25 the zone line gives the factor that the check used in the plain number form, and the marker of
// electric heating stays hidden.
TEST(RulePanel, ShowsTheGeographicFactorThatTheCheckUsed) {
    TestWorkspace workspace;
    solarOffice(workspace, 25).change([](Project& project) {
        project.rules.ElUppvärmt_Auto = false;
        project.rules.ElUppvärmt = true;
    });
    RulePanel panel(workspace);
    panel.show();
    const float factor = workspace.run()->ruleCheck->settings.Primärenergifaktor_Ort;
    ASSERT_NE(factor, geographicFactorOfSite) << "the site's factor";
    ASSERT_NE(formatFixed(factor, 2), numberText(factor));
    EXPECT_EQ(shownText(panel, "BBR_ZON_Head"), "Geo.Faktor:");
    EXPECT_EQ(shownText(panel, "BBR_ZON"), numberText(factor));
    EXPECT_EQ(shownText(panel, "BBR_Variable0"), "PE tal [kWh/m²]");
    EXPECT_FALSE(control(panel, "BBR_ElCheck").isVisible());
}

TEST(PrimaryEnergyFactors, AStandardValueLeavesTheOtherOwnFactors) {
    PE_Faktorer_Class own{.UseStandard = false};
    own.TAL(2) = 0.7f;
    own.TAL(10) = 0.6f;
    PE_Faktor_Form dialog(own, nullptr);
    dialog.show();
    click(dialog, "STD_Check");
    EXPECT_EQ(shownText(dialog, "PE_Tal10"), "1");
    click(dialog, "STD_Check");
    type(dialog, "PE_Tal2", "1");
    ASSERT_TRUE(pressOk(dialog));
    own.TAL(2) = 1;
    EXPECT_EQ(dialog.draft(), own);
}

TEST(PrimaryEnergyFactors, RowsKeepTheirCapitalSwedishNamesInEnglish) {
    const InEnglish english;
    PE_Faktor_Form dialog({}, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    for (const char* name : {"EL", "FJÄRRVÄRME", "FLIS, STJÄLPT MÅTT FÄRSK (50%)", "VED"})
        EXPECT_TRUE(captions.contains(name)) << name;
}

TEST(PrimaryEnergyFactors, ItsCaptionIsTheRulesShortName) {
    const PE_Faktor_Form dialog({}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "PE faktorer");
}

TEST(RuleReport, PanelPopUpsWindowAndSheetAgree) {
    for (std::int16_t version : {19, 24, 25}) {
        TestWorkspace workspace;
        solarOffice(workspace, version).change([](Project& project) {
            project.rules.Effekt_MaxInstallerad_Auto = false;
            project.rules.Effekt_MaxInstallerad_Eget = project.rules.lastCheck.Effekt_MaxInstallerad;
        });
        const RuleCheck& check = *workspace.run()->ruleCheck;
        ASSERT_TRUE(check.Effekt_MaxInstallerad_Godkänd);
        RulePanel panel(workspace);
        RuleReportWindow window(workspace, nullptr);
        const QString sheet = printedText(workspace, [&](PrintJob& job) {
                                  printRuleReport(job, ruleReport(check));
                              }).simplified();

        for (const auto& [line, box] : {std::pair{"0", "0"}, {"1", "2"}, {"2", "1"}}) {
            const QString verdict = shownText(window, QString("verdict") + box);
            EXPECT_TRUE(sheet.contains(verdict));
            for (const auto& [cell, field] :
                 {std::pair{"BBR_Simulated", "actual"}, {"BBR_Demand", "limit"}}) {
                const QString figure = shownText(window, QString(field) + box);
                const QString shown = shownText(panel, QString(cell) + line);
                const QString popUp = helpOf(panel, QString(cell) + line);
                EXPECT_NEAR(numberIn(shown), numberIn(figure), 0.056);
                EXPECT_TRUE(sheet.contains(figure)) << figure.toStdString();
                // The limit of energy has as few decimals in the pop-up as in the panel; the mean U-value has
                // three in the panel and two in the report.
                if (QString(line) != "2") {
                    EXPECT_TRUE(popUp.contains(
                        QString(cell) + line == "BBR_Demand0" ? shown : figure.section(' ', 0, 0)))
                        << popUp.toStdString();
                }
                // The installed power reaches its limit, which is within it for the report as for the check.
                EXPECT_EQ(popUp.contains("EJ"), verdict.contains("EJ"));
            }
        }
    }
}

TEST(RuleReport, EverySumIsTrueAndTheyMakeTheFigure) {
    for (std::int16_t version : {24, 25}) {
        TestWorkspace workspace;
        solarOffice(workspace, version).change([&](Project& project) {
            project.rules.Frikyla_ÄrVärde = 0.1f;
            project.HeatingSystem.units[1] = standardUnit(workspace.libraries().EnergyCatalogue, 8);
        });
        const RuleCheck& check = *workspace.run()->ruleCheck;
        ASSERT_GT(check.Kyla_Solceller_ÄrVärde, 0.05);
        ASSERT_GT(check.Värme_FrånSolceller_ÄrVärde, 0.05);
        const RuleReport report = ruleReport(check);
        if (version == 24) {  // the chillers' electricity, and three times it
            ASSERT_EQ(check.KylUppräkning, 3);
            EXPECT_EQ(report.sums[2].lines[0].value,
                      formatFixed(check.Kyla_Kylmask_Water_ÄrVärde, 2) +
                          "*3=" + formatFixed(check.Kyla_Kylmask_Water_ÄrVärde * 3, 2));
        }
        for (const ReportSum& sum : report.sums) {
            // A factor has two decimals, so a product is only as near as half a hundredth of what it weights.
            double result = 0;
            double factorSlack = 0;
            for (const ReportLine& line : sum.lines) {
                const double value = numberIn(line.value.section('=', -1));  // "2,00*3=6,00" counts 6
                if (line.isResult()) {
                    EXPECT_NEAR(value, result, 0.03 + value / 1000 + factorSlack)
                        << line.caption.toStdString();
                } else if (line.sign == "×") {
                    factorSlack = 0.005 * std::abs(result);
                    result *= value;
                } else {
                    result += line.sign == "-" ? -value : value;
                }
            }
        }
        double total = 0;
        for (const ReportSum& sum : report.sums.first(3)) total += numberIn(sum.lines.last().value);
        EXPECT_NEAR(total, numberIn(report.verdicts[0].actual), 0.02);
    }
}

/// A check under BBR 25 whose figures are set by hand: premises that buy no heat and fail on energy only.
RuleCheck primaryEnergyCheck() {
    RuleCheck check;
    check.settings.Version = 25;
    check.settings.Byggnads_Index = 2;
    check.Byggnads_Kod = buildingCode(2, true, false);
    check.settings.Primärenergifaktor_Ort = 1.9f;
    check.MyClimate_Name = "Kiruna";
    check.SpecifikEnergi_ÄrVärde = 80.5f;
    check.SpecifikEnergi_Max = 80;
    check.UM_Ärvärde = 0.3f;
    check.UM_Max = 0.6f;
    check.UM_Godkänd = true;
    check.Effekt_ÄrVärde = 10;
    check.Effekt_MaxInstallerad_UtanTillägg = 6.03f;
    check.TillLägg_Flöde_Effekt = 3.6f;
    check.TillLägg_Area_Effekt = 20.2f;
    check.Effekt_MaxInstallerad = 29.83f;
    check.Effekt_MaxInstallerad_Godkänd = true;
    check.Luftflöde_DVUT_ÄrVärde = 0.5f;
    check.TotalArea = 600;
    check.KylUppräkning = 1.875f;
    check.Kyla_Kylmask_Water_ÄrVärde = 2;
    return check;
}

/// A check under BBR 24 whose figures are set by hand: premises in zone 3 that meet their energy limit
/// exactly.
RuleCheck specificEnergyCheck() {
    RuleCheck check;
    check.settings.Version = 24;
    check.settings.Byggnads_Index = 2;
    check.settings.Zon = 3;
    check.Byggnads_Kod = buildingCode(2, true, false);
    check.MyClimate_Name = "Borlänge";
    check.SpecifikEnergi_ÄrVärde = 80;
    check.SpecifikEnergi_Max = 80;
    check.Energi_Ok = true;  // within the limit for the check
    check.UM_Ärvärde = 0.3f;
    check.UM_Max = 0.6f;
    check.UM_Godkänd = true;
    check.Effekt_MaxInstallerad = 10;
    check.Effekt_MaxInstallerad_Godkänd = true;
    check.TotalArea = 1000;
    check.KylUppräkning = 1;
    check.Kyla_Kylmask_Water_ÄrVärde = 2;
    check.Kyla_Kylmask_Water_ÄrVärde_Komp = 2;
    check.Solceller_ÄrVärde = 1.5f;
    return check;
}

TEST(RuleReport, UpToBbr24ItNamesTheZoneAndPassesAFigureThatReachesItsLimit) {
    RuleCheck check = specificEnergyCheck();
    RuleReport report = ruleReport(check);
    EXPECT_EQ(report.heading, "Redovisning av specifik energianvändning enligt BBR 24(2016)");
    EXPECT_EQ(report.subheading, "Lokal i zon 3. Klimatdata för Borlänge");
    EXPECT_EQ(report.notice, "");
    // A figure equal to its limit passes, as the check has it: the limit is the highest value allowed.
    EXPECT_EQ(report.verdicts[0].verdict, "Godkänd energianvändning");
    EXPECT_EQ(report.verdicts[1].verdict, "Godkänt medel-u-värde");
    EXPECT_EQ(report.verdicts[2].verdict, "Godkänt värde på installerad eleffekt för uppvärmning");
    // The chillers come first among the property electricity, as counted when nothing multiplies them.
    EXPECT_EQ(report.sums[2].lines[0].value, "2,00");
    EXPECT_TRUE(report.sums[2].lines[3].newRow);
    // 1.5 kWh/m² over 1 000 m², nothing exported.
    EXPECT_EQ(report.solarElectricity, "Totalt insamlad solel 1,5 MWh ( 1,50 kWh/m²)");

    check.settings.BenVersion = 1;
    check.Solceller_Export_ÄrVärde = 0.5f;
    report = ruleReport(check);
    EXPECT_EQ(report.notice, "Vid simuleringen har indata valts enligt BEN 1,0");
    EXPECT_EQ(report.solarElectricity, "Totalt insamlad solel 1,5 MWh ( 1,50 kWh/m²) Export av 500 kWh");
}

TEST(RuleReport, AFailingVerdictIsBoldAndRedAndThePassingOnesPlain) {
    TestWorkspace workspace;
    solarOffice(workspace, 24).change([](Project& project) {
        project.rules.Effekt_MaxInstallerad_Auto = false;
        project.rules.Effekt_MaxInstallerad_Eget = 500;  // kW, far above the limit
    });
    ASSERT_TRUE(workspace.run()->ruleCheck->UM_Godkänd);
    RuleReportWindow window(workspace, nullptr);
    const auto look = [&](const char* name) {
        const QLabel& label = control<QLabel>(window, name);
        return std::pair{label.font().bold(), label.palette().color(QPalette::WindowText)};
    };
    EXPECT_EQ(shownText(window, "verdict1"), "Godkänt medel-u-värde");
    EXPECT_EQ(look("verdict1"), std::pair(false, QColor(Qt::black)));
    EXPECT_EQ(shownText(window, "verdict2"), "EJ godkänt värde på installerad eleffekt för uppvärmning");
    EXPECT_EQ(look("verdict2"), std::pair(true, QColor(Qt::red)));
    EXPECT_FALSE(window.isModal());
}

TEST(RuleReport, UnderBbr25TheRequirementsCarryTheVerdictsAndTheFactorsTheirParts) {
    RuleCheck check = primaryEnergyCheck();
    RuleReport report = ruleReport(check);
    EXPECT_TRUE(report.subheading.endsWith(" i Kiruna, Geografisk justeringsfaktor är 1,900"))
        << report.subheading.toStdString();

    // The energy is above its limit; the others are below theirs.
    const QString verdicts[] = {
        "Ej godkänd Krav på specifik energianvändning som enligt BBR ska vara mindre än",
        "Godkänt krav på medel-u-värde som enligt BBR ska vara mindre än",
        "Godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(report.verdicts[index].verdictIsCaption);
        EXPECT_EQ(report.verdicts[index].verdict, verdicts[index]);
    }
    // The base value, then the addition for the air flow, then that for the area.
    const QStringList& power = report.verdicts[2].explanations;
    ASSERT_GE(power.size(), 3);
    EXPECT_TRUE(power[1].startsWith("Tillägg har gjorts för stort luftflöde")) << power[1].toStdString();
    EXPECT_TRUE(power[2].startsWith("Tillägg har gjorts för stor area")) << power[2].toStdString();

    // No heat is bought, so its factor is the mark of none; the geographic factor still shows.
    const ReportLine& correction = report.sums[0].lines[5];
    EXPECT_EQ(correction.caption, "sammanvägt korrektion\nPE vägt = -\nGeoJF = 1,90");
    EXPECT_EQ(correction.value, "-");
    EXPECT_EQ(report.sums[1].lines[3].caption, "Egenprod. kyla");
    EXPECT_EQ(report.sums[1].lines.last().caption, "PE Kyla");
    EXPECT_EQ(report.sums[2].lines.last().caption, "PE FastighEl");
    EXPECT_EQ(report.sums[2].lines[report.sums[2].lines.size() - 2].value, "1,60");
    EXPECT_EQ(report.sums[1].notes, QStringList{"El till kylmaskiner har multiplicerats med 1.875"});

    // The note follows the building's heating, not the factor: an electrically heated building says nothing.
    check.KylUppräkning = 1;
    check.Kyla_Kylmask_Water_ÄrVärde_Komp = 2;
    EXPECT_EQ(ruleReport(check).sums[1].notes,
              QStringList{"El till kylmaskiner har multiplicerats med 1.875"});
    check.settings.ElUppvärmt = true;
    EXPECT_TRUE(ruleReport(check).sums[1].notes.isEmpty());
}

// Under BBR 25 the cooling row reads as the sum it is: 2 kWh/m² of cooling electricity weighted by 1.6
// is 3.2.
TEST(RuleReport, UnderBbr25TheCoolingRowIsItsSumTimesItsFactor) {
    RuleCheck check = primaryEnergyCheck();
    check.Kyla_Kylmask_Water_ÄrVärde_Komp = check.Kylenergi_ÄrVärde_Komp = 2;
    check.Kylenergi_ÄrVärde_Korr = 3.2f;
    const QList<ReportLine> lines = ruleReport(check).sums[1].lines;
    ASSERT_GE(lines.size(), 3);
    QStringList row;
    for (qsizetype k = lines.size() - 3; k < lines.size(); ++k) row << lines[k].value;
    EXPECT_EQ(row, (QStringList{"2,00", "1,60", "3,20"}));
}

// Under BBR 25 the heating row reads as the sum it is too. Of 80 kWh/m² of district heating (factor 1) and 20
// in an electric boiler (1.6), the cells give 5: the sum of 95 counts 80 + 15 × 1.6 = 104 at a geographic
// factor of 1, so its factor is 104 / 95 = 1.09, where all the heat bought before the cells would weigh 1.12.
TEST(RuleReport, UnderBbr25TheHeatingRowIsItsSumTimesItsFactor) {
    RuleCheck check = primaryEnergyCheck();
    check.settings.Primärenergifaktor_Ort = 1;
    check.Värme_Radiator_ÄrVärde = 100;
    check.Värme_FrånSolceller_ÄrVärde = 5;
    check.Värme_ÄrVärde = 95;
    check.Värme_ÄrVärde_PE = check.Värme_ÄrVärde_Korr = 104;
    check.Primärenergifaktor_Värme_PE(Värmetyp::All) = check.Primärenergifaktor_Värme_TOT(Värmetyp::All) =
        1.12f;
    const QList<ReportLine> lines = ruleReport(check).sums[0].lines;
    ASSERT_GE(lines.size(), 3);
    QStringList row;
    for (qsizetype k = lines.size() - 3; k < lines.size(); ++k) row << lines[k].value;
    EXPECT_EQ(row, (QStringList{"95,00", "1,09", "104,00"}));
    EXPECT_EQ(lines[lines.size() - 2].caption, "sammanvägt korrektion\nPE vägt = 1,09\nGeoJF = 1,00");
}

// Under BBR 25 the heating says what the solar collectors give and nothing more; the solar cells of cooling
// are named in the chosen language, as in the other sums; a limit the type does not have is still followed by
// the lines of its additions; the mean U-value has two decimals, as every figure of the report.
TEST(RuleReport, UnderBbr25EachRowHasItsOwnWordsAndEveryFigureTwoDecimals) {
    const InEnglish english;
    RuleCheck check = primaryEnergyCheck();
    check.Värme_Varmvatten_ÄrVärde = 12;
    check.UM_Ärvärde = 0.3071f;
    check.UM_Max = 0.33f;
    check.Effekt_MaxInstallerad_UtanTillägg = noRequirement;
    check.TillLägg_Flöde_Effekt = 0;
    check.TillLägg_Area_Effekt = 0;
    check.Effekt_MaxInstallerad = noRequirement;
    check.SpecifikEnergi_Max_UtanTillägg = noRequirement;
    check.SpecifikEnergi_Max = noRequirement;
    const RuleReport report = ruleReport(check);
    EXPECT_EQ(report.sums[0].notes, QStringList{"Solfångare producerar 0.00 [kWh/m²]"});
    EXPECT_EQ(report.sums[1].lines[4].caption, "Solar cells");
    EXPECT_EQ(report.verdicts[1].actual, "0.31");
    EXPECT_EQ(report.verdicts[1].limit, "0.33");
    EXPECT_EQ(report.verdicts[0].explanations.size(), 2) << "the base value and the air flow";
    EXPECT_EQ(report.verdicts[2].explanations.size(), 3) << "the base value, the air flow and the area";
}

// The report's own words, a blank after the comma and the letters that were missing put in.
TEST(RuleReport, ItsFixedWordsAreSpeltRight) {
    TestWorkspace workspace;
    solarOffice(workspace, 24);
    RuleReportWindow window(workspace, nullptr);
    window.show();
    const QStringList texts = captionsIn(window);
    EXPECT_TRUE(texts.contains("Tidigare version av denna meny finns under Hjälp, Programhantering"))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Max installerad eleffekt för uppvärmning"));
    EXPECT_EQ(ruleReport(primaryEnergyCheck()).sums[1].notes,
              QStringList{"El till kylmaskiner har multiplicerats med 1.875"});
}

// Where the rules set no limit the report says so, in place of the record's mark of none.
TEST(RuleReport, ALimitThatIsNotSetReadsNoRequirement) {
    RuleCheck check = specificEnergyCheck();
    check.Effekt_MaxInstallerad = noRequirement;
    const ReportVerdict power = ruleReport(check).verdicts[2];
    EXPECT_EQ(power.limit, "Inget krav");
    EXPECT_FALSE(power.required) << "and no unit after it";
}

TEST(RuleReport, UnderBbr25TheCombinedZonesOfACoRunNameNoVersionTypeOrLimit) {
    const RuleReport own = ruleReport(primaryEnergyCheck());
    EXPECT_EQ(own.heading, "Redovisning av specifik energianvändning enligt BBR 25(2017)");
    ASSERT_FALSE(own.verdicts[2].explanations.isEmpty());
    const RuleReport combined = ruleReport(Distrubute({{1, {primaryEnergyCheck(), primaryEnergyCheck()}}}));
    EXPECT_EQ(combined.heading, "Redovisning av specifik energianvändning enligt ");
    EXPECT_EQ(combined.subheading, " i Kiruna, Geografisk justeringsfaktor är 1,900")
        << "the zones' one climate";
    for (const ReportVerdict& verdict : combined.verdicts) EXPECT_EQ(verdict.explanations, QStringList());
    EXPECT_EQ(combined.verdicts[0].verdict, own.verdicts[0].verdict) << "the figures and verdicts stay";
}

TEST(RuleReport, UnderBbr25AVerdictIsTheRequirementInPlainBlackOrRed) {
    TestWorkspace workspace;
    solarOffice(workspace, 25).change([](Project& project) {
        project.rules.Effekt_MaxInstallerad_Auto = false;
        project.rules.Effekt_MaxInstallerad_Eget = 500;  // kW, far above the limit
    });
    RuleReportWindow window(workspace, nullptr);
    const auto look = [&](const char* name) {
        const QLabel& label = control<QLabel>(window, name);
        return std::pair{label.font().bold(), label.palette().color(QPalette::WindowText)};
    };
    ASSERT_TRUE(workspace.run()->ruleCheck->UM_Godkänd);
    EXPECT_EQ(shownText(window, "verdict1"),
              "Godkänt krav på medel-u-värde som enligt BBR ska vara mindre än");
    EXPECT_EQ(look("verdict1"), std::pair(false, QColor(Qt::black)));
    EXPECT_TRUE(shownText(window, "verdict2").startsWith("Ej godkänt värde på max installerad eleffekt"));
    EXPECT_EQ(look("verdict2"), std::pair(false, QColor(Qt::red)));
}

TEST(RuleReport, TheBenLineStandsRightLikeTheVerdicts) {
    TestWorkspace workspace;
    solarOffice(workspace, 24).change([](Project& project) { project.rules.BenVersion = 1; });
    RuleReportWindow window(workspace, nullptr);
    const QWidget& line = control<QWidget>(window, "BENINFO");
    const QLayout& column = *control<QWidget>(window, "PicBox").layout();
    const int at = column.indexOf(&line);
    ASSERT_GE(at, 0);
    EXPECT_EQ(column.itemAt(at)->alignment(), Qt::AlignRight);
}

/// A workspace whose last run failed.
class Uncalculated : public TestWorkspace {
public:
    const Run* run() const override { return nullptr; }
};

TEST(RuleReport, WithoutACheckItSaysThereIsNothingToReport) {
    Uncalculated workspace;
    RuleReportWindow window(workspace, nullptr);
    EXPECT_EQ(window.findChild<QWidget*>("HEADER"), nullptr) << "no figures of a check that was not made";
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(Strings(19232)));
}

TEST(RuleReport, UnderBbr25TheSettingsOpenBesideTheReport) {
    TestWorkspace workspace;
    solarOffice(workspace, 25);
    RuleReportWindow window(workspace, nullptr);
    window.show();
    click(window, "ShowSetting");
    const QList<RuleSettingsDialog*> open = childrenOfKind<RuleSettingsDialog>(&window);
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open[0]->isModal()) << "the report can be read meanwhile";
    open[0]->reject();
}

TEST(RuleReport, FollowsTheSettingsThatAreChangedFromIt) {
    TestWorkspace workspace;
    RuleReportWindow window(workspace, nullptr);
    window.show();
    User user;
    user.inDialog([](QDialog& dialog) {
        choose(dialog, "VerCom", 25);
        pressOk(dialog);
    });
    click(window, "ShowSetting");
    EXPECT_TRUE(shownText(window, "HEADER").endsWith("enligt BBR 25(2017)"));
    expectFinishedLook(window);
}

TEST(Requirements, StateTheRulesInTheirOwnSwedishWords) {
    RequirementsWindow window({}, 0, nullptr);
    window.show();
    const auto cell = [&](int type, int demand) {
        chooseRow(window, "Byggnadstyp_List", type);
        chooseRow(window, "Krav_List", demand);
        return shownText(window, "Label3");
    };
    const QString tight =
        "Byggnadens klimatskärm ska vara så tät att kraven på byggnadens primärenergital och "
        "installerad eleffekt för uppvärmning uppfylls.";
    EXPECT_EQ(cell(1, 0), "Inget krav");
    EXPECT_EQ(shownText(window, "Label5"), "Energiprestanda uttryckt som primärenergital (EPpet)");
    EXPECT_EQ(cell(4, 3), "0,6");
    EXPECT_EQ(cell(0, 3), tight);
    EXPECT_TRUE(
        cell(0, 1).startsWith("4,5 + 1,7 * (Fgeo - 1)\n\nTillägg får göras med (0,025 + 0,02(Fgeo -1)) * "
                              "(Atemp - 130) då Atemp är större än 130 m²."));
    const QString premisesPower = cell(3, 1);
    EXPECT_TRUE(premisesPower.contains("vid beräkning av installerad eleffekt. (3)\n\n"));
    EXPECT_TRUE(
        premisesPower.endsWith("Där q är det maximala specifika uteluftsflödet vid DVUT. Om den geografiska "
                               "justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid beräkning av "
                               "installerad eleffekt."));
    EXPECT_TRUE(cell(2, 0).startsWith("85\n\nTillägg får göras med 70(qmedel - 0,35) i flerbostadshus"));
    EXPECT_TRUE(
        cell(2, 0).endsWith("toalett och kök.\n\nEPpet = ( Energi-uppvärmning * "
                            "Energibärare-Primärenergifaktor / Geografiska justeringsfaktorer + "
                            "Energi_övrigt * Energibärare-Primärenergifaktor ) / A-temp"));
}

TEST(Requirements, WorksOutTheLimitForTriedValues) {
    RequirementsWindow window({}, 0, nullptr);
    window.show();
    // The first type and the first requirement are chosen at the start.
    EXPECT_EQ(shownText(window, "limit"), "90 [kWh/m² Atemp och år]");
    EXPECT_EQ(shownText(window, "Label6_1"), "\n1,6\n1,0\n1,0\n1,0\n1,0\n1,0");
    type(window, "Atemp", "230");
    type(window, "Fgeo", "1,5");
    type(window, "qmedel", "1,5");
    const struct {
        int type, demand;
        const char* line;
    } cases[] = {
        // Premises count the flow up to 1.00 l/s·m² (70 × 0.65); blocks of flats the whole 70 × 1.15.
        {3, 0, "80 + 45,50 = 125,50 [kWh/m² Atemp och år]"},
        {2, 0, "85 + 80,50 = 165,50 [kWh/m² Atemp och år]"},
        // 1.7 × 0.5 and (0.025 + 0.02 × 0.5) × 100, and no addition for the flow at the design temperature.
        {0, 1, "4,5 + 0,85 + 3,50 = 8,85 [kW]"},
        {2, 1, "4,5 + 0,85 + 3,50 = 8,85 [kW]"},
        {1, 1, "Inget krav"},
        {4, 0, "Inget krav"},
        {4, 2, "0,33 [W/m² K]"},
        {3, 2, "0,6 [W/m² K]"},
        {1, 3, "0,6 [l/s m²]"},
        {2, 3, "-"}};
    for (const auto& row : cases) {
        chooseRow(window, "Byggnadstyp_List", row.type);
        chooseRow(window, "Krav_List", row.demand);
        EXPECT_EQ(shownText(window, "limit"), row.line) << row.type << ' ' << row.demand;
        expectFinishedLook(window);
    }
    // A mild site below 130 m², and a flow below the basic one.
    type(window, "Atemp", "100");
    type(window, "Fgeo", "0,9");
    type(window, "qmedel", "0,2");
    chooseRow(window, "Byggnadstyp_List", 0);
    chooseRow(window, "Krav_List", 1);
    EXPECT_EQ(shownText(window, "limit"), "4,5 + 0,00 + 0,00 = 4,50 [kW]");
    chooseRow(window, "Byggnadstyp_List", 3);
    chooseRow(window, "Krav_List", 0);
    EXPECT_EQ(shownText(window, "limit"), "80 + 0,00 = 80,00 [kWh/m² Atemp och år]");
}

TEST(RuleReport, BothReportsStandBesideTheMainWindowOnce) {
    TestWorkspace workspace;
    QWidget main;
    const auto once = [&]<class Window>(Window*, void (*show)(QWidget*, Workspace&)) {
        show(&main, workspace);
        show(&main, workspace);
        const auto open = childrenOfKind<Window>(&main, Qt::FindDirectChildrenOnly);
        ASSERT_EQ(open.size(), 1);
        EXPECT_TRUE(open[0]->isVisible());
        EXPECT_FALSE(open[0]->isModal());
    };
    once(static_cast<RuleReportWindow*>(nullptr), showRuleReport);
    once(static_cast<LegacyRuleWindow*>(nullptr), showLegacyRuleReport);
}

TEST(Requirements, OpenBesideTheReportOnce) {
    TestWorkspace workspace;
    RuleReportWindow report(workspace, nullptr);
    report.show();
    click(report, "BBRKrav");
    click(report, "BBRKrav");
    const auto open = report.findChildren<RequirementsWindow*>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open[0]->isVisible());
    EXPECT_FALSE(open[0]->isModal());
    // The mean flow of the heating season and the own flow at DVUT, whichever the check counts with.
    const ::Run& run = *workspace.run();
    EXPECT_EQ(shownText(*open[0], "qmedel"), fieldText(run.Lv_BBRFlows(FlowAverage::HeatingSeason)));
    EXPECT_EQ(shownText(*open[0], "q"), fieldText(run.ruleCheck->settings.Luftflöde_DVUT_Eget));
}

TEST(Requirements, KeepTheirSwedishCaptionsInEveryLanguage) {
    const InEnglish english;
    RequirementsWindow window({}, 0, nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle(), "BBR krav för BBR25");
    chooseRow(window, "Byggnadstyp_List", 1);
    EXPECT_EQ(shownText(window, "limit"), "Inget krav");
}

}  // namespace

// The settings of the rule check are the window's own Swedish texts in every language, its notes included.
TEST(RuleSettings, TheWindowsTextsAreSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    RuleSettingsDialog dialog(workspace, nullptr);
    dialog.show();
    const QStringList texts = captionsIn(dialog);
    EXPECT_TRUE(texts.contains("Egenskaper BEN")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Välj efter klimat"));
    EXPECT_TRUE(texts.contains("Ok") && texts.contains("Avbryt"));
}

// The free cooling's caption with its letters put in, and the factor's range with its two blanks, in every
// language.
TEST(RuleSettings, TheFreeCoolingIsSpeltRightAndTheFactorsRangeStandsAsWritten) {
    const InEnglish english;
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.rules.Version = 25; });
    RuleSettingsDialog dialog(workspace, nullptr);
    dialog.show();
    const QStringList texts = captionsIn(dialog);
    EXPECT_TRUE(texts.contains("Frikyla till kylanläggningen från egen anläggning"))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Tal mellan  0,8 till 1,9"));
}

// Standard values are set only from boxes that each hold a figure: one refused is named and nothing is
// written.
TEST(RuleSettings, StandardValuesAreSetOnlyWhenNoBoxIsRefused) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.rules.Version = 25; });
    User user;
    user.inDialog([](QDialog& dialog) {
            type(dialog, "Primärenergifaktor_Text", "1,5");
            dialog.findChild<QAction*>("MNUSet")->trigger();
            type(dialog, "Primärenergifaktor_Text", "1,2");
            type(dialog, "MyCool", "-5");
            dialog.findChild<QAction*>("MNUSet")->trigger();  // refused: says which box
            type(dialog, "MyCool", "0");
            dialog.findChild<QAction*>("MNUGet")->trigger();
            EXPECT_EQ(shownText(dialog, "Primärenergifaktor_Text"), "1,5") << "the values set before";
            pressCancel(dialog);
        })
        .acknowledges();
    editRuleSettings(nullptr, workspace);
    EXPECT_EQ(user.messages.size(), 1);
}

// A limit that the rules do not set is told in the window's own Swedish, in every language.
TEST(RuleSettings, ALimitThatIsNotSetIsNoRequirementInSwedish) {
    const InEnglish english;
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.building.Bv_Totalyta = 40;  // below 50 m² the 2017 rules set nothing
        project.rules.Version = 25;
    });
    RuleSettingsDialog dialog(workspace, nullptr);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "energyLimit"), "Max specifik energi : Inget krav");
}

// The factor 1,0001 stays in the box as typed while the settings are edited; the check then puts the site's
// factor in its place. 0,7 itself is refused in the box.
TEST(RuleSettings, TheSitesFactorIsAskedForByItsMarkerAndTheLowestFactorIsRefusedInItsBox) {
    TestWorkspace workspace;
    solarOffice(workspace, 25);
    open(workspace, editRuleSettings, [](QDialog& dialog) {
        type(dialog, "Primärenergifaktor_Text", "1,0001");
        choose(dialog, "BuiCom", 1);  // the settings settle again
        EXPECT_EQ(shownText(dialog, "Primärenergifaktor_Text"), "1,0001");
        type(dialog, "Primärenergifaktor_Text", "0,7");
        EXPECT_EQ(control<NumberField>(dialog, "Primärenergifaktor_Text").problem(),
                  Strings(13003).arg("0,7"));
        type(dialog, "Primärenergifaktor_Text", "1,0001");
        EXPECT_TRUE(pressOk(dialog));
    });
    EXPECT_EQ(workspace.run()->ruleCheck->settings.Primärenergifaktor_Ort, 1.9f) << "Kiruna's factor";
}

// The own air flows stand as typed; the installed power from the heating system with one decimal and one's
// own as typed; the mean U-value with two decimals.
TEST(RuleSettings, FlowsAndPowersStandAsTypedAndTheAutomaticPowerWithOneDecimal) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.rules.Version = 24;
        project.rules.Byggnads_Index = 2;  // premises, 0,60 W/m²,C
        project.rules.Luftflöde_Typ = RuleAirFlow::Own;
        project.rules.Luftflöde_Eget = 0.33752f;
        project.rules.Luftflöde_DVUT_Auto = false;
        project.rules.Luftflöde_DVUT_Eget = 0.5125f;
        project.rules.Effekt_MaxInstallerad_Auto = true;
        project.rules.Effekt_MaxInstallerad_Eget = 12.25f;
    });
    open(workspace, editRuleSettings, [](QDialog& dialog) {
        EXPECT_EQ(shownText(dialog, "AirFlowVal"), "0,33752");
        EXPECT_EQ(shownText(dialog, "AirFlowVal_DVUT"), "0,5125");
        EXPECT_EQ(shownText(dialog, "InstalledPower"), "0,0") << "the office has no electric heating";
        click(dialog, "InstalledPower_Auto");
        EXPECT_EQ(shownText(dialog, "InstalledPower"), "12,25");
        EXPECT_EQ(shownText(dialog, "uValueLimit"), "Max Um värde : 0,60 W/m²,C");
        pressCancel(dialog);
    });
}

// With no site to take it from, the zone is picked from the list while "Välj efter klimat" stays ticked.
TEST(RuleSettings, PickingTheZoneLeavesTheChoiceByClimateAsItWas) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.site.climate = {.Kl_SiteNr = 337418};  // Tallinn, far from the Swedish sites
        project.rules.Version = 24;
        project.rules.Zon_Auto = true;
    });
    open(workspace, editRuleSettings, [](QDialog& dialog) {
        choose(dialog, "ZonCom", 2);
        EXPECT_TRUE(control<QCheckBox>(dialog, "ZonAuto").isChecked());
        EXPECT_TRUE(pressOk(dialog));
    });
    EXPECT_EQ(workspace.project().rules.Zon, 2);
    EXPECT_TRUE(workspace.project().rules.Zon_Auto);
}

// An own figure of the check below 0 is refused: a negative installed power would pass the power
// requirement whatever the building, and a negative property electricity would lower its energy.
TEST(RuleSettings, AnOwnPowerFlowOrPropertyElectricityBelowZeroIsRefused) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.rules.Effekt_MaxInstallerad_Auto = false;
        project.rules.Luftflöde_Typ = RuleAirFlow::Own;
        project.rules.Luftflöde_DVUT_Auto = false;
    });
    open(workspace, editRuleSettings, [](QDialog& dialog) {
        for (const QString name :
             {"InstalledPower", "AirFlowVal", "AirFlowVal_DVUT", "BuilEl0", "BuilEl1", "BuilEl2", "MyCool"}) {
            SCOPED_TRACE(name.toStdString());
            type(dialog, name, "-1");
            EXPECT_EQ(control<NumberField>(dialog, name).problem(), Strings(13001).arg("0"));
        }
        pressCancel(dialog);
    });
}

// The inputs start as plain numbers, and the two lists stand under their captions.
TEST(Requirements, StartFromTheFiguresAsTheyAreUnderTheirCaptions) {
    RuleCheck check;
    check.TotalArea = 230.5f;
    check.settings.Luftflöde_DVUT_Eget = 0.5125f;
    RequirementsWindow window(check, 0.33752f, nullptr);
    window.show();
    EXPECT_EQ(shownText(window, "Atemp"), "230,5");
    EXPECT_EQ(shownText(window, "qmedel"), "0,33752");
    EXPECT_EQ(shownText(window, "q"), "0,5125");
    EXPECT_EQ(shownText(window, "Label1"), "Byggnadstyp");
    EXPECT_EQ(shownText(window, "Label2"), "Krav");
    EXPECT_TRUE(control<QTreeWidget>(window, "Byggnadstyp_List").isHeaderHidden());
}

// From BBR 22 on the check counts an office as electrically heated by the installed power it counts with,
// one's own as well, and settles that within the same check: the settings show it so. Up to BBR 21 it is the
// heating system's power.
TEST(RuleSettings, FromBbr22OnTheElectricHeatingFollowsTheInstalledPowerCounted) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.building.Bv_Totalyta = 1000;
        project.rules.Version = 24;
        project.rules.Byggnads_Index = 2;  // premises
        project.rules.Zon_Auto = false;
        project.rules.Zon = 4;
        project.rules.Luftflöde_Typ = RuleAirFlow::Own;
        project.rules.Luftflöde_Eget = 0.35f;  // no addition for a high flow
        project.rules.ElUppvärmt_Auto = true;
        project.rules.Effekt_MaxInstallerad_Auto = false;
        project.rules.Effekt_MaxInstallerad_Eget = 20;  // 20 W/m², where the heating system has none
    });
    open(workspace, editRuleSettings, [](QDialog& dialog) {
        EXPECT_TRUE(control<QCheckBox>(dialog, "ElCheck").isChecked());
        EXPECT_EQ(shownText(dialog, "energyLimit"), "Max specifik energi : 45,0 + 0,0 = 45,0 kWh/m²");
        EXPECT_TRUE(shownText(dialog, "powerLimit").startsWith("Max installerad effekt : "));
        choose(dialog, "VerCom", 19);
        EXPECT_FALSE(control<QCheckBox>(dialog, "ElCheck").isChecked());
        pressCancel(dialog);
    });
}

// The zone counted while "Välj efter klimat" is ticked is the site's, so the list shows it and takes no pick.
TEST(RuleSettings, TheZoneListIsGreyedWhileTheSitesZoneIsCounted) {
    TestWorkspace workspace;
    solarOffice(workspace, 24);
    workspace.change([](Project& project) {
        project.rules.Zon_Auto = true;
        project.rules.Zon = 3;
    });
    open(workspace, editRuleSettings, [](QDialog& dialog) {
        EXPECT_EQ(shownText(dialog, "ZonCom"), "I") << "Kiruna";
        EXPECT_FALSE(control(dialog, "ZonCom").isEnabled());
        click(dialog, "ZonAuto");
        EXPECT_TRUE(control(dialog, "ZonCom").isEnabled());
        pressCancel(dialog);
    });
}

// The design flow taken from the run is one's own too: a mere OK stores it, and switched off the box keeps
// it.
TEST(RuleSettings, TheAutomaticDesignFlowIsTheOwnOneToo) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.rules.Luftflöde_DVUT_Auto = true;
        project.rules.Luftflöde_DVUT_Eget = 9;
    });
    // the run's flow in its coldest class
    const float designFlow = ruleBasis(workspace.project(), 0, workspace.run()).designFlow;
    ASSERT_NE(designFlow, 9.0f);
    open(workspace, editRuleSettings, [](QDialog& dialog) { EXPECT_TRUE(pressOk(dialog)); });
    EXPECT_EQ(workspace.project().rules.Luftflöde_DVUT_Eget, designFlow);
    open(workspace, editRuleSettings, [&](QDialog& dialog) {
        click(dialog, "AirflowDVUT_Auto");
        EXPECT_EQ(shownText(dialog, "AirFlowVal_DVUT"), fieldText(designFlow));
        pressCancel(dialog);
    });
}
