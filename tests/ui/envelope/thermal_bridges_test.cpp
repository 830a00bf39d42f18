#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>
#include <ranges>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/envelope/envelope_sheets.h"
#include "printing/envelope/u_value_table.h"
#include "printing/pages/print_job.h"
#include "project/envelope/bridges/integrated_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/envelope/bridges/u_value_summary.h"
#include "project/envelope/envelope_draft.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/envelope/bridges/bridge_group_dialog.h"
#include "ui/envelope/bridges/bridge_references.h"
#include "ui/envelope/bridges/older_bridge_window.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/summary_dialog.h"
#include "ui/kit/print_command.h"

namespace {

EnvelopeDraft withLinearGroups(int count) {
    EnvelopeDraft envelope;
    envelope.thermalBridges.BridgesIncluded = false;
    for (int number = 1; number <= count; ++number)
        envelope.thermalBridges.addGroup(BridgeKind::Linear).Name = QString("Joint-%1-").arg(number);
    return envelope;
}

/// A thermal-bridge dialog shown over its own envelope.
struct ShownBridgeDialog {
    explicit ShownBridgeDialog(EnvelopeDraft draft) : envelope(std::move(draft)) { dialog.show(); }
    TestWorkspace workspace;
    EnvelopeDraft envelope;
    ThermalBridgeDialog dialog{envelope, {}, workspace, nullptr};
};

}  // namespace

TEST(UValueSummary, SplitsAFacadeWorkedByHand) {
    PerSurface<SurfaceParts> surfaces;
    surfaces(EnvelopeSurface::South) = {100, 0.2F, 20, 1.2F, 2, 1.5F};
    surfaces(EnvelopeSurface::Roof) = {100, 0.1F};
    UmClass bridges;
    bridges.groups(BridgeKind::Point) = {{.Uvalue = 0.5, .NumberPerDirection{0, 2}}};
    bridges.groups(BridgeKind::Linear) = {{.Uvalue = 0.1F, .size = 10, .NumberPerDirection{0, 2}}};
    bridges.groups(BridgeKind::Area) = {{.Uvalue = 0.3F, .size = 1, .NumberPerDirection{0, 3}}};

    const UValueSummary summary = SummariseUValues(bridges, surfaces);
    const SummaryColumn& south = summary.surfaces(EnvelopeSurface::South);
    EXPECT_EQ(south.netArea, 75);
    EXPECT_NEAR(south.plainU(), 0.42, 1e-6);
    EXPECT_NEAR(south.Um(), 0.459, 1e-6);
    EXPECT_NEAR(summary.sum.Um(), 55.9 / 200, 1e-6);
    EXPECT_NEAR(summary.sum.uValue, 0.15, 1e-6);
    EXPECT_NEAR(summary.sum.uValueByNetArea, 25.0 / 175, 1e-6);
    EXPECT_FALSE(summary.AreaError);

    surfaces(EnvelopeSurface::South).windowArea = 96;
    EXPECT_TRUE(SummariseUValues(bridges, surfaces).AreaError);
    EXPECT_EQ(SummariseUValues({}, {}).sum.Um(), 0);
}

TEST(ThermalBridgeDialog, TellsOfTheAreasThatDoNotAddUpInTheUsersLanguage) {
    // The bridges' summary tab words the message in the user's language, the building's summary in Swedish.
    const InEnglish english;
    PerSurface<SurfaceParts> surfaces;
    surfaces(EnvelopeSurface::South) = {20, 0.2F, 30, 1.2F};
    const UValueSummary summary = SummariseUValues(UmClass{}, surfaces);
    ASSERT_TRUE(summary.AreaError);
    QWidget window;
    User user;
    user.acknowledges().acknowledges();
    informOfAreaError(&window, summary, AreaMessage::Translated);
    informOfAreaError(&window, summary, AreaMessage::Swedish);
    EXPECT_EQ(
        user.messages,
        QStringList({"On one of the surfaces, windows, doors and thermal bridges with area are larger than "
                     "the whole surface!",
                     "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela "
                     "delytan!"}));
    EXPECT_EQ(user.icons.value(0), QMessageBox::NoIcon) << "the bridges' tab tells in a plain box";
}

TEST(ThermalBridgeDialog, AtItsOpeningTellsOfTheAreasOnceAsItIsFilledAndOnceForEachTab) {
    // 30 m² of windows in a facade of 20 m²: filling the window tells it once, and the way through the four
    // tabs to the summary once for each.
    const InEnglish english;
    EnvelopeDraft envelope;
    envelope.building.walls.Bv_Wall(Facade::South).area = 20;
    envelope.building.windows.Bv_Window(Facade::South).area = 30;
    User user;
    for (int time = 0; time < 5; ++time) user.acknowledges();
    ShownBridgeDialog shown(envelope);
    QCoreApplication::processEvents();
    EXPECT_EQ(user.messages,
              QStringList(5,
                          "On one of the surfaces, windows, doors and thermal bridges with area are larger "
                          "than the whole surface!"));
    // Choosing a tab tells it again.
    user.acknowledges();
    shown.dialog.findChild<QTabWidget*>()->setCurrentIndex(0);
    EXPECT_EQ(user.messages.size(), 6);
}

