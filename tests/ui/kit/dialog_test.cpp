/*
 * Checks the windows that edit a copy of a value, then the prompts, the information panel and the
 * name proposed for a PDF. Most editing tests drive one sample dialog through its named controls:
 * typed text goes into the dialog's draft, figures, list and chart are worked out from that draft,
 * and the caller's value changes only through OK. The expected answers to a modal box are queued
 * on a User before the call that opens it, since that call waits until the box is closed. Messages
 * are read from the same User afterwards.
 */
#include "ui/kit/dialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/index_names.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/files.h"
#include "project/project.h"
#include "support/gui/gallery.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"

namespace {

// The defaults are chosen for the tests: a third has no exact two-decimal text, so storing the
// shown "0,33" would alter it, and a 16-bit door count overflows above 32767. The defaulted
// comparison lets a test check the whole draft at once, including fields that should not have
// moved.
struct Shed {
    float volume = 1.0F / 3;
    std::int16_t doors = 1;
    bool heated = false;
    PerDayType<float> temperature{20, 15};
    PerFacade<float> wallArea{10, 20, 20, 10};
    Facade entrance = Facade::South;
    QString name = "Förråd";
    bool operator==(const Shed&) const = default;
};

/// A dialog with one of everything.
class ShedDialog : public DraftDialog<Shed> {
public:
    // The chart, the figure and the list are given as functions rather than values, so they can be
    // worked out anew from the draft after an edit. The names given to controls are what the tests
    // find them by.
    explicit ShedDialog(const Shed& shed = {}) : DraftDialog("Förråd", shed, nullptr) {
        QTabWidget* tabs = form().tabs();
        const auto sides = form().page(tabs, "Allmänt").columns({0, 1});
        addSizes(Form(sides[0]).group("Mått"));
        addHeating(Form(sides[0]).group("Värme"));
        Form(sides[1]).add(boundChart(bindings(), [this] { return wallChart(); }), 1);
        addWalls(form().page(tabs, "Väggar"));
        addHelp("Ett förråd.");
    }

private:
    void addSizes(Form sizes) {
        sizes.text("Namn", draft().name);
        // The lower bound of 0 is what makes "-1" a refused entry; the two decimals limit only
        // what is shown, not what the draft holds.
        sizes.number("Volym", draft().volume, {.unit = "m³", .decimals = 2, .min = 0})
            .help("Invändig.")
            .named("volume");
        sizes.number("Antal dörrar", draft().doors).named("doors");
        sizes
            .figure(
                "Volym per dörr", [this] { return fieldText(divideOr(draft().volume, draft().doors), 1); },
                "m³")
            .named("perDoor");
        sizes.choice("Ingång", draft().entrance, {{Facade::South, "Söder"}, {Facade::North, "Norr"}})
            .help("Sida.")
            .named("entrance");
    }

    // One temperature box serves both day types. The option buttons set day_, and the box reaches
    // its value through a function that looks day_ up at each use, so choosing the weekend turns
    // it from 20 to 15 without a second field.
    void addHeating(Form heating) {
        heating.check("Uppvärmt", draft().heated).help("Med radiator.");
        heating.radios({}, day_, {{DayType::Workday, "Arbetsdag"}, {DayType::Weekend, "Helg"}},
                       Qt::Horizontal);
        // The function must return a reference into the draft, as the box both reads and writes
        // through it. The condition ties the box to the heating tick; while it is disabled its
        // text is not held against OK.
        heating.number("Temperatur", [this]() -> float& { return draft().temperature(day_); }, {.unit = "°C"})
            .enabledIf([this] { return draft().heated; })
            .named("temperature");
    }

    void addWalls(Form walls) {
        walls.facadeHeadings();
        // The boxes get the name with the facade's position added, so "area0" is the first facade
        // and "area1" is the east one.
        walls
            .facadeNumbers("Area", [this](Facade f) -> float& { return draft().wallArea(f); }, {.unit = "m²"})
            .named("area");
        // Rows follow the order of facades, and the row number is what ties the list to the
        // entrance: row 1 is East and row 3 is North. Another order here would select the wrong
        // facade.
        const auto rows = [this] {
            QList<QStringList> rows;
            for (Facade facade : facades)
                rows << QStringList{nameOf(facade), fieldText(draft().wallArea(facade))};
            return rows;
        };
        // The list is bound both ways to the entrance: choosing a row stores that facade, and a
        // change made in the choice box moves the current row. It can also store East, which the
        // choice box does not offer.
        walls.add(boundList(bindings(), {{"Fasad"}, {"Area [m²]", true}}, rows, draft().entrance), 1)
            .named("walls");
    }

