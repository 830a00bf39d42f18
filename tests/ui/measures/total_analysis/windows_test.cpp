/*
 * Drives the measure package window and its dialogs for favourites, lifetimes and prices as a user
 * would, by clicking, typing and answering questions. Most tests build a window over five named
 * measures and compare the rows shown with the package the window holds. The window works on a
 * package of its own, and the project and settings get the changes when Ok is pressed. Where a
 * click opens a modal dialog or asks a question, the User helper must be told beforehand how to
 * respond, since the click returns only after the dialog has closed.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QColorDialog>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <deque>

#include "core/texts.h"
#include "platform/files.h"
#include "platform/text_files.h"
#include "project/measures/measure_package_file.h"
#include "project/project.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/measures/editor/measure_editor.h"
#include "ui/measures/total_analysis/favourites_dialog.h"
#include "ui/measures/total_analysis/lifetime_dialog.h"
#include "ui/measures/total_analysis/package_window.h"
#include "ui/measures/total_analysis/price_dialog.h"

namespace {

// Reads the texts from the widget and not from the package, so a test can tell a list that was not
// refilled from a package that was not changed.
QStringList rowsOf(QWidget& window, const QString& name) {
    QStringList rows;
    const auto& list = control<QListWidget>(window, name);
    for (int row = 0; row < list.count(); ++row) rows << list.item(row)->text();
    return rows;
}

// Rows count from 0, so row 1 is the second measure. The list must not be empty, since its first
// entry becomes the current row.
void selectRows(QWidget& window, const QString& name, const QList<int>& rows) {
    auto& list = control<QListWidget>(window, name);
    list.clearSelection();
    for (const int row : rows) list.item(row)->setSelected(true);
    // NoUpdate moves the current row without touching the selection. The plain setCurrentRow could
    // replace the rows selected above with this single one.
    list.setCurrentRow(rows.first(), QItemSelectionModel::NoUpdate);
}

/// The window over a package of five measures named "M1" to "M5".
struct PackageWindow {
    // Declared before the window because members are destroyed in reverse order: the window, which
    // is built over the workspace, has to go first.
    TestWorkspace workspace;
    std::unique_ptr<MeasurePackageWindow> window;

    // The package is filled before the window is built, so the window opens with the five
    // measures. Without actions of its own the window falls back on its own editor.
    explicit PackageWindow(MeasureList::Actions actions = {}) {
        workspace.change([](Project& project) {
            project.measurePackage.measures.assign(5, {});
            for (int place = 1; place <= 5; ++place) {
                project.measurePackage.Åtgärd(place).Namn = QString("M%1").arg(place);
                project.measurePackage.Åtgärd(place).nr = static_cast<std::int16_t>(place);
            }
        });
        window = std::make_unique<MeasurePackageWindow>(
            workspace, MeasurePackageWindow::Services{.listActions = actions}, nullptr);
        window->show();
    }
    // Taken from the window's package, which can differ from the project's until Ok is pressed.
    QStringList names() const {
        QStringList names;
        for (const auto& measure : window->package().measures) names << measure.Namn;
        return names;
    }
};

/// A fresh table in the language of the moment, that outlives the dialog.
FavouriteTable& favourites() {
    // A deque keeps references to its elements valid when another is added at the end, where a
    // vector could move them. Being static, the tables also last until the process ends.
    static std::deque<FavouriteTable> tables;
    return tables.emplace_back();
}

PackageTariffs& tariffs() {
    // One set for the whole process, so that the reference held by a dialog stays valid after the
    // function that opened it returns.
    static PackageTariffs kept;
    return kept;
}

}  // namespace

GALLERY_WINDOW(MeasurePackageWindow, new MeasurePackageWindow(workspace, {}, nullptr))
GALLERY_WINDOW(MeasurePackageSorting, [&] {
    auto* window = new MeasurePackageWindow(workspace, {}, nullptr);
    window->show();
    // The picture shows a sorting under way: the second measure stands in the other list and the
    // new order has not been accepted.
    click(*window, "sort");
    selectRows(*window, "MeasureList", {1});
    click(*window, "CommandMove0");
    return window;
}())
GALLERY_WINDOW(AnalysisFavourites, new FavouritesDialog(favourites(), workspace.settings().folders, nullptr))
GALLERY_WINDOW(AnalysisLifetimes, new LifetimeDialog(workspace.project().measurePackage, nullptr))
GALLERY_WINDOW(AnalysisPrices, [&] {
    // Set before the dialog is built, so that it opens with the tariff for electricity in use.
    tariffs().TaxeUseSystem(PricedCarrier::Electricity) = 1;
    return new PackagePriceDialog(workspace.project().measurePackage, tariffs(), workspace.settings().folders,
                                  nullptr);
}())

TEST(MeasureListWindow, SortsTheMovedRowsFirstInTheirOrder) {
    PackageWindow w;
    click(*w.window, "sort");
    EXPECT_FALSE(control(*w.window, "Add").isVisible());
    selectRows(*w.window, "MeasureList", {1, 3});
    click(*w.window, "CommandMove0");
    // During the sorting the moved rows keep their old numbers. They are numbered afresh once the
    // order is accepted, when M2 becomes "1 - M2".
    EXPECT_THAT(rowsOf(*w.window, "ÅtgärderList_To"), testing::ElementsAre("2 - M2", "4 - M4"));
    click(*w.window, "SortOk");
    // The moved measures come first, and M1, M3 and M5, which were left behind, follow in their
    // old order.
    EXPECT_EQ(w.names(), (QStringList{"M2", "M4", "M1", "M3", "M5"}));
    EXPECT_EQ(rowsOf(*w.window, "MeasureList").first(), "1 - M2");
    EXPECT_TRUE(control(*w.window, "Add").isVisible());
}

/// Drags a text onto a list and drops it there, as from another program.
void dropText(QWidget& window, const QString& list, const QString& text) {
    QMimeData data;
    data.setText(text);
    // An item view takes drag and drop events on its viewport, so they are sent there and not to
    // the list itself.
    QWidget* viewport = control<QListWidget>(window, list).viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter event goes first, as in a real drag. sendEvent delivers at once, so the data on
    // the stack is still alive when both events are handled.
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

// A drop moves the other list's current row, whatever text it brings, but for that of the list's own current
// row, as a row dragged within the list brings.
TEST(MeasureListWindow, ADropMovesTheOtherListsCurrentRowUnlessItBringsTheListsOwn) {
    PackageWindow w;
    click(*w.window, "sort");
    dropText(*w.window, "ÅtgärderList_To", "från ett annat program");  // no row chosen to move
    EXPECT_TRUE(rowsOf(*w.window, "ÅtgärderList_To").isEmpty());
    EXPECT_EQ(rowsOf(*w.window, "MeasureList").size(), 5);
    // With row 1 current in the first list the same foreign text now moves M2. The text does not
    // say which row to take; the current row does.
    control<QListWidget>(*w.window, "MeasureList").setCurrentRow(1);
    dropText(*w.window, "ÅtgärderList_To", "från ett annat program");
    EXPECT_THAT(rowsOf(*w.window, "ÅtgärderList_To"), testing::ElementsAre("2 - M2"));
    control<QListWidget>(*w.window, "ÅtgärderList_To").setCurrentRow(0);
    // The target's own current row reads "2 - M2", so this drop looks like a row dragged within
    // the list and moves nothing. The drop of "1 - M1" on the first list below is the same case
    // the other way round.
    dropText(*w.window, "ÅtgärderList_To", "2 - M2");
    control<QListWidget>(*w.window, "MeasureList").setCurrentRow(0);
    dropText(*w.window, "MeasureList", "1 - M1");
    EXPECT_THAT(rowsOf(*w.window, "ÅtgärderList_To"), testing::ElementsAre("2 - M2"));
    // The first list's current row is "1 - M1", so this text is not its own. M2, current in the
    // other list, moves back and lands at the end, not at its old place.
    dropText(*w.window, "MeasureList", "2 - M2");
    EXPECT_TRUE(rowsOf(*w.window, "ÅtgärderList_To").isEmpty());
    EXPECT_EQ(rowsOf(*w.window, "MeasureList").last(), "2 - M2");
}

TEST(MeasureListWindow, CancelledSortingKeepsTheOrder) {
    PackageWindow w;
    click(*w.window, "sort");
    selectRows(*w.window, "MeasureList", {4});
    click(*w.window, "CommandMove0");
    click(*w.window, "CommandCancel");
    EXPECT_EQ(w.names(), (QStringList{"M1", "M2", "M3", "M4", "M5"}));
    // The row that had been moved is shown in the first list again, so that the five rows are
    // complete.
    EXPECT_EQ(rowsOf(*w.window, "MeasureList").size(), 5);
}

TEST(MeasureListWindow, RemovesAndCopiesOnlyWhenTheUserAgrees) {
    PackageWindow w;
    control<QListWidget>(*w.window, "MeasureList").setCurrentRow(1);
    {
        // Each User lives in a block of its own, so the refusal given here is gone before the next
        // click is answered.
        User user;
        user.answers("Nej");
        click(*w.window, "Delete");
    }
    EXPECT_EQ(w.names().size(), 5);
    {
        User user;
        user.answers("Ja");
        click(*w.window, "Delete");
        EXPECT_THAT(user.messages.join("").toStdString(),
                    testing::HasSubstr("Vill du ta bort åtgärd nr 2 (M2)"));
    }
    EXPECT_EQ(w.names(), (QStringList{"M1", "M3", "M4", "M5"}));
    control<QListWidget>(*w.window, "MeasureList").setCurrentRow(0);
    clickAndAnswer(*w.window, "Clone_Command", "Ja");
    EXPECT_EQ(w.names(), (QStringList{"M1", "M1", "M3", "M4", "M5"}));
}

TEST(MeasureListWindow, ARefilledListHasNoRowChosenAndKeepsItsRowButtons) {
    PackageWindow w;
    const auto shown = [&](const char* name) { return control<QPushButton>(*w.window, name).isVisible(); };
    // At the start no row is chosen and the buttons that act on a row are hidden. Choosing one
    // brings them out.
    EXPECT_FALSE(shown("Edit") || shown("Clone_Command"));
    control<QListWidget>(*w.window, "MeasureList").setCurrentRow(2);
    EXPECT_TRUE(shown("Edit") && shown("Clone_Command"));
    clickAndAnswer(*w.window, "Delete", "Ja");
    EXPECT_EQ(w.names(), (QStringList{"M1", "M2", "M4", "M5"}));
    // Deleting refills the list and leaves no current row, yet the buttons stay visible. Their
    // handlers therefore have to cope with row -1, which the clicks below check.
    EXPECT_EQ(control<QListWidget>(*w.window, "MeasureList").currentRow(), -1);
    EXPECT_TRUE(shown("Edit") && shown("Clone_Command"));
    {
        // No answer is prepared here, because neither click may ask anything.
        User user;
        click(*w.window, "Delete");
        click(*w.window, "Clone_Command");
        EXPECT_TRUE(user.messages.isEmpty()) << "nothing is asked about no row";
    }
    EXPECT_EQ(w.names().size(), 4);
}

TEST(MeasureListWindow, TheCountBoxHidesAndBringsBackMeasures) {
    PackageWindow w;
    type(*w.window, "AntalÅtgärder", "2");
    EXPECT_EQ(rowsOf(*w.window, "MeasureList").size(), 2);
    // The comma ends the number, so "7,6" counts as 7 and the box is rewritten to say so. M3 to M5
    // return from above the lowered count, and two new measures fill places 6 and 7.
    type(*w.window, "AntalÅtgärder", "7,6");
    EXPECT_EQ(w.names(), (QStringList{"M1", "M2", "M3", "M4", "M5", "Ny åtgärd", "Ny åtgärd"}));
    EXPECT_EQ(shownText(*w.window, "AntalÅtgärder"), "7");
}

TEST(MeasureListWindow, MeasuresAboveALoweredCountStayInThePackage) {
    PackageWindow w;
    type(*w.window, "AntalÅtgärder", "2");
    // Ok hands the project a package that counts two measures but still carries the three hidden
    // ones. A second window over the same workspace can therefore bring them back.
    ASSERT_TRUE(pressOk(*w.window));
    EXPECT_EQ(w.workspace.project().measurePackage.AntalÅtgärder(), 2);
    MeasurePackageWindow again(w.workspace, {}, nullptr);
    again.show();
    type(again, "AntalÅtgärder", "5");
    EXPECT_EQ(rowsOf(again, "MeasureList"), (QStringList{"1 - M1", "2 - M2", "3 - M3", "4 - M4", "5 - M5"}));
}

TEST(MeasureListWindow, TheBoxForAllMeasuresSetsThePackage) {
    PackageWindow w;
    click(*w.window, "UseAllMeasures");
    ASSERT_TRUE(pressOk(*w.window));
    EXPECT_EQ(w.workspace.project().measurePackage.UseAllMeasure, 1);
}

TEST(MeasureListWindow, OpensTheEditorOnTheChosenMeasure) {
    // Records the place and whether the measure is new, instead of opening an editor. The window
    // passes places that count from 1.
    std::vector<std::pair<int, bool>> edits;
    PackageWindow w({.edit = [&](int place, bool isNew) { edits.emplace_back(place, isNew); }});
    click(*w.window, "Add");
    control<QListWidget>(*w.window, "MeasureList").setCurrentRow(2);
    click(*w.window, "Edit");
    // Add names the place after the five measures, which is 6, and row 2 of the list is place 3.
    EXPECT_EQ(edits, (std::vector<std::pair<int, bool>>{{6, true}, {3, false}}));
    clickAndAnswer(*w.window, "Delete", "Ja");  // the refilled list has no row chosen
    click(*w.window, "Edit");
    EXPECT_EQ(edits.size(), 2u) << "no editor without a chosen row";

    // Without one of its own, the window opens the measure editor beside it, whose OK changes the window's
    // package as it stands then.
    PackageWindow own;
    User user;
    // Prepared before the click. The editor is not modal, so the click returns with it still open,
    // and handleShownBeside then runs this function on it.
    user.inDialog([](QDialog& editor) {
        EXPECT_FALSE(editor.isModal());
        EXPECT_TRUE(pressOk(editor));
    });
    click(*own.window, "Add");
    user.handleShownBeside();
    EXPECT_EQ(own.names().size(), 6);
}

TEST(MeasureListWindow, OkGivesThePackageAndTheFavouritesBack) {
    PackageWindow w;
    // Favourites count from 0, so 6 is the last of the seven standard ones. The window is changed
    // at once, and the fifth pump costs 224.
    w.window->chooseFavourite(6);  // 5 ground-source heat pumps
    EXPECT_EQ(w.names().size(), 5);
    EXPECT_EQ(w.window->package().Åtgärd(5).kostnad, 224);
    {
        User user;
        user.inDialog([](QDialog& dialog) {
            click(dialog, "AddFav");
            type(dialog, "FavÅText", "Mitt paket");
            // Closing the dialog by rejecting it does not undo what was done in it. The new
            // favourite is still there for the window's Ok to store as the eighth.
            dialog.reject();
        });
        control<QAction>(*w.window, "MNUAdminFavorits").trigger();
    }
    EXPECT_TRUE(pressOk(*w.window));
    EXPECT_EQ(w.workspace.project().measurePackage.Åtgärd(1).typ, 8);
    ASSERT_EQ(w.workspace.settings().favourites.size(), 8u);
    EXPECT_EQ(w.workspace.settings().favourites[7].TotalAnalys_Fav_Name, "Mitt paket");
}

TEST(MeasureListWindow, AnUnknownCodeSaysSoAndChangesNothing) {
    PackageWindow w;
    User user;
    // The message comes up inside chooseFavourite, so the answer has to be ready before the call.
    user.acknowledges();
    w.window->chooseFavourite(0);  // no builder is given for the new dwellings
    EXPECT_THAT(user.messages.join("").toStdString(),
                testing::HasSubstr("Denna(¤SBN) har inte lagts in ännu."));
    EXPECT_EQ(w.names().size(), 5);
}

TEST(PriceDialog, HeatByThePartsHasNoTariffAndCancelKeepsThePrices) {
    TestWorkspace workspace;
    TotalAnalysClass package;
    PackageTariffs kept;
    // Heat starts on its tariff. The numbers in the control names stand for the carriers: 0 for
    // heat, 1 for electricity and 2 for cooling.
    kept.TaxeUseSystem(PricedCarrier::Heat) = 1;
    User user;
    user.inDialog([](QDialog& dialog) {
        EXPECT_TRUE(control(dialog, "EditTaxesystem0").isVisible());
        EXPECT_FALSE(control(dialog, "EditTaxesystem1").isVisible());
        click(dialog, "Taxesystem_Check1");
        EXPECT_TRUE(control(dialog, "EditTaxesystem1").isVisible());
        // With heat priced by its parts, the box for the price and the choice of tariff both
        // disappear, and Ok also clears the heat tariff set above.
        click(dialog, "UsePrice_OffHeat");
        EXPECT_FALSE(control(dialog, "ManuellIndata0").isVisible());
        EXPECT_FALSE(control(dialog, "Taxesystem_Check0").isVisible());
        type(dialog, "ManuellIndata1", "1,5");
        EXPECT_TRUE(pressOk(dialog));
    });
    // The second function serves the second opening. Its 9 for cooling is thrown away by Cancel,
    // so the price stays at 1.
    user.inDialog([](QDialog& dialog) {
        type(dialog, "ManuellIndata2", "9");
        pressCancel(dialog);
    });
    // editIn returns true when the dialog was accepted and false when it was cancelled, and writes
    // to the package and tariffs in the first case only.
    EXPECT_TRUE(PackagePriceDialog::editIn(package, kept, workspace.settings().folders, nullptr));
    EXPECT_FALSE(PackagePriceDialog::editIn(package, kept, workspace.settings().folders, nullptr));
    EXPECT_EQ(package.PrisVärmeVal, 1);
    EXPECT_EQ(kept.TaxeUseSystem(PricedCarrier::Heat), 0);
    EXPECT_EQ(kept.TaxeUseSystem(PricedCarrier::Electricity), 1);
    EXPECT_FLOAT_EQ(package.PrisEl, 1.5f);
    EXPECT_FLOAT_EQ(package.PrisKyla, 1.0f);
}

TEST(PriceDialog, ANegativePriceIsKeptAsTyped) {
    TestWorkspace workspace;
    TotalAnalysClass package;
    PackageTariffs tariffs;
    User user;
    user.inDialog([](QDialog& dialog) {
        type(dialog, "ManuellIndata1", "-0,2");  // electricity sold back
        EXPECT_TRUE(pressOk(dialog));
    });
    EXPECT_TRUE(PackagePriceDialog::editIn(package, tariffs, workspace.settings().folders, nullptr));
    // The sign survives the reading, so the price is not raised to 0.
    EXPECT_FLOAT_EQ(package.PrisEl, -0.2f);
}

TEST(LifetimeDialog, EachColourFillsItsBoxAndAClickChangesIt) {
    TestWorkspace workspace;
    LifetimeDialog dialog(workspace.project().measurePackage, nullptr);
    dialog.show();
    auto& box = control<QLineEdit>(dialog, "BrukstiderFärgText0");
    // Background and text are read as a pair because both are painted in the class's colour, which
    // makes any text in the box invisible against it.
    const auto filling = [&] {
        return std::pair{box.palette().color(QPalette::Base), box.palette().color(QPalette::Text)};
    };
    const QColor first = colourFromNumber(workspace.project().measurePackage.lifetimes(1).BrukstidsFärg);
    EXPECT_EQ(filling(), std::pair(first, first));
    // The first round accepts yellow. The second rejects the dialog, which must not put the
    // earlier colour back.
    for (const bool chosen : {true, false}) {
        User user;
        user.inDialog([&](QDialog& colours) {
            // The cast is not checked at run time, so it relies on the click opening a
            // QColorDialog.
            static_cast<QColorDialog&>(colours).setCurrentColor(Qt::yellow);
            chosen ? colours.accept() : colours.reject();
        });
        // Press and release are sent one after the other to make up a whole click.
        mouse(box, QEvent::MouseButtonPress, {5, 5});
        mouse(box, QEvent::MouseButtonRelease, {5, 5});
    }
    EXPECT_EQ(filling(), std::pair(QColor(Qt::yellow), QColor(Qt::yellow))) << "cancelled, it stays";
}

TEST(LifetimeDialog, TheCountStaysWithinOneAndTwentyFive) {
    TotalAnalysClass package;
    User user;
    user.inDialog([](QDialog& dialog) {
        EXPECT_TRUE(control(dialog, "BrukstiderÅrText2").isVisible());
        type(dialog, "AntalBrukstiderLabelText", "0");
        // A count outside the range is corrected in the box itself: 0 becomes 1 and 30 becomes 25.
        // The rows follow, and since their names count from 0, BrukstiderÅrText24 is the
        // twenty-fifth.
        EXPECT_EQ(shownText(dialog, "AntalBrukstiderLabelText"), "1");
        EXPECT_FALSE(control(dialog, "BrukstiderÅrText1").isVisible());
        type(dialog, "AntalBrukstiderLabelText", "30");
        EXPECT_EQ(shownText(dialog, "AntalBrukstiderLabelText"), "25");
        EXPECT_TRUE(control(dialog, "BrukstiderÅrText24").isVisible());
        type(dialog, "AntalBrukstiderLabelText", "3");
        // One of the first two classes already lasts 15 years, so Ok drops the third as a repeat
        // and a count of 2 is kept.
        type(dialog, "BrukstiderÅrText2", "15");
        EXPECT_TRUE(pressOk(dialog));
    });
    EXPECT_TRUE(LifetimeDialog::editIn(package, nullptr));
    EXPECT_EQ(package.AntalBrukstider, 2);
}

TEST(LifetimeDialog, ItAndThePricesCloseByOkAndCancel) {
    TestWorkspace workspace;
    LifetimeDialog lifetimes(workspace.project().measurePackage, nullptr);
    PackagePriceDialog prices(workspace.project().measurePackage, tariffs(), workspace.settings().folders,
                              nullptr);
    // The casts give both pointers the same type, without which the braces could not form one list
    // to loop over.
    for (Dialog* dialog : {static_cast<Dialog*>(&lifetimes), static_cast<Dialog*>(&prices)}) {
        dialog->show();
        const QStringList captions = captionsIn(*dialog);
        EXPECT_TRUE(captions.contains("Ok") && captions.contains("Cancel"))
            << captions.join(", ").toStdString();
    }
    // Each class is named with its number written on to the word.
    EXPECT_TRUE(captionsIn(lifetimes).contains("Livslängd1"));
}

TEST(PackageFiles, ReadingKeepsThePathChosenAndSavingWritesThere) {
    PackageWindow w;
    const QString folder = freshFolder();
    const QString elsewhere = folder + "/Annan.tot", chosen = folder + "/Vald.tot";
    TotalAnalysClass written = w.window->package();
    // The path inside the package differs from the file it is saved to, so the test can tell which
    // of the two the window goes by.
    written.SparaMall_filnamn = elsewhere;  // as a package saved on another computer holds it
    saveMeasurePackage(written, chosen);

    User user;
    user.picksFile(chosen);
    control<QAction>(*w.window, "MNULoad").trigger();
    // The path the user picked replaces the one stored in the file. Otherwise the next save would
    // write to the other path, which must still not exist after it.
    EXPECT_EQ(w.window->package().SparaMall_filnamn, chosen);
    EXPECT_TRUE(w.window->ResetOnOk());
    control<QAction>(*w.window, "MNUSave").trigger();
    EXPECT_FALSE(fileExists(elsewhere));
    EXPECT_EQ(loadMeasurePackage(chosen), w.window->package());
}

// A package read from a file holds that file's measures alone: raising the count afterwards brings back none
// of those of the package open before, kept above its count.
TEST(PackageFiles, ReadingAPackageBringsBackNoneOfTheOneOpenBefore) {
    PackageWindow w;
    const QString file = freshFolder() + "/En.tot";
    TotalAnalysClass one;
    one.measures.assign(1, {});
    one.Åtgärd(1).Namn = "N1";
    saveMeasurePackage(one, file);
    // Lowering the count first is what puts measures above it. Without this step nothing could
    // come back and the test would prove nothing.
    type(*w.window, "AntalÅtgärder", "2");  // M3 to M5 stand above the count
    ASSERT_EQ(w.names(), (QStringList{"M1", "M2"}));
    User user;
    user.picksFile(file);
    control<QAction>(*w.window, "MNULoad").trigger();
    // Reading left one measure, so places 2 to 5 have to be filled with new ones.
    type(*w.window, "AntalÅtgärder", "5");
    const QStringList names = w.names();
    ASSERT_EQ(names.size(), 5);
    EXPECT_EQ(names[0], "N1");
    for (const char* earlier : {"M1", "M2", "M3", "M4", "M5"})
        EXPECT_FALSE(names.contains(earlier)) << earlier;
}

// Saving as begins at the file last chosen, and the file holds the name it is saved under.
TEST(PackageFiles, SavingAsBeginsAtTheLastFileAndTheFileHoldsItsNewName) {
    PackageWindow w;
    const QString folder = freshFolder();
    const QString read = folder + "/Läst.tot", saved = folder + "/Sparad.tot", same = folder + "/Samma.tot";
    saveMeasurePackage(w.window->package(), read);
    User user;
    user.picksFile(read);
    control<QAction>(*w.window, "MNULoad").trigger();
    QString proposed;
    user.inDialog([&](QDialog& dialog) {
        // Read before selectFile is called, which would replace the proposed name with the new
        // one.
        proposed = control<QLineEdit>(dialog, "fileNameEdit").text();
        auto& files = static_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.directory().absolutePath(), folder);
        files.selectFile(saved);
        dialog.accept();
    });
    control<QAction>(*w.window, "MNUSaveAs").trigger();
    EXPECT_EQ(proposed, "Läst.tot");
    EXPECT_EQ(w.window->package().SparaMall_filnamn, saved);
    // Writes the package as the window holds it, with the new path already set. Equal bytes show
    // that the path was changed before the file was saved and not after.
    saveMeasurePackage(w.window->package(), same);
    EXPECT_EQ(readFile(saved), readFile(same));
}

// The investment is the number its field begins with; a field that begins with no number is refused.
TEST(PackageFiles, AnImportedInvestmentIsTheNumberItsFieldBeginsWith) {
    PackageWindow w;
    const QString path = freshFolder() + "/lista.txt";
    writeLines(path, {"Namn\tKostnad", "Fönster\t12,5 kkr\tkkr\tfönster", "Tak\t\tkkr", "Golv\t-3.5\tkkr"});
    User user;
    user.picksFile(path);
    control<QAction>(*w.window, "MNUImportText").trigger();
    // The three lines replace the five measures. The empty cost of "Tak" is taken as 0 and not
    // refused, and the negative cost of "Golv" keeps its sign.
    ASSERT_EQ(w.names(), (QStringList{"Fönster", "Tak", "Golv"}));
    EXPECT_FLOAT_EQ(w.window->package().Åtgärd(1).kostnad, 12.5f);
    EXPECT_FLOAT_EQ(w.window->package().Åtgärd(2).kostnad, 0);
    EXPECT_FLOAT_EQ(w.window->package().Åtgärd(3).kostnad, -3.5f);
}

// The editor is offered the zones of the program's co-run table, its area zones taken to the nearest whole
// number, halves to the even one; a measure just added is offered the zones the editor was told of last.
TEST(PackageWindowTest, TheEditorIsOfferedTheZonesOfTheProgramsCoRun) {
    TestWorkspace workspace;
    CoRunLayout layout = newProjectCoRunLayout();
    layout.Bv_ZonAntalTime = 3;
    layout.Bv_ZonAntalArea = 2.5f;
    layout.entry(1, 1).Filname = "Kontor.qh5";
    layout.entry(1, 2).Filname = "Butik.qh5";
    // The function captures the layout by reference, so a change made to it later in the test is
    // seen the next time the window asks.
    MeasurePackageWindow window(workspace, {.coRunLayout = [&] { return layout; }}, nullptr);
    // Finds the editors that are open, keeps what the last one was opened with and deletes them
    // all, so that the next call finds only an editor opened since.
    const auto opened = [&] {
        QList<MeasureEditor*> editors;
        // An editor can be both a descendant of the window and a top-level widget. The check for
        // duplicates keeps it from being deleted twice.
        QList<QWidget*> widgets = window.findChildren<QWidget*>() + QApplication::topLevelWidgets();
        for (QWidget* widget : widgets)
            if (auto* editor = dynamic_cast<MeasureEditor*>(widget); editor && !editors.contains(editor))
                editors << editor;
        EXPECT_FALSE(editors.isEmpty());
        // Taken as a copy, because the editor that holds the original is deleted on the next line.
        MeasureEditorOpening opening = editors.isEmpty() ? MeasureEditorOpening{} : editors.last()->opening();
        for (MeasureEditor* editor : editors) delete editor;
        return opening;
    };
    window.editMeasure(1, false);
    MeasureEditorOpening first = opened();
    EXPECT_EQ(first.MyBv_ZonAntalTime, 3);
    // 2.5 lies halfway and goes to the even 2. Further down 3.5 goes to 4.
    EXPECT_EQ(first.MyBv_ZonAntalArea, 2);
    EXPECT_EQ(first.zoneFiles, (QStringList{"Kontor.qh5", "Butik.qh5"}));
    layout.Bv_ZonAntalTime = 4;
    layout.Bv_ZonAntalArea = 3.5f;
    // The layout now says 4 zones, but a new measure does not ask for it and is offered the 3 told
    // at the previous opening. Editing an existing measure asks again and gets 4.
    window.editMeasure(2, true);
    EXPECT_EQ(opened().MyBv_ZonAntalTime, 3);
    window.editMeasure(1, false);
    const MeasureEditorOpening again = opened();
    EXPECT_EQ(again.MyBv_ZonAntalTime, 4);
    EXPECT_EQ(again.MyBv_ZonAntalArea, 4);
}

// A package file that cannot be read is told, and the package shown stays as it was.
TEST(PackageFiles, OpeningAFileThatCannotBeReadSaysSo) {
    PackageWindow w;
    const QString path = freshFolder() + "/Trasig.tot";
    writeLines(path, {"inget paket"});
    User user;
    // Two responses are needed: the file picked in the dialog, and then the closing of the message
    // that the file cannot be read.
    user.picksFile(path).acknowledges();
    control<QAction>(*w.window, "MNULoad").trigger();
    EXPECT_THAT(user.messages.join("").toStdString(), testing::HasSubstr(Strings(28582).toStdString()));
    EXPECT_EQ(w.names(), (QStringList{"M1", "M2", "M3", "M4", "M5"}));
}

TEST(PackageFiles, AnImportThatFailsSaysWhereAndChangesNothing) {
    PackageWindow w;
    const QString path = freshFolder() + "/lista.txt";
    writeLines(path, {"Namn\tKostnad", "Fönster\t12\tkkr\tfönster", "Tak\ttolv"});
    User user;
    user.picksFile(path).acknowledges();
    control<QAction>(*w.window, "MNUImportText").trigger();
    EXPECT_THAT(user.messages.join("").toStdString(), testing::HasSubstr("Rad 3"));
    EXPECT_EQ(w.names().size(), 5);

    // The same window then reads a corrected file, which shows that the failure left it usable.
    // Its single measure replaces all five.
    writeLines(path, {"Namn\tKostnad", "Fönster\t12\tkkr\tfönster"});
    user.picksFile(path);
    control<QAction>(*w.window, "MNUImportText").trigger();
    EXPECT_EQ(w.names(), QStringList{"Fönster"});
    EXPECT_EQ(rowsOf(*w.window, "MeasureList"), QStringList{"1 - Fönster"});
}

TEST(PackageFiles, TheVaruzFileIsWrittenAnewWhereTheToolReadsIt) {
    PackageWindow w;
    const QString path = varuzFilePath();
    // A file is put there first to show that the export replaces it whole and does not ask before
    // doing so.
    writeFile(path, "an earlier export");
    User user;                                                // nothing is asked
    EXPECT_FALSE(control(*w.window, "ToVaruz").isVisible());  // the window does not offer it
    // Called directly, since the button is hidden and a user could not click it.
    w.window->exportToVaruz();
    EXPECT_EQ(readFile(path), varuzBytes(w.window->package(), {}));
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST(FavouritesDialog, ItsListIsLabelledBesideIt) {
    TestWorkspace workspace;
    FavouriteTable table;
    FavouritesDialog dialog(table, workspace.settings().folders, nullptr);
    dialog.show();
    // The tree shows no header of its own, so the word has to come from a label in the dialog.
    EXPECT_TRUE(control<QTreeWidget>(dialog, "FavoritLista").isHeaderHidden());
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("Favoriter")) << labels.join('|').toStdString();
}

TEST(FavouritesDialog, ShowsWhatTheSelectedFavouriteLoads) {
    TestWorkspace workspace;
    FavouriteTable table;
    FavouritesDialog dialog(table, workspace.settings().folders, nullptr);
    dialog.show();
    // The dialog opens on the last favourite. It is a standard one, so its name is also shown in
    // the list of standards and the box for a file stays hidden.
    EXPECT_EQ(shownText(dialog, "FavÅText"), "5 Bergvärmepumpar");
    EXPECT_EQ(shownText(dialog, "StdÅtgärdslist"), "5 Bergvärmepumpar");
    EXPECT_FALSE(control(dialog, "FileName2").isVisible());
    EXPECT_TRUE(control(dialog, "DeleteFavorit").isVisible());

    choose(dialog, "StdÅtgärdslist", 2);  // new offices
    EXPECT_EQ(shownText(dialog, "FavÅText"), "Standardanalys nybyggda kontor");
    // Choosing another standard shows that one's name and stores its code at once, while the name
    // kept in the table stays the old one.
    EXPECT_EQ(table[6].TotalAnalys_Fav_Name, "5 Bergvärmepumpar");
    EXPECT_EQ(table[6].TotalAnalys_Fav_File, "¤SKN");

    click(dialog, "AddFav");
    EXPECT_EQ(shownText(dialog, "FavÅText"), "Ny favorit");
    // A new favourite matches no standard, so the box for its file appears, and a path typed there
    // goes straight into the table.
    EXPECT_TRUE(control(dialog, "FileName2").isVisible());
    type(dialog, "FileName2", "/p/eget.tot");
    EXPECT_EQ(table[7].TotalAnalys_Fav_File, "/p/eget.tot");

    // Seven removals bring eight favourites down to one. The button then disappears, so the last
    // cannot be removed this way.
    for (int left = 8; left > 1; --left) clickAndAnswer(dialog, "DeleteFavorit", "Ja");
    EXPECT_EQ(table.count(), 1);
    EXPECT_FALSE(control(dialog, "DeleteFavorit").isVisible());
    clickAndAnswer(dialog, "reset", "Ja");
    EXPECT_EQ(table.count(), 7);
    EXPECT_EQ(control<QPushButton>(dialog, "AdminFavoritsClose").text(), "Stäng fönster");
}

// "..." chooses a package as soon as the keyboard brings the focus to it; with no favourites the boxes are
// still open to typing.
TEST(FavouritesDialog, TheKeyboardsFocusOnTheFileButtonChoosesAFile) {
    TestWorkspace workspace;
    FavouriteTable table(std::vector<AnalysisFavourite>{});
    FavouritesDialog dialog(table, workspace.settings().folders, nullptr);
    dialog.show();
    EXPECT_TRUE(control(dialog, "FavÅText").isEnabled());
    click(dialog, "AddFav");
    const QString path = freshFolder() + "/eget.tot";
    // An empty file will do, as the test looks at the stored path and not at the contents.
    writeFile(path, "");
    User user;
    user.picksFile(path);
    // A widget gets its focus event only in the active window, so the dialog is made active before
    // the focus is set.
    QApplication::setActiveWindow(&dialog);
    // The reason given is the Tab key, which marks the focus as coming from the keyboard. The
    // events are then processed so that the choice of file can run.
    control(dialog, "SelFile").setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(table[0].TotalAnalys_Fav_File, path);
}

TEST(FavouritesDialog, LeavingARenamedFavouriteChoosesTheLastOneAgain) {
    TestWorkspace workspace;
    FavouriteTable table;
    FavouritesDialog dialog(table, workspace.settings().folders, nullptr);
    dialog.show();
    chooseRow(dialog, "FavoritLista", 1);
    const QTreeWidget& list = control<QTreeWidget>(dialog, "FavoritLista");
    const QString before = list.topLevelItem(1)->text(0);
    QLineEdit& name = control<QLineEdit>(dialog, "FavÅText");
    name.setText("Äldre bostäder");  // typed, the box not yet left
    // setText does not emit textEdited, so the signal is sent by hand. The two signals apart make
    // it possible to look between the typing and the leaving of the box.
    emit name.textEdited(name.text());
    EXPECT_EQ(table[1].TotalAnalys_Fav_Name, "Äldre bostäder");
    EXPECT_EQ(list.topLevelItem(1)->text(0), before) << "the list shows a typed name once the box is left";
    // Leaving the box refreshes the list and moves the choice from row 1 back to the last
    // favourite.
    emit name.editingFinished();
    EXPECT_EQ(list.topLevelItem(1)->text(0), "Äldre bostäder");
    EXPECT_EQ(shownText(dialog, "FavÅText"), "5 Bergvärmepumpar");  // the last one, as at the start
    User user;
    user.answers("Nej");
    click(dialog, "DeleteFavorit");
    // The question names the last favourite, so the choice itself has moved and not just the text
    // in the box.
    EXPECT_THAT(user.messages, testing::ElementsAre("Vill du ta bort favorit 5 Bergvärmepumpar"));
}
