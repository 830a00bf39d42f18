#include <gmock/gmock.h>

#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "climate/municipality_table.h"
#include "core/settings/program_settings.h"
#include "platform/files.h"
#include "support/climates/post_code_file.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/climate/added_climate_files.h"
#include "ui/climate/climate_editor.h"
#include "ui/climate/commands.h"
#include "ui/climate/map_shapes.h"
#include "ui/climate/post_code_viewer.h"
#include "ui/climate/site_map.h"

TEST(PostCodeViewer, WaysOfChoosingWithoutAPostCodeFile) {
    PostCodeViewer viewer({}, nullptr);
    viewer.show();
    EXPECT_EQ(viewer.mainList()->count(), 287);
    EXPECT_EQ(viewer.mainList()->currentRow(), 0);
    // The lists of places and post numbers stand empty, with no note of their own.
    EXPECT_EQ(viewer.findChild<QWidget*>("noFile"), nullptr);
    viewer.chooseWay(2);  // counties, then places
    EXPECT_TRUE(viewer.placeList()->isVisible());
    EXPECT_EQ(viewer.mainList()->count(), 0);
    viewer.chooseWay(3);
    EXPECT_FALSE(viewer.placeList()->isVisible());
    viewer.clickMap({15, 60});  // nothing to find
    EXPECT_THAT(shownText(viewer, "info").toStdString(), testing::EndsWith(": 0"));
}

TEST(PostCodeViewer, AClickOnTheMapChoosesTheNearestPlaceInEveryWay) {
    QTemporaryDir folder;
    PostCodeFile file;
    file.count16(2);
    file.text("Skåne Län");
    file.text("Blekinge Län");
    file.count16(2);
    file.text("Lund");
    file.text("Ronneby");
    file.add<std::int32_t>(2);
    file.record(1, 1, 55.7f, 13.2f, 22100);
    file.record(2, 2, 56.2f, 15.3f, 37200);
    PostCodeViewer viewer(file.save(folder), nullptr);
    viewer.show();
    const QPointF nearRonneby(15.1, 56.3);

    // Among the municipalities, "Ronneby (Blekinge Län)" goes to the first entry it does not sort after.
    viewer.clickMap(nearRonneby);
    EXPECT_EQ(viewer.mainList()->currentItem()->text(), "Ronneby ( Blekinge Län)");
    EXPECT_THAT(shownText(viewer, "info").toStdString(), testing::HasSubstr("37200"));

    viewer.chooseWay(2);  // the county, then its place
    EXPECT_EQ(viewer.placeList()->count(), 1);
    EXPECT_EQ(viewer.placeList()->currentRow(), -1);  // a county lists its places, choosing none
    viewer.clickMap(nearRonneby);
    EXPECT_EQ(viewer.mainList()->currentItem()->text(), "Blekinge Län");
    ASSERT_EQ(viewer.placeList()->count(), 1);
    EXPECT_EQ(viewer.placeList()->currentItem()->text(), "Ronneby");

    viewer.chooseWay(3);  // the post numbers, in record order
    viewer.clickMap({13.1, 55.6});
    EXPECT_EQ(viewer.mainList()->currentItem()->text(), "22100");
    EXPECT_THAT(shownText(viewer, "info").toStdString(), testing::HasSubstr("Lund"));

    // The map has the climate zones of the rules; the mark is a red disc in a white ring where the mouse
    // went.
    auto& map = control<SiteMap>(viewer, "map");
    const QImage picture = map.grab().toImage();
    const auto colourAt = [&](QPointF place) {
        return picture.pixelColor(map.mapping().toPixels(place).toPoint());
    };
    EXPECT_EQ(colourAt({13.1, 55.6}), QColor(Qt::red));
    EXPECT_EQ(colourAt({13.5, 55.6}), QColor(Qt::white));
    EXPECT_EQ(colourAt({20.2, 67.85}), QColor(160, 202, 232)) << "Kiruna lies in zone I, whose blue is paled";
}

