/*
 * Drives the latent cooling dialog through a scripted user and checks the factor left in the
 * workspace's climate. The edits in the first test run on one workspace, so each starts from the
 * factor the step before it left, and their order matters. The second test builds the dialog
 * directly, with no workspace behind it.
 */
#include <QRadioButton>

#include "climate/climate.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/climate/latent_cooling_dialog.h"

namespace {

void edit(TestWorkspace& workspace, const Step& step) {
    User user;
    // The step has to be registered before the command opens its dialog, or nothing would be there
    // to handle it.
    user.inDialog(step);
    editLatentCooling(nullptr, workspace);
}

bool chosen(QDialog& dialog, int option) {
    return control<QRadioButton>(dialog, QString("OptionD%1").arg(option)).isChecked();
}

}  // namespace

TEST(LatentCooling, TheFactorOfTheClimateIsChosenAndKeptUntilTheClimateIsLoadedAgain) {
    TestWorkspace workspace;
    ASSERT_FLOAT_EQ(workspace.climate().Fuktkompensering, 0.3F);
    // Clicking 0.7 before cancelling makes a leaked choice visible: the factor would no longer be
    // 0.3.
    edit(workspace, cancelled([](QDialog& dialog) {
             EXPECT_TRUE(chosen(dialog, 0));  // Standard (0.3)
             click(dialog, "OptionD1");
         }));
    EXPECT_FLOAT_EQ(workspace.climate().Fuktkompensering, 0.3F);

    edit(workspace, confirmed([](QDialog& dialog) {
             click(dialog, "OptionD2");
             type(dialog, "OptionDvalue", "0,7");
         }));
    EXPECT_FLOAT_EQ(workspace.climate().Fuktkompensering, 0.7F);
    // The 0.7 typed as an own value equals a preset, so reopening marks that preset: the choice
    // follows from the number alone.
    edit(workspace, confirmed([](QDialog& dialog) { EXPECT_TRUE(chosen(dialog, 1)); }));  // Humid (0.7)

    edit(workspace, confirmed([](QDialog& dialog) {
             click(dialog, "OptionD2");
             type(dialog, "OptionDvalue", "-0,2");  // any number is taken
         }));
    EXPECT_FLOAT_EQ(workspace.climate().Fuktkompensering, -0.2F);
    // -0.2 matches neither preset, so the own value is marked and its box filled.
    edit(workspace, cancelled([](QDialog& dialog) {
             EXPECT_TRUE(chosen(dialog, 2));
             EXPECT_EQ(numberIn(shownText(dialog, "OptionDvalue")), -0.2);
         }));
}

// The window is Swedish in every language, and its own value can be typed under any choice.
TEST(LatentCooling, ItsTextsStaySwedishAndTheOwnValueStaysOpen) {
    const InEnglish english;
    LatentCoolingDialog dialog(0.3F, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Latent kylbehov");
    const QStringList captions = captionsIn(dialog);
    for (const char* caption : {"Standard (0.3)", "Fuktigt (0.7)", "Eget värde", "ok", "cancel"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_TRUE(control<QWidget>(dialog, "OptionDvalue").isEnabled());
}

GALLERY_WINDOW(LatentCooling, new LatentCoolingDialog(0.45F, nullptr))
