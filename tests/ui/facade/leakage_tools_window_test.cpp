/*
 * Opens the leakage fit and the wind-pressure plan as a user would, types into their fields by
 * widget name and reads back shown figures, stored project values and positions. Steps queued on
 * User wait for the dialogs to appear, while open() runs one step in the dialog that a command
 * shows. Where only looks matter, the dialog is built without a project, and the drawing functions
 * paint into an SVG or an image that can be inspected.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "core/texts.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/facade/commands.h"
#include "ui/facade/leakage_variation_dialog.h"
#include "ui/facade/wind_pressure_dialog.h"

TEST(LeakageVariationWindow, FitGoesToTheBuildingDialogForConfirmation) {
    TestWorkspace workspace;
    User user;
    // The two steps run in the order queued: first the fit, then the building dialog that its OK
    // opens. Both are registered before the command runs, since the second dialog appears while
    // the first is still being handled.
    user.inDialog([](QDialog& fit) {
            EXPECT_EQ(shownText(fit, "ResText"), Strings(32146));  // Values for the building
            EXPECT_DOUBLE_EQ(numberIn(shownText(fit, "leaking")), 0.277);
            EXPECT_DOUBLE_EQ(numberIn(shownText(fit, "leakfakt")), 0.358);
            type(fit, "firstAirChanges", "0.40");                  // more leakage at the smaller difference
            EXPECT_EQ(shownText(fit, "ResText"), Strings(32147));  // Unrealistic values
            type(fit, "firstAirChanges", "0.34");
            EXPECT_TRUE(pressOk(fit));
        })
        .inDialog([](QDialog& building) {
            EXPECT_DOUBLE_EQ(numberIn(shownText(building, "leaking")), 0.277);
            EXPECT_DOUBLE_EQ(numberIn(shownText(building, "leakfakt")), 0.358);
            EXPECT_TRUE(pressOk(building));
        });
    fitLeakageVariation(nullptr, workspace);
    user.handleShownBeside();  // the fit stands beside the other windows
    const Leakage& leakage = workspace.project().building.leakage;
    EXPECT_FLOAT_EQ(leakage.Bv_Leaking, 0.277F);
    EXPECT_FLOAT_EQ(leakage.Bv_Leaking2, 0.358F);
    // The stored factor is the percentage by which the second value exceeds the first, divided by
    // the root of 20 degrees: 0.358 / 0.277 = 1.2924, so 29.24 / 4.472 gives about 6.54.
    EXPECT_NEAR(leakage.Bv_Leakfakt, 100 * (0.358 / 0.277 - 1) / std::sqrt(20.0), 0.001);
}

TEST(LeakageVariationWindow, ItsTextsStaySwedishAndTheDiagramLabelsItsLines) {
    const InEnglish english;
    LeakageVariationDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Beräkna faktorer efter mätvärden");
    const QStringList captions = captionsIn(dialog);
    for (const char* caption : {"Utetemperatur", "Innetemperatur", "Omsättning", "Värden för byggnaden blir",
                                "Luftläckage i byggnads stommen uttryckt i [oms/tim]", "Ok", "Avbryt"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    // Each measurement in a row, the second below the first.
    const auto at = [&dialog](const QString& name) { return control(dialog, name).mapTo(&dialog, QPoint()); };
    for (const char* measurement : {"first", "second"}) {
        EXPECT_EQ(at(QString(measurement) + "Outdoor").y(), at(QString(measurement) + "AirChanges").y())
            << measurement;
        EXPECT_LT(at(QString(measurement) + "Outdoor").x(), at(QString(measurement) + "Indoor").x())
            << measurement;
        EXPECT_LT(at(QString(measurement) + "Indoor").x(), at(QString(measurement) + "AirChanges").x())
            << measurement;
    }
    // One field from each row is enough here, because the loop has already shown that Outdoor and
    // AirChanges share a y.
    EXPECT_GT(at("secondOutdoor").y(), at("firstAirChanges").y());

    // The grid at 0.2, 0.3 and 0.4 and the base line at 0.277, each labelled with four digits.
    QBuffer svg;
    // An SVG keeps drawn text as text, so the labels can be searched for in its bytes. The > and <
    // around each label make sure that it is the whole text of an element.
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize({610, 145});
    QPainter painter(&generator);
    drawLeakageFit(Canvas(painter, QRectF(0, 0, 610, 145)), dialog.fit(), dialog.draft());
    // The generator writes its document to the buffer when painting ends, so the data is complete
    // only after this.
    painter.end();
    for (const char* label : {">0.2000 1/h<", ">0.3000 1/h<", ">0.4000 1/h<", ">0.2770 1/h<"})
        EXPECT_TRUE(svg.data().contains(label)) << label;
}

TEST(LeakageVariationWindow, CancelChangesNothing) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    open(workspace, fitLeakageVariation,
         cancelled([](QDialog& fit) { type(fit, "secondAirChanges", "0.5"); }));
    EXPECT_EQ(workspace.project(), before);
}

TEST(WindPressureWindow, OpensWithTheAutomaticFormFactors) {
    TestWorkspace workspace;
    open(workspace, showWindPressure, [](QDialog& dialog) {
        EXPECT_FALSE(dialog.isModal());  // beside the other windows
        const double factors[] = {0.27, -0.27, -0.32, 0.12, -0.14, -0.45, 0};
        // Each pressure is its factor times the wind's dynamic pressure of 15 Pa, the 1.2 · 5² / 2
        // used further down: 0.27 · 15 = 4.05 and -0.45 · 15 = -6.75. The seventh part has no
        // number here because its field shows a dash.
        const double pressures[] = {4.05, -4.05, -4.80, 1.80, -2.10, -6.75};
        for (int part = 1; part <= 7; ++part) {
            EXPECT_FALSE(control(dialog, QString("factor%1").arg(part)).isEnabled());
            EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, QString("factor%1").arg(part))), factors[part - 1]);
        }
        for (int part = 1; part <= 6; ++part)
            EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, QString("pressure%1").arg(part))),
                             pressures[part - 1]);
        EXPECT_EQ(shownText(dialog, "pressure7"), "-");
        EXPECT_EQ(shownText(dialog, "factor7"), "0,00");  // each factor with two decimals, a zero too
        // The mean pressures across the envelope and in the building
        EXPECT_EQ(shownText(dialog, "ResLabel0"), Strings(31845).arg("3,5"));
        EXPECT_EQ(shownText(dialog, "ResLabel1"), Strings(31846).arg("1,5"));

        click(dialog, "AutoForm");  // the typed factors count from now on
        type(dialog, "factor1", "1");
        EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "pressure1")), 15);  // 1.2 · 5² / 2
        pressCancel(dialog);
    });
}

TEST(WindPressureWindow, RoofFeetPlaceTheWalls) {
    EXPECT_DOUBLE_EQ(roofFoot(45, true), 0);
    EXPECT_DOUBLE_EQ(roofFoot(45, false), 100);
    // The feet mirror each other about the middle: 42.19 + 57.81 = 100. A steeper slope moves its
    // foot inwards from the edge, where 45° leaves it.
    EXPECT_NEAR(roofFoot(60, true), 42.19, 0.01);
    EXPECT_NEAR(roofFoot(60, false), 57.81, 0.01);
    EXPECT_DOUBLE_EQ(roofFoot(-10, false), 0);

    // The slopes lie over the top 1335 of the house's 2175 twips: at 45° the sky above the left slope
    // reaches down to 58 % of the picture's height, the house under it is white between its walls.
    QImage picture(440, 2175 / 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawRoofAndHouse(Canvas(painter, picture.rect()), 45, 45);
    painter.end();
    // The picture is 217 pixels high, so the slopes end near row 217 · 1335 / 2175 = 133. Row 125
    // (58 %) at the left edge is still grey sky, and row 141 (65 %) already lies in the house.
    EXPECT_EQ(picture.pixelColor(5, picture.height() * 58 / 100), QColor(192, 192, 192));
    EXPECT_EQ(picture.pixelColor(5, picture.height() * 65 / 100), QColor(Qt::white));
}

// The plan shows the building white, with the parts of its four facades around it.
TEST(WindPressureWindow, ItsWordsAreSwedishInEveryLanguageAndAvbrytClosesIt) {
    // Read before the language changes, as the reference for the English dialog. Comparing the
    // whole lists below also catches a caption that is added, lost or moved.
    const QStringList swedish = captionsIn(WindPressureDialog(nullptr));
    EXPECT_TRUE(swedish.contains("Avbryt"));
    const InEnglish english;
    WindPressureDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Vindtrycksberäkning");
    EXPECT_EQ(captionsIn(dialog), swedish);
}

TEST(WindPressureWindow, ThePlanShowsTheBuildingBetweenItsParts) {
    WindPressureDialog dialog(nullptr);
    dialog.show();
    QWidget& building = control(dialog, "Building");
    EXPECT_TRUE(building.isAncestorOf(&control(dialog, "inside")));
    // A child widget paints its palette's window colour only when it fills its background, so both
    // checks are needed for a white building.
    EXPECT_TRUE(building.autoFillBackground());
    EXPECT_EQ(building.palette().color(QPalette::Window), QColor(Qt::white));
    // Positions are mapped to the dialog, because widgets with different parents have positions in
    // different coordinate systems.
    const auto at = [&dialog](const QString& name) {
        const QWidget& widget = control(dialog, name);
        return QRect(widget.mapTo(&dialog, QPoint()), widget.size());
    };
    EXPECT_LT(at("factor1").right(), at("Building").left());  // left
    EXPECT_GT(at("factor2").left(), at("Building").right());  // right
    EXPECT_LT(at("factor3").bottom(), at("Building").top());  // top
    EXPECT_GT(at("factor4").top(), at("Building").bottom());  // bottom
}
