#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>
#include "support/gui/beside.h"
#include "support/gui/gallery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "support/common/recorded_messages.h"
#include "support/common/scoped_language.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"

#include "project/envelope/graphic/drawn_envelope.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "project/envelope/graphic/plan/plan_bodies.h"
#include "project/envelope/storage_class.h"
#include "project/project.h"
#include "ui/envelope/graphic/body_dialog.h"
#include "ui/envelope/graphic/building_editor.h"
#include "ui/envelope/graphic/envelope_review_dialog.h"
#include "ui/envelope/graphic/lot_dialog.h"
#include "ui/envelope/graphic/plan_picture.h"
#include "ui/envelope/graphic/surface_dialog.h"

// GCC 12 takes the side references that a body is made with for unset when it inlines their copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

CubeClass body(QString name, float xo, float yo, float xl, float yl, float angle = 0, float height = 8.1f) {
    CubeClass cube = ::body(xo, yo, xl, yl, height, angle);
    cube.Name = std::move(name);
    return cube;
}

/// A model with bodies and the two surface descriptions that every model starts with.
QH5ArchFile modelOf(std::vector<CubeClass> bodies) {
    QH5ArchFile model;
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i].MyNr = static_cast<std::int16_t>(i + 1);
    model.Cube = std::move(bodies);
    for (const char* name : {"Tak", "Bottenplatta", "Fasad mot gata", "Fasad mot gård"}) {
        FasadeData surface;
        surface.MyNr = static_cast<std::int16_t>(model.surfaces.size() + 1);
        surface.Name = name;
        model.surfaces.push_back(surface);
    }
    return model;
}

QH5ArchFile oneBody() { return modelOf({body("Kontor", 30, 20, 40, 20)}); }
QH5ArchFile twoBodies() {
    return modelOf({body("Hus A", 30, 30, 20, 10, 30), body("Hus B", 45, 30, 10, 10, 30, 5.4f)});
}
QH5ArchFile fiveBodies() {
    return modelOf({body("Lamell 1", 20, 20, 30, 12), body("Lamell 2", 40, 28, 12, 30, 0, 12),
                    body("Trapphus", 30, 26, 6, 6, 0, 13.5f), body("Flygel", 65, 35, 25, 10, 35),
                    body("Förråd", 80, 12, 8, 6, 10, 2.7f)});
}

BuildingEditor* calculated(BuildingEditor* editor) {
    editor->calculate();
    editor->choose(1);
    return editor;
}

GALLERY_WINDOW(BuildingEditorOneBody, calculated(new BuildingEditor(oneBody(), nullptr, {}, &workspace)))
GALLERY_WINDOW(BuildingEditorTwoBodies, calculated(new BuildingEditor(twoBodies(), nullptr, {}, &workspace)))
GALLERY_WINDOW(BuildingEditorFiveBodies,
               calculated(new BuildingEditor(fiveBodies(), nullptr, {}, &workspace)))
BuildingEditor* filled(BuildingEditor* editor) {
    calculated(editor);
    click(*editor, "Side");
    control<QScrollBar>(*editor, "PicScroll").setValue(10);
    return editor;
}
GALLERY_WINDOW(BuildingEditorFilled, filled(new BuildingEditor(fiveBodies(), nullptr, {}, &workspace)))
QH5ArchFile& bodiesOfTheGallery() {
    static QH5ArchFile model = twoBodies();
    return model;
}
GALLERY_WINDOW(BuildingBody, new BodyDialog(bodiesOfTheGallery(), 2, nullptr))
BodyDialog* changedBody() {
    auto* dialog = new BodyDialog(bodiesOfTheGallery(), 1, nullptr);
    type(*dialog, "Heights", "12");
    choose(*dialog, "SelFasade2", 1);
    return dialog;
}
GALLERY_WINDOW(BuildingBodyChanged, changedBody())
GALLERY_WINDOW(BuildingLot, new LotDialog({}, nullptr))

