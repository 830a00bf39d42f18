#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>

#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>
#include <QWhatsThis>

#include "climate/climate.h"
#include "climate/climate_data_settings.h"
#include "climate/climate_folders.h"
#include "climate/site_list.h"
#include "climate/sites.h"
#include "core/settings/program_settings.h"
#include "platform/files.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/climate/added_climate_files.h"
#include "ui/climate/climate_statistics_window.h"
#include "ui/climate/commands.h"
#include "ui/climate/site_map.h"
#include "ui/climate/standard_site_dialog.h"
#include "ui/climate/sveby_site_dialog.h"
#include "ui/climate/zone_question.h"

namespace {

void clickMap(QDialog& dialog, QPointF place) {
    auto& map = static_cast<SiteMap&>(control(dialog, "map"));
    mouse(map, QEvent::MouseButtonPress, map.mapping().toPixels(place));
}

void use(TestWorkspace& workspace, Command command, const Step& steps) {
    open(workspace, command, [&](QDialog& dialog) {
        steps(dialog);
        if (dialog.isVisible()) pressOk(dialog);
    });
}

float radiatorHeat(const TestWorkspace& workspace) {
    return workspace.run()->RunResult[Term::HeatRad].Ene(DayPart::WholeDay);
}

}  // namespace

TEST(SiteChoice, KirunaOnTheMapGivesItsClimateAndRuleData) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.site.temperatureCorrection = 1; });
    const float inGöteborg = radiatorHeat(workspace);
    use(workspace, chooseSvebySite, [](QDialog& dialog) {
        EXPECT_FALSE(dialog.isModal());  // the main window stays in use beside it
        clickMap(dialog, {20.3, 67.8});
        click(dialog, "List1");  // from south to north
        EXPECT_EQ(shownText(dialog, "name"), "Kiruna");
        EXPECT_EQ(shownText(dialog, "latLong"), "67,85 : 20,25");  // 67.853° N, 20.251° E
    });
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().site.climate.SVEBY16_SiteName, "Kiruna");
    EXPECT_FLOAT_EQ(workspace.project().rules.Primärenergifaktor_Ort, 1.9f);
    EXPECT_EQ(workspace.project().rules.Zon, 1);
    EXPECT_EQ(workspace.project().site.temperatureCorrection, 0);
    EXPECT_GT(radiatorHeat(workspace), 1.5 * inGöteborg);  // It has twice the degree-hours.
}

TEST(SiteChoice, TheSvebySiteNamesItsChangeInSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    use(workspace, chooseSvebySite, [](QDialog& dialog) { clickMap(dialog, {20.3, 67.8}); });
    ASSERT_EQ(workspace.project().site.climate.SVEBY16_SiteName, "Kiruna");
    EXPECT_EQ(workspace.actions.last(), "Val av ort");
}

TEST(SiteChoice, ABuiltInSiteShowsTheOlderFilesAlsoWhenItsFileIsMissing) {
    const SiteList none;
    for (const auto& [climate, older] : {std::pair{ClimateIdentity{3}, true},
                                         {ClimateIdentity{5}, true},
                                         {ClimateIdentity{6}, false},
                                         {svebyIdentity(12), false},
                                         {[] {
                                              ClimateIdentity sveby = svebyIdentity(12);
                                              sveby.Kl_SiteNr = 2;
                                              return sveby;
                                          }(),
                                          true}}) {
        StandardSiteDialog dialog({.climate = climate}, none, nullptr);
        dialog.show();
        EXPECT_EQ(control<QCheckBox>(dialog, "older").isChecked(), older) << climate.Kl_SiteNr;
    }
}