    // Category and value are appended in the same pass, so each bar stays under its own facade's
    // name.
    Chart wallChart() const {
        Chart chart{.y = {"Area [m²]"}, .bars = {{.name = "Vägg", .fill = {colours::sun}}}};
        for (Facade facade : facades) {
            chart.categories << nameOf(facade);
            chart.bars[0].values << draft().wallArea(facade);
        }
        return chart;
    }

    // Kept in the dialog and not in the draft: it only says which temperature is on show, so
    // switching it changes nothing that OK would store.
    DayType day_ = DayType::Workday;
};

}  // namespace

GALLERY_WINDOW(FormKit, new ShedDialog)

TEST(Dialog, OkKeepsUntouchedValuesExactlyAndTakesEitherDecimalSign) {
    ShedDialog dialog;
    // The text is rounded but the draft still equals the default shed after OK, so a box nobody
    // typed in is not read back.
    EXPECT_EQ(shownText(dialog, "volume"), "0,33");
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft(), Shed{});

    type(dialog, "volume", "12.5");
    // A whole-number field takes a decimal entry and shows what it kept, here 2 for "2,5".
    type(dialog, "doors", "2,5");
    choose(dialog, "entrance", static_cast<int>(Facade::North));
    EXPECT_EQ(shownText(dialog, "volume"), "12,5");
    EXPECT_EQ(shownText(dialog, "doors"), "2");
    EXPECT_EQ(control<QTreeWidget>(dialog, "walls").currentIndex().row(), 3);
    // No OK is pressed after this: the draft is compared directly, which shows that edits reach it
    // as they are made.
    chooseRow(dialog, "walls", 1);
    EXPECT_EQ(dialog.draft(), (Shed{.volume = 12.5, .doors = 2, .entrance = Facade::East}));
}

TEST(Dialog, WhatAFieldCannotTakeStopsOkAndEverythingTypedStays) {
    // One case for each kind of refusal: text that is no number, a value below the field's minimum
    // of 0, a count above the 32767 of 16 bits, and a number beyond the largest float, about
    // 3.4e38.
    for (const auto& [field, text] :
         {std::pair{"volume", "12x"}, {"volume", "-1"}, {"doors", "40000"}, {"area1", "1e40"}}) {
        ShedDialog dialog;
        type(dialog, field, text);
        // A valid entry beside the refused one. It must survive the failed OK, so the draft
        // checked below has 7 for the first wall and defaults elsewhere.
        type(dialog, "area0", "7");
        User user;
        user.acknowledges();
        EXPECT_FALSE(pressOk(dialog)) << text;
        EXPECT_EQ(shownText(dialog, field), text);
        EXPECT_EQ(control(dialog, field).palette().color(QPalette::Base), QColor(255, 0, 0)) << text;
        EXPECT_TRUE(control(dialog, field).isVisible());
        EXPECT_EQ(dialog.draft(), (Shed{.wallArea = {7, 20, 20, 10}}));
    }
}

TEST(Dialog, ARefusalNamesTheFieldByItsRowAndColumn) {
    ShedDialog dialog;
    type(dialog, "volume", "-1");
    type(dialog, "area1", "x");
    User user;
    // Two answers for two refusals. Each OK reports one field only, so the wall area is named only
    // once the volume has been put right.
    user.acknowledges().acknowledges();
    EXPECT_FALSE(pressOk(dialog));
    type(dialog, "volume", "1");
    EXPECT_FALSE(pressOk(dialog));
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_TRUE(user.messages[0].startsWith("Volym\n")) << user.messages[0].toStdString();
    EXPECT_TRUE(user.messages[1].startsWith("Area, " + nameOf(Facade::East) + "\n"))
        << user.messages[1].toStdString();
}

