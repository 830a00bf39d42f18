#include "ui/loads/hot_water/hot_water_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>

#include "core/number_format.h"
#include "project/loads/hot_water/hot_water_ben.h"
#include "support/common/scoped_language.h"
#include "through_dialog.h"
#include "ui/loads/hot_water/flow_parameters_dialog.h"
#include "ui/loads/hot_water/hot_water_pictures.h"
#include "ui/loads/hot_water/water_use_dialog.h"

namespace {

/// Dwellings by method 1, with water from 5 to 55 °C.
HotWaterDraft flatsOf(float floorArea) {
    Project project = TestWorkspace(DefaultBuilding::Apartments).project();
    project.building.Bv_Totalyta = floorArea;
    project.hotWaterRecord.TempKallvatten = 5;
    return hotWaterDraftOf(project);
}

}  // namespace

TEST(HotWater, TheFirstOkKeepsTheDesignPowerOfTheDefaultApartments) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    // An edit elsewhere in the dialog, so that OK stores what it shows
    const QVV_Class& record = confirmed(workspace, editHotWater, [](QDialog& dialog, User&) {
                                  type(dialog, "HeatBalance", "10");
                              }).hotWaterRecord;
    EXPECT_FLOAT_EQ(record.Eff(DayPart::Night), 109.41f);
    EXPECT_FLOAT_EQ(record.Ene(DayPart::Day), 12.5f);
    EXPECT_EQ(record.DimType, 1);
    EXPECT_FLOAT_EQ(record.SecV3, 100.45f);
}

// The water per flat and the share of it that is hot are filed as one number, the whole part and the
// fraction.
TEST(HotWater, TheWaterPerFlatAndItsShareComeBackAsFiled) {
    for (const auto& [filed, perFlat, share] :
         {std::tuple{80.3f, 80, 0.3f}, {80.6f, 80, 0.6f}, {120.5f, 120, 0.5f}, {0.0f, 100, 0.45f}}) {
        Project project = TestWorkspace(DefaultBuilding::Apartments).project();
        project.hotWaterRecord.SecV3 = filed;
        const HotWaterDraft draft = hotWaterDraftOf(project);
        EXPECT_EQ(draft.waterPerFlat, perFlat) << filed;
        EXPECT_NEAR(draft.hotWaterShare, share, 1e-4) << filed;
    }
}

// The wizard keeps to what the filed figure can hold: a share below a whole, and water per flat from 0 to
// 8000 m³.
TEST(HotWater, TheWaterUseWizardTakesOnlyWhatItsFiledFigureHolds) {
    HotWaterDialog dialog(flatsOf(1000), nullptr);
    User user;
    user.inDialog([](QDialog& wizard) {
        const HotWaterDraft& draft = dynamic_cast<WaterUseDialog&>(wizard).draft();
        const auto [perFlat, share] = std::pair{draft.waterPerFlat, draft.hotWaterShare};
        for (const auto& [box, typed] :
             {std::pair{"share", "100"}, {"share", "-1"}, {"perFlat", "8001"}, {"perFlat", "-1"}}) {
            type(wizard, box, typed);
            EXPECT_EQ(draft.waterPerFlat, perFlat) << box << ' ' << typed;
            EXPECT_FLOAT_EQ(draft.hotWaterShare, share) << box << ' ' << typed;
        }
        pressCancel(wizard);
    });
    click(dialog, "Wizard0");
}

TEST(HotWater, TwentyFlatsByHand) {
    HotWaterDialog dialog(flatsOf(2000), nullptr);
    click(dialog, "LagenhAuto");
    type(dialog, "Lagenh", "20");
    EXPECT_EQ(shownText(dialog, "sannofl"), "0,496");
    EXPECT_EQ(shownText(dialog, "QtvvPow"), "51,83");
    click(dialog, "sorv1");
    EXPECT_EQ(shownText(dialog, "QtvvPow"), "103,66");
}