TEST(LotDialog, KeepsAStorageFigureOfItsOwnUntilAClassIsChosen) {
    LotTerms terms;
    terms.Lv_MaxStoreEffekt = 800'000;
    LotDialog dialog(terms, nullptr);
    dialog.refresh();
    EXPECT_EQ(dialog.draft(), terms);  // shown as it is, and OK keeps it
    dialog.show();
    EXPECT_TRUE(captionsIn(dialog).contains("Ok") && captionsIn(dialog).contains("Avbryt"));
    for (const auto& [stored, storage] : {std::pair{1'250'000.F, StorageClass::Normal},
                                          {1'250'001.F, StorageClass::Heavy},
                                          {300'000.F, StorageClass::Normal},
                                          {299'999.F, StorageClass::Light}})
        EXPECT_EQ(StorageClassOfBuilding(stored), storage) << stored;
    EXPECT_EQ(standardStorage(StorageClass::Heavy), 2'000'000);
}

TEST(LotDialog, TheClientsLockHoldsTheSixDrawingBoxes) {
    LotTerms terms;
    terms.GraphicRights = 1;
    LotDialog dialog(terms, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Inställningar");
    const QStringList boxes{"Grid", "GridDraw", "GridDrawThick", "Lot_Length", "Lot_Width", "Lot_Angle"};
    for (const QString& box : boxes) EXPECT_FALSE(control(dialog, box).isEnabled()) << box.toStdString();
    EXPECT_TRUE(control(dialog, "leaking").isEnabled()) << "the building's data are not locked";
    click(dialog, "LockValues");
    for (const QString& box : boxes) EXPECT_TRUE(control(dialog, box).isEnabled()) << box.toStdString();
    EXPECT_EQ(dialog.draft().GraphicRights, 0);
}

TEST(LotDialog, OpensOnTheBuildingsDataEachTimeItComesToTheFront) {
    LotDialog dialog({}, nullptr);
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>();
    tabs->setCurrentIndex(0);
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&dialog, &activated);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(captionsIn(dialog).contains("Luftläckage i byggnads stommen uttryckt i [oms/tim]"));
}

/// The boxes take any figure, a grid or a lot of nothing too: no guide lines, no bold ones.
TEST(LotDialog, TakesAnyFigure) {
    LotDialog dialog({}, nullptr);
    dialog.show();
    type(dialog, "leaking", "150");
    type(dialog, "fleffekt", "200000000");
    dialog.findChild<QTabWidget*>()->setCurrentIndex(0);
    type(dialog, "Lot_Angle", "400");
    for (const char* box : {"Grid", "GridDraw", "GridDrawThick", "Lot_Length", "Lot_Width"})
        type(dialog, box, "0");
    ASSERT_TRUE(pressOk(dialog));
    const BuildingLot& lot = dialog.draft().lot;
    EXPECT_EQ(
        std::tuple(lot.Lot_Grid, lot.Lot_GridDraw, lot.Lot_GridDrawThick, lot.Lot_Length, lot.Lot_Width),
        std::tuple(0.0F, 0.0F, 0, 0.0F, 0.0F));
    EXPECT_EQ(dialog.draft().lot.Lot_Direction, 400);
    EXPECT_EQ(dialog.draft().leakage.Bv_Leaking, 150);
    EXPECT_EQ(dialog.draft().Lv_MaxStoreEffekt, 2e8F);
}

TEST(LotDialog, MovesBodiesBackOntoASmallerLot) {
    QH5ArchFile model = modelOf({body("A", 90, 50, 20, 10), body("B", 10, 10, 10, 10)});
    Building building;
    LotTerms terms{model.lot, 0, 800'000, {0.2F, 0.3F, 0}};
    terms.lot.Lot_Width = 80;
    terms.lot.Lot_Length = 40;
    applyLotTerms(terms, model, building);
    EXPECT_FLOAT_EQ(model.Cube[0].Xo, 60);  // 80 − 20: moved, never resized
    EXPECT_FLOAT_EQ(model.Cube[0].Yo, 30);  // 40 − 10
    EXPECT_FLOAT_EQ(model.Cube[0].XL, 20);
    EXPECT_FLOAT_EQ(model.Cube[1].Xo, 10);
    EXPECT_FLOAT_EQ(building.Lv_MaxStoreEffekt, 800'000);
    EXPECT_NEAR(building.leakage.Bv_Leakfakt, 11.18, 0.01);
}

EnvelopeReviewDialog* reviewOfTwoBodies() {
    const GraphResultClass calc = drawnEnvelopeRecord(twoBodies()).value();
    GraphResultClass rev = calc;
    rev.Fasade(1).WallUval = 0.18f;
    rev.RevideratData(8) = true;  // the south wall's U-value as the user gave it
    return new EnvelopeReviewDialog(calc, rev, nullptr, measureDrawnBuilding(twoBodies().Cube),
                                    twoBodies().lot);
}
GALLERY_WINDOW(EnvelopeReview, reviewOfTwoBodies())

TEST(EnvelopeReview, ListsTheBandsFromTheTopAndShowsTheLowestFirst) {
    // Bodies 1, 2 and 3 m high side by side: bands 0–1, 1–2 and 2–3 m.
    const QH5ArchFile model = modelOf(
        {body("A", 10, 10, 5, 5, 0, 1), body("B", 20, 10, 5, 5, 0, 2), body("C", 30, 10, 5, 5, 0, 3)});
    const GraphResultClass calc = drawnEnvelopeRecord(model).value();
    EnvelopeReviewDialog dialog(calc, {}, nullptr, measureDrawnBuilding(model.Cube), model.lot);
    auto& bands = control<QListWidget>(dialog, "Intervalllist");
    ASSERT_EQ(bands.count(), 3);
    const auto entry = [](int from, int to) {
        return QString("%1 %2 %3 %4 m").arg(Strings(4007)).arg(from).arg(Strings(4008)).arg(to);
    };
    EXPECT_EQ(bands.item(0)->text(), entry(2, 3));
    EXPECT_EQ(bands.item(2)->text(), entry(0, 1));
    EXPECT_EQ(dialog.band(), 1);
    EXPECT_EQ(bands.currentRow(), 2);
    bands.setCurrentRow(0);
    EXPECT_EQ(dialog.band(), 3);

    // Without the drawing the review has its figures only.
    EnvelopeReviewDialog figuresOnly(calc, {}, nullptr);
    EXPECT_EQ(figuresOnly.findChild<QListWidget*>("Intervalllist"), nullptr);
}

TEST(EnvelopeReview, RowsThatTakeTheUsersValueAreYellow) {
    std::unique_ptr<EnvelopeReviewDialog> dialog(reviewOfTwoBodies());
    dialog->show();
    const auto ground = [&](const QString& name) {
        return control(*dialog, name).palette().color(QPalette::Base);
    };
    const QColor yellow(255, 255, 0);
    EXPECT_EQ(ground("DataOut8"), yellow);  // ticked at the last review
    EXPECT_EQ(ground("DataOut9"), QColor(Qt::white));
    type(*dialog, "DataOut0", "12");
    EXPECT_EQ(ground("DataOut0"), yellow);
    click(*dialog, "DataCC0");  // unticked: the computed value, on white
    EXPECT_EQ(ground("DataOut0"), QColor(Qt::white));
    click(*dialog, "DataCC0");  // ticked by hand: the box stays white
    EXPECT_TRUE(control<QCheckBox>(*dialog, "DataCC0").isChecked());
    EXPECT_EQ(ground("DataOut0"), QColor(Qt::white));
    type(*dialog, "DataOut0", "13");  // a value of its own turns it yellow
    EXPECT_EQ(ground("DataOut0"), yellow);
}

TEST(EnvelopeReview, TheTabOfTheComputedSolarProtectionFactorsIsNamedSo) {
    std::unique_ptr<EnvelopeReviewDialog> dialog(reviewOfTwoBodies());
    const auto* tabs = dialog->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3), Strings(11470));
    EXPECT_NE(tabs->tabText(3), Strings(7487));  // a text of the co-runs
}

TEST(EnvelopeReview, TheTopViewShowsTheWholePlotUnderTheBuildingWithAMarginRound) {
    // A body against the west edge of a square lot of 100 m: its west wall lies on the plot's edge, inside
    // the view, with the grey margin beyond it.
    QH5ArchFile model = modelOf({body("A", 5, 50, 10, 10)});
    model.lot.Lot_Width = model.lot.Lot_Length = 100;
    QImage image(208, 208, QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        drawBandFromAbove(Canvas(painter, image.rect()), measureDrawnBuilding(model.Cube), model.lot, 1);
    }
    const int row = 104;  // y = 50 m
    EXPECT_EQ(image.pixelColor(1, row), QColor(224, 224, 224));
    bool westWall = false;
    for (int x = 2; x <= 7; ++x) westWall = westWall || image.pixelColor(x, row).lightness() < 128;
    EXPECT_TRUE(westWall);
}

TEST(EnvelopeReview, TheSketchFillsItsPictureWithAFifthOfTheBuildingFreeOnEverySide) {
    const QH5ArchFile model = modelOf({body("A", 30, 20, 40, 20)});
    QImage image(350, 70, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawSlantedView(Canvas(painter, image.rect()), measureDrawnBuilding(model.Cube));
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // 0.2 / 1.4 of the picture free at each side, either way: 50 px of 350 across and 10 px of 70 down.
    EXPECT_NEAR(left, 50, 2);
    EXPECT_NEAR(right, 300, 2);
    EXPECT_NEAR(top, 10, 2);
    EXPECT_NEAR(bottom, 60, 2);
}

// A body of 10 × 10 m round (10, 10), 10 m high: its corners (5, 5) and (15, 5) lie at (6, 2.5) and
// (16, 2.5) on the ground and 10 m higher at its top, on a scale of −2 to 40 m each way.
TEST(EnvelopeReview, TheCornerSketchRingsEachCornerAtTheGroundAndAtTheTop) {
    const Plan plan = laidOut({::body(10, 10, 10, 10, 10, 0)});
    QImage image(420, 420, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawBodyCorners(Canvas(painter, image.rect()), plan);
    }
    const auto at = [&image](double u, double v) {
        return image.pixelColor(QPoint(static_cast<int>((u + 2) * 10), static_cast<int>((40 - v) * 10)));
    };
    const auto dark = [](QColor c) { return c.lightness() < 160; };
    for (const double v : {2.5, 12.5}) {
        EXPECT_TRUE(dark(at(11, v))) << "the near side at " << v;
        EXPECT_TRUE(dark(at(11, v + 5))) << "the far side at " << v + 5;
        EXPECT_TRUE(dark(at(5, v))) << "the ring round (6, " << v << ")";
        EXPECT_FALSE(dark(at(5.4, v + 0.4))) << "inside the ring at " << v;
    }
    EXPECT_FALSE(dark(at(12, 15))) << "no uprights: the top's inside is empty";

    // In the review it first shows again what the records hold, as "återställ" does.
    std::unique_ptr<EnvelopeReviewDialog> dialog(reviewOfTwoBodies());
    dialog->show();
    const QString computed = control<QLineEdit>(*dialog, "DataOut0").text();
    type(*dialog, "DataOut0", "12");
    dialog->DrawBuilding(plan);
    EXPECT_EQ(control<QLineEdit>(*dialog, "DataOut0").text(), computed);
    EXPECT_FALSE(control<QCheckBox>(*dialog, "DataCC0").isChecked());
}

TEST(EnvelopeReview, FiguresAndBandHeightsShowSevenDigitsAtMostInTheUsersDecimalSign) {
    // A body of 5 × 5 m, 10.26158 m high: the band runs to that height, and the volume is 256.5395 m³.
    const QH5ArchFile model = modelOf({body("A", 10, 10, 5, 5, 0, 10.26158f)});
    const GraphResultClass calc = drawnEnvelopeRecord(model).value();
    EnvelopeReviewDialog dialog(calc, {}, nullptr, measureDrawnBuilding(model.Cube), model.lot);
    dialog.show();
    auto& bands = control<QListWidget>(dialog, "Intervalllist");
    ASSERT_EQ(bands.count(), 1);
    EXPECT_EQ(bands.item(0)->text(), QString("%1 0 %2 10,26158 m").arg(Strings(4007), Strings(4008)));
    EXPECT_EQ(control<QLineEdit>(dialog, "DataOut47").text(), "256,5395");
}

TEST(EnvelopeReview, TheSolarProtectionTabsNameTheirFactorsAndTheRoofColumn) {
    std::unique_ptr<EnvelopeReviewDialog> dialog(reviewOfTwoBodies());
    dialog->show();
    auto* tabs = dialog->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(2);
    const QStringList captions = captionsIn(*tabs->currentWidget());
    for (const char* caption : {"Tak", "Direkt, varm period", "Diffus, varm period", "Direkt, Kall period",
                                "Diffus Kall period.", "Varm bryt-temperatur", "[-]*", "[°C]"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_TRUE(captions.filter("* ").size() == 1) << "the footnote of the factors";
}

// A caption that holds its unit gets no second one beside it.
TEST(EnvelopeReview, TheCurtainsRowShowsItsUnitOnce) {
    std::unique_ptr<EnvelopeReviewDialog> dialog(reviewOfTwoBodies());
    dialog->show();
    auto* tabs = dialog->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    const QStringList captions = captionsIn(*tabs->currentWidget());
    const qsizetype row = captions.indexOf(Strings(858));
    ASSERT_GE(row, 0);
    EXPECT_NE(captions.value(row + 1), "[-]");
}

TEST(EnvelopeReview, TicksWhatIsTypedAndTakesOnlyTickedRows) {
    const GraphResultClass calc = drawnEnvelopeRecord(oneBody()).value();
    EnvelopeReview review = startReview(calc, {});
    EXPECT_FALSE(review.ticked.at(0));
    EXPECT_EQ(review.value.at(0), calc.Fasade(1).WallArea);

    editReview(review, 8, 0.18);  // the south wall's U-value
    EXPECT_TRUE(review.ticked.at(8));
    editReview(review, 9, calc.Fasade(2).WallUval);  // the computed value typed again ticks nothing
    EXPECT_FALSE(review.ticked.at(9));
    editReview(review, 45, 999);
    tickReview(review, 45, false);  // unticked: the computed value comes back
    EXPECT_EQ(review.value.at(45), calc.FloorArea);

    const GraphResultClass rev = acceptReview(review);
    EXPECT_FLOAT_EQ(rev.Fasade(1).WallUval, 0.18f);
    EXPECT_TRUE(rev.RevideratData(8));
    EXPECT_FALSE(rev.RevideratData(45));
    EXPECT_EQ(rev.FloorArea, calc.FloorArea);
    EXPECT_EQ(rev.Fasade(4).WallArea, calc.Fasade(4).WallArea);

    // The next review starts from the ticked value.
    const EnvelopeReview again = startReview(calc, rev);
    EXPECT_TRUE(again.ticked.at(8));
    EXPECT_DOUBLE_EQ(again.value.at(8), 0.18f);
}

TEST(BuildingEditor, TransfersOnlyAnAcceptedReview) {
    BuildingEditor editor(oneBody(), nullptr);
    int reviews = 0;
    editor.reviewer = [&](const GraphResultClass&,
                          const GraphResultClass&) -> std::optional<GraphResultClass> {
        ++reviews;
        return std::nullopt;  // Cancel, or the close box
    };
    EXPECT_FALSE(editor.transfer());
    EXPECT_FALSE(editor.transferred());
    EXPECT_EQ(editor.result(), 0);  // the editor stays open

    editor.reviewer = [&](const GraphResultClass& calc, const GraphResultClass& rev) {
        ++reviews;
        return std::optional(acceptReview(startReview(calc, rev)));
    };
    EXPECT_TRUE(editor.transfer());
    EXPECT_TRUE(editor.transferred());
    EXPECT_EQ(reviews, 2);
    // The long facades of 40 × 8.1 m face south and north.
    const QH5ArchFile& model = editor.draft();
    EXPECT_FLOAT_EQ(model.Rev.Fasade(1).WallArea, 324);
    EXPECT_FLOAT_EQ(model.Rev.Fasade(2).WallArea, 162);
    EXPECT_FLOAT_EQ(model.Rev.FloorArea, 800);
}

TEST(BuildingEditor, TheRunAfterATransferSaysInSwedishThatItComesFromTheDrawing) {
    const InEnglish english;
    TestWorkspace workspace;
    QWidget main;
    auto* editor = openedOnceBeside<BuildingEditor>(main, [&] { editGraphicModel(&main, workspace); });
    ASSERT_TRUE(editor);
    editor->reviewer = [](const GraphResultClass& calc, const GraphResultClass& rev) {
        return std::optional(acceptReview(startReview(calc, rev)));
    };
    ASSERT_TRUE(editor->transfer());
    ASSERT_FALSE(workspace.actions.isEmpty());
    EXPECT_EQ(workspace.actions.last(), "Grafisk meny 1");
}

TEST(BuildingEditor, AnEmptyDrawingHasNothingToReview) {
    BuildingEditor editor(modelOf({}), nullptr);
    editor.reviewer = [](const GraphResultClass&,
                         const GraphResultClass&) -> std::optional<GraphResultClass> {
        ADD_FAILURE() << "reviewed";
        return std::nullopt;
    };
    EXPECT_FALSE(editor.transfer());
}

// Bodies 8.1 and 5.4 m high make two storey bands: the bar is a tenth full as the panel opens, 0.35 and 0.7
// after the bands, then 0.8, 0.9 and full as the base, the roof and the averages are worked out. The panel
// is gone by the time the figures are reviewed.
TEST(BuildingEditor, ShowsHowFarTheFiguresHaveComeUntilTheyAreReviewed) {
    std::vector<double> shares;
    ASSERT_TRUE(drawnEnvelopeRecord(twoBodies(), nullptr, [&](double share) { shares.push_back(share); }));
    using testing::DoubleEq;
    EXPECT_THAT(shares, testing::ElementsAre(DoubleEq(0.35), DoubleEq(0.7), DoubleEq(0.8), DoubleEq(0.9),
                                             DoubleEq(1)));

    BuildingEditor editor(twoBodies(), nullptr);
    const QWidget& panel = control<QWidget>(editor, "ShowCalcs");
    EXPECT_TRUE(panel.isHidden());
    const auto& words = control<QLabel>(editor, "Label3");
    EXPECT_EQ(words.text(), "Överför data från ritning till simulering");
    EXPECT_LE(words.sizeHint().width(), words.width());  // not cut off
    int fullBar = 0;
    bool hiddenForReview = false;
    editor.reviewer = [&](const GraphResultClass&,
                          const GraphResultClass&) -> std::optional<GraphResultClass> {
        fullBar = control<QWidget>(editor, "TimeS1").width();
        hiddenForReview = panel.isHidden();
        return std::nullopt;
    };
    EXPECT_FALSE(editor.transfer());
    EXPECT_TRUE(hiddenForReview);
    EXPECT_EQ(fullBar, 296);
}

TEST(BuildingEditor, CommandsAddCopyAndRemoveBodies) {
    BuildingEditor editor(twoBodies(), nullptr);
    editor.addBody();
    ASSERT_EQ(editor.draft().Cube.size(), 3u);
    EXPECT_EQ(editor.draft().Cube[2].MyNr, 3);
    EXPECT_TRUE(editor.draft().Cube[2].Name.endsWith(" 3"));
    EXPECT_EQ(editor.draft().Cube[2].Xo, 10);  // a new body has the defaults
    editor.copyBody(1);
    const CubeClass& copy = editor.draft().Cube[3];
    EXPECT_EQ(copy.MyNr, 4);
    EXPECT_EQ((std::array{copy.Xo, copy.Yo, copy.XL}), (std::array{31.f, 31.f, 20.f}));
    EXPECT_TRUE(copy.Name.endsWith("Hus A"));
    CubeClass moved = editor.draft().Cube[1];
    moved.Xo = 50;
    moved.Yo = 40;
    editor.reshapeBody(2, moved);
    EXPECT_EQ((std::array{editor.draft().Cube[1].Xo, editor.draft().Cube[1].Yo}), (std::array{50.f, 40.f}));
    EXPECT_EQ(editor.chosen(), 0);  // let go after the drag
}

// A body's four commands stand in its menu alone, in Swedish in every language.
TEST(BuildingEditor, ABodysCommandsStandInItsMenuOnlyAndInSwedish) {
    const InEnglish english;
    BuildingEditor editor(twoBodies(), nullptr);
    editor.show();
    const QStringList commands{"Egenskaper", "Ändra i konstruktionsdetalj", "Gör en ny kopia av denna",
                               "Ta bort"};
    const QStringList captions = captionsIn(editor);
    for (int text : {11445, 11446, 11447, 11448})
        EXPECT_FALSE(captions.contains(Strings(text))) << Strings(text).toStdString();
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (const QAction* action : menu->actions()) shown << action->text();
        menu->close();
    });
    click(editor, "elPart");
    control<QComboBox>(editor, "PartSelection").activated(0);
    EXPECT_EQ(shown, commands);
}

// The plan has places for 999 bodies: a new body or a copy beyond them is not made, and the drawing stays
// whole.
TEST(BuildingEditor, NoBodyIsMadeBeyondTheLastPlace) {
    std::vector<CubeClass> many(999, body("Hus", 30, 30, 20, 10, 30));
    BuildingEditor editor(modelOf(many), nullptr);
    editor.addBody();
    editor.copyBody(1);
    ASSERT_EQ(editor.draft().Cube.size(), 999u);
    EXPECT_EQ(editor.draft().Cube.back().Name, "Hus");
}

TEST(BuildingEditor, TheListOfBodiesWaitsForAChoiceAndShowsItsMenuBelow) {
    BuildingEditor editor(twoBodies(), nullptr);
    editor.show();
    auto& list = control<QComboBox>(editor, "PartSelection");
    EXPECT_FALSE(list.isVisible());
    click(editor, "elPart");  // SelPart
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.placeholderText(), "Välj ett objekt");
    EXPECT_EQ(list.currentIndex(), -1);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(1), "2 Hus B");
    // The choice shows the body with its handles and its menu, one menu height below the list's top; the
    // copy command ends with no body chosen.
    QPoint menuAt;
    int chosenWhileOpen = -1;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        menuAt = menu->pos() - QPoint(0, menu->height());
        chosenWhileOpen = editor.picture().selected();
        menu->actions().at(2)->trigger();  // Gör en ny kopia av denna
        menu->close();
    });
    list.activated(1);
    EXPECT_EQ(chosenWhileOpen, 2);
    EXPECT_EQ(menuAt.y(), list.mapToGlobal(QPoint(0, 0)).y());
    EXPECT_FALSE(list.isVisible());
    ASSERT_EQ(editor.draft().Cube.size(), 3u);
    EXPECT_TRUE(editor.draft().Cube[2].Name.endsWith("Hus B"));
    EXPECT_EQ(editor.chosen(), 0);
    // The menu goes when the pointer moves more than 20 m of the lot away from it.
    bool leftOpen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        const QPoint far = editor.picture().mapToGlobal(editor.picture().toPixel(-60, -60).toPoint());
        QMouseEvent move(QEvent::MouseMove, menu->mapFromGlobal(far), far, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(menu, &move);
        QTimer::singleShot(0, [&] {
            if (QWidget* still = QApplication::activePopupWidget()) {
                leftOpen = true;
                still->close();
            }
        });
    });
    editor.showBodyList();
    list.activated(0);
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(editor.draft().Cube.size(), 3u);
    // A press on the drawing puts a shown list away.
    editor.showBodyList();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), editor.picture().mapToGlobal(QPoint(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor.picture(), &press);
    EXPECT_FALSE(list.isVisible());
    // With no body chosen, the keyboard's menu key asks for the list as a press beside every body does.
    editor.choose(0);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          editor.picture().mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&editor.picture(), &key);
    EXPECT_TRUE(list.isVisible());
}