/// The map and the list are two windows: the switch closes one unconfirmed and opens the other on the project
/// as it stands, and only the list has a correction. Until a site is shown the panel holds its laid-out
/// texts, with no unit beside the boxes.
TEST(SiteChoice, TheSwitchOpensTheOtherWindowOnTheProjectAsItStands) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.site.climate = svebyIdentity(12); });
    const ClimateIdentity before = workspace.project().site.climate;
    workspace.settings().ClimatInputMode = 0;
    const auto laidOut = [](QDialog& dialog) {
        EXPECT_EQ(shownText(dialog, "name"), "-");
        EXPECT_EQ(shownText(dialog, "fileId"), "xxxxxxx");
        EXPECT_EQ(shownText(dialog, "latitude"), "Latitud");
        EXPECT_EQ(shownText(dialog, "longitude"), "Longitud");
        EXPECT_EQ(shownText(dialog, "meanTemperature"), "Temp");
        const QStringList captions = captionsIn(dialog);
        EXPECT_FALSE(captions.contains("°") || captions.contains("°C")) << "the boxes stand without units";
    };
    User user;
    user.inDialog([&](QDialog& map) {
            laidOut(map);
            EXPECT_TRUE(map.findChildren<QWidget*>("correction").isEmpty());
            chooseRow(map, "sites", 1);
            EXPECT_NE(shownText(map, "name"), "-");
            click(map, "nompa");
        })
        .inDialog([&](QDialog& list) {
            laidOut(list);  // the row chosen on the map is not kept
            EXPECT_TRUE(list.findChildren<QWidget*>("map").isEmpty());
            EXPECT_TRUE(control(list, "correction").isVisible());
            pressOk(list);
        });
    chooseStandardSite(nullptr, workspace);
    EXPECT_EQ(workspace.settings().ClimatInputMode, 1);
    EXPECT_EQ(workspace.project().site.climate, before);
}

/// The map's window has no correction: its OK leaves the project's as it is. After two switches the kind
/// that the first one turned to is remembered.
TEST(SiteChoice, TheMapLeavesTheCorrectionAndTheFirstSwitchIsRemembered) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.site.temperatureCorrection = 2; });
    workspace.settings().ClimatInputMode = 0;
    ClimateIdentity chosen;
    User user;
    user.inDialog([](QDialog& map) { click(map, "nompa"); })
        .inDialog([](QDialog& list) { click(list, "Wievmap"); })
        .inDialog([&chosen](QDialog& map) {
            chooseRow(map, "sites", 2);
            chosen = static_cast<StandardSiteDialog&>(map).draft().climate;
            pressOk(map);
        });
    chooseStandardSite(nullptr, workspace);
    ASSERT_NE(chosen, ClimateIdentity{});
    EXPECT_EQ(workspace.project().site.climate, chosen);
    EXPECT_EQ(workspace.project().site.temperatureCorrection, 2);
    EXPECT_EQ(workspace.settings().ClimatInputMode, 1);
}

/// The degrees typed beside "Korr av temp" count only while it is ticked: unticked, OK takes no correction.
TEST(SiteChoice, TheCorrectionCountsOnlyWhileTicked) {
    for (const bool ticked : {false, true}) {
        TestWorkspace workspace;
        workspace.settings().ClimatInputMode = 1;
        use(workspace, chooseStandardSite, [ticked](QDialog& dialog) {
            EXPECT_TRUE(control(dialog, "correction").isEnabled());
            if (ticked) click(dialog, "corrected");
            type(dialog, "correction", "3");
            pressOk(dialog);
        });
        EXPECT_EQ(workspace.project().site.temperatureCorrection, ticked ? 3 : 0) << ticked;
    }
}

/// The climate years that come with the program are modelled, and both site windows say so.
TEST(SiteChoice, TheSiteWindowsSayThatTheShippedYearsAreNotTheOfficialFiles) {
    TestWorkspace workspace;
    use(workspace, chooseStandardSite, [](QDialog& dialog) {
        EXPECT_EQ(helpsIn(dialog).filter("inte Svebys officiella klimatfiler").size(), 1);
        pressCancel(dialog);
    });
    use(workspace, chooseSvebySite, [](QDialog& dialog) {
        int notes = 0;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            notes += label->isVisible() && label->text() == Strings(12233);
        EXPECT_EQ(notes, 1);
        pressCancel(dialog);
    });
}

