#pragma once

#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/settings/presentation_settings.h"
#include "results/figures/result_view.h"

class Workspace;

/// The results of the latest run and of the stored ones: figures, bar charts, duration diagrams and heat
/// supply. What it shows is all in the workspace's settings (`results`, `bars`, `duration`), so a menu entry
/// may change one of those and call `refresh`.
class ResultsWindow : public QWidget {
public:
    explicit ResultsWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~ResultsWindow() override;

    /// Shows the workspace as it stands. For after every run (and `fileRun`), and every change of project,
    /// settings or language.
    void refresh();
    /// Another project takes the place of the open one. Call this before the refresh.
    void projectReplaced();

    void showView(ResultView view);
    /// The window taken up again: it shows the energy bar chart, whatever it showed before.
    void activate() { showView(ResultView::EnergyBars); }
    /// The duration diagrams of this kind, with the choice of kind and day type open.
    void showDiagram(DiagramKind kind);
    /// The duration diagrams of this kind and day type, with the choice of them put away.
    void chooseDuration(DiagramKind kind, DayType dayType);

    // Commands. They report their own failures.
    /// The result options beside the other windows; the results follow their OK.
    void editOptions();
    void exportText();
    void exportWorkbook();
    void printTables();

    /// Called after every refresh, also those that the window's own controls cause: for check marks in menus.
    std::function<void()> onRefreshed;

    /// The building rules' panel comes up two seconds after the window, once the window has settled.
    static constexpr int rulesDelay = 2000;  // ms
    bool rulesReady() const { return rulesReady_; }

    /// From its making the window is covered, with the start's calculations as a bar on the cover, until the
    /// first refresh after a run: half a second after it is made, the time a series of runs is given to end.
    static constexpr int refreshDelay = 500;  // ms
    /// That refresh: the results of the runs counted so far stand, and the cover goes for good.
    void showCalculated();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Content;
    std::unique_ptr<Content> content_;
    bool rulesReady_ = false;
    bool firstRunPending_ = true;
    QWidget* cover_;
    QWidget* progress_;
    void showProgress();
};

/// The results window among the main window's children, where one is open, shows red for as long as this
/// lives, and its own colour again afterwards: for the time a sheet of figures is being written.
class RedResultsWindow {
public:
    explicit RedResultsWindow(const QWidget& mainWindow);
    explicit RedResultsWindow(ResultsWindow* results);
    ~RedResultsWindow();
    RedResultsWindow(const RedResultsWindow&) = delete;
    RedResultsWindow& operator=(const RedResultsWindow&) = delete;

private:
    QPointer<ResultsWindow> results_;
    QPalette normal_;
    bool filled_ = false;
};