TEST(UValueSummary, AFacadeCountsFromAMillionthOfASquareMetreTheRoofAndBaseFromAHundredThousandth) {
    PerSurface<SurfaceParts> surfaces;
    for (EnvelopeSurface surface : envelopeSurfaces) surfaces(surface) = {5e-6F, 0.2F};
    const UValueSummary summary = SummariseUValues(UmClass{}, surfaces);
    for (EnvelopeSurface surface : envelopeSurfaces) {
        const bool facade = surface != EnvelopeSurface::Roof && surface != EnvelopeSurface::Base;
        const SummaryColumn& column = summary.surfaces(surface);
        EXPECT_NEAR(column.plainUA, facade ? 1e-6 : 0, 1e-10) << static_cast<int>(surface);
        EXPECT_NEAR(column.plainU(), facade ? 0.2 : 0, 1e-6) << static_cast<int>(surface);
        EXPECT_EQ(column.Um(), 0) << "Um only above a hundred-thousandth";
    }
}

TEST(SummaryDialog, TellsOnceShownThatTheWindowsAreLargerThanTheirFacade) {
    const InEnglish english;  // the message is worded in Swedish all the same
    TestWorkspace workspace;
    EnvelopeDraft envelope;
    envelope.building.walls.Bv_Wall(Facade::South).area = 20;
    envelope.building.windows.Bv_Window(Facade::South).area = 30;
    SummaryDialog dialog(envelope, workspace, nullptr);
    User user;
    user.inDialog([](QDialog& summary) {
            QCoreApplication::processEvents();  // the message follows the shown table
            summary.reject();
        })
        .acknowledges();
    dialog.exec();
    EXPECT_EQ(
        user.messages,
        QStringList{
            "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!"});
    EXPECT_EQ(SummariseUValues(envelope.thermalBridges, surfacePartsOf(envelope.building))
                  .surfaces(EnvelopeSurface::South)
                  .netArea,
              -10);
}

GALLERY_WINDOW(OlderThermalBridgeWindow, new OlderBridgeWindow(nullptr))

TEST(OlderBridgeWindow, ListsItsOwnEmptyBridgesUpToTheTypedNumber) {
    OlderBridgeWindow window(nullptr);
    window.show();
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(shownText(window, "Umres"), "UNDEF");
    control<QTabWidget>(window, "SSTab").setCurrentIndex(1);
    type(window, "LK_Nr", "3");
    const auto* list = control(window, "LK_Nr").parentWidget()->findChild<QTreeWidget*>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isHeaderHidden());
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // Row 1 is the first entry of new bridges, with no name; beyond it there are none. Nothing numbers them.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list->topLevelItem(row)->text(0), row == 0 ? QString() : QString("EmpyValue"));
        EXPECT_EQ(list->topLevelItem(row)->text(1), QString());
        EXPECT_EQ(list->topLevelItem(row)->text(2), "0");
        EXPECT_EQ(list->topLevelItem(row)->text(3), "0");
    }
    // A fraction lists its whole groups only.
    type(window, "LK_Nr", "2.6");
    EXPECT_EQ(list->topLevelItemCount(), 2);
    type(window, "LK_Nr", "0.9");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // The count boxes go without a caption beside them.
    const auto* page = control(window, "LK_Nr").parentWidget();
    for (const QLabel* label : page->findChildren<QLabel*>())
        EXPECT_TRUE(label->text().isEmpty()) << label->text().toStdString();
    control<QTabWidget>(window, "SSTab").setCurrentIndex(2);
    User user;
    user.acknowledges();
    click(window, "UvalEdit");
    EXPECT_EQ(user.messages, QStringList{Strings(4156)});
}

TEST(OlderBridgeWindow, ACountBeyondWhatMemoryHoldsListsAMillionRows) {
    OlderBridgeWindow window(nullptr);
    window.show();
    control<QTabWidget>(window, "SSTab").setCurrentIndex(1);
    type(window, "LK_Nr", "1000000000");  // the most the box takes
    const auto* list = control(window, "LK_Nr").parentWidget()->findChild<QTreeWidget*>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->topLevelItemCount(), 1'000'000);
}

TEST(ThermalBridgeDialog, EditAndDeleteHitTheChosenGroupOfALongList) {
    ShownBridgeDialog shown(withLinearGroups(40));
    ThermalBridgeDialog& dialog = shown.dialog;
    const auto& groups = dialog.draft().groups(BridgeKind::Linear);
    // The list shows 17 rows at once, and the opening chooses the last of them.
    const QTreeWidget& list = control<QTreeWidget>(dialog, "groups1");
    EXPECT_EQ(list.indexOfTopLevelItem(list.currentItem()), 16);

    chooseRow(dialog, "groups1", 34);
    open(dialog, "edit1", confirmed([](QDialog& group) { type(group, "size", "7"); }));
    EXPECT_EQ(groups[34].size, 7);
    // The list is filled again with no group chosen, and Delete waits for a choice.
    EXPECT_TRUE(control(dialog, "delete1").isHidden());
    EXPECT_EQ(list.currentItem(), nullptr);
    chooseRow(dialog, "groups1", 34);
    {
        User user;
        user.answers("Nej");
        click(dialog, "delete1");
        EXPECT_EQ(user.messages, QStringList{"Vill du ta bort spec nr 35 indata enligt Joint-35-"});
    }
    clickAndAnswer(dialog, "delete1", "Ja");
    open(dialog, "add1", cancelled(nothing));
    ASSERT_EQ(groups.size(), 39);
    EXPECT_EQ(groups[33].Name + groups[34].Name, "Joint-34-Joint-36-");
}