TEST(SiteChoice, ABuiltInSiteWhoseFileIsMissingIsNotListed) {
    const QString own = freshFolder();
    writeFile(own + "/100 Egen.clm", readFile(shippedClimateFolder() + "/37405 Göteborg.clm"));
    const SiteList list = FillSiteList({own});
    ASSERT_EQ(list.sites.size(), 1);
    EXPECT_EQ(list.sites[0].SiteNr, 100);
}

TEST(SiteChoice, TheListNamesTheFilesAsTheFolderSpellsThemAndReadsEveryOneOfThem) {
    const QString own = freshFolder();
    QDir(own).mkdir("klm");
    writeFile(own + "/klm/MALMO.KLM", readFile(shippedClimateFolder() + "/klm/Malmo.klm"));
    // A file numbered as a built-in site would load the built-in file when chosen.
    writeFile(own + "/3 Egen.clm", readFile(shippedClimateFolder() + "/37405 Göteborg.clm"));
    for (int file = 1; file <= 1000; ++file) writeFile(own + QString("/%1 Trasig.clm").arg(100 + file), "x");
    const SiteList list = FillSiteList({own});
    ASSERT_EQ(list.sites.size(), 1);
    EXPECT_EQ(list.sites[0].SiteNr, 0);
    EXPECT_EQ(list.sites[0].FileId, "MALMO.KLM");
    EXPECT_EQ(list.problems.size(), 1000) << "the 995th file and those after it are read too";
}

TEST(SiteChoice, TheMapOfEstoniaIsShownInEstonianWhateverTheSite) {
    const SiteList sites = FillSiteList({shippedClimateFolder()});
    const auto shown = [&sites](int siteNr) {
        StandardSiteDialog dialog({.climate = {siteNr}}, sites, nullptr);
        dialog.show();
        dialog.refresh();
        for (QWidget* widget : dialog.findChildren<QWidget*>())
            if (const auto* map = dynamic_cast<const SiteMap*>(widget)) return map->country();
        ADD_FAILURE() << "no map";
        return SiteMap::Country::Sweden;
    };
    EXPECT_EQ(shown(337418), SiteMap::Country::Sweden);  // Tallinn
    const InLanguage estonian(estonianLanguage, ',');
    EXPECT_EQ(shown(37405), SiteMap::Country::Estonia);  // Göteborg
}

/// The map of the Sveby sites shows the zones in the colours of their numbers and each site as a red dot.
TEST(SiteChoice, TheSvebyMapFillsTheZonesInTheirColoursAndMarksTheSitesRed) {
    TestWorkspace workspace;
    use(workspace, chooseSvebySite, [](QDialog& dialog) {
        const QImage map = control(dialog, "map").grab().toImage();
        const auto pixels = [&map](const QColor& colour) {
            int count = 0;
            for (int y = 0; y < map.height(); ++y)
                for (int x = 0; x < map.width(); ++x) count += map.pixelColor(x, y) == colour;
            return count;
        };
        for (const QColor zone :
             {QColor(65, 149, 209), QColor(65, 197, 125), QColor(255, 65, 65), QColor(255, 255, 65)})
            EXPECT_GT(pixels(zone), 400) << zone.name().toStdString();
        EXPECT_GT(pixels(QColor(255, 0, 0)), 100);
        // Kiruna in zone 1, its number and the caption before it blue
        clickMap(dialog, {20.3, 67.8});
        int coloured = 0;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().startsWith("BBR zon") || label->objectName() == "zone") {
                EXPECT_EQ(label->styleSheet(), "background: #4195d1") << label->text().toStdString();
                ++coloured;
            }
        EXPECT_EQ(coloured, 2);
    });
}

TEST(SiteChoice, CancelAndOkWithoutAChoiceChangeNothing) {
    for (const ClimateIdentity& climate : {ClimateIdentity(), ClimateIdentity{3}, svebyIdentity(12)})
        for (const auto command : {chooseSvebySite, chooseStandardSite}) {
            TestWorkspace workspace;
            workspace.change([&](Project& project) {
                project.site = {.climate = climate, .temperatureCorrection = 1.3f};
                project.rules.Primärenergifaktor_Ort = 1.23f;
            });
            const Project before = workspace.project();
            use(workspace, command, [](QDialog&) {});
            use(workspace, command,
                [](QDialog& dialog) { chooseRow(dialog, "sites", 1), pressCancel(dialog); });
            EXPECT_TRUE(workspace.project() == before);
        }
}

