#include "ui/rules/passive_house_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "printing/canvas/canvas.h"
#include "printing/rules/passive_house_sheet.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "project/rules/passive_house_stations.h"
#include "support/buildings/buildings.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"

namespace {

using enum PassiveHouseLevel;

/// The area that encloses the heated building: its facades, its roof and its slab, in m².
QString enclosingArea(const Building& building) {
    float area = building.Bv_Roof.area + building.Bv_Base.area;
    for (Facade facade : facades) area += building.walls.Bv_Wall(facade).area;
    return numberText(area);
}

GALLERY_WINDOW(PassiveHouse, new PassiveHouseWindow(Passivhus, workspace, nullptr))
GALLERY_WINDOW(MiniEnergyHouse, new PassiveHouseWindow(MiniEnergihus, workspace, nullptr))
GALLERY_WINDOW(ZeroEnergyHouse, new ZeroEnergyWindow(workspace, nullptr))
GALLERY_PRINTOUT(PassiveHouseSheet, (Strings(31907), enclosingArea(workspace.project().building)), [&] {
    const PassiveHouseWindow window(Passivhus, workspace, nullptr);
    return passiveHouseSheet(window.draft(), window.sources());
}())
GALLERY_PRINTOUT(ZeroEnergySheet, ("Nollenergihus FEBY12", "Köpt energi", "Producerad energi"), [&] {
    const ZeroEnergyWindow window(workspace, nullptr);
    return zeroEnergySheet(window.draft(), window.sources());
}())

struct PassiveHouseWindows : testing::Test {
    TestWorkspace workspace{DefaultBuilding::Apartments};
    User user;
};

TEST_F(PassiveHouseWindows, AtASiteOutsideTheTablesTheLimitsWaitForTheZone) {
    workspace.change([](Project& project) { project.site.climate = {.Kl_SiteNr = 337418}; });  // Tallinn
    PassiveHouseWindow window(MiniEnergihus, workspace, nullptr);
    window.show();
    EXPECT_EQ(shownText(window, "Label60"), Strings(31976));  // not −999 and its additions
    EXPECT_EQ(shownText(window, "Label61"), Strings(31978));  // nor −9999 and its
    choose(window, "Klimatzon", 2);
    // Zone II, 600 m²: 16 + 2 + 5, and 54 + 5 + 20 for flats heated otherwise than by electricity
    EXPECT_EQ(shownText(window, "Label60"), Strings(31899).arg(23));
    EXPECT_EQ(shownText(window, "Label61"), Strings(31900).arg(79));
}

// The link list is read when a window first needs it, and kept for those that open after it.
TEST_F(PassiveHouseWindows, TheLinkListIsReadOnce) {
    workspace.change([](Project& project) { project.site.climate = {.Kl_SiteNr = 37405}; });  // Stockholm
    EXPECT_EQ(PassiveHouseWindow(Passivhus, workspace, nullptr).sources().site.station, 19);
    ASSERT_TRUE(workspace.libraries().StandardLinks);
    workspace.libraries().StandardLinks->FileLink.clear();
    EXPECT_FALSE(ZeroEnergyWindow(workspace, nullptr).sources().site.linked);
}

TEST_F(PassiveHouseWindows, OkStoresTheCheckedRecordAndCancelNothing) {
    const FEBY12_class before = workspace.project().passiveHouse;
    {
        PassiveHouseWindow window(MiniEnergihus, workspace, nullptr);
        window.show();
        type(window, "Verksamhetstid", "70");
        pressCancel(window);
    }
    EXPECT_EQ(workspace.project().passiveHouse, before);

    PassiveHouseWindow window(MiniEnergihus, workspace, nullptr);
    window.show();
    type(window, "Verksamhetstid", "70");
    click(window, "AT5");  // the mean U-value entered
    type(window, "ET5", "0,3");
    EXPECT_TRUE(pressOk(window));
    const FEBY12_PAM_Class& stored = workspace.project().passiveHouse.Minienergihus;
    EXPECT_TRUE(stored.DataChecked);
    EXPECT_FLOAT_EQ(stored.Verksamhetstid, 70);
    EXPECT_FALSE(stored.UM_Auto);
    EXPECT_FLOAT_EQ(stored.UM_, 0.3f);
    EXPECT_FALSE(stored.Ort_Auto) << "the site is the record's own once it has been checked";
    EXPECT_EQ(workspace.project().passiveHouse.Passivhus, before.Passivhus);
}

TEST_F(PassiveHouseWindows, AStationBringsItsDesignTemperatureAndAReferenceItsOperatingTime) {
    PassiveHouseWindow window(Passivhus, workspace, nullptr);
    window.show();
    choose(window, "DVUT_12_Lista", 1);
    EXPECT_EQ(window.draft().Ort_, 1);
    EXPECT_FLOAT_EQ(window.draft().DVUT_12_, -24.3f);
    type(window, "DVUT_12", "-20");
    EXPECT_EQ(window.draft().Ort_, 1) << "another temperature keeps the station";
    EXPECT_FLOAT_EQ(window.draft().DVUT_12_, -20);

    click(window, "Verksamhetstid_Referensvärde");
    choose(window, "Verksamhetstid_RefLista", 3);  // Kontor - 45
    EXPECT_FLOAT_EQ(window.draft().Verksamhetstid, 45);
    EXPECT_TRUE(control(window, "Verksamhetstid_Referensvärde").isVisibleTo(&window));
}

TEST_F(PassiveHouseWindows, TheHeatingDecidesWhichEnergiesAreShownAndSummed) {
    PassiveHouseWindow window(Passivhus, workspace, nullptr);
    window.show();
    const auto shown = [&](const char* name) { return control(window, name).isVisibleTo(&window); };
    EXPECT_FALSE(shown("ET0"));
    EXPECT_TRUE(shown("ET1") && shown("ET2"));
    click(window, "El_värmd");
    EXPECT_TRUE(shown("ET0"));
    EXPECT_FALSE(shown("ET2"));
    EXPECT_FALSE(control(window, "Blandade").isEnabled());
    click(window, "AT0");
    type(window, "ET0", "30");
    EXPECT_FLOAT_EQ(window.draft().E_sum_, 30);
    EXPECT_EQ(shownText(window, "ET4"), "30" + QString(decimalSign()) + "0");
}

// The mean U-value is given in W/m²·°C; a leakage typed by hand is per m² of envelope, which the heat loss
// multiplies by the envelope's area, and the automatic one is the building's whole flow.
TEST_F(PassiveHouseWindows, EachRowsUnitIsThatOfItsFigure) {
    PassiveHouseWindow window(Passivhus, workspace, nullptr);
    window.show();
    EXPECT_TRUE(captionsIn(window).contains("W/m²·°C"));
    EXPECT_FALSE(captionsIn(window).contains("l/s·m²")) << "the automatic leakage, in l/s";
    click(window, "AT7");
    EXPECT_TRUE(captionsIn(window).contains("l/s·m²")) << "the leakage typed";
}

/// The panel ticks the pair of the e in use, beside what is ticked already, where the first box of a group
/// wins; an e of no pair clears all five boxes.
TEST_F(PassiveHouseWindows, TheCoefficientPanelStartsFromTheEInUse) {
    PassiveHouseWindow window(Passivhus, workspace, nullptr);
    window.show();
    const auto ticked = [](QDialog& panel) {
        QString boxes;
        for (const char* box :
             {"CheckKoeff_10", "CheckKoeff_11", "CheckKoeff_20", "CheckKoeff_21", "CheckKoeff_22"})
            if (control<QCheckBox>(panel, box).isChecked()) boxes += QString(box).right(2) + ' ';
        return boxes.trimmed();
    };
    user.inDialog([&](QDialog& panel) {
            EXPECT_EQ(ticked(panel), "10 21") << "a new record's 0.07: several sides, moderate shielding";
            QStringList figures;  // with a point whatever the language
            for (const QLabel* label : panel.findChildren<QLabel*>()) figures << label->text();
            EXPECT_TRUE(figures.contains("0.07") && figures.contains("0.02"))
                << figures.join("|").toStdString();
            click(panel, "CheckKoeff_11");
            click(panel, "CheckKoeff_22");
            pressCancel(panel);
        })
        .inDialog([&](QDialog& panel) {
            EXPECT_EQ(ticked(panel), "10 21") << "beside the cancelled one side and heavy shielding";
            pressCancel(panel);
        })
        .inDialog([&](QDialog& panel) {
            EXPECT_EQ(ticked(panel), "");
            click(panel, "CheckKoeff_11");
            const QPushButton* ok = panel.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            EXPECT_FALSE(ok->isVisibleTo(&panel)) << "only once both are chosen";
            click(panel, "CheckKoeff_22");
            pressOk(panel);
        });
    click(window, "Select_E_and_F");
    click(window, "Select_E_and_F");
    type(window, "ET9", "0,05");
    click(window, "Select_E_and_F");
    EXPECT_FLOAT_EQ(window.draft().Koefficient_E, 0.01f);
    EXPECT_FLOAT_EQ(window.draft().Koefficient_F, 20);
}

// A calculation made while the window stands open brings the bought energies of its automatic rows into their
// boxes, as it does into the sums beside them.
TEST_F(PassiveHouseWindows, TheZeroEnergyBoxesFollowALaterRunAsTheirSumDoes) {
    ZeroEnergyWindow window(workspace, nullptr);
    window.show();
    const auto boxes = [&window] {
        QStringList shown;
        for (int row = 0; row < 4; ++row) shown << shownText(window, "ET" + QString::number(row));
        return shown;
    };
    const QStringList before = boxes();
    workspace.change([](Project& project) { project.building.Bv_Totalyta *= 2; });
    window.refresh();  // as the windows beside are when a calculation ends
    EXPECT_NE(boxes(), before);
    double sum = 0;
    for (const QString& box : boxes()) sum += numberIn(box);
    EXPECT_NEAR(numberIn(shownText(window, "ET4")), sum, 0.01);
}

TEST_F(PassiveHouseWindows, TheZeroEnergyBalanceSumsWhatIsBoughtAndMade) {
    ZeroEnergyWindow window(workspace, nullptr);
    window.show();
    for (int row = 0; row < 4; ++row) {
        click(window, "AT" + QString::number(row));
        click(window, "AF" + QString::number(row));
    }
    const QStringList bought{"10", "5", "20", "1"}, made{"30", "0", "0", "0"};
    for (int row = 0; row < 4; ++row) {
        type(window, "ET" + QString::number(row), bought[row]);
        type(window, "EF" + QString::number(row), made[row]);
    }
    EXPECT_EQ(shownText(window, "ET4"), "36" + QString(decimalSign()) + "00");
    EXPECT_EQ(shownText(window, "EF4"), "30" + QString(decimalSign()) + "00");
    EXPECT_EQ(shownText(window, "Bal"), "6" + QString(decimalSign()) + "00");
    // The sum and balance are boxes; what is typed there is replaced at once and stores nothing.
    const FEBY12_Nollenergihus_Class typed = window.draft();
    type(window, "ET4", "99");
    type(window, "Bal", "7");
    EXPECT_EQ(shownText(window, "ET4"), "36" + QString(decimalSign()) + "00");
    EXPECT_EQ(shownText(window, "Bal"), "6" + QString(decimalSign()) + "00");
    EXPECT_EQ(window.draft(), typed);
    EXPECT_TRUE(pressOk(window));
    EXPECT_FLOAT_EQ(workspace.project().passiveHouse.Nollenergihus.E_el_.Till, 10);
    EXPECT_TRUE(workspace.project().passiveHouse.Nollenergihus.DataChecked);
}

TEST_F(PassiveHouseWindows, TheZeroEnergyWindowAndPageKeepTheirSwedishWordsInAnyLanguage) {
    const InEnglish english;
    ZeroEnergyWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle(), "FEBY12 Nollenergihuskrav");
    EXPECT_EQ(shownText(window, "Qvote0"), "2.5");
    EXPECT_EQ(shownText(window, "AT0"), "Auto");
    EXPECT_EQ(window.buttonBox()->button(QDialogButtonBox::Ok)->text(), "Ok");
    EXPECT_EQ(window.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Avbryt");
    click(window, "AF1");
    type(window, "EF1", "12" + QString(decimalSign()) + "5");
    const QString text = printedText(workspace, zeroEnergySheet(window.draft(), window.sources()));
    for (const char* words :
         {"Nollenergihus FEBY12", "Övrigt bränsle", "Köpt energi", "Balans", "Manuell", "0.8"})
        EXPECT_TRUE(text.contains(words)) << words << '\n' << text.toStdString();
    const QString typed = "12" + QString(decimalSign()) + "5";
    EXPECT_TRUE(text.contains(typed + "  ")) << "the box's value as the box shows it";
    EXPECT_EQ(text.count(typed + "0"), 1) << "only the sum has two decimals";

    // The passive-house window, its verdict's lines and printed title are Swedish too.
    PassiveHouseWindow passive(Passivhus, workspace, nullptr);
    passive.show();
    EXPECT_EQ(passive.windowTitle(), "FEBY12_Passivhus");
    const QStringList captions = captionsIn(passive);
    for (const char* words : {"Medel-U-värde", "Läckageflöde 50pa", "Obalanserat flöde", "Ortens DVUT",
                              "Skriv ut", "Ok", "Avbryt", "Blandade bränslen", "Använd krav byggt på DVUT"})
        EXPECT_TRUE(captions.contains(words)) << words << '\n' << captions.join("|").toStdString();
    EXPECT_EQ(climateZoneCaption(1), "I - Norra sverige");
    const QStringList lines = passiveHouseLines(passiveHouseFigures(passive.draft(), passive.sources()));
    EXPECT_TRUE(lines.value(2).startsWith("Byggnadens värmeförlusttal är ")) << lines.value(2).toStdString();
    EXPECT_TRUE(lines.value(3).startsWith("Byggnadens energiförbrukning är "));
    EXPECT_TRUE(printedText(workspace, passiveHouseSheet(passive.draft(), passive.sources()))
                    .contains("Passivhus FEBY12"));
}

TEST_F(PassiveHouseWindows, ThePageCarriesTheRequirementsAndWhatIsEntered) {
    const PassiveHouseWindow window(MiniEnergihus, workspace, nullptr);
    const QString text = printedText(workspace, passiveHouseSheet(window.draft(), window.sources()));
    const auto has = [&text](const QString& part) { return text.contains(part); };
    EXPECT_TRUE(has(Strings(31899).section("%1", 0, 0))) << text.toStdString();  // Max heat-loss number is
    EXPECT_TRUE(has(Strings(31884)));                                            // Total
    EXPECT_TRUE(has(Strings(31830)));                                            // Auto
    EXPECT_FALSE(has(Strings(31832)));  // Electrically heated building
}

// The zero-energy sheet's title stands on the upper line of its box, over an empty second one: level with
// the system's cell at the right, not in the middle of the box.
TEST_F(PassiveHouseWindows, TheZeroEnergyTitleStandsOnTheUpperLine) {
    const ZeroEnergyWindow window(workspace, nullptr);
    double title = -1, system = 99;
    for (const PrintedWord& word :
         printedWords(workspace, zeroEnergySheet(window.draft(), window.sources()))) {
        if (word.page != 1) continue;
        if (word.text == "Nollenergihus") title = word.top;
        if (word.left > 11 && word.top < 1.5 && word.text != "FEBY12") system = std::min(system, word.top);
    }
    ASSERT_GE(title, 0);
    EXPECT_NEAR(title, system, 0.1);
}

// The passive-house and mini-energy sheets set their titles on the upper line of the box, over an empty
// second one, as the zero-energy sheet does.
TEST_F(PassiveHouseWindows, TheTitlesStandOnTheUpperLineOfTheirBox) {
    for (const auto& [level, title] : {std::pair{Passivhus, 31907}, std::pair{MiniEnergihus, 31906}}) {
        SCOPED_TRACE(title);
        const PassiveHouseWindow window(level, workspace, nullptr);
        EXPECT_NEAR(titleBelowSystemCell(workspace, passiveHouseSheet(window.draft(), window.sources()),
                                         Strings(title).section(' ', 0, 0)),
                    0.025, 0.08);
    }
}

// Each figure of a box is printed as the box shows it, with the digits that the window gives it.
TEST_F(PassiveHouseWindows, ThePagePrintsEachBoxAsItShows) {
    PassiveHouseWindow window(Passivhus, workspace, nullptr);
    window.show();
    const QStringList words = printedText(workspace, passiveHouseSheet(window.draft(), window.sources()))
                                  .split(QRegularExpression("\\s+"));
    int compared = 0;
    for (int row = 0; row < passiveHouseRows; ++row) {
        const QWidget* box = window.findChild<QWidget*>("ET" + QString::number(row));
        if (!box || !box->isVisible()) continue;
        const QString shown = shownText(window, box->objectName());
        EXPECT_TRUE(words.contains(shown)) << shown.toStdString();
        ++compared;
    }
    EXPECT_GE(compared, 5);
}

// The leakage row names the unit of the figure it holds: the building's own flow while automatic, l/s, and
// once typed the leakage at 50 Pa per m² of enclosing area, which the check multiplies by that area.
TEST_F(PassiveHouseWindows, TheLeakageRowNamesTheUnitOfItsFigure) {
    PassiveHouseWindow window(Passivhus, workspace, nullptr);
    window.show();
    const auto unitBeside = [&window](const char* name) {
        const QWidget& box = control(window, name);
        const QRect field(box.mapTo(&window, QPoint()), box.size());
        const QLabel* nearest = nullptr;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            const QRect place(label->mapTo(&window, QPoint()), label->size());
            if (!label->isVisible() || place.left() < field.right() || place.center().y() < field.top() ||
                place.center().y() > field.bottom())
                continue;
            if (!nearest || place.left() < nearest->mapTo(&window, QPoint()).x()) nearest = label;
        }
        return nearest ? nearest->text() : QString();
    };
    const auto printedUnit = [&] {
        const QString page = printedText(workspace, passiveHouseSheet(window.draft(), window.sources()));
        return page.contains("l/s·m²") ? QString("l/s·m²") : QString("l/s");
    };
    EXPECT_EQ(unitBeside("ET7"), "l/s");
    EXPECT_EQ(printedUnit(), "l/s");
    click(window, "AT7");
    type(window, "ET7", "0,3");
    EXPECT_EQ(unitBeside("ET7"), "l/s·m²");
    EXPECT_EQ(printedUnit(), "l/s·m²");
}

}  // namespace

