#pragma once

#include <QMainWindow>
#include <memory>

#include <stdexcept>

#include "ui/kit/run_view.h"

class MainMenu;
class ProgramWorkspace;
class QLabel;
class ResultsWindow;

/// Making the main window failed at `step` of its making: 1 its panels, 2 its menus, 3 its ties to the
/// workspace, 4 its placement. The menus are built, not walked control by control, so the message's count of
/// controls after the point is always 0.
struct MainWindowLoadError : std::runtime_error {
    MainWindowLoadError(int step, const std::string& what) : std::runtime_error(what), step(step) {}
    int step;
};

/// Gives the menus' and the new buildings' texts their Swedish words where the language file has none.
void fillMissingMenuTexts();

/// The menu bar above the results. Closing it asks about unsaved changes and stores the settings.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(ProgramWorkspace& workspace);
    /// How long after its making the window calculates the start's project again.
    static constexpr int rerunDelay = 2000;  // ms
    ~MainWindow() override;

    /// Shows the workspace as it stands, in the chosen language.
    /// Shows the project as it stands, after `change`, here and in the windows beside that show its figures.
    void refresh(ProjectChange change = ProjectChange::Edited);
    ResultsWindow& results() { return *results_; }
    /// Saves under the project's own file; a project whose file is not there any more is saved as another.
    void saveProject();
    /// Warns first where saving onto a network drive may fail.
    void saveProjectAs();
    /// Closes without the question about unsaved changes, for a caller that has asked it.
    void closeWithoutAsking();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showNotice();
    QString resultsTitle() const;  ///< of the results window, which the caption joins to the program's

    ProgramWorkspace& workspace_;
    QWidget* toolPanel_;  ///< the tool bar's area, shown where the settings ask for a tool bar
    QLabel* notice_;
    QLabel* site_;
    ResultsWindow* results_;
    std::unique_ptr<MainMenu> menu_;
    bool asked_ = false;
    bool activatedBefore_ = false;
    bool shownSinceLoad_ = false;
};
