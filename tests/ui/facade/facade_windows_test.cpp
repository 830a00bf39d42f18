#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <stdexcept>

#include "climate/hourly_file.h"
#include "climate/hourly_year.h"
#include "climate/sites.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/facade/commands.h"
#include "ui/facade/construction_dialog.h"
#include "ui/facade/facade_description_dialog.h"
#include "ui/facade/facade_drawings.h"
#include "ui/facade/facade_element_dialog.h"
#include "ui/facade/surface_temperature_dialog.h"

namespace {

W_Element elementOf(float area, float windows, float doors) {
    W_Element element;
    element.values.Area = area;
    element.values.FönsterArea = windows;
    element.values.PortArea = doors;
    return element;
}

W_Element_Construction standardWall() {
    W_Element_Construction wall;
    wall.SetStandardWall();
    return wall;
}

int boxNamed(const std::vector<SectionBox>& boxes, W_Element_Construction& wall, const QString& name) {
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
        if (layerAt(wall, boxes[i].path)->Name == name) return i;
    return -1;
}

}  // namespace

// The column of the sketch is 2175 twips high from 1320.
TEST(FacadeElementWindow, OpeningsAreDrawnInProportionToTheWall) {
    const ElementFigure fits = elementFigure(W_Element{});  // 1 m² of window on 18.354 m²
    EXPECT_TRUE(fits.windowBand && fits.windowBox && !fits.portBox);
    EXPECT_NEAR(fits.windowHeight, 2175 / 18.354, 0.01);
    EXPECT_NEAR(fits.windowTop, (2175 - 2175 / 18.354) / 2 + 1320, 0.01);
    EXPECT_EQ(elementFault(W_Element{}), "");

    const ElementFigure crowded = elementFigure(elementOf(18, 10, 10));
    EXPECT_FALSE(crowded.windowBand);
    EXPECT_DOUBLE_EQ(crowded.windowHeight, 1087.5);
    EXPECT_DOUBLE_EQ(crowded.windowTop, 1320);
    EXPECT_DOUBLE_EQ(crowded.portTop, 2407.5);
    EXPECT_DOUBLE_EQ(crowded.wallHeight, 1957.5);
    EXPECT_DOUBLE_EQ(crowded.wallTop, 1428.75);
    EXPECT_EQ(elementFault(elementOf(18, 10, 10)), Strings(30224));  // more window and door than wall
    EXPECT_EQ(elementFault(elementOf(18, 9, 9)), Strings(30224));

    const ElementFigure doors = elementFigure(elementOf(18, 0, 20));
    EXPECT_DOUBLE_EQ(doors.portHeight, 2175);
    EXPECT_DOUBLE_EQ(doors.wallHeight, 1957.5);
    EXPECT_FALSE(elementFigure(elementOf(0, 1, 0)).wall);

    W_Element glass = elementOf(0, 0, 0);
    glass.values.FönsterGlasPart = 150;
    glass.values.FönsterGVal = 1.5F;
    EXPECT_EQ(elementFault(glass), Strings(30225));  // the glass share is wrong
    glass.values.FönsterGlasPart = 50;
    EXPECT_EQ(elementFault(glass), Strings(30226));  // the g-value is wrong

    W_Element given = elementOf(18, 10, 10);  // figures given otherwise: only the boxes show
    given.FasadIndata = 1;
    EXPECT_EQ(elementFigure(given).windowHeight, 0);
    EXPECT_EQ(elementFault(given), "");
}

// The wall takes the element's colour when the figure is first coloured, and keeps it.
TEST(FacadeElementWindow, TheWallKeepsTheColourItWasOnceGiven) {
    FacadeElementDialog dialog(elementOf(18, 0, 0), "Element 1", {}, nullptr);
    dialog.show();
    QWidget& wall = control(dialog, "WallFig");
    const auto wallColour = [&wall] { return wall.grab().toImage().pixelColor(4, 4); };  // top left
    EXPECT_EQ(wallColour(), wall.palette().color(QPalette::Button)) << "no opening: not coloured yet";
    dialog.draft().values.FönsterArea = 1;
    dialog.refresh();
    EXPECT_EQ(wallColour(), QColor(128, 64, 64));  // 4210816
    dialog.draft().values.FönsterArea = 0;
    dialog.refresh();
    EXPECT_EQ(wallColour(), QColor(128, 64, 64)) << "no opening again";
}

