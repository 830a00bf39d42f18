/*
 * Builds one made-up analysis of three steps, turns it into a profitability form and checks both
 * the form's figures and what the diagram functions make of them. The diagrams take a calculation
 * and a form that they may write back to, so a test can read captions, payback times and axis ends
 * from those objects after drawing. Texts and their positions are instead caught by a paper that
 * records them. The calculation and form are often reused between drawings, so the order of the
 * calls matters wherever a test expects a value to be kept or replaced.
 */
#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "measures/packages/interest.h"
#include "printing/measures/profitability_diagrams.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/text_paper.h"
#include "ui/measures/profitability_window.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

/// An analysis that took three steps: a roof, windows and a heat pump.
AnalysisState threeSteps() {
    AnalysisState state;
    // Savings are per year, and a negative one means the step uses more of that carrier: the heat
    // pump saves 16000 of heat but costs 3000 more in electricity.
    struct Step {
        const char* name;
        float cost, heat, electricity, lifetime;
    };
    const Step steps[]{{"Tilläggsisolering tak", 60000, 9000, 0, 40},
                       {"Fönsterbyte", 150000, 11000, 0, 30},
                       {"Värmepump", 120000, 16000, -3000, 15}};
    // Slots count from 1 while the array counts from 0, hence the k - 1.
    for (int k = 1; k <= 3; ++k) {
        const Step& step = steps[k - 1];
        SlotResults& slot = state.slot(k);
        slot.Beskrivning = step.name;
        slot.kostnad = step.cost;
        slot.Brukstid = step.lifetime;
        slot.Besparing(static_cast<int>(CarrierIndex::Heat)) = step.heat;
        slot.Besparing(static_cast<int>(CarrierIndex::Electricity)) = step.electricity;
        // The total is a stored entry of its own, so it has to be filled in beside the carriers;
        // the form reads this one, 16000 - 3000 = 13000 for the heat pump.
        slot.Besparing(static_cast<int>(CarrierIndex::Total)) = step.heat + step.electricity;
    }
    // The form gets one measure for each step counted here, so this must match the number of slots
    // filled.
    state.AntalÅtgärderValda = 3;
    return state;
}

// The package supplies the calculation period through MedelBrukstid, and the 4 is the interest
// rate in percent, the 1.04 of the present values checked below.
ProfitabilityForm sampleForm(const TotalAnalysClass& package) {
    return profitabilityForm(package, threeSteps(), 4);
}

TEST(ProfitabilityForm, TakesTheStepsOfTheAnalysis) {
    TotalAnalysClass package;
    package.MedelBrukstid = 30;
    const ProfitabilityForm form = sampleForm(package);
    ASSERT_EQ(form.measures.size(), 3U);
    EXPECT_EQ(form.Nro, "3");
    EXPECT_EQ(form.measures[2].MyTBesp, 13000);
    // The heat pump lasts 15 of the 30 years: once reinvested, 120000 (1 + 1 / 1.04^15) = 186631.8.
    EXPECT_NEAR(form.measures[2].MyNuKost, 186631.8, 1);
    // The roof lasts 40 years and the period is 30, so 10 of 40 years remain: 60000 / 4 = 15000 is
    // credited at the end of the period. Discounted over 30 years that is about 4625, which leaves
    // a present value near 55375.
    EXPECT_NEAR(form.measures[0].MyNuKost, 60000 - 15000 / std::pow(1.04, 30), 1)
        << "a quarter of its life left";
    // Quoted by its share of the longest lifetime, 40 years.
    EXPECT_NEAR(form.measures[1].MyTBespKvot, 11000 * 30 / 40.0, 0.01);
}

// A rate and a period with a fraction are used because whole numbers would show no decimal sign at
// all.
TEST(ProfitabilityForm, ItsFiguresHaveTheUsersDecimalSign) {
    TotalAnalysClass package;
    package.MedelBrukstid = 27.5F;
    const ProfitabilityForm form = profitabilityForm(package, threeSteps(), 2.5F);
    EXPECT_EQ(form.OptionVALUE.KalkylRenta, "2,5");
    EXPECT_EQ(form.PeriodText, "27,5");
}