TEST(ThermalBridgeDialog, ListsEveryGroupBeyondAThousandUnderTheCountOfItsOwnKind) {
    EnvelopeDraft envelope = withLinearGroups(1001);
    envelope.thermalBridges.addGroup(BridgeKind::Point);
    envelope.thermalBridges.addGroup(BridgeKind::Area);
    ShownBridgeDialog shown(envelope);
    const QTreeWidget& list = control<QTreeWidget>(shown.dialog, "groups1");
    ASSERT_EQ(list.topLevelItemCount(), 1001);
    EXPECT_EQ(list.topLevelItem(1000)->text(0), "1001");
    EXPECT_EQ(list.topLevelItem(1000)->text(1), "Joint-1001-");
    EXPECT_THAT(captionsIn(shown.dialog), testing::IsSupersetOf({"Antal grupper av punktformiga köldbryggor",
                                                                 "Antal grupper av längdformiga köldbryggor",
                                                                 "Antal grupper av ytformade köldbryggor"}));
}

TEST(ThermalBridgeDialog, AGroupIsStoredAsTypedAndKeepsHowItsNumbersCount) {
    TestWorkspace workspace;
    EnvelopeDraft envelope;
    envelope.thermalBridges.BridgesIncluded = false;
    for (int group = 0; group < 3; ++group) envelope.thermalBridges.addGroup(BridgeKind::Point);
    ThermalBridgeDialog dialog(envelope, {}, workspace, nullptr);
    dialog.show();
    const auto& groups = dialog.draft().groups(BridgeKind::Point);

    // Either decimal sign, an empty box and a negative number are taken as they are.
    open(dialog, "add0", confirmed([](QDialog& group) {
             type(group, "name", "Kramlor");
             type(group, "coefficient", "2,5");
             type(group, "number0", "2.5");
             type(group, "number2", "-1");
         }));
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(control<QTreeWidget>(dialog, "groups0").topLevelItemCount(), 4);
    EXPECT_EQ(groups[3].Name, "Kramlor");
    EXPECT_EQ(groups[3].Uvalue, 2.5f);
    EXPECT_EQ(groups[3].NumberPerDirection, (PerSurface<float>{2.5f, 0, -1, 0, 0, 0}));
    EXPECT_EQ(groups[3].Meas, BridgeMeasure::PerSquareMetre);

    chooseRow(dialog, "groups0", 1);
    const UmClass before = dialog.draft();
    open(dialog, "edit0", cancelled([](QDialog& group) { type(group, "name", "Spik"); }));
    EXPECT_EQ(dialog.draft(), before);
    open(dialog, "edit0", confirmed([](QDialog& group) { type(group, "number1", ""); }));
    UmClass edited = before;
    edited.groups(BridgeKind::Point)[1].NumberPerDirection(EnvelopeSurface::South) = 0;
    EXPECT_EQ(dialog.draft(), edited);
    EXPECT_EQ(groups[1].Meas, BridgeMeasure::PerSquareMetre);
}

TEST(ThermalBridgeDialog, OpensWithItsTabsAndTickingTheBoxLeavesOnlyTheBox) {
    TestWorkspace workspace;
    EnvelopeDraft envelope;
    envelope.building.walls.Bv_Wall(Facade::South).area = 100;
    envelope.building.windows.Bv_Window(Facade::South).area = 20;
    envelope.building.doors.Bv_PortArea(Facade::South) = 4;
    BridgeGroup& joints = envelope.thermalBridges.addGroup(BridgeKind::Linear);
    joints.Meas = BridgeMeasure::PerSquareMetre;
    joints.NumberPerDirection = {0, 0.5F, -1, 0, 0, 0};
    ASSERT_TRUE(envelope.thermalBridges.BridgesIncluded);
    ThermalBridgeDialog dialog(envelope, {}, workspace, nullptr);
    dialog.show();
    const auto& tabs = *dialog.findChild<QTabWidget*>();

    // Ticked at the opening, the groups still show and can be changed.
    EXPECT_TRUE(tabs.isVisible());
    EXPECT_TRUE(control(dialog, "add1").isEnabled());
    const QTreeWidget& list = control<QTreeWidget>(dialog, "groups1");
    // No bridges and a negative number show blank; 0.5 per m² of 100 − 20 − 4 m² are 38 bridges.
    EXPECT_EQ(list.topLevelItem(0)->text(4), " ");
    EXPECT_EQ(list.topLevelItem(0)->text(5), numberText(0.5F) + "(38)");
    EXPECT_EQ(list.topLevelItem(0)->text(6), " ");

    click(dialog, "Exist");
    EXPECT_TRUE(tabs.isVisible());
    click(dialog, "Exist");
    EXPECT_FALSE(tabs.isVisible());
    EXPECT_FALSE(control(dialog, "PrinHole").isVisible());
    // Coming back from another window shows the tabs again, on the summary, with the box still ticked.
    dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
    for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent event(type);
        QApplication::sendEvent(&dialog, &event);
    }
    EXPECT_TRUE(tabs.isVisible());
    EXPECT_EQ(tabs.currentIndex(), 3);
    EXPECT_TRUE(control<QCheckBox>(dialog, "Exist").isChecked());
    click(dialog, "Exist");
    click(dialog, "Exist");
    EXPECT_FALSE(tabs.isVisible());
    click(dialog, "Exist");
    EXPECT_TRUE(tabs.isVisible());

    // After a new group the list is filled again with none chosen: the linear page offers only Add.
    EXPECT_FALSE(control(dialog, "edit1").isHidden());
    open(dialog, "add1", confirmed());
    EXPECT_TRUE(control(dialog, "edit1").isHidden());
    EXPECT_TRUE(control(dialog, "delete1").isHidden());
    EXPECT_FALSE(control(dialog, "add1").isHidden());
    chooseRow(dialog, "groups1", 0);
    EXPECT_FALSE(control(dialog, "delete1").isHidden());
    clickAndAnswer(dialog, "delete1", "Ja");
    EXPECT_TRUE(control(dialog, "delete1").isHidden());
}