TEST(PlanPicture, AMenuStaysInTheDrawingAndGoesWhenThePointerLeavesItByTwentyMetres) {
    // 104 m across 640 pixels: 6.154 a metre. A menu of 120 × 80 pixels is 19.5 × 13 m of the lot.
    QH5ArchFile model = modelOf({});
    PlanPicture picture(model, nullptr);
    picture.resize(640, 420);
    const QSize menu(120, 80);
    // Pressed 5 m above the south edge it would reach below it: its top goes to 1.5 × 13 m.
    const QPoint low = picture.menuCorner(picture.toPixel(50, 5), menu);
    EXPECT_EQ(low.x(), picture.toPixel(50, 5).toPoint().x());
    EXPECT_NEAR(low.y(), picture.toPixel(0, 19.5).y(), 1);
    // Pressed 3 m from the east edge it would pass the picture: it ends there.
    const QPoint east = picture.menuCorner(picture.toPixel(97, 30), menu);
    EXPECT_EQ(east, QPoint(640 - 120, picture.toPixel(97, 30).toPoint().y()));

    const QRect shown(picture.toPixel(50, 30).toPoint(), menu);  // 50–69.5 m east, 17–30 m north
    for (const auto& [x, y, far] : {std::tuple{89.0, 25.0, false},
                                    {90.0, 25.0, true},
                                    {31.0, 25.0, false},
                                    {29.0, 25.0, true},
                                    {60.0, 49.5, false},
                                    {60.0, 50.5, true},
                                    {60.0, -2.5, false},
                                    {60.0, -3.5, true}})
        EXPECT_EQ(picture.farFromMenu(picture.toPixel(x, y), shown), far) << x << " " << y;
}

void mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(&widget, &event);
}

TEST(PlanPicture, DrawsFivePixelSidesAndOnlyTheChosenBodysRingAndHandles) {
    const QH5ArchFile model = modelOf({body("A", 35, 25, 30, 20)});
    PlanPicture picture(model, nullptr);
    picture.resize(640, 420);
    const auto colourAt = [&](const QImage& image, double x, double y, QPointF offset = {}) {
        return image.pixelColor((picture.toPixel(x, y) + offset).toPoint());
    };
    const QColor ground = colourAt(picture.grab().toImage(), 5, 5);  // the lot, away from the body

    QImage image = picture.grab().toImage();
    // Side 1 lies at y = 35 in red, side 3 at y = 15 in silver, both 5 pixels wide; inside is the lot's
    // ground.
    for (double off : {-1.0, 0.0, 1.0}) {
        EXPECT_EQ(colourAt(image, 35, 35, {0, off}), QColor(255, 0, 0)) << off;
        EXPECT_EQ(colourAt(image, 35, 15, {0, off}), QColor(192, 192, 192)) << off;
    }
    EXPECT_EQ(colourAt(image, 27.3, 21.7), ground);

    picture.setSelected(1);
    image = picture.grab().toImage();
    EXPECT_EQ(colourAt(image, 35, 25), QColor(0, 255, 0));  // the centre's handle
    // Inside the ring a grey hatch down to the right over the lot's ground, and the handle's rim is black.
    int hatch = 0, open = 0, rim = 0;
    const QPointF inside = picture.toPixel(27.3, 21.7), middle = picture.toPixel(35, 25);
    for (int i = 0; i < 40; ++i) {
        const QColor seen = image.pixelColor((inside + QPointF(i, 0)).toPoint());
        hatch += seen == QColor(176, 176, 176);
        open += seen == ground;
        rim += image.pixelColor((middle + QPointF(i, 0)).toPoint()).lightness() < 80;
    }
    EXPECT_GT(hatch, 2);
    EXPECT_GT(open, 10);
    EXPECT_GT(rim, 0);
    // The turning ring: a dotted light grey circle through the corners, 18.03 m about the centre.
    int onRing = 0;
    for (int i = 0; i < 72; ++i) {
        const double a = i * 5 * 3.1416 / 180;
        onRing += colourAt(image, 35 + 18.03 * std::cos(a), 25 + 18.03 * std::sin(a)) != ground;
    }
    EXPECT_GT(onRing, 10);

    // While the mouse drags the body by its centre, it is drawn black where it stands, the dashed outline of
    // where it goes beside it, and no other colour of it is left.
    const QPointF centre = picture.toPixel(35, 25);
    mouse(picture, QEvent::MouseMove, centre, Qt::NoButton);
    mouse(picture, QEvent::MouseButtonPress, centre);
    mouse(picture, QEvent::MouseMove, picture.toPixel(35, 10));
    image = picture.grab().toImage();
    for (const auto& [x, y] : {std::pair{35.0, 35.0}, {35.0, 15.0}, {50.0, 25.0}, {35.0, 25.0}})
        EXPECT_EQ(colourAt(image, x, y), QColor(Qt::black)) << x << " " << y;
    mouse(picture, QEvent::MouseButtonRelease, picture.toPixel(35, 10));
}

TEST(PlanPicture, TheGridHasThickWestAndSouthBordersAndTheLotNoOtherFrame) {
    // A lot of 95 × 62 m with a line every 10 m, every third thick: the lines at 0 (the border) and 30 are
    // thick, 10 and 20 thin, and nothing is drawn along the east edge at 95 m.
    QH5ArchFile model = modelOf({});
    model.lot.Lot_Width = 95;
    model.lot.Lot_GridDraw = 10;
    model.lot.Lot_GridDrawThick = 3;
    PlanPicture picture(model, nullptr);
    picture.resize(640, 420);
    const QImage image = picture.grab().toImage();
    const auto greyAcross = [&](double x) {  // light grey pixels across the line at x, at y = 50 m
        const QPoint at = picture.toPixel(x, 50).toPoint();
        int grey = 0;
        for (int dx = -3; dx <= 3; ++dx)
            grey += image.pixelColor(at + QPoint(dx, 0)) == QColor(224, 224, 224);
        return grey;
    };
    EXPECT_GE(greyAcross(0), 2);
    EXPECT_GE(greyAcross(30), 2);
    EXPECT_LE(greyAcross(10), 1);
    EXPECT_LE(greyAcross(20), 1);
    for (int dx = -3; dx <= 3; ++dx)  // the lot's ground or the white beyond it, nothing darker
        EXPECT_GE(image.pixelColor(picture.toPixel(95, 55).toPoint() + QPoint(dx, 0)).red(), 240) << dx;
}

TEST(PlanPicture, ABodyIsHitBesideItsBoxOnlyOnceDrawnWithItsHandles) {
    // Body 1 spans x 10–20 m; a point 0.1 m east of it lies within its handles' radius, once it has one.
    QH5ArchFile model = modelOf({body("A", 15, 15, 10, 10), body("B", 60, 15, 10, 10)});
    PlanPicture picture(model, nullptr);
    picture.resize(640, 420);
    EXPECT_GT(picture.handleRadius(), 0.1);
    EXPECT_EQ(picture.bodyAt({20.1, 15}), 0);
    EXPECT_EQ(picture.bodyAt({19.9, 15}), 1);
    picture.setSelected(1);
    picture.setSelected(0);
    EXPECT_EQ(picture.bodyAt({20.1, 15}), 1);
    // It keeps its radius when an earlier body is taken out and it moves down a place.
    picture.setSelected(2);
    model.Cube.erase(model.Cube.begin());
    picture.removedBody(1);
    EXPECT_EQ(picture.bodyAt({65.1, 15}), 1);
    picture.replacedBodies();
    EXPECT_EQ(picture.bodyAt({65.1, 15}), 0);
}

