/*
 * Checks that the analysis of the office's measure package holds figures to show and that the
 * window's close button follows the chosen language, and hands the window to the gallery. One
 * analysis is worked out on first use and shared. Each window gets a copy, whose captions are
 * looked up at that moment, so the language must be set before the window is built.
 */
#include "ui/measures/cost_analysis_window.h"

#include <gmock/gmock.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include "core/number_input.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"

namespace {

/// The office's measure package analysed once for all pictures and both languages' captions.
const CostAnalysis& analysedOffice(TestWorkspace& workspace) {
    // The static is filled on the first call and kept for the process, so the first caller's
    // workspace supplies the project, climate and catalogue, and those of later callers go unused.
    static const CostAnalysis analysed =
        analysedPackage(workspace.project(), workspace.climate(), workspace.libraries().EnergyCatalogue);
    return analysed;
}

CostAnalysisWindow* windowOn(TestWorkspace& workspace) {
    // Copied because the shared analysis is const and must keep no language's captions.
    CostAnalysis analysis = analysedOffice(workspace);
    analysis.texts = costAnalysisTexts();
    analysis.TitleBox = Strings(31871);  // Profitability of the measure package
    return new CostAnalysisWindow(analysis, nullptr);
}

GALLERY_WINDOW(CostAnalysisDiagrams, windowOn(workspace))

TEST(CostAnalysis, TheOfficesPackageCarriesTheAnalysedSteps) {
    TestWorkspace workspace;
    const CostAnalysis& analysis = analysedOffice(workspace);
    ASSERT_FALSE(analysis.measures.empty());
    float investment = 0, saving = 0;
    for (const CostAnalysisMeasure& m : analysis.measures) investment += m.My_Kost, saving += m.MyTBesp;
    EXPECT_GT(analysis.options.MsX0, investment) << "the frame holds the whole package";
    EXPECT_GT(analysis.options.MsX1, saving);
    // The boxes hold the figures with the user's decimal sign.
    EXPECT_GT(TextToValue(analysis.HeatBeforeBox) + TextToValue(analysis.ElBeforeBox), 0);
}

TEST(CostAnalysis, TheCloseButtonSpeaksTheUsersLanguage) {
    TestWorkspace workspace;
    // Stands before windowOn, which fetches the captions while this language is in force.
    InLanguage german(germanLanguage, ',');
    const std::unique_ptr<CostAnalysisWindow> window(windowOn(workspace));
    const auto* buttons = window->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Close)->text(), "Schließen");  // not Qt's own English
}

}  // namespace