TEST(SiteChoice, AClickBesideTheSitesLeavesNoneChosenAndOkTheClimate) {
    SiteList list = FillSiteList({shippedClimateFolder()});
    list.sites.removeIf([](const SiteEntry& site) { return site.SiteNr != 37405; });  // Göteborg alone
    StandardSiteDialog dialog({.climate = {37405}}, list, nullptr);
    dialog.show();
    clickMap(dialog, {12, 57.7});
    ASSERT_EQ(dialog.draft().climate.Kl_SiteNr, 37405);
    const QString shown = shownText(dialog, "name");
    ASSERT_NE(shown, "-");
    User user;
    user.acknowledges();
    clickMap(dialog, {24, 69});  // more than ten degrees from Göteborg
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(shownText(dialog, "name"), shown);  // the panel keeps the site it showed
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().climate, ClimateIdentity{37405});
}

TEST(SiteChoice, TheSvebyWindowsInfoTellsOfTheTestYearsUntilItIsPutAway) {
    SvebySiteDialog sveby({}, {shippedClimateFolder()}, nullptr);
    sveby.show();
    const QWidget& info = control(sveby, "SVEBY2015_PictureDoc");
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(shownText(sveby, "SVEBY2015_PicturShow"), "info");
    click(sveby, "SVEBY2015_PicturShow");
    EXPECT_TRUE(info.isVisible());
    EXPECT_TRUE(captionsIn(info).join(' ').contains("Ett testår är vädret under ett enskilt år"));
    EXPECT_EQ(shownText(sveby, "SVEBY2015_PictureHide"), "Dölj");
    click(sveby, "SVEBY2015_PictureHide");
    EXPECT_FALSE(info.isVisible());
}

TEST(SiteChoice, OlderFileWithACorrection) {
    TestWorkspace workspace;
    workspace.settings().ClimatInputMode = 1;  // the correction is typed in the list's window
    use(workspace, chooseStandardSite, [](QDialog& dialog) {
        click(dialog, "older");
        chooseRow(dialog, "sites", 0);
        click(dialog, "corrected");
        type(dialog, "correction", "1,5");
    });
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.climate().SiteName, "MALMÖ");
    EXPECT_EQ(workspace.project().site.temperatureCorrection, 1.5);
    // The correction keeps its switch in its figure, apart from the supply air's temperature control.
    for (DayType dayType : dayTypes)
        EXPECT_FALSE(workspace.project().control(dayType).supplyAir.temperatureControl);

    use(workspace, chooseStandardSite, [](QDialog& dialog) { click(dialog, "corrected"); });
    EXPECT_EQ(workspace.project().site.temperatureCorrection, 0);
}

// The Sveby sites and the list load the site's climate at every OK, the same site's too, and a climate loaded
// has the sun on; the map loads one only for another site.
TEST(SiteChoice, AnOkThatLoadsTheClimatePutsTheSunOn) {
    TestWorkspace workspace;
    const auto sunOff = [&workspace] {
        workspace.change([](Project& project) { project.freeHeat.SOLBELASTNING = false; });
    };
    const auto sunOn = [&workspace] { return static_cast<bool>(workspace.project().freeHeat.SOLBELASTNING); };
    sunOff();
    use(workspace, chooseSvebySite, [](QDialog&) {});
    EXPECT_TRUE(sunOn()) << "the same Sveby site";

    workspace.settings().ClimatInputMode = 1;
    use(workspace, chooseStandardSite, [](QDialog& dialog) {
        click(dialog, "older");
        chooseRow(dialog, "sites", 0);
    });
    const ClimateIdentity site = workspace.project().site.climate;
    for (const int mode : {1, 0}) {
        sunOff();
        workspace.settings().ClimatInputMode = mode;
        use(workspace, chooseStandardSite, [](QDialog&) {});
        EXPECT_EQ(workspace.project().site.climate, site);
        EXPECT_EQ(sunOn(), mode == 1) << (mode == 1 ? "the list" : "the map");
    }
}