TEST(BuildingEditor, ATurnDrawsTheAxesThroughTheMiddleItWentRound) {
    BuildingEditor editor(modelOf({body("A", 20, 20, 10, 10), body("B", 60, 20, 10, 10)}), nullptr);
    editor.show();
    const PlanPicture* picture = &editor.picture();
    EXPECT_TRUE(picture->guides().empty());
    click(editor, "<");
    // The extent ran from 15 to 65 m and 15 to 25 m: the axes cross at (40, 20), between the bodies.
    using Lines = std::vector<std::array<float, 4>>;
    EXPECT_EQ(picture->guides(), (Lines{{15, 20, 65, 20}, {40, 15, 40, 25}}));
    editor.addBody();  // the next change of the drawing takes them away
    EXPECT_TRUE(picture->guides().empty());

    // An empty drawing has no extent: the axes run from its starting values, along y = 0 and x = 0.
    BuildingEditor empty(modelOf({}), nullptr);
    empty.show();
    click(empty, "<");
    EXPECT_EQ(empty.picture().guides(), (Lines{{10000, 0, -10000, 0}, {0, 10000, 0, -10000}}));
}

// Nothing shows the button that tries the turn; pressed, it leaves its report on the clipboard alone.
TEST(BuildingEditor, AHiddenButtonPutsTheTriedTurnOnTheClipboard) {
    BuildingEditor editor(oneBody(), nullptr);
    editor.show();
    auto* button = editor.findChild<QPushButton*>("Turn_MyCubetestk");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->text(), "Command1");
    QGuiApplication::clipboard()->setText("kvar");
    button->click();
    const QString report = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(report.startsWith("\nVink=0 Radie=10 Vink=")) << report.toStdString();
    EXPECT_FALSE(report.contains("kvar"));
}

TEST(PlanPicture, HandlesMoveStretchAndTurnABody) {
    using Handle = PlanPicture::Handle;
    const CubeClass square = body("A", 10, 10, 10, 10);
    struct Case {
        Handle handle;
        QPointF to;
        std::array<float, 5> expected;  // Xo, Yo, XL, YL, Angle
    };
    for (const Case& c : {Case{Handle::Centre, {13, 8}, {13, 8, 10, 10, 0}},
                          Case{Handle::Side1, {10, 17}, {10, 11, 10, 12, 0}},   // north side 2 m up
                          Case{Handle::Side2, {14, 10}, {9.5f, 10, 9, 10, 0}},  // east side 1 m in
                          Case{Handle::Side3, {10, 5}, {10, 10, 10, 10, 0}},    // along the south side
                          Case{Handle::Side4, {-100, 10}, {-42.5f, 10, 115, 10, 0}},
                          Case{Handle::Ring, {20, 10}, {10, 10, 10, 10, 90}}}) {  // from north to east
        const QPointF from = c.handle == Handle::Side1   ? QPointF(10, 15)
                             : c.handle == Handle::Side2 ? QPointF(15, 10)
                             : c.handle == Handle::Side3 ? QPointF(10, 5)
                             : c.handle == Handle::Side4 ? QPointF(5, 10)
                             : c.handle == Handle::Ring  ? QPointF(10, 20)
                                                         : QPointF(10, 10);
        const CubeClass changed = PlanPicture::dragged(square, c.handle, from, c.to);
        EXPECT_EQ((std::array{changed.Xo, changed.Yo, changed.XL, changed.YL, changed.Angle}), c.expected)
            << static_cast<int>(c.handle);
    }
    // A side never goes below 0.2 m, and the side of a turned body follows the pointer across it.
    EXPECT_FLOAT_EQ(PlanPicture::dragged(square, Handle::Side1, {10, 15}, {10, -40}).YL, 0.2f);
    const CubeClass turned = body("B", 10, 10, 10, 10, 90);  // side 1 now faces east
    const CubeClass longer = PlanPicture::dragged(turned, Handle::Side1, {15, 10}, {17, 10});
    EXPECT_EQ((std::array{longer.Xo, longer.YL}), (std::array{11.f, 12.f}));
}

TEST(PlanPicture, ASideMovesTheCentreByHalfThePointersWayAndTheLengthStopsAtTwentyCentimetres) {
    using Handle = PlanPicture::Handle;
    // The east side of a 20 m wide body dragged 30 m west: 0.2 m wide, centred 15 m west of where it was.
    const CubeClass wide = body("A", 50, 20, 20, 10);
    const CubeClass narrow = PlanPicture::dragged(wide, Handle::Side2, {60, 20}, {30, 20});
    EXPECT_EQ((std::array{narrow.Xo, narrow.Yo, narrow.XL, narrow.YL}), (std::array{35.f, 20.f, 0.2f, 10.f}));
    // A body turned to 330° is handled as at −30°, so its north side moves north, and keeps that angle.
    const CubeClass turned =
        PlanPicture::dragged(body("B", 50, 20, 20, 10, 330), Handle::Side1, {0, 0}, {5, 3});
    EXPECT_EQ((std::array{turned.Xo, turned.Yo, turned.YL, turned.Angle}),
              (std::array{50.f, 21.5f, 13.f, -30.f}));
    // Turned by 180°, the east side faces west: a pull 2 m west lengthens it by 2 m.
    const CubeClass back =
        PlanPicture::dragged(body("C", 50, 20, 20, 10, 180), Handle::Side2, {0, 0}, {-2, 0});
    EXPECT_EQ((std::array{back.Xo, back.XL}), (std::array{49.f, 22.f}));
    // The ring turns in whole degrees from its first step: 44.6° clockwise gives 44°, 0.4° back gives −1°.
    const CubeClass square = body("D", 0, 0, 10, 10, 10);
    const double a = 44.6 * 3.1416 / 180, b = 0.4 * 3.1416 / 180;
    EXPECT_FLOAT_EQ(
        PlanPicture::dragged(square, Handle::Ring, {0, 10}, {10 * std::sin(a), 10 * std::cos(a)}).Angle, 54);
    EXPECT_FLOAT_EQ(
        PlanPicture::dragged(square, Handle::Ring, {0, 10}, {-10 * std::sin(b), 10 * std::cos(b)}).Angle, 9);
}

TEST(PlanPicture, AFilledViewScrollsAlongTheRelativelyLongerDirection) {
    struct Case {
        float width, length;  // of the lot, m
        QSizeF area;          // of the picture
        int scroll;
        std::int16_t direction;
        float scrollValue;
        int maximum;
        QRectF shown;
    };
    // 100 × 62 m in 352 × 252: rel = 0.62 / (252 / 352) = 0.866, so 13.4 m east–west.
    for (const Case& c : {Case{100, 62, {352, 252}, 5, 1, 13.397f, 13, {5, 0, 87, 62}},
                          Case{100, 62, {352, 252}, 99, 1, 13.397f, 13, {13, 0, 87, 62}},
                          Case{100, 50, {200, 100}, 3, 1, 0, 0, {0, 0, 100, 50}},     // as proportioned
                          Case{40, 100, {200, 100}, 30, 0, 80, 80, {0, 30, 40, 20}},  // rel = 5
                          Case{10, 10, {30, 40}, 0, 1, 2.5f, 2, {0, 0, 8, 10}},       // halves to even
                          Case{14, 14, {30, 40}, 0, 1, 3.5f, 4, {0, 0, 10, 14}}}) {
        BuildingLot lot;
        lot.Lot_Width = c.width;
        lot.Lot_Length = c.length;
        const PlotView view = plotView(lot, c.area, true, c.scroll);
        EXPECT_EQ(view.ScrollDirectionX, c.direction) << c.width << " " << c.length;
        EXPECT_NEAR(view.ScrollValue, c.scrollValue, 1e-3) << c.width << " " << c.length;
        EXPECT_EQ(view.scrollMaximum, c.maximum) << c.width << " " << c.length;
        EXPECT_EQ(view.shown, c.shown) << c.width << " " << c.length;
    }
    // Fitted, the whole lot shows, whatever the scroll bar says.
    EXPECT_EQ(plotView(BuildingLot{}, {352, 252}, false, 5).shown, QRectF(0, 0, 100, 62));
}