TEST(HotWater, CirculationAndAccumulatorMeanTheSameForTheWholeBuilding) {
    HotWaterDialog dialog(flatsOf(2000), nullptr);
    EXPECT_EQ(shownText(dialog, "DayNeed"), "800");
    click(dialog, "sorv1");
    click(dialog, "VVCIN_Check");
    type(dialog, "VVCIN_2", "20");
    type(dialog, "VVCIN_1", "10");
    EXPECT_EQ(shownText(dialog, "Tvvenergi"), "60,00");
    EXPECT_EQ(shownText(dialog, "HeatBalance"), "33,3");
    EXPECT_EQ(shownText(dialog, "DayNeed"), "800");
}

TEST(HotWater, TheMethodFollowsTheBuilding) {
    HotWaterDialog dialog(flatsOf(1000), nullptr);
    User user;
    user.inDialog(confirmed([&](QDialog& details) {
        user.acknowledges();
        choose(details, "DimMetod", premisesMethod);
        EXPECT_EQ(shownText(details, "gm"), "0,15");
        choose(details, "DimMetod", 3);
    }));
    click(dialog, "Detalj");
    click(dialog, "typval1");
    EXPECT_EQ(shownText(dialog, "NormflperL"), "0,200");
    EXPECT_EQ(shownText(dialog, "TvvenergiL"), "5,00");
    EXPECT_EQ(shownText(dialog, "Allmäntext6"), "1-10");
    click(dialog, "typval0");
    EXPECT_EQ(shownText(dialog, "NormflperL"), "0,300");
}

/// A derived figure stands in a label where its box was; typing takes the box back, with the last figure in
/// it. The circulation's rows are there only while the energy is split, and the typical energy of the
/// building stands in three labels.
TEST(HotWater, DerivedFiguresStandInLabelsAndTheSplitShowsItsRows) {
    HotWaterDialog dialog(flatsOf(2000), nullptr);
    dialog.show();
    EXPECT_FALSE(control(dialog, "Normfl").isVisible());
    EXPECT_TRUE(control(dialog, "NormflL").isVisible());
    const QString shown = shownText(dialog, "NormflL");
    EXPECT_EQ(shown.size() - shown.indexOf(','), 2) << "one decimal: " << shown.toStdString();
    click(dialog, "NormflAuto");
    EXPECT_TRUE(control(dialog, "Normfl").isVisible());
    EXPECT_EQ(shownText(dialog, "Normfl"), shown);
    EXPECT_EQ(QStringList({shownText(dialog, "Allmäntext2"), shownText(dialog, "Allmäntext6")}),
              QStringList({Strings(2788), "20 -40"}));
    EXPECT_TRUE(shownText(dialog, "Allmäntext4").startsWith("30 kWh/m²,"));

    EXPECT_FALSE(control(dialog, "VVCIN_1").isVisible());
    click(dialog, "VVCIN_Check");
    EXPECT_TRUE(control(dialog, "VVCIN_1").isVisible());
    EXPECT_TRUE(control(dialog, "VVCIN_2").isVisible());
}

// The user's own parameters outlive a look at a method of the tables: choosing the own method again brings
// them.
TEST(HotWater, OwnParametersComeBackAfterAnotherMethodWasChosen) {
    HotWaterDraft draft = flatsOf(1000);
    ASSERT_TRUE(setMethod(draft, ownValuesMethod));
    draft.record.gm = 0.3f;
    draft.record.Qm = 0.7f;
    draft.record.Fi = 0.2f;
    draft.record.a = 2.5f;
    ASSERT_TRUE(setMethod(draft, ownValuesMethod - 1));
    EXPECT_NE(draft.record.gm, 0.3f) << "the table's own";
    ASSERT_TRUE(setMethod(draft, ownValuesMethod));
    EXPECT_EQ(std::tuple(draft.record.gm, draft.record.Qm, draft.record.Fi, draft.record.a),
              std::tuple(0.3f, 0.7f, 0.2f, 2.5f));
}