TEST(ThermalBridgeDialog, AListOfMorePointGroupsThanAPageShowsItsEndAndTheSeventeenthChosen) {
    EnvelopeDraft envelope;
    for (int number = 1; number <= 20; ++number) envelope.thermalBridges.addGroup(BridgeKind::Point);
    ShownBridgeDialog shown(envelope);
    shown.dialog.findChild<QTabWidget*>()->setCurrentIndex(0);
    QApplication::processEvents();
    const QTreeWidget& points = control<QTreeWidget>(shown.dialog, "groups0");
    ASSERT_GT(points.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(points.verticalScrollBar()->value(), points.verticalScrollBar()->maximum());
    EXPECT_EQ(points.currentIndex().row(), 16);
}

TEST(ThermalBridgeDialog, WithoutGroupsTheBridgesAreIncluded) {
    ShownBridgeDialog shown(withLinearGroups(0));
    ThermalBridgeDialog& dialog = shown.dialog;
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_TRUE(dialog.draft().BridgesIncluded);
}

TEST(ThermalBridgeDialog, BridgesThatLoseNothingOutdoorsCountAsIncludedFromTheNextCalculation) {
    // The editor's OK leaves a new group, which loses nothing until its numbers are typed, to be counted.
    {
        ShownBridgeDialog shown(withLinearGroups(1));
        ASSERT_TRUE(pressOk(shown.dialog));
        EXPECT_FALSE(shown.dialog.draft().BridgesIncluded);
    }
    // A calculation takes the U-values as including bridges that lose nothing towards the outdoor air; those
    // under the building lose towards the ground.
    const struct {
        const char* bridges;
        EnvelopeSurface on;
        float number;
        bool included;
    } cases[] = {
        {"numbers still to be typed", EnvelopeSurface::South, 0, true},
        {"under the building only", EnvelopeSurface::Base, 4, true},
        {"on a facade", EnvelopeSurface::South, 4, false},
        {"on the roof", EnvelopeSurface::Roof, 4, false},
    };
    for (const auto& [bridges, on, number, included] : cases) {
        SCOPED_TRACE(bridges);
        TestWorkspace workspace;
        workspace.change([&](Project& project) {
            project.thermalBridges = withLinearGroups(1).thermalBridges;
            BridgeGroup& group = project.thermalBridges.groups(BridgeKind::Linear).front();
            group.Uvalue = 0.1F;
            group.size = 10;
            group.NumberPerDirection(on) = number;
        });
        ASSERT_NE(workspace.run(), nullptr);
        EXPECT_EQ(workspace.project().thermalBridges.BridgesIncluded, included);
    }
}

TEST(ThermalBridgeDialog, PrintingWithoutBridgesAsksUnderItsOwnTitleAndNoPrintsNothing) {
    ShownBridgeDialog shown(withLinearGroups(0));
    ThermalBridgeDialog& dialog = shown.dialog;
    User user;
    user.inDialog([](QDialog& question) {
        EXPECT_EQ(question.windowTitle(), Strings(4390));  // Printing
        click(question, Strings(1842));                    // No
    });
    click(dialog, "PrinHole");  // a print dialog after the answer would fail the test
    EXPECT_EQ(user.messages, QStringList({Strings(4389)}));
    EXPECT_EQ(user.icons, QList{QMessageBox::NoIcon}) << "a plain Yes/No box";
}

TEST(ThermalBridgeDialog, AdministrationEntriesOnlyNameWhatTheyDo) {
    {
        const InEnglish english;  // the two buttons are captioned in Swedish all the same
        ShownBridgeDialog shown(withLinearGroups(1));
        EXPECT_EQ(control<QPushButton>(shown.dialog, "Administera").text(), "Administrera");
        EXPECT_EQ(control<QPushButton>(shown.dialog, "Hints1").text(), "Vanliga värden på köldbryggor");
    }
    ShownBridgeDialog shown(withLinearGroups(1));
    ThermalBridgeDialog& dialog = shown.dialog;
    User user;
    user.inDialog([](QDialog& administration) {
            click(administration, "Export0");
            click(administration, "Export1");
            click(administration, "CancelPryrt");
        })
        .acknowledges()
        .acknowledges();
    click(dialog, "Administera");
    EXPECT_EQ(user.messages, QStringList({"Exportera Köldbryggedata", "Importera Köldbryggedata"}));
    EXPECT_EQ(dialog.draft(), shown.envelope.thermalBridges);
}

TEST(ThermalBridgeWindows, KeepTheCaptionsTheyHaveAlwaysHad) {
    {
        const InEnglish english;  // the older window is captioned in English in every language
        OlderBridgeWindow older(nullptr);
        older.show();
        EXPECT_THAT(captionsIn(older), testing::IsSupersetOf({"Add", "Delete", "Edit", "Description", "ok"}));
        // Its description covers the tabs in the window itself, with "Hide" beside it until pressed.
        EXPECT_FALSE(control(older, "HideCom").isVisible());
        click(older, "Description");
        EXPECT_TRUE(control(older, "Descript").isVisible());
        EXPECT_FALSE(control(older, "SSTab").isVisible());
        EXPECT_THAT(captionsIn(older), testing::Contains("Hide"));
        click(older, "HideCom");
        EXPECT_FALSE(control(older, "Descript").isVisible());
        EXPECT_TRUE(control(older, "SSTab").isVisible());
        // Its Swedish captions stand in English too.
        EXPECT_EQ(control<QTabWidget>(older, "SSTab").tabText(0), "Punktformiga köldbryggor");
        EXPECT_EQ(control<QTabWidget>(older, "SSTab").tabText(2), "U-värden");
        UmDefinitionDialog fromEditor(nullptr, Strings(23227));
        fromEditor.show();
        EXPECT_THAT(captionsIn(fromEditor), testing::Contains("Avbryt"));
    }
    ShownBridgeDialog shown(withLinearGroups(1));
    EXPECT_THAT(captionsIn(shown.dialog), testing::IsSupersetOf({"Lägg till", "Ändra", "Beskrivning"}));
    // A help on the summary tab only: the group pages hold their count, Add, Delete and Edit.
    const QStringList helps = helpsIn(shown.dialog);
    EXPECT_EQ(helps.size(), 1);
    EXPECT_TRUE(helps.join('\n').contains(Strings(24769))) << "the summary's";
    // The six surfaces end the list: no column of units follows them.
    const QTreeWidgetItem& headings = *control<QTreeWidget>(shown.dialog, "groups1").headerItem();
    EXPECT_EQ(headings.text(headings.columnCount() - 1), "bottenpl.");
    EXPECT_EQ(headings.text(0), QString()) << "the numbering goes without a heading";
    TypicalBridgesDialog typical(nullptr);
    typical.show();
    EXPECT_THAT(captionsIn(typical), testing::Contains("Avbryt"));
    // The group panel writes its units in brackets.
    BridgeGroupDialog panel(BridgeGroup{}, BridgeKind::Linear, {}, nullptr);
    panel.show();
    EXPECT_THAT(captionsIn(panel), testing::IsSupersetOf({"[W/°C,m]", "[m]", "[St]"}));
}

TEST(EnvelopeTexts, TheBuildingsAndItsBridgesFixedWordsAreSpeltRight) {
    EXPECT_EQ(Strings(4140), "Antal grupper av punktformiga köldbryggor");
    EXPECT_EQ(Strings(4168), "Värmegenomgångskoefficient per m² brygga");
    EXPECT_EQ(Strings(3628), "Sammanställning av U-värden");  // the summary window and its printout
    EXPECT_EQ(Strings(15070), "ospecificerad");               // the building type left open
    EXPECT_EQ(Strings(15081), "Simhall");
    EXPECT_EQ(QStringList({Strings(4385), Strings(4386)}),  // the editor's two print buttons
              QStringList({"Skriv ut indata", "Skriv ut sammanfattning"}));
    // The summary's headings and captions.
    EXPECT_EQ(QStringList({Strings(4380), Strings(4381), Strings(4382), Strings(4383), Strings(4384)}),
              QStringList({"Södervägg", "Östervägg", "Västervägg", "Norrvägg", "Bottenplatta"}));
    EXPECT_EQ(Strings(4202), "U-värde fönster [W/m²·°C]");
    EXPECT_EQ(Strings(4370), "U-värde portar [W/m²·°C]");
    EXPECT_EQ(
        QStringList({Strings(4371), Strings(4372), Strings(4373), Strings(4374), Strings(4375), Strings(4376),
                     Strings(4377), Strings(4378)}),
        QStringList({"medel U-värde exkl. köldbryggor   [W/m²·°C]", "UA-värde (utan köldbryggor)  [W/°C]",
                     "UA för punktformiga köldbryggor  [W/°C]", "UA för linjära köldbryggor  [W/°C]",
                     "del som består av köldbryggor med yta  [m²]", "UA för köldbryggor MED YTA  [W/°C]",
                     "Summa UA  [W/°C]", "Um  [W/m²·°C]"}));
    EXPECT_EQ(Strings(15064), "ospecificerad");  // the climate zone left open
    EXPECT_EQ(QStringList({Strings(15065), Strings(15066), Strings(15067)}),
              QStringList({"1 - Norra delen av sverige", "2 - Mittersta delen av sverige",
                           "3 - Södra delen av sverige"}));
    const InEnglish english;  // these stand as they are in every language
    EXPECT_EQ(Strings(4193),
              "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!");
    EXPECT_EQ(Strings(15040),
              "Graphic data is used   You can't generate a graph from changed numerical indata");
    EXPECT_EQ(Strings(15041), "USE CLASSIC NUMERIC DATA ( Idle graphic data! )");
}

TEST(UValueSummarySheet, GivesMinusOneForTheMeansOfAnEnvelopeWithoutArea) {
    TestWorkspace workspace;
    const auto sheet = [&](const Building& building) {
        return printedText(workspace, [&](PrintJob& job) { printUValueSummary(job, building, UmClass{}); });
    };
    // The seven cells of the row with the caption: roof, the four walls, base slab and sum. The page's text
    // reads every run of blanks as one.
    const auto cellsOf = [](const QString& text, int caption) {
        const QStringList cells =
            text.mid(text.indexOf(Strings(caption).simplified())).section('\n', 0, 0).simplified().split(' ');
        return cells.mid(cells.size() - 7);
    };
    Building none;  // no roof, walls, windows, doors or base slab
    none.Bv_Roof.area = none.Bv_Roof.windows.area = none.Bv_Base.area = 0;
    for (Facade facade : facades)
        none.walls.Bv_Wall(facade).area = none.windows.Bv_Window(facade).area =
            none.doors.Bv_PortArea(facade) = 0;
    const QString empty = sheet(none);
    // The mean U-value without bridges and Um: the sum column alone holds the -1.
    for (int caption : {4371, 4378})
        EXPECT_EQ(cellsOf(empty, caption), QStringList({"0", "0", "0", "0", "0", "0", "-1"})) << caption;
    // The screen's summary reads the same -1 in its sum column.
    for (const SummaryRow& row :
         summaryRows(SummariseUValues({}, surfacePartsOf(none)), SummaryWeight::GrossArea))
        if (row.caption == Strings(4371) || row.caption == Strings(4378)) {
            EXPECT_EQ(row.cells.last(), "-1") << row.caption.toStdString();
        }
    // So do the means of the base construction's, the windows' and the doors' U-values, in cells left hidden.
    const SummaryColumn noArea = SummariseUValues({}, surfacePartsOf(none)).sum;
    EXPECT_EQ(QList({noArea.uValue, noArea.windowU, noArea.doorU}), QList({-1.0, -1.0, -1.0}));

    Building roofOnly = none;  // 100 m² at 0.25 W/m²·°C: 25 W/°C over 100 m².
    roofOnly.Bv_Roof.area = 100;
    roofOnly.Bv_Roof.uValue = 0.25F;
    const QString roof = sheet(roofOnly);
    const QString quarter = FormatNumberForPrint(0.25);
    EXPECT_EQ(cellsOf(roof, 4371), QStringList({quarter, "0", "0", "0", "0", "0", quarter}));
    // The whole envelope's Um stands out in larger type, which the text of the page spaces otherwise.
    const QString umCaption = Strings(4378).simplified();
    const QString um = roof.mid(roof.indexOf(umCaption) + umCaption.size()).section(Strings(4379), 0, 0);
    EXPECT_EQ(QString(um).remove(' ').remove('\n'), quarter + "00000" + quarter);

    // An envelope of a few square millimetres has its Um: only one of no area at all reads -1.
    Building tiny = none;
    tiny.walls.Bv_Wall(Facade::South).area = 4e-6F;
    const SummaryColumn sum = SummariseUValues({}, surfacePartsOf(tiny)).sum;
    EXPECT_GT(sum.Um(), 0);
    EXPECT_NEAR(sum.Um(), sum.plainU(), 1e-9) << "without bridges";
}

TEST(ThermalBridgeSheet, ListsEveryBridgeAndTheSummaryOverAsManyPagesAsTheyNeed) {
    TestWorkspace workspace;
    UmClass bridges;
    for (int n = 1; n <= 40; ++n)
        bridges.groups(BridgeKind::Point).push_back({.Name = QString("Brygga%1").arg(n)});
    const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
        printThermalBridges(job, Building{}, bridges, WithoutBridges::FrameOnly);
    });
    EXPECT_TRUE(std::ranges::find(words, "Brygga40", &PrintedWord::text) != words.end());
    const auto total =
        std::ranges::find(words, Strings(4377).split(' ').first(), &PrintedWord::text);  // Total UA
    ASSERT_NE(total, words.end());
    EXPECT_EQ(total->page, 2);
}