namespace {

TEST(PassiveHouseVerdict, ANegativeRequirementGivesAFullRedBarAndItsLine) {
    // Heat loss 20 against −10: the scale top is −15, the requirement line at −10 / −15 × 100 = 66.7. The
    // energy has no requirement and keeps its axes alone.
    QImage image(1000, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawPassiveHouseVerdict(
            Canvas(painter, image.rect()),
            {.heatLossLimit = -10, .energyLimit = std::nullopt, .heatLoss = 20, .energy = 50});
    }
    // The picture runs from x −1 to 4 and from y 110 at the top to −10 at the bottom.
    const auto at = [&image](double x, double y) {
        return image.pixelColor(int((x + 1) / 5 * 1000), int((110 - y) / 120 * 240));
    };
    EXPECT_EQ(at(0.5, 5), QColor(255, 0, 0));
    EXPECT_EQ(at(0.5, 95), QColor(255, 0, 0));
    const auto dark = [](const QColor& colour) { return colour.lightness() < 128; };
    EXPECT_TRUE(dark(at(0.95, 66.9)) || dark(at(0.95, 66.4)));  // the line beside the bar
    EXPECT_FALSE(dark(at(0.95, 50)));
    EXPECT_EQ(at(2.5, 30), QColor(Qt::white));  // no bar against a missing requirement
}

TEST(PassiveHouseInMalmö, PassesOnScreenOnPaperAndAfterSavingAndOpening) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    workspace.change([](Project& project) { project = nearlyPassiveFlats("Malmö"); });
    const auto passes = [&workspace](const PassiveHouseWindow& window) {
        const PassiveHouseFigures figures = passiveHouseFigures(window.draft(), window.sources());
        EXPECT_EQ(figures.heatLossLimit, 17);
        return figures.heatLoss <= figures.heatLossLimit;
    };
    QString lines;
    {
        PassiveHouseWindow window(PassiveHouseLevel::Passivhus, workspace, nullptr);
        window.show();
        EXPECT_TRUE(passes(window));
        lines = shownText(window, "Label62");  // the building's heat-loss number as the window shows it
        const QString paper = printedText(workspace, passiveHouseSheet(window.draft(), window.sources()));
        EXPECT_TRUE(paper.contains(lines)) << paper.toStdString();
        EXPECT_TRUE(pressOk(window));
    }
    const FEBY12_PAM_Class checked = workspace.project().passiveHouse.Passivhus;
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().passiveHouse.Passivhus, checked);
    PassiveHouseWindow reopened(PassiveHouseLevel::Passivhus, workspace, nullptr);
    reopened.show();
    EXPECT_TRUE(passes(reopened));
    EXPECT_EQ(shownText(reopened, "Label62"), lines);
}

}  // namespace