// The figure's column, in twips: a press finds the window or door box over the wall, else the wall.
TEST(FacadeElementWindow, APressOnTheFigureFindsTheOpeningOrTheWall) {
    W_Element inputByLayers = elementOf(18.354F, 1, 0);
    inputByLayers.FasadIndata = 1;  // the boxes stand but have no height
    const struct {
        W_Element element;
        QPointF at;
        FigurePart found;
    } cases[] = {
        {W_Element{}, {600, 2400}, FigurePart::Windows},  // the window, 118.5 high from 2348.2
        {W_Element{}, {150, 2400}, FigurePart::Windows},  // its band across the wall
        {W_Element{}, {600, 1400}, FigurePart::Wall},
        {elementOf(18, 10, 10), {600, 3000}, FigurePart::Doors},  // the doors from 2407.5
        {elementOf(18, 10, 10), {150, 3000}, FigurePart::Wall},   // no band where they do not fit
        {elementOf(18, 10, 10), {150, 1330}, FigurePart::None},   // above the smaller wall, from 1428.75
        {inputByLayers, {600, 2400}, FigurePart::Wall},
        {elementOf(0, 1, 0), {600, 2400}, FigurePart::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figurePartAt(elementFigure(c.element), c.at), c.found) << c.at.x() << ", " << c.at.y();
}

TEST(FacadeElementWindow, ItsTextsStaySwedishAndItsThermalMassOffersNoChoice) {
    const InEnglish english;
    W_Facades tree;
    FacadeElementDialog dialog(tree.Facade(0).Element(0), "Element 1", {}, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    for (const char* caption : {"Termiskmassa", "Ok", "Avbryt", "Detaljerad indata fönster"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_EQ(control<QComboBox>(dialog, "Tyngd_S").count(), 0);
    User user;
    user.answers();
    click(dialog, "Windows_Command");
    EXPECT_EQ(user.messages, QStringList{"Windowslist are not implemented"});
    type(dialog, "GlasPart_S", "120");
    EXPECT_EQ(shownText(dialog, "Element_Text"), "Glasandel är felaktig!");
    type(dialog, "GlasPart_S", "50");
    type(dialog, "Gval_S", "1.5");
    EXPECT_EQ(shownText(dialog, "Element_Text"), "G-värde är felaktig!");
}

TEST(ConstructionWindow, TheSectionDividesByShareAndThickness) {
    W_Element_Construction wall = standardWall();
    const std::vector<SectionBox> boxes = sectionBoxes(wall, {720, 960, 3255, 3495}, true);
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_DOUBLE_EQ(boxes[0].rect.width(), 3255.0 * 2 / 24);
    EXPECT_DOUBLE_EQ(boxes[1].rect.left(), 991.25);
    EXPECT_FALSE(boxes[1].shown);  // the studs and insulation cover their layer
    EXPECT_NEAR(boxes[2].rect.height(), 3495.0 * 5 / 89, 1e-9);
    EXPECT_DOUBLE_EQ(boxes[2].rect.width(), 2712.5);
    EXPECT_NEAR(boxes[3].rect.top(), 960 + 3495.0 * 5 / 89, 1e-9);
    EXPECT_DOUBLE_EQ(boxes[3].rect.width(), 2170);
    EXPECT_DOUBLE_EQ(boxes[4].rect.width(), 542.5);
    EXPECT_DOUBLE_EQ(boxes[5].rect.left(), 3703.75);
    EXPECT_EQ(boxes[2].colour, QColor(255, 255, 0));

    // By insulating ability: ln λ + 4 from 0.70316 (0.037) to 2.61371 (0.25).
    const std::vector<SectionBox> insulation = sectionBoxes(wall, {0, 0, 1, 1}, false);
    EXPECT_EQ(insulation[0].colour, QColor(255, 98, 98));
    EXPECT_EQ(insulation[2].colour, QColor(255, 98, 98));
    EXPECT_EQ(insulation[3].colour, QColor(255, 255, 255));
    EXPECT_EQ(insulation[5].colour, QColor(255, 0, 0));
    // A level halfway between two rounds 255 − v to the even one: 2.5 gives 252, 3.5 gives 252 too.
    for (const auto& [level, tint] : {std::pair{2.5F, 252}, {3.5F, 252}, {0.5F, 254}, {254.5F, 0}})
        EXPECT_EQ(sectionTint(level), tint) << level;

    // Drawn 240 px square, the layers abut without a line between them, and the outline is black
    // wherever no layer covers it.
    const auto drawn = [](const std::vector<SectionBox>& shown) {
        QImage image(240, 240, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawSection(
            Canvas(painter, QRectF(0, 0, 240, 240)).scaled({.left = 0, .right = 1, .top = 0, .bottom = 1}),
            {0, 0, 1, 1}, shown, -1);
        return image;
    };
    const std::vector<SectionBox> own = sectionBoxes(wall, {0, 0, 1, 1}, true);
    const QImage section = drawn(own);
    EXPECT_EQ(section.pixelColor(19, 120), own[0].colour);  // the outer board, up to its edge at 20 px
    EXPECT_EQ(section.pixelColor(20, 120), own[3].colour);  // the insulation, from that edge
    EXPECT_EQ(drawn({}).pixelColor(120, 120), QColor(Qt::black));
}

TEST(ConstructionWindow, SharesLayersAndDivisionsChangeTheDraftOnly) {
    const W_Element_Construction before = standardWall();
    ConstructionDialog dialog(before, nullptr);
    const auto boxes = dialog.boxes();
    dialog.click(boxNamed(boxes, dialog.draft(), "Regel"));
    dialog.setShare(10);
    const W_Layer& studs = *dialog.draft().findDetail(0)->findLayer(1);
    EXPECT_EQ(studs.findDetail(0)->Part, 10);
    EXPECT_EQ(studs.findDetail(1)->Part, 90);

    dialog.click(boxNamed(boxes, dialog.draft(), "Gips"));
    dialog.divideLayer();
    dialog.divideLayer();  // a divided layer stays as it is
    const W_Layer& gips = *dialog.draft().findDetail(0)->findLayer(2);
    ASSERT_EQ(gips.DetailNrOf, 2);
    for (int part = 0; part < 2; ++part) {
        EXPECT_EQ(gips.findDetail(part)->Part, 50);
        EXPECT_EQ(gips.findDetail(part)->findLayer(0)->Name, "Gips");
        EXPECT_EQ(gips.findDetail(part)->findLayer(0)->color, 255);  // the copies keep their own colour
    }
    EXPECT_EQ(dialog.boxes().size(), 8u);

    dialog.click(0);  // the outer cladding
    dialog.addLayer();
    ASSERT_EQ(dialog.draft().findDetail(0)->LayerNrOf, 4);
    EXPECT_EQ(dialog.draft().findDetail(0)->findLayer(3)->Name, "Lager nr 4");
    dialog.reject();
    EXPECT_EQ(before, standardWall());
}

TEST(ConstructionWindow, WithNoLayerChosenItsFieldsAndButtonsStayInUseAndDoNothing) {
    const InEnglish english;  // its texts are Swedish in every language
    ConstructionDialog dialog(standardWall(), nullptr);
    dialog.show();
    type(dialog, "Tjocklek", "50");
    type(dialog, "Procent", "30");
    click(dialog, "AddLayer");
    click(dialog, "AddDetail");
    EXPECT_EQ(dialog.draft(), standardWall());
    const QStringList captions = captionsIn(dialog);
    EXPECT_TRUE(captions.contains("Lambda värde:"));
    EXPECT_TRUE(captions.contains("Tjocklek [mm]"));
    EXPECT_FALSE(captions.contains(QString("mm"))) << "the unit is in the caption";
    EXPECT_TRUE(captions.contains("Ok") && captions.contains("Avbryt")) << captions.join(", ").toStdString();
}

TEST(ConstructionWindow, AMaterialIsTakenFromTenRowsOfTheStandardList) {
    StdMaterial_Class materials;
    for (int i = 0; i < 12; ++i)
        materials.Material.push_back({.Name = QString("Material %1").arg(i),
                                      .Dencity = 100.0F + i,
                                      .HeatCapacity = 800,
                                      .HeatConductivity = 0.01F * (i + 1)});
    ConstructionDialog dialog(standardWall(), nullptr, materials);
    dialog.show();
    QWidget& list = control(dialog, "SelectMaterial_Frame");
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(shownText(dialog, "Material_Label"), "Material_Label") << "no layer shown yet";
    dialog.click(0);  // "Ytterfasad"
    EXPECT_EQ(shownText(dialog, "Material_Label"), "Ytterfasad");
    click(dialog, "Material_Label");
    EXPECT_TRUE(list.isVisible());
    auto& scroll = control<QScrollBar>(dialog, "ListOfMaterial_Scroll");
    EXPECT_EQ(scroll.maximum(), 2);
    scroll.setValue(2);
    EXPECT_EQ(shownText(dialog, "ListOfMaterial_Name1"), "Material 3");
    click(dialog, "ListOfMaterial_Name1");
    const W_Layer& outer = *dialog.draft().findDetail(0)->findLayer(0);
    EXPECT_EQ(outer.Name, "Material 3");
    EXPECT_FLOAT_EQ(outer.Lambda, 0.04F);
    EXPECT_FLOAT_EQ(outer.Density, 103);
    EXPECT_FLOAT_EQ(outer.HeatCapacivity, 800);
    EXPECT_FLOAT_EQ(outer.HeatConductivity, 0.7F) << "its conductivity field stays";
    EXPECT_FALSE(list.isVisible());

    ConstructionDialog none(standardWall(), nullptr);  // no standard materials: ten blank rows
    none.show();
    EXPECT_EQ(control<QScrollBar>(none, "ListOfMaterial_Scroll").maximum(), 0);
    EXPECT_EQ(shownText(none, "ListOfMaterial_Name9"), "");
    click(none, "Material_Label");
    click(none, "EditList");
    EXPECT_FALSE(control(none, "SelectMaterial_Frame").isVisible());
}

// After a typed thickness the box whose number the window shows stays plain, even while another is pointed
// at.
TEST(ConstructionWindow, ATypedThicknessEmphasisesTheNumberedBox) {
    ConstructionDialog dialog(standardWall(), nullptr);
    dialog.show();
    const int boxes = static_cast<int>(dialog.boxes().size());
    dialog.point(2);
    EXPECT_EQ(dialog.emphasised(), 2);
    type(dialog, "Tjocklek", "30");
    EXPECT_EQ(dialog.emphasised(), boxes) << "no box numbered yet: all are hatched";
    dialog.click(3);
    dialog.click(-1);
    dialog.point(5);
    type(dialog, "Tjocklek", "30");
    EXPECT_EQ(dialog.emphasised(), 3);
    dialog.point(-1);
    EXPECT_EQ(dialog.emphasised(), -1);
}

TEST(ConstructionWindow, AHeldChoiceStandsOnALightGreyPanel) {
    ConstructionDialog dialog(standardWall(), nullptr);
    dialog.show();
    QWidget& section = control(dialog, "Template");
    const auto corner = [&] { return section.grab().toImage().pixelColor(2, 2); };
    const QColor panel(206, 206, 206);
    EXPECT_NE(corner(), panel);
    dialog.point(0);
    EXPECT_NE(corner(), panel) << "pointing holds nothing";
    dialog.click(0);
    EXPECT_EQ(corner(), panel);
    dialog.click(-1);  // beside the section: the choice is let go
    EXPECT_NE(corner(), panel);
    dialog.click(0);
    mouse(dialog, QEvent::MouseButtonPress, {1, 1});  // on the window's background
    EXPECT_NE(corner(), panel);

    // The outline, where no layer shows: pointing at it changes nothing, a click holds it, and the grey panel
    // takes a click without letting go.
    dialog.point(2);
    const LayerPath pointed = dialog.current();
    const int emphasis = dialog.emphasised();
    const QString numbered = shownText(dialog, "ActIndex");
    dialog.point(ConstructionDialog::outlineBox);
    EXPECT_EQ(dialog.emphasised(), emphasis);
    EXPECT_EQ(dialog.current(), pointed);
    dialog.click(ConstructionDialog::outlineBox);
    EXPECT_EQ(corner(), panel);
    EXPECT_EQ(dialog.current(), pointed) << "the layer shown stays";
    EXPECT_EQ(dialog.emphasised(), static_cast<int>(dialog.boxes().size())) << "every box hatched";
    EXPECT_EQ(shownText(dialog, "ActIndex"), numbered) << "no box numbered anew";
    EXPECT_FALSE(control(dialog, "AverageInfo_Pic").isVisible());
    mouse(section, QEvent::MouseButtonPress, {2, 2});
    EXPECT_EQ(corner(), panel) << "the panel has no click of its own";
    mouse(dialog, QEvent::MouseButtonPress, {1, 1});
    EXPECT_NE(corner(), panel);
}

TEST(ConstructionWindow, TheClickedBoxIsNumberedAndTheNameBoxAsksForEnter) {
    ConstructionDialog dialog(standardWall(), nullptr);
    dialog.show();
    QWidget& totals = control(dialog, "AverageInfo_Pic");
    EXPECT_EQ(shownText(dialog, "ActIndex"), "0");
    EXPECT_TRUE(totals.isVisible());
    dialog.point(2);
    EXPECT_FALSE(totals.isVisible()) << "a layer pointed at stands where the totals were";
    EXPECT_EQ(shownText(dialog, "ActIndex"), "0") << "pointing numbers nothing";
    dialog.click(2);
    EXPECT_EQ(shownText(dialog, "ActIndex"), "3");
    dialog.click(-1);
    EXPECT_TRUE(totals.isVisible());

    auto& name = control<QLineEdit>(dialog, "FasadType_Text");
    const QString hint = Strings(31513);
    const auto hintShown = [&] {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == hint) return label->isVisible();
        return false;
    };
    const auto yellow = [&] { return name.grab().toImage().pixelColor(name.width() - 4, name.height() / 2); };
    type(dialog, "FasadType_Text", "Vägg");
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(yellow(), QColor(255, 255, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&name, &enter);
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(yellow(), QColor(255, 255, 255));
    EXPECT_TRUE(dialog.isVisible()) << "Enter ends the typing, not the dialog";
}

TEST(FacadeWindow, ElementsAreAddedAndMovedPastTheirNeighbours) {
    W_Facades tree;
    FacadeDescriptionDialog dialog(tree.Facade(0), nullptr);
    dialog.addElement();
    dialog.draft().Calc_MaxMin();
    EXPECT_EQ(facadeElementEntry(dialog.draft().Element(3)), "Element 4 VAV");
    EXPECT_FLOAT_EQ(dialog.draft().Element(3).values.Left, 10);
    EXPECT_FLOAT_EQ(dialog.draft().Element(1).values.Left, 16.44F);
    EXPECT_FLOAT_EQ(dialog.draft().Element(2).values.Left, 26.44F);

    W_Facade facade;
    facade.Calc_MaxMin();
    moveFacadeElement(facade, 1, true);
    EXPECT_EQ(facade.Element(1).values.Left, 0);
    EXPECT_EQ(facade.Element(0).values.Left, 10);
    moveFacadeElement(facade, 2, false);  // nothing on its right
    EXPECT_EQ(facade.Element(2).values.Left, 20);

    facade.Element(1).Enabled = 0;
    EXPECT_EQ(facadeElementEntry(facade.Element(1)), "Element 2 VAV " + Strings(31535));
    EXPECT_EQ(ShortTypeName(7), "");
    EXPECT_EQ(elementAt(facade, {15, 5}), 0);
    EXPECT_EQ(elementAt(facade, {35, 5}), -1);
}

// A facade counts parts that are made only when they are first read: laying it out makes them all first, and
// each of them then takes a column of its own, as none lies clear of another. The 57 new parts of 6.44 m
// stand first, from their left edge 0, and the three of 10 m from 10 m after them: 57 × 6.44 + 30 = 397.08 m,
// the last new one from 56 × 6.44 = 360.64 m.
TEST(FacadeWindow, AFacadeOfPartsNotYetMadeIsLaidOutWithAllOfThem) {
    W_Facades tree;
    W_Facade facade = tree.Facade(0);
    facade.ElementNrOf = 60;
    facade.Calc_MaxMin();
    EXPECT_NEAR(facade.MaxX, 397.08, 0.01);
    EXPECT_NEAR(facade.Element(59).values.Left, 360.64, 0.01);
    FacadeDescriptionDialog dialog(tree.Facade(0), nullptr);
    dialog.draft().ElementNrOf = 60;
    dialog.addElement();
    EXPECT_EQ(dialog.draft().ElementNrOf, 61);
}

// A facade holds 256 parts at most: with every slot in use "Lägg till fasaddel" rests, as a part beyond the
// table has no slot to be made in.
TEST(FacadeWindow, TheAddButtonRestsOnceTheFacadeHoldsAllItCan) {
    W_Facades tree;
    W_Facade facade = tree.Facade(0);
    facade.ElementNrOf = 255;
    for (int k = 3; k < 255; ++k) facade.Element(k);
    FacadeDescriptionDialog dialog(facade, nullptr);
    EXPECT_TRUE(control(dialog, "Add_Command").isEnabled());
    click(dialog, "Add_Command");
    EXPECT_EQ(dialog.draft().ElementNrOf, 256);
    EXPECT_FALSE(control(dialog, "Add_Command").isEnabled());
    EXPECT_THROW(dialog.draft().Element(256), std::out_of_range) << "a 257th part has no slot";
}

// The element's properties stand beside the facade, which stays in use; their OK stores the element that
// they were opened on, whichever is chosen then.
TEST(FacadeWindow, AnElementsPropertiesStandBesideTheFacadeAndKeepToTheirElement) {
    W_Facades tree;
    FacadeDescriptionDialog dialog(tree.Facade(0), nullptr);
    dialog.show();
    const float glassShare = dialog.draft().Element(1).values.FönsterGlasPart;
    chooseRow(dialog, "FasadSelection_List", 0);
    open(dialog, "FasadType_Command", [&dialog](QDialog& element) {
        EXPECT_FALSE(element.isModal());
        chooseRow(dialog, "FasadSelection_List", 1);
        type(element, "GlasPart_S", "42");
        EXPECT_TRUE(pressOk(element));
    });
    EXPECT_FLOAT_EQ(dialog.draft().Element(0).values.FönsterGlasPart, 42);
    EXPECT_FLOAT_EQ(dialog.draft().Element(1).values.FönsterGlasPart, glassShare);
}

TEST(FacadeWindow, ItsNameIsTakenOnEnterAndItsMovesAndTextsAreItsOwn) {
    const InEnglish english;
    W_Facades tree;
    FacadeDescriptionDialog dialog(tree.Facade(0), nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    for (const char* caption : {"^", "<", ">", "v", "Ok", "Avbryt"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_EQ(control<QGroupBox>(dialog, "FasadType_Frame").title(), "FasadDel");
    const W_Facade shown = dialog.draft();
    click(dialog, "UpMove");
    click(dialog, "DownMove");
    EXPECT_EQ(dialog.draft(), shown) << "up and down move nothing";
    EXPECT_FALSE(control(dialog, "Del_Command").isVisible()) << "removing a part is not offered";
    // The moves stand round a circle of 855 twips (57 px), drawn behind them: its line shows between them.
    QWidget& rose = control(dialog, "Shape1");
    for (const char* move : {"UpMove", "DownMove"}) EXPECT_TRUE(rose.isAncestorOf(&control(dialog, move)));
    const QImage drawn = rose.grab().toImage();
    int open = 0, drawnDark = 0;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double angle = degrees * 3.14159265 / 180;
        const QPoint on =
            (QRectF(rose.rect()).center() + 28.5 * QPointF(std::cos(angle), std::sin(angle))).toPoint();
        if (rose.childAt(on)) continue;
        ++open;
        int darkest = 255;  // the line is one pixel wide, smoothed: its darkest pixel near the point
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                darkest = std::min(darkest, qGray(drawn.pixel(on + QPoint(dx, dy))));
        drawnDark += darkest < 160;
    }
    EXPECT_GT(open, 0);
    EXPECT_EQ(drawnDark, open);
    chooseRow(dialog, "FasadSelection_List", 1);
    EXPECT_EQ(shownText(dialog, "ActIndex"), "1");
    type(dialog, "FasadType_Text", "Gavel");
    EXPECT_EQ(dialog.draft().Element(1).Name, "Element 2") << "not before Enter";
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&control(dialog, "FasadType_Text"), &enter);
    EXPECT_EQ(dialog.draft().Element(1).Name, "Gavel");
    EXPECT_TRUE(dialog.isVisible());
    // The area can be typed over, but nothing keeps it.
    const float area = dialog.draft().Element(1).values.Area;
    ASSERT_NE(qobject_cast<QLineEdit*>(&control(dialog, "Text1_2")), nullptr);
    type(dialog, "Text1_2", "99");
    EXPECT_EQ(dialog.draft().Element(1).values.Area, area);
}

// The tree is drawn as a facade is, over the facades' own rectangles.
TEST(FacadeWindow, TheTreeIsDrawnOverTheFacadesOwnRectangles) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const Canvas canvas(painter, QRectF(0, 0, 100, 100));
    W_Facades tree;
    const Scale around = drawFacades(canvas, tree, -1);  // four facades of no size at the origin
    EXPECT_NEAR(around.left, -0.1, 1e-6);
    EXPECT_NEAR(around.right, 0.1, 1e-6);
    EXPECT_NEAR(around.top, 0.1, 1e-6);
    EXPECT_NEAR(around.bottom, -0.1, 1e-6);
    tree.Facade(0).Width = 30;
    tree.Facade(0).Height = 10;
    const Scale wide = drawFacades(canvas, tree, 0);
    EXPECT_NEAR(wide.right, 30.1, 1e-5);
    EXPECT_NEAR(wide.top, 10.1, 1e-5);
    EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 0, 0)) << "the chosen facade over all the picture";
}

TEST(FacadeWindow, OkKeepsTheFacadeAndCancelForgetsIt) {
    TestWorkspace workspace;
    open(workspace, editFacades, cancelled([](QDialog& dialog) { type(dialog, "Text1_0", "5"); }));
    EXPECT_EQ(workspace.project().facadeTree, W_Facades{});
    open(workspace, editFacades, confirmed([](QDialog& dialog) {
             EXPECT_FALSE(dialog.isModal());  // beside the other windows
             type(dialog, "Text1_0", "5");
             type(dialog, "Text1_5", "30");  // the normal's direction is kept by nothing
         }));
    EXPECT_EQ(W_Facades(workspace.project().facadeTree).Facade(0).Element(0).values.Width, 5);
    open(workspace, editFacadeParts, confirmed([](QDialog& dialog) {
             EXPECT_FALSE(dialog.isModal());  // beside the other windows
             type(dialog, "Gval_S", "0.5");
         }));
    EXPECT_FLOAT_EQ(W_Facades(workspace.project().facadeTree).Facade(0).Element(0).values.FönsterGVal, 0.5F);
}

// Both windows that edit a copy of the facades reach a strip of a divided layer through the element's wall;
// an edit so deep is dropped with Cancel and kept with OK.
TEST(FacadeWindow, CancelLeavesTheLayersBelowAnElementAsTheyWere) {
    const auto editWall = [](QDialog& holder) {
        click(holder, "WallMaterial_Command");
        auto* wall = holder.findChild<ConstructionDialog*>();
        ASSERT_NE(wall, nullptr);
        wall->click(boxNamed(wall->boxes(), wall->draft(), "Regel"));
        wall->setShare(10);
        wall->click(boxNamed(wall->boxes(), wall->draft(), "Gips"));
        wall->divideLayer();
        EXPECT_TRUE(pressOk(*wall));
    };
    const auto studShare = [](const W_Facades& tree) {
        return W_Facades(tree).Facade(0).Element(0).Construction(0).Detail(0).Layer(1).Detail(0).Part;
    };
    const Step throughTheFacade = [&](QDialog& dialog) {
        open(dialog, "FasadType_Command", [&](QDialog& element) {
            editWall(element);
            EXPECT_TRUE(pressOk(element));
        });
    };
    const struct {
        const char* window;
        Command command;
        Step edit;
    } windows[] = {{"facade", editFacades, throughTheFacade}, {"facade parts", editFacadeParts, editWall}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.window);
        TestWorkspace workspace;
        workspace.change([](Project& project) {
            project.facadeTree.Facade(0).Element(0).Construction(0).SetStandardWall();
        });
        const W_Facades before = workspace.project().facadeTree;
        ASSERT_EQ(studShare(before), 5);
        open(workspace, window.command, cancelled(window.edit));
        EXPECT_EQ(workspace.project().facadeTree, before);
        open(workspace, window.command, confirmed(window.edit));
        EXPECT_EQ(studShare(workspace.project().facadeTree), 10);
        EXPECT_EQ(W_Facades(workspace.project().facadeTree)
                      .Facade(0)
                      .Element(0)
                      .Construction(0)
                      .Detail(0)
                      .Layer(2)
                      .DetailNrOf,
                  2);
        EXPECT_EQ(W_Facades(workspace.project().facadeTree).Facade(0).Element(1),
                  W_Facades(before).Facade(0).Element(1));
    }
}

TEST(SurfaceTemperatureWindow, ShowsTheSurfaceTemperaturesAndSavings) {
    // 10 °C outdoors, 20 °C indoors, U 1 W/m²K, 5 m/s of wind and 500 W/m² of sun on clear glass.
    const CalcSheildTemp_Class model;
    const SurfaceTemperatureInputs inputs;
    const SurfaceResults clearGlass = surfaceResults(model, inputs, nullptr);
    double sunlit[3], shaded[3];
    for (int e = 0; e < 3; ++e) {
        sunlit[e] = TextToValue(clearGlass[e]);      // windward, side, leeward
        shaded[e] = TextToValue(clearGlass[5 - e]);  // the same, the boxes in the other order
        SCOPED_TRACE(e);
        // The heat from inside warms a shaded surface above the outdoor air, the sun a sunlit one more.
        EXPECT_GT(shaded[e], inputs.outdoor);
        EXPECT_LT(sunlit[e], inputs.indoor);
        EXPECT_GT(sunlit[e], shaded[e]);
        // What the sun saves is the U-value times the rise that it gives, of the temperatures as shown.
        EXPECT_NEAR(TextToValue(clearGlass[6 + e]), inputs.uValue * (sunlit[e] - shaded[e]), 1e-9);
    }
    // A shaded surface gives off by radiation, 2·ΔT^0.25, and by convection, h·ΔT, what comes through the
    // wall, U·(20 − T). At 5 m/s h is 5 + 4.5·5 − 0.14·25 = 24 W/m²K windward, (5/2 + 1.5)·5 + 5/5 + 5 = 26
    // on the side and 5 + 1.5·5 = 12.5 leeward.
    const double h[] = {24, 26, 12.5};
    for (int e = 0; e < 3; ++e) {
        const auto surplus = [&](double surface) {
            const double d = surface - inputs.outdoor;
            return 2 * std::pow(d, 0.25) + h[e] * d - inputs.uValue * (inputs.indoor - surface);
        };
        double low = inputs.outdoor, high = inputs.indoor;
        while (high - low > 1e-9) (surplus((low + high) / 2) > 0 ? high : low) = (low + high) / 2;
        EXPECT_NEAR(shaded[e], low, 0.01) << e;
    }
    // The leeward side, with the least convection, stays warmest.
    EXPECT_LT(sunlit[0], sunlit[2]);
    EXPECT_LT(shaded[0], shaded[2]);
}

TEST(SurfaceTemperatureWindow, ARowBeyondTheMaterialsTakesInNoSunAndAYearWithoutHoursSavesNothing) {
    const CalcSheildTemp_Class model;
    // An emissivity row beyond the materials takes in no sun; the year without hours saves nothing.
    const SurfaceResults beyond =
        surfaceResults(model, {.list = SurfaceList::Emissivities, .row = 100}, nullptr);
    EXPECT_EQ(beyond[0], beyond[5]);
    const SurfaceResults year = surfaceResults(model, {.yearly = true}, nullptr);
    EXPECT_TRUE(year[0].isEmpty());
    EXPECT_TRUE(year[6].endsWith(" kWh/m2"));
    EXPECT_DOUBLE_EQ(TextToValue(year[6]), 0);
    EXPECT_EQ(surfaceListNames(model.Material, SurfaceList::MoistureCurves),
              QStringList{"spruce tangential"});
}

TEST(SurfaceTemperatureWindow, TheYearlySumsTakeTheSitesYearAsItStandsWhenTheyAreWorkedOut) {
    std::shared_ptr<const SVEBY16_ClimateClass> site;
    SurfaceTemperatureDialog window([&site] { return site; }, nullptr);
    window.inputs().yearly = true;
    window.refresh();
    EXPECT_EQ(numberIn(shownText(window, "ResText6")), 0) << "no hourly climate yet";
    ClimateHours hours;  // sun at noon every day of a year at 0 °C
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= DaysOfMonthInYear(month, 2017); ++day)
            for (int hour = 0; hour < 24; ++hour) {
                ClimateHour& at = hours.emplace_back(ClimateHour{month, day, hour});
                at.Windspeed = 5;
                at.humidity = 50;
                if (hour == 12) at.direct = at.diffuse = 300;
            }
    site = std::make_shared<const SVEBY16_ClimateClass>(hours);
    window.refresh();
    EXPECT_GT(numberIn(shownText(window, "ResText6")), 0) << "the year loaded meanwhile";
    const auto meanWind = [&window] {
        return numberIn(shownText(window, "Label2").section(Strings(30206).section(' ', 0, -3), 1));
    };
    EXPECT_EQ(meanWind(), 0) << "the mean wind of the opening";
    // A choice of list loads the window again: 365 sunlit hours of 5 m/s over a count from 1.
    click(window, Strings(30197));
    EXPECT_DOUBLE_EQ(meanWind(), 4.99);
    EXPECT_NE(qobject_cast<QLineEdit*>(&control(window, "ResText0")), nullptr) << "results in boxes";
}

TEST(SurfaceTemperatureWindow, StandsBesideTheOtherWindowsWithoutUnits) {
    TestWorkspace workspace;
    showSurfaceTemperature(nullptr, workspace);
    SurfaceTemperatureDialog* shown = shownWindow<SurfaceTemperatureDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isModal());
    // Its inputs and results stand without units.
    for (const char* unit : {"°C", "W/m²", "W/m²·°C", "m/s"})
        EXPECT_FALSE(captionsIn(*shown).contains(unit)) << unit;
    shown->close();
}