namespace {

const PrintedWord* wordOf(const QList<PrintedWord>& words, const QString& text) {
    const auto found = std::ranges::find(words, text, &PrintedWord::text);
    return found == words.end() ? nullptr : &*found;
}

/// How far down the page's frame a word stands, in cm: the form header's first field stands at 1.2 cm.
double downThePage(const QList<PrintedWord>& words, const PrintedWord* word) {
    const PrintedWord* field = wordOf(words, "Projektfil");
    return field && word ? word->top - field->top + 1.2 : -99;
}

}  // namespace

TEST(ThermalBridgeSheet, PlacesItsListsAndTheirCaptionsAndTheSummaryUnderThem) {
    TestWorkspace workspace;
    const QString summary = Strings(4377).split(' ').first();   // Total UA
    const QString surfaces = Strings(4187).split(' ').first();  // Number on each surface
    const QString value = Strings(4144).split(' ').first();
    const QString size = Strings(4145).split(' ').first();
    const QString roof = Strings(4180);

    // Without bridges the summary stands at 8 cm.
    const QList<PrintedWord> empty = printedWords(workspace, [&](PrintJob& job) {
        printThermalBridges(job, Building{}, UmClass{}, WithoutBridges::Summary);
    });
    ASSERT_TRUE(wordOf(empty, summary));
    EXPECT_NEAR(downThePage(empty, wordOf(empty, roof)), 8, 0.3);

    // A short list of linear bridges at 5 cm, its captions over their columns, the summary at 18 cm.
    UmClass bridges;
    bridges.groups(BridgeKind::Linear).push_back({.Name = "Balk", .Uvalue = 0.25F, .size = 12});
    bridges.groups(BridgeKind::Linear).back().Meas = BridgeMeasure::PerSquareMetre;
    const QList<PrintedWord> linear = printedWords(workspace, [&](PrintJob& job) {
        printThermalBridges(job, Building{}, bridges, WithoutBridges::Summary);
    });
    const PrintedWord* title = wordOf(linear, Strings(4135).split(' ').first());
    ASSERT_TRUE(title && wordOf(linear, value) && wordOf(linear, size) && wordOf(linear, surfaces) &&
                wordOf(linear, roof) && wordOf(linear, "Balk") && wordOf(linear, summary));
    EXPECT_NEAR(downThePage(linear, title), 5, 0.3);
    EXPECT_LT(wordOf(linear, value)->top, wordOf(linear, size)->top)
        << "the value's caption on the first line";
    EXPECT_LT(wordOf(linear, size)->top, wordOf(linear, surfaces)->top);
    EXPECT_LT(wordOf(linear, surfaces)->top, wordOf(linear, roof)->top) << "over the surfaces' heads";
    EXPECT_LT(wordOf(linear, "Balk")->left + 1, wordOf(linear, value)->left)
        << "from the value column's middle";
    EXPECT_LT(wordOf(linear, value)->left + 1, wordOf(linear, size)->left) << "from the size column's middle";
    EXPECT_GT(wordOf(linear, surfaces)->left, wordOf(linear, size)->left);
    EXPECT_FALSE(wordOf(linear, "Psi")) << "the value column has no head of its own";
    // An arrow leads down from the start of each caption, the value's past the size's line.
    const QImage page = printToImages(letterheadOf(workspace), [&](PrintJob& job) {
                            printThermalBridges(job, Building{}, bridges, WithoutBridges::Summary);
                        }).front();
    const auto arrowUnder = [&](const PrintedWord* caption, double from, double to) {
        const double perCm = page.width() / 21.0;
        const int x = static_cast<int>(std::round(caption->left * perCm));
        int dark = 0, rows = 0;
        for (int y = static_cast<int>((caption->top + from) * perCm); y < (caption->top + to) * perCm;
             ++y, ++rows)
            for (int near = x - 2; near <= x + 2; ++near)
                if (page.pixelColor(near, y).lightness() < 128) {
                    ++dark;
                    break;
                }
        return rows > 0 && dark * 10 >= rows * 9;
    };
    EXPECT_TRUE(arrowUnder(wordOf(linear, value), 0.4, 0.9));
    EXPECT_TRUE(arrowUnder(wordOf(linear, size), 0.4, 0.6));
    const QString text = printedText(workspace, [&](PrintJob& job) {
        printThermalBridges(job, Building{}, bridges, WithoutBridges::Summary);
    });
    EXPECT_FALSE(text.contains(Strings(15130).section(' ', 1, 3))) << "no sentence on what the columns hold";
    EXPECT_TRUE(text.contains(Strings(4166))) << "a number per m² says so";
    EXPECT_EQ(wordOf(linear, summary)->page, 1);
    const PrintedWord* summaryRoof =
        &*std::ranges::find(linear | std::views::reverse, roof, &PrintedWord::text);
    EXPECT_NEAR(downThePage(linear, summaryRoof), 18, 0.3);

    // Three short lists, each 0.3 cm under the one before; point bridges have no size caption.
    bridges.groups(BridgeKind::Point).push_back({.Name = "Infästning"});
    bridges.groups(BridgeKind::Area).push_back({.Name = "Regel", .size = 3});
    const QList<PrintedWord> three = printedWords(workspace, [&](PrintJob& job) {
        printThermalBridges(job, Building{}, bridges, WithoutBridges::Summary);
    });
    EXPECT_NEAR(downThePage(three, wordOf(three, Strings(4134).split(' ').first())), 5, 0.3);
    EXPECT_EQ(std::ranges::count(three, size, &PrintedWord::text), 1) << "only the linear bridges'";
    EXPECT_EQ(std::ranges::count(three, surfaces, &PrintedWord::text), 3);
    // A form header that reaches further down pushes the lists under its last line.
    HeaderRow& last = workspace.settings().header.rows(FormHeader::rowsPerColumn - 1);
    last.BlanketHeader = "Sistarad";
    last.BlanketHeaderVisible = true;
    const QList<PrintedWord> deeper = printedWords(workspace, [&](PrintJob& job) {
        printThermalBridges(job, Building{}, bridges, WithoutBridges::Summary);
    });
    ASSERT_TRUE(wordOf(deeper, "Sistarad"));
    EXPECT_GT(wordOf(deeper, Strings(4134).split(' ').first())->top, wordOf(deeper, "Sistarad")->top + 0.4);
    const PrintedWord* lastRoof = &*std::ranges::find(three | std::views::reverse, roof, &PrintedWord::text);
    EXPECT_NEAR(downThePage(three, lastRoof), 18, 0.3);
    EXPECT_EQ(lastRoof->page, 1);
}