TEST(AnnuityFactorChart, FindsTheRateOfAFactor) {
    // A yearly saving of a tenth of the cost for 20 years corresponds to 7.7547 % interest. The
    // rate is zero where factor times years is 1, as with 0.05 and 20; with 19 years the sum is
    // only 0.95 of the cost and the result is exactly 0.
    EXPECT_NEAR(Calc(0.10F, 20), 7.7547, 0.001);
    EXPECT_NEAR(Calc(0.25F, 50), 24.9996, 0.001) << "approaches 25 %";
    EXPECT_NEAR(Calc(0.05F, 20), 0, 1e-4) << "the factor at no interest";
    EXPECT_EQ(Calc(0.05F, 19), 0) << "below it";
    EXPECT_NEAR(Calc(0.25F, 4), 0, 1e-4);
    EXPECT_EQ(Calc(0.5F, 50), 0) << "above 40 %";
    // The chart's own rate is written beside it.
    TotalAnalysCalcylClass calculation;
    calculation.Language = "Svenska";
    // The form carries no measures, so the rate in the caption does not depend on an analysis.
    ProfitabilityForm form;
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawAnnuityFactorChart(calculation, form, Canvas(painter, image.rect()));
    EXPECT_EQ(form.Ct_1, QString("Ränta = 7") + decimalSign() + "8");
    // The chart says it in Swedish in English too.
    const InEnglish english;
    calculation.Language = "English";
    // Emptied so that the text compared next must come from the second drawing and not from the
    // Swedish one.
    form.Ct_1.clear();
    DrawAnnuityFactorChart(calculation, form, Canvas(painter, image.rect()));
    EXPECT_EQ(form.Ct_1, QString("Ränta = 7") + decimalSign() + "8");
    calculation.Language = "Deutsch";
    // A rate the chart would not write itself, so finding it afterwards shows the caption was not
    // touched.
    form.Ct_1 = "Ränta = 1";
    DrawAnnuityFactorChart(calculation, form, Canvas(painter, image.rect()));
    EXPECT_EQ(form.Ct_1, "Ränta = 1") << "another language leaves the caption as it was";
}

TEST(ProfitabilityDiagrams, RatesOfTheChainAgreeWithTheAnalysisRate) {
    // Without reinvestments the halving search and the analysis's own rate find the same rate, within the
    // 0.1 % to which the analysis's search settles.
    for (const float saving : {80.0F, 150.0F, 400.0F}) {
        // Lifetime and period are both 20, which rules out reinvestment. The savings give rates of
        // roughly 5, 14 and 40 %, so low and high rates are both compared; the tolerance is in
        // percentage points.
        const float rate = TotalAnalysCalcylClass::Itteration_1(1000, saving, 20, 20, 0, 0, 0, 0).value;
        EXPECT_NEAR(rate, GetRent(saving / 1000, 20), 0.1) << saving;
    }
}