// The year is the one that the site data hold: after a Sveby site's load its reference station's, not the
// site's own.
TEST(SurfaceTemperatureWindow, TakesTheHourlyYearOfTheSitesReferenceStation) {
    TestWorkspace workspace;
    workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Hemavan")); });
    const ClimateClass& climate = workspace.climate();
    const auto yearlySaving = [](SurfaceTemperatureDialog& window) {
        window.inputs().yearly = true;
        window.refresh();
        return shownText(window, "ResText6");
    };
    showSurfaceTemperature(nullptr, workspace);
    SurfaceTemperatureDialog* shown = shownWindow<SurfaceTemperatureDialog>();
    ASSERT_NE(shown, nullptr);
    const QString saving = yearlySaving(*shown);
    shown->close();
    SurfaceTemperatureDialog station([&climate] { return climate.SVEBYFIL; }, nullptr);
    SurfaceTemperatureDialog site([&climate] { return climate.siteYear; }, nullptr);
    ASSERT_NE(yearlySaving(station), yearlySaving(site));
    EXPECT_EQ(saving, yearlySaving(station));
}

// The wall stands beside the element, which stays in use; the wall's properties are the element's own window,
// brought forward, so that there is one window to edit the element in.
TEST(ConstructionWindow, StandsBesideTheElementAndItsPropertiesBringTheElementForward) {
    const auto active = [](const QWidget& window) {
        const QDeadlineTimer deadline(2000);
        while (!window.isActiveWindow() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return window.isActiveWindow();
    };
    FacadeElementDialog element(elementOf(40, 8, 2), "Element 1", {}, nullptr);
    element.show();
    click(element, "WallMaterial_Command");
    auto* construction = element.findChild<ConstructionDialog*>();
    ASSERT_NE(construction, nullptr);
    EXPECT_FALSE(construction->isModal());
    construction->activateWindow();
    ASSERT_TRUE(active(*construction));
    click(*construction, "FasadType_Command");
    EXPECT_EQ(construction->findChild<FacadeElementDialog*>(), nullptr) << "no second element window";
    EXPECT_TRUE(active(element)) << "the element is brought forward";
    type(element, "Element_InputText", "Gavel");
    EXPECT_EQ(element.draft().Name, "Gavel");
    const QPointer<ConstructionDialog> open = construction;
    element.reject();
    EXPECT_TRUE(open.isNull() || !open->isVisible()) << "it closes with the element";
}

// The fixed Swedish texts of the facade tools, spelled right and the same in every language.
TEST(FacadeTexts, ThoseOfTheFacadeToolsAreSpelledRightInEveryLanguage) {
    const InEnglish english;
    const std::pair<int, const char*> texts[] = {
        {32123, "G-Värde [0-1]"},
        {32124, "Detaljerad indata fasadmaterial"},
        {30229, "Portslist are not implemented"},
        {30230, "Windowslist are not implemented"},
        {23073, "Normalens riktning mot söder"},
        {18055, "Konstruktionsdelar 2018"},
        {32283, "Punktformig köldbrygga"},
        {32284, "Linjeformig köldbrygga"},
        {32285, "Köldbrygga med area"},
        {32144, "Beräkna faktorer efter mätvärden"},
        {32001, "Innetemperatur"},
        {32507, "Omsättningar per timma beroende på vindtryck och termisk effekt."},
        {32501, "Lägg in dessa data i byggnaden"},
    };
    for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << number;
}
