#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

#include "filing_workspace.h"
#include "results/figures/result_view.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/results/copy_graph_dialog.h"

namespace {

CopyGraphForm* opened(TestWorkspace& workspace, ResultView view) {
    setView(workspace.settings().results, view);
    return new CopyGraphForm(filed(workspace), nullptr);
}

struct CopyGraph : testing::Test {
    QDialog& open(ResultView view) {
        dialog.reset(opened(workspace, view));
        dialog->show();
        return *dialog;
    }

    void trigger(const char* entry) {
        QAction* action = dialog->findChild<QAction*>(entry);
        ASSERT_TRUE(action && action->isEnabled()) << entry;
        action->trigger();
    }

    QImage copied() {
        trigger("MNUCopyBMP");
        return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

    TestWorkspace workspace;
    std::unique_ptr<QDialog> dialog;
};

TEST_F(CopyGraph, TheFileHoldsTheDiagramThatIsShown) {
    open(ResultView::EnergyBars);
    const QImage bars = copied();

    const QTemporaryDir folder;
    open(ResultView::Duration);
    EXPECT_FALSE(dialog->findChild<QAction*>("MNUCopy")->isEnabled()) << "a duration diagram has no figures";
    trigger("MNUOption");
    EXPECT_FALSE(dialog->findChild<QAction*>("MNUSaveAs")->isEnabled()) << "while the properties are open";
    click(*dialog, "Effekt byggnad");
    click(*dialog, "OptionHolderOk");
    User user;
    user.picksFile(folder.filePath("graph.bmp")).acknowledges();
    trigger("MNUSaveAs");
    const QImage saved = QImage(folder.filePath("graph.bmp")).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(saved == copied());
    EXPECT_FALSE(saved == bars);
    EXPECT_NEAR(saved.width() * 100.0 / saved.dotsPerMeterX(), 17.64, 0.05);  // 10 000 twips
    EXPECT_EQ(workspace.settings().duration.Pl_DiagramKind, DiagramKind::Temperatures);
}

TEST_F(CopyGraph, AnObjectCarriesTheFiguresAndBlackAndWhiteStaysInTheDialog) {
    open(ResultView::PowerBars);
    trigger("MNUOption");
    click(*dialog, "BW");
    click(*dialog, "OptionHolderCancel");
    trigger("MNUCopy");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("W/m"));
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(workspace.settings().bars.StapleSizeData[0].BW);
    EXPECT_FALSE(workspace.settings().bars.StaplesPropBW);
}

TEST_F(CopyGraph, SizesAreSavedLoadedAndDeleted) {
    const std::vector<CopySizeClass>& sets = workspace.settings().bars.StapleSizeData;
    open(ResultView::Duration);
    trigger("MNUOption");
    type(*dialog, "WidthData", "25,4");
    type(*dialog, "SavePicName", "Rapport");
    User user;
    const auto titled = [&user](const QString& title, const QString& answer) {
        return [&user, title, answer](QDialog& box) {
            EXPECT_EQ(box.windowTitle(), title);
            user.messages << shownText(box, "qt_msgbox_label");
            click(box, answer);
        };
    };
    user.inDialog(titled("SPARA", "Nej"))
        .inDialog(titled("SPARA", "Ja"))
        .inDialog(titled("HÄMTA", "Ja"))
        .inDialog(titled("TA BORT", "Ja"));
    // Three named sets: a new one goes in place 4.
    EXPECT_EQ(shownText(*dialog, "forkl"), "Ett nytt set. Nytt nr = 4");
    click(*dialog, "SaveData");
    EXPECT_EQ(sets.size(), 4u);
    click(*dialog, "SaveData");
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_NEAR(sets[4].Width, 14400, 0.01);

    choose(*dialog, "Storlekslista", 2);
    EXPECT_EQ(shownText(*dialog, "forkl"), "Ett använt set. Nr = 2");
    click(*dialog, "LoadData");
    click(*dialog, "Deletedata");
    dialog->close();
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[3].Name, "Rapport");
    EXPECT_EQ(sets[0].Width, 6000);
    EXPECT_EQ(user.messages.first(), "Vill du spara aktuella data på plats 4");
    EXPECT_TRUE(user.messages.last().startsWith("Vill du ta bort värden från plats 2 med namn "));
}

TEST_F(CopyGraph, ACancelledSaveIsSaidToBeCancelled) {
    open(ResultView::Duration);
    User user;
    user.inDialog([](QDialog& files) { files.reject(); }).acknowledges();
    trigger("MNUSaveAs");
    EXPECT_EQ(user.messages, QStringList{"Åtgärd avbruten!"});
}

}  // namespace

GALLERY_WINDOW(CopyGraphDuration, [&] {
    workspace.settings().duration.Pl_DiagramKind = DiagramKind::ClimateControl;
    return opened(workspace, ResultView::Duration);
}())
GALLERY_WINDOW(CopyGraphBars, opened(withThreeRuns(workspace), ResultView::EnergyBars))
GALLERY_WINDOW(CopyGraphProperties, [&] {
    CopyGraphForm* form = opened(withThreeRuns(workspace), ResultView::Duration);
    form->findChild<QAction*>("MNUOption")->trigger();
    return form;
}())