TEST(SiteChoice, TheListWithoutAMapNamesTheChangeOnItsOwn) {
    TestWorkspace workspace;
    for (const bool onMap : {true, false}) {
        workspace.settings().ClimatInputMode = onMap ? 0 : 1;
        use(workspace, chooseStandardSite, [onMap](QDialog& dialog) {
            click(dialog, "older");
            chooseRow(dialog, "sites", onMap ? 0 : 1);
        });
        EXPECT_EQ(workspace.actions.last(), onMap ? "Val av ort" : "Ortval");
        // Only the dialog with the map asks which bar the run goes into.
        EXPECT_EQ(workspace.takeStapleChoice(), onMap);
    }
    // Another mode opens nothing.
    workspace.settings().ClimatInputMode = 2;
    const qsizetype actions = workspace.actions.size();
    {
        User user;  // a window that nobody expects fails the test
        chooseStandardSite(nullptr, workspace);
    }
    EXPECT_EQ(workspace.actions.size(), actions);
}

TEST(SiteChoice, WithoutTheFilesOf2015TheirHelpSaysHowToGetThem) {
    TestWorkspace workspace;
    use(workspace, chooseSvebySite, [](QDialog& dialog) {
        const QStringList helps = helpsIn(dialog);
        EXPECT_EQ(
            helps
                .filter(QRegularExpression("^<p>För att detta ska fungera måste du:<br>\\s*"
                                           "Alt 1: Göra en fullständig uppdatering av programmet\\.<br>\\s*"
                                           "Alt 2: Ladda ner klimatfilspaketet 'SVEBY TEST 2015'\\."))
                .size(),
            1);
        EXPECT_TRUE(helps.filter("Ett testår").isEmpty()) << "the test years carry no help of their own";
    });
}

/// The test year of 2016 stays open without its files, and choosing it then says which file is missing and
/// keeps the climate as it was; that of 2015 is closed without its files.
TEST(SiteChoice, ATestYearWithoutItsFilesSaysSoAndChangesNothing) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    User user;
    user.inDialog([](QDialog& dialog) {
        const auto offered = [&dialog](int caption) {
            for (const QRadioButton* choice : dialog.findChildren<QRadioButton*>())
                if (choice->text() == Strings(caption)) return choice->isEnabled();
            ADD_FAILURE() << "no choice " << caption;
            return false;
        };
        EXPECT_FALSE(offered(18213));  // 2015
        EXPECT_TRUE(offered(18214));   // 2016
        clickMap(dialog, {20.3, 67.8});
        click(dialog, Strings(18214));
        pressOk(dialog);
    });
    user.answers();  // the missing file
    chooseSvebySite(nullptr, workspace);
    user.handleShownBeside();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains("Sveby162")) << user.messages[0].toStdString();
    EXPECT_EQ(workspace.project().site.climate, before.site.climate);
}

// An older file of a name the list does not know is asked about in a plain box; a file that cannot be read is
// a failure, with the warning sign.
TEST(SiteChoice, AnOlderFileOfAnUnknownNameIsAPlainBoxAndADamagedFileAWarning) {
    TestWorkspace workspace;
    const QString own = freshFolder();
    QDir().mkpath(own + "/klm");
    writeFile(own + "/klm/test.klm", QByteArray(4720, '\0'));
    writeFile(own + "/100 Trasig.clm", "x");
    workspace.settings().folders(FileKind::Climate).Dir = own;
    User user;
    user.acknowledges().acknowledges().cancelsTheRest();
    chooseStandardSite(nullptr, workspace);
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_TRUE(user.messages[0].endsWith("test.klm ?")) << user.messages[0].toStdString();
    EXPECT_TRUE(user.messages[1].contains("Trasig")) << user.messages[1].toStdString();
    EXPECT_EQ(user.icons, (QList{QMessageBox::NoIcon, QMessageBox::Warning}));
}