namespace {

/// The printed words of `text` in a row, where they first stand so; null when they do not.
const PrintedWord* lastWordOf(const QList<PrintedWord>& words, const QString& text) {
    const QStringList wanted = text.split(' ', Qt::SkipEmptyParts);
    for (qsizetype first = 0; first + wanted.size() <= words.size(); ++first) {
        qsizetype matched = 0;
        while (matched < wanted.size() && words[first + matched].text == wanted[matched]) ++matched;
        if (matched == wanted.size()) return &words[first + matched - 1];
    }
    return nullptr;
}

double middleOf(const PrintedWord& word) { return (word.left + word.right) / 2; }

}  // namespace

TEST(UValueSummarySheet, ItsRowTextsStandRightOfTheirCellAndItsValuesCentred) {
    TestWorkspace workspace;
    Building building;
    building.Bv_Roof.area = 125.5F;
    building.Bv_Roof.uValue = 0.13F;
    const QList<PrintedWord> words =
        printedWords(workspace, [&](PrintJob& job) { printUValueSummary(job, building, UmClass{}); });
    QList<double> ends;
    for (const SummaryRow& row :
         summaryRows(SummariseUValues({}, surfacePartsOf(building)), SummaryWeight::NetArea))
        if (const PrintedWord* last = lastWordOf(words, row.caption)) ends << last->right;
    ASSERT_GE(ends.size(), 10);
    EXPECT_LT(std::ranges::max(ends) - std::ranges::min(ends), 0.05) << "every row text ends at the columns";
    // The roof's column: its figures of every width stand on the middle of its head.
    const PrintedWord* roof = wordOf(words, Strings(4180));
    ASSERT_TRUE(roof);
    QSet<qsizetype> widths;
    for (const PrintedWord& word : words)
        if (word.top > roof->top + 0.2 && word.left > roof->left - 0.5 && word.right < roof->right + 0.5 &&
            word.text.front().isDigit()) {
            EXPECT_NEAR(middleOf(word), middleOf(*roof), 0.03) << word.text.toStdString();
            widths << word.text.size();
        }
    EXPECT_GE(widths.size(), 2);
}