/// The parameters of a method stand closed on yellow; the user's own are open.
TEST(HotWater, TheParametersOfAMethodAreClosedOnYellow) {
    HotWaterDraft draft = flatsOf(1000);
    for (const int method : {1, ownValuesMethod}) {
        draft.record.DimType = static_cast<std::int16_t>(method);
        FlowParametersDialog details(draft, nullptr);
        details.show();
        for (const char* name : {"gm", "Qm", "Fi", "A"}) {
            EXPECT_EQ(control(details, name).isEnabled(), method == ownValuesMethod) << name;
            EXPECT_EQ(control(details, name).grab().toImage().pixelColor(3, 3) == QColor(255, 255, 0),
                      method != ownValuesMethod)
                << name;
        }
        EXPECT_TRUE(control(details, "YtaPerlagenh").isEnabled());
    }
}

// The one cold water typed in the details is the summer's and the winter's too, so the normalised window
// opens with it: from 8 °C to 55 °C a cubic metre takes 47 × 4.18 / 3.6 = 54.57 kWh.
TEST(HotWater, ItsColdWaterIsTheSummersAndTheWintersToo) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    const Project& project = confirmed(workspace, editOlderHotWater, [](QDialog& dialog, User& user) {
        user.inDialog([](QDialog& details) {
            type(details, "TempKallvatten", "8");
            pressOk(details);
        });
        click(dialog, "Detalj");
    });
    const BenDraft ben = benDraftOf(project);
    EXPECT_FLOAT_EQ(ben.coldSummer, 8);
    EXPECT_FLOAT_EQ(ben.coldWinter, 8);
    EXPECT_NEAR(ben.energyPerCubicMetre(), 54.572, 1e-3);
}

TEST(HotWater, TheMethodsNameTheirParametersWithTheDecimalSignInUse) {
    setDecimalSign('.');
    FlowParametersDialog details(flatsOf(1000), nullptr);
    details.show();
    const auto* methods = details.findChild<QComboBox*>("DimMetod");
    ASSERT_TRUE(methods);
    EXPECT_EQ(methods->itemText(1), "Bostäder 1 (qm 0.15; Qm 0.20)");
    EXPECT_EQ(methods->itemText(4), "Bostäder 4 (qm 0.15; Qm 0.27)");
    setDecimalSign(',');
}

// The counts take any number; the energy worked out from them is never below 0.
TEST(HotWater, EnergyFromTheUseOfWater) {
    for (const auto& [flats, hotWater, energy] :
         {std::tuple{"10", "450", "26,10"}, {"-10", "-450", "0,00"}}) {
        HotWaterDialog dialog(flatsOf(1000), nullptr);
        User user;
        user.inDialog(confirmed([&](QDialog& wizard) {
            type(wizard, "flats", flats);
            EXPECT_EQ(shownText(wizard, "hotWater"), hotWater);
        }));
        click(dialog, "Wizard0");
        EXPECT_EQ(shownText(dialog, "Tvvenergi"), energy);
    }
}

// An energy typed in place of the one worked out is the one taken, for the view's basis.
TEST(HotWater, AnEnergyTypedInTheUseOfWaterIsTaken) {
    for (const bool wholeBuilding : {false, true}) {
        HotWaterDraft draft = flatsOf(1000);
        draft.record.sorv = wholeBuilding;
        HotWaterDialog dialog(draft, nullptr);
        User user;
        user.inDialog(confirmed([wholeBuilding](QDialog& wizard) {
            type(wizard, "flats", "10");
            type(wizard, wholeBuilding ? "total" : "perArea", wholeBuilding ? "12" : "20");
        }));
        click(dialog, "Wizard0");
        // 12 MWh over 1 000 m², or 20 kWh/m²
        EXPECT_FLOAT_EQ(dialog.draft().record.Ene(DayPart::WholeDay), wholeBuilding ? 12 : 20);
    }
}