TEST(SiteChoice, ADamagedFileDoesNotHideTheOthers) {
    const QString own = freshFolder();
    writeFile(own + "/100 Trasig.clm", "x");
    const SiteList list = FillSiteList({own, shippedClimateFolder()});
    EXPECT_EQ(list.sites.size(), 6 + 3);
    EXPECT_THAT(list.problems.join(' ').toStdString(), testing::HasSubstr("Trasig"));
}

namespace {

void clickZone(QDialog& dialog, const QString& division, int zone) {
    QList<QRadioButton*> options = control(dialog, division).findChildren<QRadioButton*>();
    ASSERT_GE(options.size(), zone);
    options[zone - 1]->click();
}

bool anyZoneMarked(const QDialog& dialog) {
    for (const QRadioButton* option : dialog.findChildren<QRadioButton*>())
        if (option->isChecked()) return true;
    return false;
}

TEST(ZoneQuestion, OkSetsTheChosenZonesAndSkippingClearsBoth) {
    ClimateClass climate;
    climate.Kl_BBRZone2006 = 2;
    bool ask = true;
    {
        // Nothing marked at the start; a later click wins; the 2006 zone left unanswered keeps its value.
        User user;
        user.inDialog([](QDialog& dialog) {
            EXPECT_FALSE(anyZoneMarked(dialog));
            clickZone(dialog, "BBR2008_Option", 2);
            clickZone(dialog, "BBR2008_Option", 1);
            pressOk(dialog);
        });
        askForZones(nullptr, climate, ask);
    }
    EXPECT_EQ(climate.Kl_BBRZone2006, 2);
    EXPECT_EQ(climate.Kl_BBRZone2008, 1);
    EXPECT_TRUE(ask);

    // Only the 2008 zone keeps the question away.
    askForZones(nullptr, climate, ask);
    climate.Kl_BBRZone2008 = 0;
    {
        // Skipping clears both zones, and the box is not stored.
        User user;
        user.inDialog([](QDialog& dialog) {
            clickZone(dialog, "BBR2006_Option", 1);
            click(dialog, "BBRZon");
            click(dialog, "Command3");
        });
        askForZones(nullptr, climate, ask);
    }
    EXPECT_EQ(climate.Kl_BBRZone2006, 0);
    EXPECT_EQ(climate.Kl_BBRZone2008, 0);
    EXPECT_TRUE(ask);
    {
        // The box cleared and OK: no more questions.
        User user;
        user.inDialog([](QDialog& dialog) {
            click(dialog, "BBRZon");
            pressOk(dialog);
        });
        askForZones(nullptr, climate, ask);
    }
    EXPECT_FALSE(ask);
    askForZones(nullptr, climate, ask);
}

TEST(ZoneQuestion, TheCloseBoxKeepsTheZonesClickedAndNotTheAskSetting) {
    ClimateClass climate{.Kl_BBRZone2006 = 1};
    bool ask = true;
    User user;
    user.inDialog([](QDialog& dialog) {
        clickZone(dialog, "BBR2008_Option", 3);  // answered at once
        click(dialog, "BBRZon");
        dialog.reject();
    });
    askForZones(nullptr, climate, ask);
    EXPECT_EQ(QList<int>({climate.Kl_BBRZone2006, climate.Kl_BBRZone2008}), QList<int>({1, 3}));
    EXPECT_TRUE(ask);
}

TEST(ZoneQuestion, KeepsItsSwedishWordsInEveryLanguage) {
    const InEnglish english;
    ZoneQuestion question({}, nullptr);
    question.show();
    EXPECT_EQ(question.windowTitle(), "Välj tillhörande zon för BBR beräkning");
    QStringList captions = captionsIn(question);
    for (const QGroupBox* frame : question.findChildren<QGroupBox*>()) captions << frame->title();
    for (const char* caption : {"Zonindelning enligt BBR 2008", "ZON 3", "Hoppa över", "Ok"})
        EXPECT_TRUE(captions.contains(caption)) << caption << " in " << captions.join('|').toStdString();
}

}  // namespace