TEST(Dialog, AFieldFollowsTheChoiceItDependsOnAndAnUnusedOneStopsNothing) {
    ShedDialog dialog;
    click(dialog, "Uppvärmt");
    click(dialog, "Helg");
    EXPECT_EQ(shownText(dialog, "temperature"), "15");
    // The 10 is stored for the weekend; "varmt" cannot be read and leaves it there. Clearing the
    // tick then disables the box, so its unreadable text no longer stops OK and the last good
    // value stands.
    type(dialog, "temperature", "10");
    type(dialog, "temperature", "varmt");
    click(dialog, "Uppvärmt");
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().temperature, (PerDayType<float>{20, 10}));
}

TEST(Dialog, IsWideEnoughForItsTitle) {
    Dialog dialog("Öppningsgrad vid olika utomhustemperaturer för alla rum och alla dagar i året", nullptr);
    dialog.form().number("x", []() -> float& {
        // Static because the field keeps using the returned reference after the function has
        // ended; an ordinary local would be gone by then.
        static float x = 0;
        return x;
    });
    dialog.show();
    // Measured in bold, so that a title drawn in bold by the window's frame fits as well.
    QFont bold = dialog.font();
    bold.setBold(true);
    EXPECT_GT(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()));
}

TEST(Dialog, OnlyOkReachesTheCallersValue) {
    Shed shed;
    User user;
    // Cancel comes first because both rounds share one shed: its doors must still be 1 after the
    // cancelled round, and become 3 only in the second.
    for (const bool ok : {false, true}) {
        user.inDialog([ok](QDialog& dialog) {
            type(dialog, "doors", "3");
            // Pressing OK returns a result and pressing Cancel returns none, so the cast gives
            // both branches the same type, as the conditional operator requires.
            ok ? void(pressOk(dialog)) : pressCancel(dialog);
        });
        EXPECT_EQ(ShedDialog(shed).editInto(shed), ok);
        EXPECT_EQ(shed.doors, ok ? 3 : 1);
    }
}

namespace {

/// Edits the name of a shed, beside the shed's own dialog.
class ShedNameDialog : public DraftDialog<QString> {
public:
    ShedNameDialog(const QString& name, QWidget* parent) : DraftDialog("Namn", name, parent) {
        form().text("Namn", draft()).named("name");
    }
};

// The first function builds the dialog from the name as it is at that moment and runs only when
// none is open; otherwise the open one is returned. The second runs at OK and copies back the name
// alone, which is why doors typed in the opener meanwhile are not overwritten.
ShedNameDialog* openNameBeside(ShedDialog& shed) {
    return editBesideOpener<ShedNameDialog>(
        &shed, [&] { return new ShedNameDialog(shed.draft().name, &shed); },
        [&shed](const ShedNameDialog& dialog) { shed.draft().name = dialog.draft(); });
}

}  // namespace

// The opener stays in use: what is typed there meanwhile is kept, and it shows what the other one stored.
TEST(Dialog, ADialogBesideItsOpenerLeavesItInUseAndItsOkStoresOnlyWhatItEdits) {
    ShedDialog shed;
    shed.show();
    ShedNameDialog* name = openNameBeside(shed);
    EXPECT_TRUE(name->isVisible());
    EXPECT_FALSE(name->isModal());
    EXPECT_EQ(openNameBeside(shed), name) << "one at a time";
    type(shed, "doors", "3");
    type(*name, "name", "Vedbod");
    EXPECT_TRUE(pressOk(*name));
    EXPECT_EQ(shed.draft().name, "Vedbod");
    EXPECT_EQ(shed.draft().doors, 3);
    // A volume of 1/3 over the 3 doors just typed gives 1/9, so the figure has followed the
    // opener's own edit.
    EXPECT_EQ(shownText(shed, "perDoor"), fieldText(1.0 / 9, 1));

    // It closes with its opener, and stores nothing.
    name = openNameBeside(shed);
    type(*name, "name", "Lada");
    pressCancel(shed);
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(shed.draft().name, "Vedbod");
}

