// The profitability and rate-level diagrams of each default building's own measure package: the figures they
// draw are those of the analysis, and the pictures join the gallery.

#include <gmock/gmock.h>

#include <cmath>

#include "core/texts.h"
#include "measures/packages/interest.h"
#include "printing/measures/cost_analysis.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/gui/gallery.h"
#include "ui/measures/cost_analysis_window.h"
#include "ui/measures/profitability_window.h"
#include "ui/measures/results/default_office_analysis.h"

namespace {

/// Each building's package analysed once, for every check and picture.
const AnalysedPackage& analysed(DefaultBuilding kind) {
    static std::map<DefaultBuilding, AnalysedPackage> done;
    if (const auto found = done.find(kind); found != done.end()) return found->second;
    TestWorkspace workspace(kind);
    const Project& building = workspace.project();
    return done[kind] = analysePackage(workspace.climate(), workspace.libraries().EnergyCatalogue, building,
                                       building.measurePackage);
}

ProfitabilityWindow* profitabilityOf(DefaultBuilding kind) {
    const AnalysedPackage& a = analysed(kind);
    return new ProfitabilityWindow(profitabilityForm(a.package, a.state, 4), nullptr);
}

CostAnalysisWindow* rateLevelsOf(DefaultBuilding kind) {
    const AnalysedPackage& a = analysed(kind);
    CostAnalysis analysis = costAnalysisOf(a.state, a.building.building.Bv_Totalyta);
    analysis.texts = costAnalysisTexts();
    analysis.TitleBox = Strings(31871);  // Profitability of the measure package
    return new CostAnalysisWindow(analysis, nullptr);
}

const DefaultBuilding buildings[]{DefaultBuilding::Office, DefaultBuilding::Apartments,
                                  DefaultBuilding::School};

TEST(ProfitabilityDiagrams, DrawTheStepsOfEachDefaultBuildingsAnalysis) {
    for (const DefaultBuilding kind : buildings) {
        const AnalysedPackage& a = analysed(kind);
        const int steps = a.state.AntalÅtgärderValda;
        ASSERT_GT(steps, 0) << static_cast<int>(kind);
        const ProfitabilityForm form = profitabilityForm(a.package, a.state, 4);
        const CostAnalysis levels = costAnalysisOf(a.state, a.building.building.Bv_Totalyta);
        ASSERT_EQ(form.measures.size(), static_cast<std::size_t>(steps));
        ASSERT_EQ(levels.measures.size(), static_cast<std::size_t>(steps));
        int compared = 0;
        for (int k = 1; k <= steps; ++k) {
            const SlotResults& slot = a.state.slot(k);
            const ProfitabilityMeasure& drawn = form.measures[static_cast<std::size_t>(k - 1)];
            const CostAnalysisMeasure& level = levels.measures[static_cast<std::size_t>(k - 1)];
            const float saving = slot.Besparing(static_cast<int>(CarrierIndex::Total));
            EXPECT_EQ(drawn.My_Kost, slot.kostnad);
            EXPECT_EQ(drawn.MyTBesp, saving);
            EXPECT_EQ(drawn.MyBruk, slot.Brukstid);
            EXPECT_EQ(level.My_Kost, slot.kostnad);
            EXPECT_EQ(level.MyTBesp, saving);
            // A step alone, installed once: the diagrams' search and the analysis's rate agree as closely as
            // the analysis settles. It stops once the capital recovery factor r / (1 - (1 + r)^-n) lies
            // within 0.001 of the step's profitability, so its rate may miss by 0.001 over the factor's
            // slope: about 0.1 points at 16 % over 20 years, 0.13 over 10.
            if (slot.kostnad > 0 && saving > 0 && slot.IntRänta > 0 && slot.IntRänta < 100) {
                const float rate = TotalAnalysCalcylClass::Itteration_1(slot.kostnad, saving, slot.Brukstid,
                                                                        slot.Brukstid, 0, 0, 0, 0)
                                       .value;
                const auto recovery = [&](double r) { return r / (1 - std::pow(1 + r, -slot.Brukstid)); };
                const double r = slot.IntRänta / 100.0, h = 1e-4;
                const double slope = (recovery(r + h) - recovery(r - h)) / (2 * h);
                EXPECT_NEAR(rate, slot.IntRänta, 100 * 0.001 / slope + 0.01)
                    << slot.Beskrivning.toStdString();
                ++compared;
            }
        }
        EXPECT_GT(compared, 0) << static_cast<int>(kind);
    }
}

}  // namespace

GALLERY_WINDOW(ProfitabilityOffice, profitabilityOf(DefaultBuilding::Office))
GALLERY_WINDOW(ProfitabilityApartments, profitabilityOf(DefaultBuilding::Apartments))
GALLERY_WINDOW(ProfitabilitySchool, profitabilityOf(DefaultBuilding::School))
GALLERY_WINDOW(RateLevelsApartments, rateLevelsOf(DefaultBuilding::Apartments))
GALLERY_WINDOW(RateLevelsSchool, rateLevelsOf(DefaultBuilding::School))
