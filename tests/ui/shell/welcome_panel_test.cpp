/*
 * Checks the welcome panel at three levels: the arithmetic that places its frame, the stored
 * result codes behind each choice, and the panel itself in a main window. The settings tests write
 * through setView, setPresentation and setFiguresShown and read back through viewOf,
 * presentationOf and figuresShown, so the writers and the readers have to change together. The
 * last test works the widgets by their object names and expects one click to store the choice,
 * free the menus and call the layout callback once.
 */
#include "ui/shell/welcome_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "core/settings/program_settings.h"
#include "results/figures/result_view.h"

TEST(WelcomePanel, PlacesItsFrameBesideTheMainWindowsPicture) {
    constexpr QSizeF frame{9525, 6645};
    // In the middle case the frame is pushed against the panel's far corner: 15000 - 9525 = 5475
    // and 10000 - 6645 = 3355. In the last the panel is smaller than the frame, and the place
    // stops at 0 instead of turning negative.
    const struct {
        QSizeF panel;
        QPointF place;
    } cases[] = {
        {{30000, 20000}, {16117.5, 9565}},
        {{15000, 10000}, {5475, 3355}},
        {{9000, 6000}, {0, 0}},
    };
    for (const auto& [panel, place] : cases) EXPECT_EQ(welcomeFramePlace(panel, frame), place);
}

TEST(WelcomePanel, EachChoiceShowsWhatItsButtonSays) {
    using enum Presentation;
    // The view before the choice matters: bars chosen from the duration diagram fall back to the
    // energy bars, while power bars stay power bars when figures are added to them.
    const struct {
        ResultView before;
        Presentation chosen;
        ResultView view;
        bool figures;
    } cases[] = {
        {ResultView::EnergyBars, Duration, ResultView::Duration, false},
        {ResultView::Duration, Bars, ResultView::EnergyBars, false},
        {ResultView::PowerBars, FiguresAndBars, ResultView::PowerBars, true},
        {ResultView::Supply, FiguresAndDuration, ResultView::Duration, true},
    };
    for (const auto& [before, chosen, view, figures] : cases) {
        ResultSettings settings;
        setView(settings, before);
        setPresentation(settings, chosen);
        EXPECT_EQ(viewOf(settings), view);
        EXPECT_EQ(figuresShown(settings), figures);
        EXPECT_EQ(presentationOf(settings), chosen);
    }
}

TEST(WelcomePanel, FiguresShowOnlyBesideAView) {
    for (const auto& [code, shown] :
         {std::pair{1, true}, {2, true}, {3, true}, {6, true}, {4, false}, {0, false}}) {
        ResultSettings settings;
        settings.Precentation_Mode_G = code;
        setFiguresShown(settings, true);
        EXPECT_EQ(figuresShown(settings), shown) << code;
    }
    // Beside the duration diagrams, a stored code of no energy or power figures hides them.
    for (const auto& [mode, shown] :
         {std::pair{1, true}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}}) {
        ResultSettings settings;
        settings.Precentation_Mode_G = 3;
        settings.Precentation_Mode_D = mode;
        EXPECT_EQ(figuresShown(settings), shown) << mode;
    }
    // The energy chart asked for from outside the window (code 0) stands without figures, whatever the
    // stored code of the figures.
    ResultSettings outside;
    outside.Precentation_Mode_G = 0;
    outside.Precentation_Mode_D = 1;
    EXPECT_FALSE(figuresShown(outside));
}

TEST(WelcomePanel, LocksTheMenusUntilAChoiceIsStored) {
    QMainWindow window;
    window.menuBar()->addMenu("Arkiv");
    window.setCentralWidget(new QWidget);
    ProgramSettings settings;
    settings.Precentation_Mode_Select = true;
    int relayouts = 0;
    auto* panel = new WelcomePanel(window, settings, [&relayouts] { ++relayouts; });
    EXPECT_FALSE(window.menuBar()->isEnabled());
    EXPECT_TRUE(panel->findChild<QCheckBox*>("Precentation_Mode_Select")->isChecked());

    // The box is cleared before the click, since afterwards the settings must hold both the
    // cleared box and the presentation.
    panel->findChild<QCheckBox*>("Precentation_Mode_Select")->setChecked(false);
    panel->findChild<QPushButton*>("PrecentationMode3")->click();
    EXPECT_TRUE(window.menuBar()->isEnabled());
    EXPECT_EQ(relayouts, 1);
    EXPECT_FALSE(settings.Precentation_Mode_Select);
    EXPECT_EQ(presentationOf(settings.results), Presentation::FiguresAndBars);
}
