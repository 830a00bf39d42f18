/*
 * Works the energy price dialog and the tariff dialog as a user would, typing into named controls,
 * triggering menu actions and pressing buttons, and then checks the settings, the dialog's draft
 * or the files written. Answers to a file or input dialog are given to User before the action that
 * opens it. Favourites are numbered files in the user folder, so what a test finds there at its
 * start matters to the names it expects.
 */
#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "project/supply/prices/tariff_text.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/supply/commands.h"
#include "ui/supply/prices/price_dialog.h"
#include "ui/supply/prices/tariff_dialog.h"

namespace {

TEST(Prices, AreStoredByOkOnly) {
    TestWorkspace workspace;
    QWidget main;
    // Cancel comes first because it is compared with the default price. After the pass with Ok the
    // settings hold 0.75, and a cancelled pass would then find that price instead.
    for (bool ok : {false, true}) {
        int stored = 0;
        auto& prices = dynamic_cast<QDialog&>(*showPrices(&main, workspace, [&stored] { ++stored; }));
        EXPECT_EQ(prices.windowModality(), Qt::WindowModal) << "the window that opened it waits";
        EXPECT_EQ(showPrices(&main, workspace), &prices) << "one at a time";
        // The decimal sign typed is a comma. The value 0.75 is exact in a float, so the comparison
        // below needs no tolerance.
        type(prices, "heatEnergy", "0,75");
        // The switch hides the field just typed into; Ok must still store what stands in it.
        click(prices, "showEnergy");
        EXPECT_FALSE(control(prices, "heatEnergy").isVisible());
        EXPECT_TRUE(control(prices, "heatPower").isVisible());
        // pressOk returns a value that is not wanted here; the cast makes both branches void, as
        // the conditional operator requires.
        ok ? (void)pressOk(prices) : pressCancel(prices);
        EXPECT_EQ(workspace.settings().costs.EnergyCostHeat, ok ? 0.75f : CostSettings().EnergyCostHeat);
        EXPECT_EQ(stored, ok ? 1 : 0);
        // No event loop runs here to carry out deferred deletions, so they are carried out now,
        // before the next pass asks for the dialog under the same parent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A default cost that departs from the catalogue's price fails here, so a change of price has to
// reach both.
TEST(Prices, StartAtThoseOfTheCatalogue) {
    TestWorkspace workspace;
    const auto priceOf = [&](int fuel) {
        return workspace.libraries().EnergyCatalogue.Fuels.Unit(fuel).FuelsPrice;
    };
    const CostSettings costs;
    EXPECT_EQ(costs.EnergyCostHeat, priceOf(1));    // district heat, kr/kWh
    EXPECT_EQ(costs.EnergyCostElectr, priceOf(3));  // electricity, kr/kWh
}

TEST(Prices, TheirCommandRowsKeepTheirOwnWordsInEnglish) {
    // The language is set before the dialogs are made, so that captions taken at construction are
    // covered too.
    const InEnglish english;
    PriceDialog prices({}, nullptr);
    Adress folders;
    TariffDialog tariff({}, folders, nullptr);
    // In English the price dialog says "Cancel" while the tariff dialog keeps the Swedish
    // "Avbryt". "OK" and "&Cancel" would be the captions of Qt's own standard buttons.
    for (const auto& [dialog, cancel] :
         {std::pair<QDialog*, QString>{&prices, "Cancel"}, {&tariff, "Avbryt"}}) {
        const QStringList captions = captionsIn(*dialog);
        EXPECT_TRUE(captions.contains("Ok") && captions.contains(cancel))
            << captions.join(", ").toStdString();
        EXPECT_FALSE(captions.contains("OK") || captions.contains("&Cancel"))
            << captions.join(", ").toStdString();
    }
}

TEST(Tariff, FilesAndFavouritesHoldWhatTheDialogShows) {
    const QString path = freshFolder() + "/taxa.xml";
    Adress folders;
    TariffDialog dialog({}, folders, nullptr);
    dialog.show();
    const auto entry = [&](const QString& name) -> QAction& { return control<QAction>(dialog, name); };
    User user;
    user.picksFile(path);

    // A tariff without a file has nowhere to be saved; "saveAs" gives it one, and the later "save"
    // writes there without asking.
    EXPECT_FALSE(entry("save").isEnabled());
    entry("saveAs").trigger();
    for (const char* name : {"A", "B", "C"}) {
        type(dialog, "Namn", name);
        // The letter's character code serves as a level that tells the favourites apart: A gives
        // 65, B 66 and C 67.
        type(dialog, "level1", QString::number(name[0]));
        entry("addFavourite").trigger();
    }
    // Adding a favourite changes the draft's FileName but not where "save" writes: the draft names
    // favourite 3, yet it is the file at path that receives C.
    entry("save").trigger();
    EXPECT_EQ(dialog.draft().FileName, userFolder() + "/Taxa_Fav_03.ftx") << "the tariff is the favourite's";
    EXPECT_EQ(LoadTextFile(path, dialog.draft()), dialog.draft());
    EXPECT_EQ(LoadTextFile(path).Namn, "C") << "saved where it was saved as";

    user.inDialog([](QDialog& box) {
        auto& ask = dynamic_cast<QInputDialog&>(box);
        EXPECT_EQ(ask.textValue(), "1");
        EXPECT_EQ(ask.labelText(), Strings(22601));
        ask.setTextValue("4");  // there are three
        ask.accept();
    });
    entry("removeFavourite").trigger();
    EXPECT_TRUE(fileExists(userFolder() + "/Taxa_Fav_03.ftx")) << "no favourite 4 to remove";
    // The number proposed, 1, is accepted, so A goes and the others move down: B becomes favourite
    // 1, C favourite 2, and file 03 disappears.
    user.inDialog([](QDialog& box) { box.accept(); });
    entry("removeFavourite").trigger();
    entry("favourite0").trigger();
    EXPECT_EQ(shownText(dialog, "Namn"), "B");
    EXPECT_EQ(shownText(dialog, "level1"), "66");
    EXPECT_TRUE(fileExists(userFolder() + "/Taxa_Fav_02.ftx"));
    EXPECT_FALSE(fileExists(userFolder() + "/Taxa_Fav_03.ftx"));

    // Two favourites are left; the counts 2 to 14 add thirteen more, which makes fifteen, the
    // number at which adding is disabled.
    for (int count = 2; count < 15; ++count) entry("addFavourite").trigger();
    EXPECT_FALSE(entry("addFavourite").isEnabled());
    // The dialog began with a default tariff, so the whole draft can be compared, including the
    // way of figuring the power that "standard" leaves alone.
    entry("standard").trigger();
    EXPECT_EQ(dialog.draft(), Taxesystem_Class{});
}

// The six power levels stand in one row of their own; the file dialogs bear their commands' names.
TEST(Tariff, ShowsItsSixLevelsInOneRowAndTitlesItsFileDialogs) {
    Adress folders;
    TariffDialog dialog({}, folders, nullptr);
    dialog.show();
    for (int level : Range<0, 5>{})
        EXPECT_EQ(shownText(dialog, "level" + QString::number(level)),
                  QString::number(Taxesystem_Class{}.EffektNivå(level)));
    const QStringList captions = captionsIn(dialog);
    EXPECT_EQ(captions.count("Maxeffekt"), 1) << captions.join(", ").toStdString();
    EXPECT_TRUE(captions.contains("Energiavgift höst och vår (mars-maj,sep-nov)"));
    for (const char* added : {"Från effekt", "Klass 1", "Avgifter per effektklass", "Debiterad effekt"})
        EXPECT_FALSE(captions.contains(added)) << added;

    QStringList titles;
    User user;
    // One answer is queued for each of the two file dialogs below. Both reject, so no file is read
    // or written, and the titles come in the order of the triggers.
    for (int times = 0; times < 2; ++times)
        user.inDialog([&titles](QDialog& files) {
            titles << files.windowTitle();
            files.reject();
        });
    control<QAction>(dialog, "load").trigger();
    control<QAction>(dialog, "saveAs").trigger();
    EXPECT_EQ(titles, (QStringList{"Hämta taxa", "Spara taxa"}));
}

// The menus bear their words without access keys, and a favourite goes by its first line even when that is
// empty.
TEST(Tariff, ItsMenusReadPlainAndAFavouriteGoesByItsFirstLine) {
    // The number is padded to two digits, as in the files' names: 1 gives Taxa_Fav_01.ftx and 15
    // gives Taxa_Fav_15.ftx.
    const auto clear = [] {
        for (int number = 1; number <= 15; ++number)
            QFile::remove(userFolder() + QString("/Taxa_Fav_%1.ftx").arg(number, 2, 10, QChar('0')));
    };
    // Favourites left by another test would take part in the menu, so the folder is emptied before
    // the file is saved and the dialog made.
    clear();
    Taxesystem_Class unnamed;
    unnamed.Namn = "";
    SaveTextFile(userFolder() + "/Taxa_Fav_01.ftx", unnamed);
    Adress folders;
    TariffDialog dialog({}, folders, nullptr);
    dialog.show();
    QStringList menus;
    for (const QMenu* menu : dialog.findChildren<QMenu*>()) menus << menu->title();
    EXPECT_EQ(menus, (QStringList{"Arkiv", "Favoriter"}));
    const QAction& first = control<QAction>(dialog, "favourite0");
    // Visibility is checked by itself, since the empty text expected next would not show that the
    // entry is in use.
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.text(), "") << "not the file's name";
    clear();
}

// "Standard" puts in the built-in charges (the fixed charge of class 0 is 9060 kr a year) but leaves how the
// charged power is figured as it stood; the fixed charges' row reads "Fast avgift kr/år".
TEST(Tariff, StandardPutsInTheBuiltInChargesAndKeepsHowThePowerIsFigured) {
    Taxesystem_Class own;
    own.Namn = "Egen";
    // A charge of 1 differs from the built-in 9060, so the check of "fixed0" shows that "standard"
    // replaced it.
    own.FastAvgift(0) = 1;
    own.EffektberäkningsTyp = ChargedPower::HighestDayPart;
    Adress folders;
    TariffDialog dialog(own, folders, nullptr);
    dialog.show();
    EXPECT_TRUE(captionsIn(dialog).contains("Fast avgift kr/år"));
    control<QAction>(dialog, "standard").trigger();
    EXPECT_EQ(shownText(dialog, "fixed0"), "9060");
    EXPECT_EQ(shownText(dialog, "Namn"), "Standard taxa");
    EXPECT_EQ(dialog.draft().EffektberäkningsTyp, ChargedPower::HighestDayPart);
    // Ok is pressed as well, to show that taking over the dialog's values does not change the
    // option either.
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().EffektberäkningsTyp, ChargedPower::HighestDayPart) << "the option shown stays";
}

// The same tariff opened again, as the results window opens the project's own, keeps its file.
TEST(Tariff, KeepsTheFileItWasLoadedFromForTheNextOpening) {
    const QString path = freshFolder() + "/taxa.xml";
    Taxesystem_Class own;
    own.Namn = "Egen";
    SaveTextFile(path, own);
    Adress folders;
    User user;
    user.picksFile(path);
    TariffDialog first({}, folders, nullptr);
    first.show();
    control<QAction>(first, "load").trigger();
    ASSERT_TRUE(pressOk(first));
    ASSERT_EQ(first.draft().FileName, path);

    // The second dialog learns of the file through the draft's FileName alone. "save" must
    // therefore be enabled at once and write to path without a file dialog, for which no answer is
    // queued.
    TariffDialog again(first.draft(), folders, nullptr);
    again.show();
    ASSERT_TRUE(control<QAction>(again, "save").isEnabled());
    type(again, "Namn", "Ändrad");
    control<QAction>(again, "save").trigger();
    EXPECT_EQ(LoadTextFile(path).Namn, "Ändrad");
}

}  // namespace