TEST(ThermalBridgeSheet, NamesStandRightAndFiguresCentredInColumnsThatEveryListShares) {
    TestWorkspace workspace;
    UmClass bridges;
    bridges.groups(BridgeKind::Point).push_back({.Name = "Fäste", .Uvalue = 0.5F});
    bridges.groups(BridgeKind::Linear).push_back({.Name = "Kant", .Uvalue = 1.5F, .size = 12});
    bridges.groups(BridgeKind::Linear).push_back({.Name = "Bjälklagskant", .Uvalue = 0.125F, .size = 3});
    bridges.groups(BridgeKind::Area).push_back({.Name = "Regel", .size = 3});
    const QList<PrintedWord> printed = printedWords(workspace, [&](PrintJob& job) {
        printThermalBridges(job, Building{}, bridges, WithoutBridges::FrameOnly);
    });
    const PrintedWord* summary = wordOf(printed, Strings(4377).split(' ').first());  // Total UA
    ASSERT_TRUE(summary);
    QList<PrintedWord> words;  // the lists'
    for (const PrintedWord& word : printed)
        if (word.page == 1 && word.top < summary->top) words << word;
    const PrintedWord *shortName = wordOf(words, "Kant"), *longName = wordOf(words, "Bjälklagskant");
    ASSERT_TRUE(shortName && longName && wordOf(words, "Fäste"));
    EXPECT_NEAR(shortName->right, longName->right, 0.05) << "names against the figures";
    // Every list's value caption starts from the middle of its value column, which stands where the others'
    // do, the point bridges' with its empty size column too; the values stand on that middle.
    const QString caption = Strings(4144).split(' ').first();
    QList<const PrintedWord*> captions;
    for (const PrintedWord& word : words)
        if (word.text == caption) captions << &word;
    ASSERT_EQ(captions.size(), 3);
    for (const PrintedWord* each : captions) EXPECT_NEAR(each->left, captions[0]->left, 0.05);
    for (const QString& value : {numberText(1.5F), numberText(0.125F), numberText(0.5F)}) {
        const PrintedWord* figure = wordOf(words, value);
        ASSERT_TRUE(figure) << value.toStdString();
        EXPECT_NEAR(middleOf(*figure), captions[0]->left, 0.05) << value.toStdString();
    }
}