TEST(PlanPicture, TheMousePicksAndMovesWhatIsDrawnUnderItInBothLayouts) {
    // Body 1 at x 15–25 m and body 2 at 85–95 m, both at y 26–36 m, on the lot of 100 × 62 m.
    QH5ArchFile model = modelOf({body("A", 20, 31, 10, 10), body("B", 90, 31, 10, 10)});
    PlanPicture picture(model);
    picture.resize(400, 300);  // the part shown is widened by 2 % on every side
    int picked = -1;
    picture.picked = [&](int n) { picked = n; };
    picture.reshaped = [&](int n, const CubeClass& changed) {
        model.Cube[static_cast<std::size_t>(n - 1)] = changed;
    };
    const auto clickAt = [&](QPointF at) {
        picked = -1;
        mouse(picture, QEvent::MouseButtonPress, at);
        mouse(picture, QEvent::MouseButtonRelease, at);
        return picked;
    };
    // Fitted: 104 m across 400 pixels, 3.846 a metre, the lot's south-west corner at (7.69, 269.23). A press
    // beside the picked body's handles lets it go, and only the next picks.
    const double f = 400 / 104.0, x0 = (400 - 100 * f) / 2, y0 = (300 + 62 * f) / 2;
    EXPECT_EQ(clickAt({x0 + 20 * f, y0 - 31 * f}), 1);
    EXPECT_EQ(clickAt({x0 + 90 * f, y0 - 31 * f}), 0);
    EXPECT_EQ(clickAt({x0 + 90 * f, y0 - 31 * f}), 2);
    EXPECT_EQ(clickAt({x0 + 8 * f, 150}), 0);  // 8 m east: beside body 1
    EXPECT_EQ(clickAt({x0 + 8 * f, 150}), 0);
    // Filled and scrolled 13 m east: 400 × 300 pixels show 83 m of the lot's 100 (rel = 0.62 / 0.75), widened
    // by 2 % on every side: 4.634 pixels a metre.
    picture.setView(true, 13);
    const double s = 400 / (1.04 * 83), left = (400 - 83 * s) / 2 - 13 * s, bottom = (300 + 62 * s) / 2;
    const auto at = [&](double x, double y) { return QPointF(left + x * s, bottom - y * s); };
    EXPECT_EQ(clickAt(at(20, 31)), 1);
    EXPECT_EQ(clickAt(at(90, 31)), 0);
    EXPECT_EQ(clickAt(at(90, 31)), 2);
    EXPECT_EQ(picture.toLot(at(20, 31)), QPointF(20, 31));
    // The box of a turned body counts, first body first: (26, 31) lies beside A's outline turned by 45°,
    // within its box that reaches to x = 27.07 m.
    model.Cube[0].Angle = 45;
    EXPECT_EQ(picture.bodyAt({26, 36}), 1);
    model.Cube[0].Angle = 0;

    // A drag of 10 m by body 1's centre, as the filled picture measures it, held where the pointer last
    // showed it; then the body is let go.
    picture.setSelected(1);
    mouse(picture, QEvent::MouseMove, at(17, 28), Qt::NoButton);
    EXPECT_EQ(picture.cursor().shape(), Qt::ArrowCursor) << "inside, away from the handles";
    mouse(picture, QEvent::MouseMove, at(20, 31), Qt::NoButton);
    EXPECT_EQ(picture.cursor().shape(), Qt::SizeAllCursor);
    mouse(picture, QEvent::MouseButtonPress, at(20, 31));
    mouse(picture, QEvent::MouseMove, at(30, 36));
    mouse(picture, QEvent::MouseButtonRelease, at(30, 36));
    EXPECT_EQ((std::array{model.Cube[0].Xo, model.Cube[0].Yo}), (std::array{30.f, 36.f}));
    EXPECT_EQ(picture.selected(), 0);
    mouse(picture, QEvent::MouseMove, at(30, 36), Qt::NoButton);
    EXPECT_EQ(picture.cursor().shape(), Qt::ArrowCursor);

    // A press on a body that is not picked, dragged at once, holds no handle: the body stays, rounded.
    EXPECT_EQ(clickAt(at(30, 36)), 0);  // ends the picking
    model.Cube[1].Xo = 90.04f;
    mouse(picture, QEvent::MouseButtonPress, at(90, 31));
    mouse(picture, QEvent::MouseMove, at(80, 31));
    mouse(picture, QEvent::MouseButtonRelease, at(80, 31));
    EXPECT_EQ((std::array{model.Cube[1].Xo, model.Cube[1].XL}), (std::array{90.f, 10.f}));
    EXPECT_EQ(picture.selected(), 0);

    // A side takes at most one step in 300 ms: the second pull, at once after the first, is dropped.
    clickAt(at(60, 10));
    picture.setSelected(2);
    mouse(picture, QEvent::MouseMove, at(95, 31), Qt::NoButton);  // the east side's middle
    mouse(picture, QEvent::MouseButtonPress, at(95, 31));
    mouse(picture, QEvent::MouseMove, at(97, 31));
    mouse(picture, QEvent::MouseMove, at(99, 31));
    mouse(picture, QEvent::MouseButtonRelease, at(99, 31));
    EXPECT_EQ((std::array{model.Cube[1].Xo, model.Cube[1].XL}), (std::array{91.f, 12.f}));

    // With Shift the nearest centre is taken, even far from every body; a right press beside all asks for
    // the list.
    int menus = 0, lists = 0;
    picture.menuAsked = [&](int, QPoint) { ++menus; };
    picture.listAsked = [&] { ++lists; };
    picked = -1;
    mouse(picture, QEvent::MouseButtonPress, at(70, 5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(picked, 2);  // (70, 5) lies 33 m from (91, 31) and 51 m from (30, 36)
    picked = -1;
    mouse(picture, QEvent::MouseButtonPress, at(70, 5), Qt::RightButton);
    EXPECT_EQ((std::array{menus, lists}), (std::array{1, 1}));
    // That right press let body 2 go: a press on its centre then only ends the picking, and the next picks.
    EXPECT_EQ((std::array{picked, picture.selected()}), (std::array{0, 0}));
    EXPECT_EQ(clickAt(at(91, 31)), 0);
    EXPECT_EQ(clickAt(at(91, 31)), 2);
}

// OK in the body window leaves the body picked for the mouse, as a press on it does: a press on its turning
// ring beyond its box holds it.
TEST(BuildingEditor, TheBodyWindowsOkLeavesTheBodyPickedForTheMouse) {
    BuildingEditor editor(oneBody(), nullptr);  // 40 × 20 m at (30, 20): the ring reaches 22.4 m out
    editor.show();
    editor.editBody(1);
    auto* window = editor.findChild<BodyDialog*>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(pressOk(*window));
    PlanPicture& picture = editor.picture();
    ASSERT_EQ(picture.selected(), 1);
    const QPointF ring = picture.toPixel(30, 41);  // 11 m north of the box
    mouse(picture, QEvent::MouseMove, ring, Qt::NoButton);
    mouse(picture, QEvent::MouseButtonPress, ring);
    EXPECT_EQ(picture.selected(), 1);
    EXPECT_EQ(editor.chosen(), 1);
}

TEST(PlanPicture, ThePointerShowsWhichWayAHandleMoves) {
    using Handle = PlanPicture::Handle;
    struct Case {
        Handle handle;
        float angle;
        Qt::CursorShape shape;
    };
    for (const Case& c :
         {Case{Handle::Side1, 0, Qt::SizeVerCursor}, Case{Handle::Side1, 44, Qt::SizeVerCursor},
          Case{Handle::Side1, 45, Qt::SizeHorCursor}, Case{Handle::Side2, 90, Qt::SizeVerCursor},
          Case{Handle::Side4, 330, Qt::SizeHorCursor},  // as −30°
          Case{Handle::Side3, 180, Qt::SizeVerCursor}, Case{Handle::Side3, -100, Qt::SizeHorCursor},
          Case{Handle::Centre, 10, Qt::SizeAllCursor}, Case{Handle::Ring, 0, Qt::ForbiddenCursor},
          Case{Handle::None, 0, Qt::ArrowCursor}})
        EXPECT_EQ(PlanPicture::handleCursor(c.handle, c.angle), c.shape)
            << static_cast<int>(c.handle) << " " << c.angle;
}

TEST(BuildingEditor, TheFillBoxShowsTheScrollBarAndClearingItLeavesIt) {
    BuildingEditor editor(oneBody(), nullptr);
    editor.show();
    auto& scroll = control<QScrollBar>(editor, "PicScroll");
    const QWidget& overview = control(editor, "ScrollPic");
    EXPECT_FALSE(scroll.isVisible());
    click(editor, "Side");
    EXPECT_TRUE(scroll.isVisible());
    EXPECT_TRUE(overview.isVisible());
    EXPECT_TRUE(editor.picture().view().fill);
    EXPECT_EQ(scroll.maximum(), editor.picture().view().scrollMaximum);
    scroll.setValue(scroll.maximum());
    EXPECT_EQ(editor.picture().view().scroll, scroll.maximum());
    click(editor, "Side");
    EXPECT_FALSE(editor.picture().view().fill);
    EXPECT_TRUE(scroll.isVisible()) << "clearing only draws the whole lot again";
    EXPECT_TRUE(overview.isVisible());
}

TEST(PlanPicture, AHugeLotIsDrawnAtOnce) {
    QH5ArchFile model = oneBody();
    model.lot.Lot_Width = model.lot.Lot_Length = 1e9f;  // as much as the lot's boxes take
    model.lot.Lot_GridDraw = 1;
    PlanPicture picture(model);
    picture.resize(400, 400);
    QElapsedTimer clock;
    clock.start();
    const QImage image = picture.grab().toImage();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(image.isNull());
}

TEST(PlanPicture, AFineGridIsDrawnAndEnds) {
    // A spacing is rounded to whole metres, half to even, and one that rounds to none is a metre.
    for (const auto& [spacing, metres] : {std::pair{0.4f, 1}, {0.5f, 1}, {0.6f, 1}, {2.5f, 2}, {3.5f, 4}}) {
        QH5ArchFile model = oneBody();
        model.lot.Lot_Width = model.lot.Lot_Length = 100;
        model.lot.Lot_GridDraw = spacing;
        model.lot.Lot_GridDrawThick = -1;  // thin lines only
        PlanPicture picture(model);
        picture.resize(800, 800);
        const QImage image = picture.grab().toImage();
        // Along a row between two grid lines, east of the body and the north arrow.
        const double y = 60 + metres / 2.0;
        const auto at = [&](double x) { return image.pixelColor(picture.toPixel(x, y).toPoint()); };
        const QColor lot(250, 252, 248);
        for (int line = 60; line <= 96; line += metres) {
            const QPointF pixel = picture.toPixel(line, y);
            const bool drawn = std::ranges::any_of(std::array{-1, 0, 1}, [&](int dx) {
                return image.pixelColor(pixel.toPoint() + QPoint(dx, 0)).red() < lot.red();
            });
            EXPECT_TRUE(drawn) << spacing << " m: no line at " << line << " m";
            EXPECT_EQ(at(line + metres / 2.0), lot)
                << spacing << " m: a line between " << line << " m and the next";
        }
    }
}

TEST(BuildingEditor, TurningKeepsTheBuildingTogether) {
    BuildingEditor editor(modelOf({body("A", 10, 10, 10, 10), body("B", 20, 10, 10, 10)}), nullptr);
    editor.turn(true);  // 5° anticlockwise about (15, 10)
    const CubeClass& a = editor.draft().Cube[0];
    EXPECT_FLOAT_EQ(a.Angle, -5);
    EXPECT_NEAR(a.Xo, 15 - 5 * std::cos(5 * 3.1416 / 180), 1e-4);
    EXPECT_NEAR(a.Yo, 10 - 5 * std::sin(5 * 3.1416 / 180), 1e-4);
    editor.turn(false);
    EXPECT_NEAR(editor.draft().Cube[0].Xo, 10, 1e-4);
    EXPECT_NEAR(editor.draft().Cube[0].Angle, 0, 1e-5);
}

TEST(BuildingEditor, CalculationShowsTheAreas) {
    BuildingEditor editor(modelOf({body("A", 5, 5, 10, 10), body("B", 10, 5, 10, 10)}), nullptr);
    editor.calculate();
    ASSERT_TRUE(editor.figures());
    EXPECT_NEAR(editor.figures()->footprint, 150, 1e-3);
    EXPECT_NEAR(editor.figures()->roofArea, 150, 1e-3);
    editor.addBody();
    EXPECT_FALSE(editor.figures());  // a change of the drawing takes the figures away
}

TEST(BodyDialog, ChecksTheFacadesAndTheLot) {
    const BuildingLot lot;  // 100 × 62 m
    struct Case {
        float xo, xl;
        std::int16_t facade1, facade2;
        bool fault;
    };
    for (const Case& c :
         {Case{50, 10, 1, 7, true},  // facade 1 the same as itself
          Case{50, 10, 2, 1, true},  // facades 1 and 2 each the same as the other
          Case{50, 10, 2, 7, false}, Case{4.9f, 10, 5, 7, false},  // 0.1 m beyond the lot is taken
          Case{4.8f, 10, 5, 7, true}, Case{95.1f, 10, 5, 7, false}, Case{95.2f, 10, 5, 7, true}}) {
        CubeClass cube = body("x", c.xo, 30, c.xl, 10);
        cube.FasadDataRef(1) = c.facade1;
        cube.FasadDataRef(2) = c.facade2;
        EXPECT_EQ(bodyFault(cube, lot).has_value(), c.fault) << c.xo << " " << c.facade1 << " " << c.facade2;
    }
    CubeClass circle = body("x", 50, 30, 10, 10);
    circle.FasadDataRef(1) = 1;
    EXPECT_EQ(bodyFault(circle, lot), "Fasadernas hänvisningar går runt i en cirkel vid fasad1. Ändra!");
    // A chain through three facades to a description is fine, and a too short side becomes 0.2 m.
    CubeClass chain = body("x", 50, 30, 0, -3);
    chain.FasadDataRef = {1, 2, 3, 4, 6, 2};
    EXPECT_FALSE(bodyFault(chain, lot));
    EXPECT_EQ((std::array{chain.XL, chain.YL}), (std::array{0.2f, 0.2f}));
}

/// Descriptions 3 to 5 are walls, "Gavel", "Fasad mot gata" and "Fasad mot gård"; facades 1 and 2 are made of
/// the fourth and the fifth.
QH5ArchFile threeWalls() {
    QH5ArchFile model = oneBody();
    model.surfaces.insert(model.surfaces.begin() + 2, model.surfaces[2]);
    model.surfaces[2].Name = "Gavel";
    model.surfaces[0].MenuType = SurfaceKind::Roof;
    model.surfaces[1].MenuType = SurfaceKind::Base;
    for (std::size_t i = 2; i < 5; ++i) model.surfaces[i].MenuType = SurfaceKind::Wall;
    model.Cube[0].FasadDataRef = {1, 4 + 4, 5 + 4, 1, 2, 2};
    return model;
}

/// Opens facade 1's descriptions and removes the third there, which no stored body uses.
void removeThirdWhileFacadeOneIsOpen(BodyDialog& dialog) {
    QTimer::singleShot(0, [] {
        auto* surfaces = dynamic_cast<SurfaceDialog*>(QApplication::activeModalWidget());
        if (!surfaces) return;
        surfaces->show(3);
        RecordedMessages messages;
        surfaces->removeSurface(messages);
        surfaces->reject();
    });
    dialog.editSurface(1);
}

TEST(BodyDialog, ASideLeftAsStoredFollowsItsDescriptionWhenAnEarlierOneIsRemoved) {
    // "Fasad mot gata" becomes the third.
    QH5ArchFile model = threeWalls();
    BodyDialog dialog(model, 1, nullptr);
    dialog.show();
    removeThirdWhileFacadeOneIsOpen(dialog);
    ASSERT_EQ(model.surfaces.size(), 4U);
    EXPECT_EQ(dialog.work().FasadDataRef(1), 3 + 4);
    click(dialog, "Apply");
    EXPECT_EQ(model.surfaces.at(static_cast<std::size_t>(model.Cube[0].FasadDataRef(1) - 4 - 1)).Name,
              "Fasad mot gata");
    EXPECT_EQ(model.Cube[0].FasadDataRef(2), 4 + 4) << "facade 2's \"Fasad mot gård\" moved up too";
}

TEST(BodyDialog, ASideTheUserChoseFollowsItsDescriptionWhenAnEarlierOneIsRemoved) {
    // Before the third description is removed, the user chooses another one for facade 2.
    struct Case {
        std::int16_t chosen;
        QString saved;  // what facade 2 is made of after "Save"
        bool marked;
    };
    for (const Case& c : {Case{4 + 4, "Fasad mot gata", true},      // a later one moves up with its name
                          Case{3 + 4, "Fasad mot gård", false}}) {  // the removed one: back to the stored one
        QH5ArchFile model = threeWalls();
        BodyDialog dialog(model, 1, nullptr);
        dialog.show();
        choose(dialog, "SelFasade2", c.chosen);
        removeThirdWhileFacadeOneIsOpen(dialog);
        ASSERT_EQ(model.surfaces.size(), 4U);
        EXPECT_EQ(dialog.marked("SelFasade2"), c.marked) << c.chosen;
        click(dialog, "Apply");
        const int facade2 = model.Cube[0].FasadDataRef(2) - 4;
        ASSERT_TRUE(facade2 >= 1 && facade2 <= 4) << c.chosen;
        EXPECT_EQ(model.surfaces.at(static_cast<std::size_t>(facade2 - 1)).Name, c.saved) << c.chosen;
    }
}

/// Opens side `side`'s descriptions and notes the one they open on; OK takes `stored` (0 for none) as the one
/// left shown, Cancel when it is -1.
int descriptionOpened(BodyDialog& dialog, int side, int stored = -1) {
    int opened = -1;
    QTimer::singleShot(0, [&] {
        auto* surfaces = dynamic_cast<SurfaceDialog*>(QApplication::activeModalWidget());
        if (!surfaces) return;
        opened = surfaces->shown();
        if (stored < 0) return surfaces->reject();
        surfaces->show(stored);
        surfaces->accept();
    });
    dialog.editSurface(side);
    return opened;
}

// A side whose value its list has no entry for shows none chosen: the description window opens on none, and
// a facade has no "Ändra".
TEST(BodyDialog, ASideValueItsListLacksOpensNoDescription) {
    QH5ArchFile model = threeWalls();  // five descriptions
    model.Cube[0].FasadDataRef = {6, 9 + 4, 5 + 4, 1, 2, 7};
    BodyDialog dialog(model, 1, nullptr);
    dialog.show();
    EXPECT_FALSE(control(dialog, "Change1").isVisible());
    EXPECT_TRUE(control(dialog, "Change2").isVisible());
    EXPECT_EQ(descriptionOpened(dialog, 0), 0);
    EXPECT_EQ(descriptionOpened(dialog, 1), 0);
    EXPECT_EQ(descriptionOpened(dialog, 2), 5);
    EXPECT_EQ(descriptionOpened(dialog, 5), 0);
    EXPECT_EQ(dialog.work().FasadDataRef(1), 9 + 4) << "kept, and written back unchanged";
}

// Back from the description window with nothing stored, the marks stay; a description stored there clears the
// mark of every list that shows what the body stores.
TEST(BodyDialog, OnlyADescriptionStoredThereClearsTheMarksOfTheListsAsStored) {
    QH5ArchFile model = threeWalls();
    BodyDialog dialog(model, 1, nullptr);
    dialog.show();
    choose(dialog, "SelFasade2", 3 + 4);
    choose(dialog, "SelFasade2", 5 + 4);  // back to what the body stores
    EXPECT_TRUE(dialog.marked("SelFasade2"));
    descriptionOpened(dialog, 1);
    EXPECT_TRUE(dialog.marked("SelFasade2"));
    descriptionOpened(dialog, 1, 3);
    EXPECT_EQ(dialog.work().FasadDataRef(1), 3 + 4);
    EXPECT_TRUE(dialog.marked("SelFasade1"));
    EXPECT_FALSE(dialog.marked("SelFasade2"));
}

// The list of bodies has no label of its own and shows the body picked until the window loads a body; the
// height panel says what it copies as the height field showed it when it was opened.
TEST(BodyDialog, TheBodyPickedStaysShownWhenTheWindowStaysOnItsBody) {
    QH5ArchFile model = twoBodies();
    BodyDialog dialog(model, 1, nullptr);
    dialog.show();
    EXPECT_FALSE(captionsIn(dialog).contains(Strings(4070)));
    EXPECT_EQ(shownText(dialog, "PartSelection"), "");
    type(dialog, "Heights", "12,5");
    {
        User user;
        user.answers(Strings(287));  // Cancel
        choose(dialog, "PartSelection", 2);
        EXPECT_EQ(user.messages, QStringList{Strings(7481)});
    }
    EXPECT_EQ(dialog.body(), 1);
    EXPECT_EQ(shownText(dialog, "PartSelection"), "2 Hus B");
    click(dialog, "MultiHeight");
    EXPECT_EQ(shownText(dialog, "MultiHeightText"), Strings(7483) + "12,5m");
    type(dialog, "Heights", "7");
    EXPECT_EQ(shownText(dialog, "MultiHeightText"), Strings(7483) + "12,5m");
    {
        User user;
        user.answers(Strings(1842));  // No
        choose(dialog, "PartSelection", 1);
    }
    EXPECT_EQ(dialog.work().Height, 8.1f) << "loaded afresh";
    EXPECT_EQ(shownText(dialog, "PartSelection"), "");
}

// Each side's row stands on a band of the colour in which the plan draws that side.
TEST(BodyDialog, EachSideStandsOnABandOfItsColour) {
    QH5ArchFile model = twoBodies();
    BodyDialog dialog(model, 1, nullptr);
    dialog.show();
    const QImage picture = dialog.grab().toImage();
    for (const auto& [header, colour] : {std::pair{4071, QColor(0, 0, 128)},
                                         {4072, QColor(255, 0, 0)},
                                         {4073, QColor(0, 0, 255)},
                                         {4074, QColor(192, 192, 192)},
                                         {4086, QColor(0, 192, 0)},
                                         {4075, QColor(64, 0, 0)}}) {
        const QLabel* caption = nullptr;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == Strings(header)) caption = label;
        ASSERT_TRUE(caption) << header;
        const QPoint before = caption->mapTo(&dialog, QPoint(1, caption->height() / 2));
        EXPECT_EQ(picture.pixelColor(before), colour) << header;
    }
}

TEST(BodyDialog, SaveWritesTheBodyAndOkClosesAlsoWhenTheBodyIsRefused) {
    QH5ArchFile model = twoBodies();
    BodyDialog dialog(model, 1, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.isModal());
    type(dialog, "Heights", "12");
    EXPECT_TRUE(dialog.unapplied());
    EXPECT_TRUE(dialog.marked("Heights"));
    click(dialog, "Apply");
    EXPECT_EQ(model.Cube[0].Height, 12);
    EXPECT_FALSE(dialog.unapplied());
    EXPECT_FALSE(dialog.marked("Heights"));
    // A turn alone leaves nothing to save: another body comes without a question, and the turn is dropped.
    type(dialog, "Angle", "45");
    EXPECT_TRUE(dialog.marked("Angle"));
    EXPECT_FALSE(dialog.unapplied());
    dialog.choose(2);
    EXPECT_EQ(dialog.body(), 2);
    EXPECT_EQ(model.Cube[0].Angle, 30);
    // A facade that is the same as another has no description to change.
    choose(dialog, "SelFasade1", 2);
    EXPECT_FALSE(control(dialog, "Change1").isVisible());
    EXPECT_TRUE(control(dialog, "Change0").isVisible());
    // Back from the descriptions the side takes the one left shown, and the other choices stay.
    QTimer::singleShot(0, [] {
        if (auto* surfaces = qobject_cast<QDialog*>(QApplication::activeModalWidget())) surfaces->accept();
    });
    dialog.editSurface(0);
    EXPECT_EQ(dialog.work().FasadDataRef(1), 2);
    EXPECT_TRUE(dialog.marked("SelFasade1"));
    // OK with the body beyond the lot: the message, and the window closes with the body as it was.
    int confirmed = 0;
    dialog.confirmed = [&](int body) { confirmed = body; };
    type(dialog, "Xo", "-20");
    User user;
    user.acknowledges();
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_EQ(model.Cube[1].Xo, 45);
    EXPECT_EQ(confirmed, 2);
}

}  // namespace