TEST(AddedClimateFiles, ListsTheFolderAndKeepsTheChosenFile) {
    QTemporaryDir folder;
    for (const char* name : {"b.csv", "a.txt", "c.clm"}) writeFile(folder.filePath(name), "x");
    EXPECT_EQ(AddedClimateFiles::filesIn(folder.path()), (QStringList{"a.txt", "b.csv", "c.clm"}));
    EXPECT_TRUE(AddedClimateFiles::filesIn(folder.filePath("a.txt")).isEmpty());
    AddedClimateFiles dialog({.CustomCimate_Dir = folder.path(), .CustomCimate_fileName = "b.csv"}, nullptr);
    dialog.show();
    EXPECT_EQ(control<QTreeWidget>(dialog, "files").currentItem()->text(0), "b.csv");
    // Another folder that holds the stored file selects its row too; one without it selects none.
    QTemporaryDir other;
    for (const char* name : {"0.txt", "1.txt", "b.csv"}) writeFile(other.filePath(name), "x");
    type(dialog, "folder", other.path());
    EXPECT_EQ(control<QTreeWidget>(dialog, "files").currentItem()->text(0), "b.csv");
    EXPECT_TRUE(captionsIn(dialog).contains("..."));
    // The panel of reference sites: a plain list without a head, under no title of its own; a double click
    // takes nothing.
    User chooser;
    chooser.inDialog([](QDialog& panel) {
        EXPECT_TRUE(panel.windowTitle().isEmpty());
        auto* sites = panel.findChild<QTreeWidget*>();
        ASSERT_TRUE(sites);
        EXPECT_TRUE(sites->isHeaderHidden());
        emit sites->itemActivated(sites->topLevelItem(0), 0);
        EXPECT_TRUE(panel.isVisible());
        pressCancel(panel);
    });
    click(dialog, "Hämta ortens läge genom att välja närmaste klimatfil i QH5");
    EXPECT_EQ(shownText(dialog, "referenceSite"), "RefSite_TextBox");
    dialog.takeReferenceSite(1);
    dialog.refresh();
    EXPECT_FALSE(shownText(dialog, "referenceSite").isEmpty());
    EXPECT_FALSE(captionsIn(dialog).contains("°"));
    // Workbooks cannot be reached: the dialog says so, on a box with no icon, and stays with the folder.
    User user;
    QMessageBox::Icon icon = QMessageBox::Warning;
    user.inDialog([&](QDialog& box) {
        icon = dynamic_cast<QMessageBox&>(box).icon();
        box.accept();
    });
    click(dialog, "source1");
    EXPECT_EQ(dialog.draft().CustomCimate_Source, 0);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

TEST(AddedClimateFiles, OpensOnTheProgramSettingsAndItsOkStoresTheSourceAndFolderThere) {
    QTemporaryDir folder, other;
    for (const char* name : {"a.txt", "b.csv"}) writeFile(folder.filePath(name), "x");
    TestWorkspace workspace;
    ProgramSettings& settings = workspace.settings();
    settings.CustomCimate_Dir = folder.path();
    settings.CustomCimate_fileName = "b.csv";
    QWidget opener;
    chooseAddedClimateFiles(&opener, workspace);
    AddedClimateFiles* dialog = opener.findChild<AddedClimateFiles*>();
    ASSERT_TRUE(dialog);
    const QTreeWidgetItem* chosen = control<QTreeWidget>(*dialog, "files").currentItem();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->text(0), "b.csv");
    type(*dialog, "folder", other.path());
    EXPECT_TRUE(pressOk(*dialog));
    EXPECT_EQ(settings.CustomCimate_Dir, other.path());
    EXPECT_EQ(settings.CustomCimate_Source, 0);
    EXPECT_EQ(settings.CustomCimate_fileName, "b.csv");
}

TEST(AddedClimateFiles, ThePointerOnARowShowsItsWholeNameForASecond) {
    QTemporaryDir folder;
    const QString name = "a climate of a rather long name that the list cannot show whole.txt";
    writeFile(folder.filePath(name), "x");
    AddedClimateFiles dialog({.CustomCimate_Dir = folder.path()}, nullptr);
    dialog.show();
    auto& list = control<QTreeWidget>(dialog, "files");
    const QRect row = list.visualItemRect(list.topLevelItem(0));
    QMouseEvent move(QEvent::MouseMove, QPointF(row.center()),
                     list.viewport()->mapToGlobal(QPointF(row.center())), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
    auto& box = control<QLabel>(dialog, "fullName");
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), name);
    EXPECT_EQ(box.mapTo(&dialog, QPoint()).y(),
              list.mapTo(&dialog, QPoint()).y() + row.center().y() + list.height() / 3);
    QEventLoop second;
    QTimer::singleShot(1300, &second, &QEventLoop::quit);
    second.exec();
    EXPECT_FALSE(box.isVisible());
}

TEST(ClimateEditor, StandardValuesAndCopiesLeaveTheLastColumn) {
    TestWorkspace workspace;
    ClimateEditor editor(workspace, nullptr);
    editor.monthInputs()(4, 6) = 3;
    editor.standardValues();
    EXPECT_EQ(editor.monthInputs()(1, 1), -10);
    EXPECT_EQ(editor.monthInputs()(2, 5), -10);
    EXPECT_EQ(editor.monthInputs()(3, 7), 8);
    EXPECT_EQ(editor.monthInputs()(4, 6), 3);
    // The preview follows: January's night spread over -14 ± 4 °C.
    EXPECT_EQ(editor.monthlyPreview().lowest(DayPart::Night), -18 + 0.5);
}

TEST(SiteMap, ZoneBordersRunOnlyBetweenSitesOfDifferentZones) {
    // Three sites on one parallel: the regions meet halfway between neighbours, at 11° and 13° E; only the
    // first meeting divides two zones.
    const QRectF frame(QPointF(9, 59), QPointF(15, 61));
    const QList<QLineF> borders = zoneBorders({{10, 60}, {12, 60}, {14, 60}}, {1, 2, 2}, frame);
    ASSERT_EQ(borders.size(), 1);
    EXPECT_NEAR(borders[0].p1().x(), 11, 1e-9);
    EXPECT_NEAR(borders[0].p2().x(), 11, 1e-9);
    EXPECT_NEAR(std::abs(borders[0].dy()), 2, 1e-9);
    EXPECT_TRUE(zoneBorders({{10, 60}, {12, 60}}, {3, 3}, frame).isEmpty());
}