TEST(Dialog, TheCommandRowIsTheOneItsWindowNamesInItsOwnWords) {
    using Role = QDialogButtonBox::ButtonRole;
    const struct {
        Dialog::Buttons buttons;
        QList<Role> roles;
    } cases[] = {
        {Dialog::Buttons::OkCancel, {QDialogButtonBox::AcceptRole, QDialogButtonBox::RejectRole}},
        {Dialog::Buttons::Close, {QDialogButtonBox::RejectRole}},
        {Dialog::Buttons::Ok, {QDialogButtonBox::AcceptRole}},
        {Dialog::Buttons::Cancel, {QDialogButtonBox::RejectRole}},
        {Dialog::Buttons::None, {}},
    };
    for (const auto& [buttons, roles] : cases) {
        Dialog dialog("Förråd", nullptr, buttons);
        // Both captions are given whatever the row contains. The loop below checks the words of
        // hidden buttons too, but counts only the visible ones as shown.
        dialog.setCaptions("&Ok", "Lämna menyn");
        dialog.show();
        QList<Role> shown;
        for (QAbstractButton* button : dialog.buttonBox()->buttons()) {
            const Role role = dialog.buttonBox()->buttonRole(button);
            // The caption was given as "&Ok", yet the button's text is expected without the
            // ampersand.
            EXPECT_EQ(button->text(), role == QDialogButtonBox::AcceptRole ? "Ok" : "Lämna menyn");
            if (button->isVisible()) shown << role;
        }
        // The order of the buttons is not under test. Sorting by role puts accept before reject,
        // as the expected lists have them.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, roles) << static_cast<int>(buttons);
    }
}

TEST(Prompts, EscapeIsNeverAnAnswer) {
    User user;
    // The answers are used up in this order, one for each prompt below. A cancelled question must
    // give Cancel rather than No, and a cancelled choice no value at all; the file picked without
    // an ending gets ".pdf".
    user.answers("Nej").inDialog(pressCancel).inDialog(pressCancel).picksFile(freshFolder() + "/hus");
    EXPECT_EQ(Prompts().askYesNoCancel("Spara?"), Answer::No);
    EXPECT_EQ(Prompts().askYesNoCancel("Spara?"), Answer::Cancel);
    EXPECT_EQ(Prompts().choose("Vilken?", {"A", "B"}), std::nullopt);
    EXPECT_TRUE(Prompts().fileToSave({}, "*.pdf", "pdf").endsWith("/hus.pdf"));
}

TEST(Prompts, AMessageCanBeClosedWithoutTheWordForIt) {
    const QString folder = freshFolder();
    // A language with a single text, number 1. The message boxes must still have a button that
    // answers to "Ok".
    writeFile(folder + "/Halv.cod", "1\tEtt\r\n");
    SetLanguage("Halv", folder);
    User user;
    user.answers("Ok").answers("Ok");
    Prompts().warn("Språkfilen saknas");
    Prompts().inform("Ändå");
    EXPECT_EQ(user.messages, QStringList({"Språkfilen saknas", "Ändå"}));
}

TEST(InformationPanel, IsOnePanelInTheMainWindowsCornerThatGoesWithTheWindowThatAsked) {
    QMainWindow main;
    main.setGeometry(200, 150, 900, 600);
    main.show();
    auto* asking = new QDialog(&main);
    auto* layout = new QVBoxLayout(asking);
    QToolButton* walls = helpButton(QString("Väggar."));
    QToolButton* roof = helpButton(QString("Tak."));
    layout->addWidget(walls);
    layout->addWidget(roof);
    asking->show();
    walls->click();
    roof->click();
    const QList<QWidget*> panels = asking->findChildren<QWidget*>("Infobox");
    ASSERT_EQ(panels.size(), 1) << "a second text replaces the first";
    QWidget& panel = *panels.front();
    EXPECT_TRUE(panel.isVisible() && asking->isVisible());
    EXPECT_FALSE(panel.isModal());
    EXPECT_EQ(shownText(panel, "Ifotxt"), "Tak.");
    EXPECT_EQ(shownText(panel, "Label1"), Strings(1816));
    // The corner is that of the main window's contents, although the panel is a child of the
    // dialog that asked.
    EXPECT_EQ(panel.pos(), main.mapToGlobal(QPoint(0, 0)));
    QPointer<QWidget> shown(&panel);
    click(panel, "cancel");
    // Closing the panel only schedules its deletion, and no event loop is running here to carry it
    // out. Without this line the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!shown);

    // Open when its window goes, it goes too.
    walls->click();
    shown = asking->findChild<QWidget*>("Infobox");
    ASSERT_TRUE(shown);
    // Deleting the dialog deletes its children at once, so this time no posted events need to be
    // sent. It also leaves the main window's list of children, so it is not deleted twice.
    delete asking;
    EXPECT_TRUE(!shown);
}