TEST(BuildingEditor, StandsBesideTheOtherWindowsAndClosingKeepsWhatTheyStoredMeanwhile) {
    TestWorkspace workspace;
    QWidget main;
    // Looked at and closed, it changes nothing.
    {
        auto* looked = openedOnceBeside<BuildingEditor>(main, [&] { editGraphicModel(&main, workspace); });
        ASSERT_TRUE(looked);
        looked->buttonBox()->button(QDialogButtonBox::Cancel)->click();
        ASSERT_FALSE(looked->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const Project looked = workspace.project();
    const QStringList actions = workspace.actions;
    {
        auto* again = openedOnceBeside<BuildingEditor>(main, [&] { editGraphicModel(&main, workspace); });
        ASSERT_TRUE(again);
        again->buttonBox()->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(workspace.actions, actions);
        EXPECT_EQ(workspace.project(), looked);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto* editor = openedOnceBeside<BuildingEditor>(main, [&] { editGraphicModel(&main, workspace); });
    ASSERT_TRUE(editor);
    editor->addBody();
    // Meanwhile the building dialog stores another leakage.
    Project changed = workspace.project();
    changed.building.leakage.Bv_Leaking = 0.35F;
    workspace.commit(changed, "leakage");
    editGraphicModel(&main, workspace);
    EXPECT_EQ(main.findChildren<BuildingEditor*>().size(), 1) << "a second command shows the open one";
    // No OK: Avbryt closes it, keeping the drawing.
    QDialogButtonBox& row = *editor->buttonBox();
    ASSERT_EQ(row.buttons().size(), 1);
    row.button(QDialogButtonBox::Cancel)->click();
    ASSERT_FALSE(editor->isVisible());
    EXPECT_EQ(workspace.project().building.leakage.Bv_Leaking, 0.35F) << "the editor's settings left it";
    EXPECT_EQ(workspace.project().graphicModel.Cube.size(), editor->draft().Cube.size());
    EXPECT_TRUE(workspace.project().BL_GraphmenuStarted);
}

TEST(BuildingEditor, AnAcceptedReviewLeavesTheBuildingDescribedByTheDrawing) {
    TestWorkspace workspace;
    QWidget main;
    auto* editor = openedOnceBeside<BuildingEditor>(main, [&] { editGraphicModel(&main, workspace); });
    ASSERT_TRUE(editor);
    EXPECT_FALSE(workspace.project().BL_ArchFileUsed);
    editor->reviewer = [](const GraphResultClass& calc, const GraphResultClass& rev) {
        return std::optional(acceptReview(startReview(calc, rev)));
    };
    ASSERT_TRUE(editor->transfer());
    EXPECT_TRUE(workspace.project().BL_ArchFileUsed);
}