// The right mouse button shows a panel of three buttons at the pointer: keep and close, close, go on.
TEST(HotWater, TheRightButtonShowsThePanelThatCloses) {
    for (const auto& [button, result] :
         {std::pair{"ok_2", int(QDialog::Accepted)}, {"Cancel_2", int(QDialog::Rejected)}}) {
        HotWaterDialog dialog(flatsOf(1000), nullptr);
        dialog.show();
        QContextMenuEvent press(QContextMenuEvent::Mouse, {40, 30}, dialog.mapToGlobal(QPoint{40, 30}));
        QApplication::sendEvent(&dialog, &press);
        auto& panel = control<QWidget>(dialog, "RithButton");
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.pos(), QPoint(40, 30));
        EXPECT_EQ(control<QPushButton>(dialog, "ok_2").text(), "Spara ändringar och stäng fönster");
        click(dialog, "GoOn");
        EXPECT_FALSE(panel.isVisible());
        EXPECT_TRUE(dialog.isVisible());
        QApplication::sendEvent(&dialog, &press);
        click(dialog, button);
        EXPECT_EQ(dialog.result(), result) << button;
        EXPECT_FALSE(dialog.isVisible()) << button;
    }
}

TEST(HotWater, GivingUpTheUseOfWaterKeepsItsWaterPerFlatAndShare) {
    HotWaterDialog dialog(flatsOf(1000), nullptr);
    User user;
    user.inDialog([](QDialog& wizard) {
        type(wizard, "perFlat", "120");
        type(wizard, "share", "50");
        pressCancel(wizard);
    });
    click(dialog, "Wizard0");
    EXPECT_EQ(dialog.draft().waterPerFlat, 120);
    EXPECT_FLOAT_EQ(dialog.draft().hotWaterShare, 0.5f);
    EXPECT_FLOAT_EQ(dialog.draft().record.Ene(DayPart::WholeDay), 30);  // the energy stays as it was
}

TEST(HotWater, TheWindowsOwnCaptionsStaySwedishAndItsPanelClosesByOkAlone) {
    const InEnglish english;
    HotWaterDialog dialog(flatsOf(1000), nullptr);
    dialog.show();
    QStringList shown = captionsIn(dialog);
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) shown << group->title();
    for (const char* caption :
         {"Byggnadsarea", "Normflöde per lägenhet", "sannolikt flöde", "Dimensionerande effekt",
          "Årlig förbrukning", "Del av värmeenergin som värmer byggnaden", "[%]", "Energiförbrukning",
          "Jämn fördelning över året", "Dela upp i varmv. o. vvc förl.", "Bostadshus", "Kontor", "Övriga",
          "Fördelning av tappvarmvatten [%]", "(Dag=10 tim Natt =14 tim)", "Jämnt fördelat på dygnet"})
        EXPECT_TRUE(shown.contains(caption)) << caption;
    EXPECT_FALSE(shown.contains(Strings(16221)));        // no caption of its own for the shares
    EXPECT_EQ(shownText(dialog, "Selec"), "Dwellings");  // the type chosen
    click(dialog, "typval1");
    EXPECT_EQ(shownText(dialog, "Selec"), "Office");
    FlowParametersDialog details(flatsOf(1000), nullptr);
    details.show();
    EXPECT_TRUE(captionsIn(details).contains("faktor (sannolikhet för överskridande av qm)"));
    EXPECT_FALSE(details.buttonBox()->button(QDialogButtonBox::Cancel));
}

TEST(HotWater, ADayShareAboveAHundredIsRefused) {
    HotWaterDialog dialog(flatsOf(1000), nullptr);
    User user;
    user.acknowledges();
    type(dialog, "ford0", "120");
    EXPECT_FALSE(pressOk(dialog));
}