TEST(InformationPanel, TakesTheHeadingItsCallerGivesForThatUseAlone) {
    QMainWindow main;
    main.show();
    QWidget* panel = showInformationPanel(&main, "Avancerat.", "Verkningsgrad");
    EXPECT_EQ(shownText(*panel, "Label1"), "Verkningsgrad");
    EXPECT_EQ(shownText(*panel, "Ifotxt"), "Avancerat.");
    // The same panel is used again, and a call without a heading must bring back the standard one
    // instead of leaving the previous caller's.
    EXPECT_EQ(showInformationPanel(&main, "Tak."), panel);
    EXPECT_EQ(shownText(*panel, "Label1"), Strings(1816));  // Information
    panel->close();
}

TEST(InformationPanel, TheModalBoxStandsAtTheScreensCornerUnderTheNameOfTheMainWindowsChildWindow) {
    QMainWindow main;
    main.setGeometry(200, 150, 900, 600);
    auto* results = new QWidget;
    results->setObjectName("res");
    // This property and the object name are what the box's heading is taken from, so "res" is
    // expected there and not "Klimatort".
    results->setProperty("childWindow", true);
    main.setCentralWidget(results);
    main.show();
    QDialog asking(&main);
    asking.setWindowTitle("Klimatort");
    asking.show();
    User user;
    // The checks stand inside the handler and would be skipped silently if no box opened; the flag
    // turns that into a failure.
    bool seen = false;
    user.inDialog([&](QDialog& box) {
        seen = true;
        EXPECT_TRUE(box.isModal());
        EXPECT_EQ(box.objectName(), "nci_box");
        EXPECT_EQ(shownText(box, "Ifotxt"), "Välj en ort.");
        EXPECT_EQ(shownText(box, "Label1"), "res") << "not the asking window's caption";
        EXPECT_EQ(box.pos(), asking.screen()->availableGeometry().topLeft());
        click(box, "cancel");
    });
    showInformationBox(&asking, "Välj en ort.");
    EXPECT_TRUE(seen);
    EXPECT_TRUE(asking.findChildren<QWidget*>("Infobox").isEmpty()) << "not the panel beside";
}

// The panel belongs to the window that asked for it, which outlives the picture and goes with the test.
TEST(Gallery, InformationPanel) {
    std::unique_ptr<QMainWindow> main;
    showInGallery("InformationPanel", [&main](TestWorkspace&) {
        main = std::make_unique<QMainWindow>();
        main->resize(760, 460);
        main->show();
        return showInformationPanel(main.get(), Strings(7443));  // the help of a rule setting
    });
}

namespace {

// A project that has no file yet proposes a PDF named after the project, or an untitled one; never a bare
// folder.
TEST(PrintCommand, APdfOfAProjectNotYetSavedIsProposedAName) {
    TestWorkspace workspace;
    ASSERT_TRUE(workspace.projectPath().isEmpty());
    // The slash in the last name would be read as a folder separator, so the proposal has a hyphen
    // in its place.
    for (const auto& [name, proposal] : {std::pair{QString(), Strings(222) + ".pdf"},  // Untitled
                                         {QString("Kv. Björken"), QString("Kv. Björken.pdf")},
                                         {QString("Hus 1/2"), QString("Hus 1-2.pdf")}}) {
        workspace.change([&](Project& p) { p.identification.Bs_beskriv(IdText::ProjectName) = name; });
        QString proposed;
        User user;
        // The proposal is read while the file dialog is open, and rejecting it makes print return
        // false, so no PDF is produced.
        user.inDialog([&](QDialog& dialog) {
            proposed = control<QLineEdit>(dialog, "fileNameEdit").text();
            dialog.reject();
        });
        EXPECT_FALSE(print(nullptr, workspace, [](PrintJob&) {}));
        // Only the file name is compared, as the folder proposed with it can differ between
        // machines.
        EXPECT_EQ(QFileInfo(proposed).fileName(), proposal);
    }
}

}  // namespace