namespace {

TEST(ClimateStatistics, KeepsTheWordsThatHaveNoNumberInAnyLanguage) {
    TestWorkspace workspace;
    const InEnglish english;
    ClimateDataSettings settings;
    ClimateStatisticsWindow window(workspace.climate(), settings, nullptr);
    window.show();
    EXPECT_EQ(shownText(window, "part"), "Hela året");
    choose(window, "part", 1);
    EXPECT_EQ(shownText(window, "part"), "Årets dagtid");
    const QStringList captions = captionsIn(window);
    for (const char* caption :
         {"Max Temperatur", "Min Temperatur", "Temp överskrids under 0.4%", "Värmning och kylning"})
        EXPECT_TRUE(captions.contains(caption)) << caption << " in " << captions.join('|').toStdString();
    click(window, "kind2");
    EXPECT_TRUE(captionsIn(window).contains("Värmning och kylning till"));
    click(window, "mode1");
    const QStringList hours = captionsIn(window);
    EXPECT_TRUE(hours.contains("Tid då temperatur är och över 25°C")) << hours.join('|').toStdString();
    EXPECT_FALSE(hours.filter(QRegularExpression(" timmar = [0-9,.]+%$")).isEmpty());
}

// The part of the year is a choice of the open window: each opening starts from the one the record names.
TEST(ClimateStatistics, EachOpeningShowsThePartOfTheYearTheRecordNames) {
    TestWorkspace workspace;
    ClimateDataSettings settings;
    settings.part = 2;
    {
        ClimateStatisticsWindow window(workspace.climate(), settings, nullptr);
        window.show();
        EXPECT_EQ(shownText(window, "part"), "Årets nattid");
        choose(window, "part", 0);
    }
    EXPECT_EQ(settings.part, 2);
    ClimateStatisticsWindow again(workspace.climate(), settings, nullptr);
    again.show();
    EXPECT_EQ(shownText(again, "part"), "Årets nattid");
}

}  // namespace

// The listed sites are red dots a fifth of a degree of longitude across, the chosen one a yellow disc of half
// a degree, with no name beside it.
TEST(SiteChoice, TheChosenSiteIsAYellowDiscOfHalfADegree) {
    StandardSiteDialog dialog({.climate = {2}}, FillSiteList({shippedClimateFolder()}), nullptr);
    dialog.show();
    auto& map = static_cast<SiteMap&>(control(dialog, "map"));
    const QImage picture = map.grab().toImage();
    const auto colourAt = [&](QPointF place) {
        return picture.pixelColor(map.mapping().toPixels(place).toPoint());
    };
    const QPointF göteborg(11.97, 57.7);
    EXPECT_EQ(colourAt(göteborg), QColor(Qt::yellow));
    EXPECT_EQ(colourAt(göteborg + QPointF(0.35, 0)), QColor(Qt::yellow));
    EXPECT_NE(colourAt(göteborg + QPointF(0.8, 0)), QColor(Qt::yellow)) << "no label beside it";
    // The older-files switch, off and on again, lists the sites anew with none marked or selected until one
    // is shown; the site stays chosen.
    click(dialog, "older");
    click(dialog, "older");
    const QImage again = map.grab().toImage();
    EXPECT_NE(again.pixelColor(map.mapping().toPixels(göteborg).toPoint()), QColor(Qt::yellow));
    EXPECT_TRUE(control<QTreeWidget>(dialog, "sites").selectedItems().isEmpty());
    EXPECT_EQ(dialog.draft().climate.Kl_SiteNr, 2);
}