TEST(ProfitabilityDiagrams, KeepPaybackTimesAndTheLongestLifetime) {
    TotalAnalysClass package;
    ProfitabilityForm form = sampleForm(package);
    // No measure lasts 12 years, so this text tells a kept period from one that a diagram has
    // written.
    form.PeriodText = "12";
    TotalAnalysCalcylClass calculation;
    calculation.CFC = calculation.CFB = 1;
    QImage image(600, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    const Canvas canvas(painter, image.rect());
    DrawInvestSavingDiagram(calculation, form, canvas);
    // Payback is cost over the total yearly saving, without interest: 60000 / 9000 is about 6.7
    // years, and the heat pump takes 120000 / 13000, about 9.2.
    EXPECT_FLOAT_EQ(calculation.PaybackTime[0], 60000.0F / 9000);
    EXPECT_FLOAT_EQ(calculation.PaybackTime[2], 120000.0F / 13000);
    // Over 30 years the present values are about 55375 + 150000 + 186632 = 392007; a fifth more is
    // about 470400, and the axis ends at 500000.
    EXPECT_EQ(calculation.AxisMaxX, 500000) << "the present values, 392 000, and a fifth more, rounded up";
    EXPECT_EQ(form.PeriodText, "12");
    DrawQuotedSavingDiagram(calculation, form, canvas);
    EXPECT_EQ(form.PeriodText, "40") << "the longest lifetime, whatever the order";
    // Nro is the count as text, and the drawing goes by it even though the form still holds three
    // measures.
    form.Nro = "0";
    DrawQuotedSavingDiagram(calculation, form, canvas);
    EXPECT_EQ(form.PeriodText, "40") << "the first measure's, with none counted";
}

TEST(ProfitabilityDiagrams, WriteALifetimeAPointBelowTheEndOfItsRay) {
    TotalAnalysClass package;
    ProfitabilityForm form = sampleForm(package);
    TotalAnalysCalcylClass calculation;
    calculation.CFC = calculation.CFB = 1;
    calculation.ShowTexts = 1;
    calculation.Language = "Svenska";
    calculation.LifetimeClassCount = 2;
    calculation.LifetimeClasses[0] = 40;
    TextPaper paper;
    QPainter painter(&paper);
    DrawInvestSavingDiagram(calculation, form, Canvas(painter, QRect(0, 0, 600, 400)));
    const qsizetype rate = paper.texts.indexOf(QRegularExpression("^0% vid\\s*$"));
    const qsizetype lifetime = paper.texts.indexOf("40 år");
    // indexOf gives -1 for a text that was not drawn, so these must stop the test before the
    // positions are looked up.
    ASSERT_GE(rate, 0) << paper.texts.join('|').toStdString();
    ASSERT_GE(lifetime, 0) << paper.texts.join('|').toStdString();
    // A twentieth of the saving axis, which with its margins spans 1.3 times its top over 400 pixels.
    EXPECT_NEAR(paper.places[lifetime].y() - paper.places[rate].y(), 400 / 1.3 / 20, 0.5);
    EXPECT_NEAR(paper.places[lifetime].x(), paper.places[rate].x(), 0.5);
}

TEST(ProfitabilityDiagrams, WriteTheirRateAndYearsLabelsInSwedishAndEnglishOnly) {
    TotalAnalysClass package;
    ProfitabilityForm form = sampleForm(package);
    form.ShowRequirement = 1;
    // The required rate, 6, differs from the calculation rate, 4, so a label's number shows which
    // of them it quotes.
    form.DemandRentValue = "6";
    form.OptionVALUE.IntRent = 0;
    form.OptionVALUE.KalkylRenta = "4";
    TotalAnalysCalcylClass calculation;
    calculation.CFC = calculation.CFB = 1;
    calculation.ShowTexts = 1;
    // Each call records on a new paper, so the joined texts belong to a single drawing, while the
    // calculation and form are shared by all calls.
    const auto written = [&](const QString& language, auto draw) {
        calculation.Language = language;
        TextPaper paper;
        QPainter painter(&paper);
        draw(calculation, form, Canvas(painter, QRect(0, 0, 600, 400)));
        return paper.texts.join('|');
    };
    const auto present = [](auto& c, auto& f, const Canvas& canvas) {
        DrawPresentValueDiagram(c, f, canvas);
    };
    const auto quoted = [](auto& c, auto& f, const Canvas& canvas) { DrawQuotedSavingDiagram(c, f, canvas); };
    EXPECT_THAT(written("Svenska", present).toStdString(), ::testing::HasSubstr("Krav 6%"));
    EXPECT_THAT(written("English", present).toStdString(), ::testing::HasSubstr("Demand 6%"));
    EXPECT_THAT(written("Svenska", quoted).toStdString(), ::testing::HasSubstr("Kalkylränta = 4%"));
    for (const QString language : {"Deutsch", "Eesti"}) {
        const QStringList drawn = (written(language, present) + '|' + written(language, quoted)).split('|');
        // The pattern accepts any single word before the 6%, so a translated label would be caught
        // as well as "Krav" or "Demand".
        EXPECT_TRUE(drawn.filter(QRegularExpression("^\\S+ 6%$")).isEmpty()) << "no required-rate label";
        // The calculation rate's label also contains " = ", so a count of one rules it out too.
        EXPECT_EQ(drawn.filter(" = ").size(), 1)
            << "only the lifetime-quoted diagram's years label: " << drawn.join('|').toStdString();
    }
    // The annuity lines name their rate axis in Swedish and English alone.
    const auto annuity = [](auto& c, auto& f, const Canvas& canvas) { DrawAnnuityLines(c, f, canvas); };
    EXPECT_THAT(written("Svenska", annuity).toStdString(), ::testing::HasSubstr("Ränta r [%]"));
    EXPECT_THAT(written("English", annuity).toStdString(), ::testing::HasSubstr("Rent r [%]"));
    for (const QString language : {"Deutsch", "Eesti"})
        EXPECT_FALSE(written(language, annuity).contains(" r [%]")) << language.toStdString();
    // The annuity factors write their years in Swedish and English alone, and so does the investment and
    // saving diagram its axes.
    const auto factors = [](auto& c, auto& f, const Canvas& canvas) { DrawAnnuityFactorChart(c, f, canvas); };
    const auto investSaving = [](auto& c, auto& f, const Canvas& canvas) {
        DrawInvestSavingDiagram(c, f, canvas);
    };
    EXPECT_THAT(written("English", factors).toStdString(), ::testing::HasSubstr("Antal år [år]"));
    EXPECT_THAT(written("English", factors).toStdString(), ::testing::HasSubstr("Annuetetsfaktor"));
    // The pattern lists the Swedish word beside the German and Estonian ones, since the English
    // chart above shows that Swedish text can appear under another language.
    for (const QString language : {"Deutsch", "Eesti"}) {
        EXPECT_FALSE(written(language, factors).contains(QRegularExpression("år|Jahre|Aastate")))
            << language.toStdString();
        EXPECT_FALSE(written(language, investSaving)
                         .contains(QRegularExpression("Investition|Einsparung|Investeering|Sääst")))
            << language.toStdString();
    }
}

TEST(ProfitabilityDiagrams, TitleTheirAxesInSwedishAndEnglishOnly) {
    TotalAnalysClass package;
    ProfitabilityForm form = sampleForm(package);
    form.OptionVALUE.IntRent = 0;
    form.OptionVALUE.KalkylRenta = "4";
    TotalAnalysCalcylClass calculation;
    calculation.ShowTexts = 1;
    const auto written = [&](const QString& language, int unit, bool quoted) {
        calculation.Language = language;
        // Set again before every drawing, so nothing an earlier one left in them carries over; the
        // unit under test goes into the form's options instead.
        calculation.CFC = calculation.CFB = 1;
        form.OptionVALUE.CFC = form.OptionVALUE.CFB = unit;
        TextPaper paper;
        QPainter painter(&paper);
        const Canvas canvas(painter, QRect(0, 0, 900, 600));
        if (quoted)
            DrawQuotedSavingDiagram(calculation, form, canvas);
        else
            DrawPresentValueDiagram(calculation, form, canvas);
        // Returned as a list and not joined, so that a title must equal a whole drawn text,
        // including the case of its unit: "[mkr]" and "[Mkr]" are different.
        return paper.texts;
    };
    struct Case {
        const char* language;
        int unit;
        bool quoted;
        std::vector<const char*> titles;
    };
    // Units 0, 1 and 2 stand for whole, thousand and million amounts, in kronor for Swedish and
    // euro for English.
    const Case cases[]{
        {"Svenska", 0, false, {"Nuvärde av investering för kalkyltid [kr]", "Besparing [kr/år]"}},
        {"Svenska", 2, false, {"Nuvärde av investering för kalkyltid [mkr]", "Besparing [mkr/år]"}},
        {"English", 0, false, {"New value of investment and calculation time [Euro]", "Savings [Euro/Year]"}},
        {"English",
         1,
         false,
         {"New value of investment and calculation time [kEuro]", "Savings [kEuro/Year]"}},
        {"Svenska",
         2,
         true,
         {"Investering [Mkr]", "Kvotad Besparing efter åtgärdens livslängd [mkr/år]", "Kalkylränta = 4%"}},
        {"English",
         2,
         true,
         {"Investment [MEuro]", "Quoted saving after lifetime [MEuro/Year]", "Calculation rent = 4%"}},
    };
    for (const Case& c : cases) {
        const QStringList texts = written(c.language, c.unit, c.quoted);
        for (const char* title : c.titles)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(title)))
                << title << " in " << texts.join('|').toStdString();
    }
    // Each axis title ends in a unit in brackets, so a search for a plain "[" finds any of them.
    // Unit 1 does give titles in English, which leaves the language as the reason for their
    // absence.
    for (const QString language : {"Deutsch", "Eesti"})
        for (const bool quoted : {false, true})
            EXPECT_TRUE(written(language, 1, quoted).filter("[").isEmpty())
                << "no axis title in " << language.toStdString();
    for (const bool quoted : {false, true})
        EXPECT_TRUE(written("Svenska", 3, quoted).filter("[").isEmpty()) << "no title for a unit of its own";
}

}  // namespace

// The picture takes its calculation period from the workspace project's package, but its steps are
// the three samples above.
GALLERY_WINDOW(ProfitabilityWindow,
               new ProfitabilityWindow(sampleForm(workspace.project().measurePackage), nullptr))
