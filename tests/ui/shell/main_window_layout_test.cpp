#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QScrollArea>

#include "office_workspace.h"
#include "support/gui/steps.h"
#include "ui/results/window/results_window.h"
#include "ui/rules/rule_panel.h"
#include "ui/shell/main_window.h"

// On the smallest screen the main window is 1340 × 730. The rule panel stands directly under the figures,
// with the check of the stored heat after it, so that the whole verdict, its mean U-value, building type and
// geographic factor with the rest, is seen without scrolling.
TEST(MainWindowLayout, TheVerdictIsSeenWholeOnTheSmallestScreen) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    constexpr int twips = WindowPlacement::twipsPerPixel;
    workspace.settings().window = {.Grunden_Height = 730 * twips, .Grunden_Width = 1340 * twips};
    MainWindow window(workspace);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.results().rulesReady() && waited.elapsed() < 2 * ResultsWindow::rulesDelay)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    window.results().showCalculated();
    QApplication::processEvents();
    ASSERT_EQ(window.size(), QSize(1340, 730));

    const RulePanel* rules = nullptr;
    for (const QFrame* frame : window.findChildren<QFrame*>())
        if (!rules) rules = dynamic_cast<const RulePanel*>(frame);
    ASSERT_TRUE(rules && rules->isVisible());
    const QWidget& figures = control(window, "figures");
    const int tableBottom = figures.mapTo(&window, QPoint(0, figures.height())).y();
    const int top = rules->mapTo(&window, QPoint()).y();
    EXPECT_GE(top, tableBottom);
    EXPECT_LE(top, tableBottom + 8) << "directly under the table";
    EXPECT_GT(control(window, "ViewInput").mapTo(&window, QPoint()).y(), top);
    const QWidget* seen = control<QScrollArea>(window, "VScroll").viewport();
    EXPECT_LE(rules->mapTo(seen, QPoint(0, rules->height())).y(), seen->height()) << "seen whole";
}