// Words that the site windows were given in Swedish alone stay Swedish; the older files' figures are shown
// as the files hold them, east negative.
TEST(SiteChoice, TheSiteWindowsKeepTheirSwedishWordsAndShowTheFiguresOfTheFiles) {
    const InEnglish english;
    const auto expectCaptions = [](const QWidget& window, const QStringList& expected) {
        QStringList captions = captionsIn(window);
        for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) captions << frame->title();
        for (const QString& caption : expected)
            EXPECT_TRUE(captions.contains(caption)) << caption.toStdString();
    };
    StandardSiteDialog older({.climate = {0}, .onMap = false}, FillSiteList({shippedClimateFolder()}),
                             nullptr);
    older.show();
    expectCaptions(older, {"Korr av temp", "Fråga efter BBR zon vid byte av ort"});
    EXPECT_EQ(shownText(older, "longitude").replace(',', '.'), "-13.22");  // Malmö
    // A right click on the description copies it.
    auto& description = control<QLabel>(older, "description");
    ASSERT_FALSE(description.text().isEmpty());
    emit description.customContextMenuRequested({});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), description.text());

    SvebySiteDialog sveby({}, {shippedClimateFolder()}, nullptr);
    sveby.show();
    expectCaptions(sveby, {"Alfabetisk ordning", "från söder till norr", "Klimatfilstyp", "Standard",
                           "Sveby test klimat för år 2015", "Sveby test klimat för år 2016"});

    AddedClimateFiles added({}, nullptr);
    added.show();
    EXPECT_EQ(added.windowTitle(), "Välj en tillagd klimatfil");
    expectCaptions(added,
                   {"Data på fil", "Data i excelblad", "Typ av fil", "Lista med utetemperaturer",
                    "Hämta ortens läge genom att välja närmaste klimatfil i QH5", "?", "Ok", "Avbryt"});
}

TEST(SiteChoice, TheListOrTheMapLastShownIsRememberedAlsoAfterCancel) {
    TestWorkspace workspace;
    workspace.settings().ClimatInputMode = 0;
    User user;
    user.inDialog([](QDialog& map) { click(map, "nompa"); }).inDialog(pressCancel);
    chooseStandardSite(nullptr, workspace);
    EXPECT_EQ(workspace.settings().ClimatInputMode, 1);
    EXPECT_EQ(workspace.actions.size(), 0);
}

TEST(SiteChoice, AClimateThatIsNotAmongTheFilesIsToldBeforeTheListOpens) {
    TestWorkspace workspace;
    // A climate of the user's own that has gone from the folder since it was chosen.
    const QString folder = climateFolders(workspace.settings().folders).first();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString own = folder + "/99999 Borta.clm";
    ASSERT_TRUE(QFile::copy(shippedClimateFolder() + "/37405 Göteborg.clm", own));
    workspace.change([](Project& project) { project.site.climate = {.Kl_SiteNr = 99999}; });
    QFile::remove(own);
    User user;
    user.acknowledges().inDialog(pressCancel);
    chooseStandardSite(nullptr, workspace);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains("99999")) << user.messages[0].toStdString();
}

// In the north-east the name of the site nearest to the pointer stands below it and to its left, a degree
// away; further south-west above it and to its right.
TEST(SiteChoice, TheSvebyMapNamesTheNearestSiteADegreeFromThePointer) {
    TestWorkspace workspace;
    use(workspace, chooseSvebySite, [](QDialog& dialog) {
        auto& map = static_cast<SiteMap&>(control(dialog, "map"));
        // Without a Sveby site the chosen site's panel waits for the pointer.
        EXPECT_FALSE(control(dialog, "name").isVisible());
        // The box's top edge lies a degree below or above the pointer.
        for (const auto& [pointer, inside] :
             {std::pair{QPointF(21, 61), QPointF(-1.1, -1.05)}, {QPointF(17.5, 56.5), QPointF(1.1, 0.95)}}) {
            mouse(map, QEvent::MouseMove, map.mapping().toPixels(pointer));
            const QImage picture = map.grab().toImage();
            const auto colourAt = [&](QPointF offset) {
                return picture.pixelColor(map.mapping().toPixels(pointer + offset).toPoint());
            };
            EXPECT_EQ(colourAt(inside), QColor(Qt::white));
            EXPECT_NE(colourAt(-inside), QColor(Qt::white));
        }
        EXPECT_TRUE(control(dialog, "name").isVisible());
    });
}