TEST(ZeroEnergySheet, ItsSumsAddUpTheRowsPrintedAboveThem) {
    TestWorkspace workspace;
    const ZeroEnergyWindow window(workspace, nullptr);
    const QStringList lines =
        printedText(workspace, zeroEnergySheet(window.draft(), window.sources())).split('\n');
    // Each row: its name, what is bought, "Auto", what is produced, "Auto", the unit and the weight.
    const auto figures = [&lines](const QString& name) {
        for (const QString& line : lines) {
            const QStringList words = line.simplified().split(' ');
            if (line.simplified().startsWith(name + ' ')) return words.mid(name.count(' ') + 1);
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return QStringList();
    };
    double bought = 0, made = 0;
    for (const QString row : {"El", "Övrigt bränsle", "Fjärrvärme", "Fjärrkyla"}) {
        const QStringList cells = figures(row);
        ASSERT_GE(cells.size(), 4) << row.toStdString();
        bought += TextToValue(cells[0]);
        made += TextToValue(cells[2]);
    }
    EXPECT_GT(bought, 0) << "the office buys electricity and district heating";
    EXPECT_NEAR(TextToValue(figures("Summa").value(0)), bought, 0.006);
    EXPECT_NEAR(TextToValue(figures("Summa").value(1)), made, 0.006);
    EXPECT_NEAR(TextToValue(figures("Balans").value(0)), bought - made, 0.006);
}