TEST(ThermalBridgeSheet, HasEveryGroupAndTheSummaryOfTheGivenEnvelope) {
    TestWorkspace workspace;
    EnvelopeDraft envelope = withLinearGroups(70);
    envelope.building.Bv_Roof.area = 4321;
    const QString text = printedText(workspace, [&](PrintJob& job) {
        printThermalBridges(job, envelope.building, envelope.thermalBridges, WithoutBridges::FrameOnly);
    });
    for (const BridgeGroup& group : envelope.thermalBridges.groups(BridgeKind::Linear))
        EXPECT_TRUE(text.contains(group.Name)) << group.Name.toStdString();
    EXPECT_TRUE(text.contains("4321"));
    // What the linear bridges' value is, in the sheet's own words and unit
    EXPECT_TRUE(text.contains(Strings(4144) + " [W/°C,m]")) << text.toStdString();
    EXPECT_FALSE(text.contains(Strings(3614))) << "the summary stands under the lists without a heading";

    // Without bridges the editor prints its framed page alone, the print selection the summary under it.
    for (WithoutBridges without : {WithoutBridges::FrameOnly, WithoutBridges::Summary}) {
        const QString empty = printedText(workspace, [&](PrintJob& job) {
            printThermalBridges(job, envelope.building, UmClass{}, without);
        });
        const bool summary = without == WithoutBridges::Summary;
        EXPECT_TRUE(empty.contains("Köldbryggor"));
        EXPECT_EQ(empty.contains(Strings(4377).simplified()), summary) << empty.toStdString();  // Total UA
        EXPECT_EQ(empty.contains("4321"), summary) << "the roof's area";
    }
}