TEST(HotWater, ATypedNightShareLeavesTheRestToTheDayAndAboveAHundredIsRefused) {
    HotWaterDialog dialog(flatsOf(1000), nullptr);
    type(dialog, "ford1", "30");
    EXPECT_EQ(shownText(dialog, "ford0"), "70");
    EXPECT_FLOAT_EQ(dialog.draft().record.ford, 70);
    User user;
    user.acknowledges();
    type(dialog, "ford1", "120");
    EXPECT_FALSE(pressOk(dialog));
}

TEST(HotWater, ZerosAreNotDividedBy) {
    HotWaterDraft draft = flatsOf(0);
    draft.record.sorv = true;
    draft.record.YtaPerlagenh = draft.record.racp = 0;
    UpdateLinkedValues(draft);
    EXPECT_TRUE(std::isfinite(draft.record.Lägenh + draft.record.Eff(DayPart::WholeDay) +
                              energyOfHotWater(draft, 10)));
    EXPECT_FALSE(accumulatorVolume(draft));
}

TEST(HotWater, TheEvenDayTickStaysLiveAndOtherBuildingsHaveNoTypicalEnergy) {
    HotWaterDialog dialog(flatsOf(1000), nullptr);
    type(dialog, "ford0", "50");
    EXPECT_EQ(shownText(dialog, "ford1"), "50");
    click(dialog, "Same");
    EXPECT_EQ(shownText(dialog, "ford0"), "41,67");
    EXPECT_EQ(shownText(dialog, "ford1"), "58,33");
    // Ticked, the box is still there to be cleared; clearing it keeps the even share, and so the tick.
    EXPECT_TRUE(control<QWidget>(dialog, "Same").isEnabled());
    click(dialog, "Same");
    EXPECT_EQ(shownText(dialog, "ford0"), "41,67");
    EXPECT_TRUE(control<QCheckBox>(dialog, "Same").isChecked());
    // Even is strictly between 41.66 and 41.68 %; a share near it is kept as typed when the box is cleared.
    for (const auto& [share, even] :
         {std::pair{"41,66", false}, {"41,665", true}, {"41,675", true}, {"41,68", false}}) {
        type(dialog, "ford0", share);
        EXPECT_EQ(control<QCheckBox>(dialog, "Same").isChecked(), even) << share;
        if (even) click(dialog, "Same");
        EXPECT_EQ(dialog.draft().record.ford, QString(share).replace(',', '.').toFloat()) << share;
    }
    click(dialog, "typval2");
    EXPECT_EQ(shownText(dialog, "Allmäntext4"), "");
    click(dialog, "typval1");
    EXPECT_NE(shownText(dialog, "Allmäntext4"), "");
}

namespace {

/// How high the red bar stands at the hour, on a picture of 10 pixels to the hour and to each unit of height.
double barAt(const QImage& picture, double hour) {
    const int x = static_cast<int>((hour + 1) * 10);
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) red += picture.pixelColor(x, y) == QColor(255, 0, 0);
    return red / 10.0;
}

}  // namespace

TEST(HotWater, TheDayPictureStandsTheLargerHourlyRateTenHigh) {
    // Day share per day hour d = D / 10, night n = N / 14, r = d / (n + 0.01).
    struct Case {
        float day;
        double night, dayBar;
    };
    for (const Case& c : {Case{41.67f, 10, 10},          // r ≈ 0.998: one bar
                          Case{50, 10 / 1.3961, 10},     // r ≈ 1.396
                          Case{30, 10, 10 * 0.5993}}) {  // r ≈ 0.599
        SCOPED_TRACE(c.day);
        const QImage picture = renderImage(
            [&](const Canvas& canvas) { drawDayBars(canvas, c.day, 100 - c.day); }, {260, 130}, 1);
        EXPECT_NEAR(barAt(picture, 4.5), c.night, 0.15);
        EXPECT_NEAR(barAt(picture, 13.5), c.dayBar, 0.15);
        EXPECT_NEAR(barAt(picture, 20.5), c.night, 0.15);
    }
}
