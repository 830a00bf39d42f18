#include "ui/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/number_format.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "ui/hvac/humidity_dialog.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/message_window.h"
#include "ui/kit/open_once.h"
#include "ui/kit/run_view.h"
#include "ui/kit/widgets.h"
#include "ui/results/balance/balance_window.h"
#include "ui/results/monthly_window.h"
#include "ui/results/window/results_window.h"
#include "ui/shell/dialogs/commands.h"
#include "ui/shell/menu/main_menu.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/window_placement.h"

namespace {

QString siteText(const ProjectSite& site) {
    const QString text = Strings(18011).arg(site.climateName);  // Climate: %1
    if (site.temperatureCorrection == 0) return text;
    return text + Strings(18012).arg(numberText(site.temperatureCorrection));  // , corrected by %1 K
}

}  // namespace

void fillMissingMenuTexts() {
    const std::pair<int, const char*> builtIn[] = {
        {5258, "Ny bostad"},
        {5259, "Nytt kontor"},
        {5260, "Ny skola"},
        {5261, "QH5 grafik (*.qh5_graph)|*.qh5_graph|Alla filer (*.*)|*.*"},
        {5222, "Kontor"},
        {5223, "Bostad"},
        {5224, "Skola"},
        {5225, "... hämta samkörnings-layout"},
        {5226, "... spara samkörnings-layout"},
        {5227, "Kommandotolk"},
        {5228, "Ändra i resultat"},
        {5229, "Projekt"},
        {5230, "Användare"},
        {5231, "Priser"},
        {5232, "Scenario mode"},
        {5233, "Detaljer"},
        {5234, "Skapa/Ändra klimat"},
        {5235, "Lagring av solinstrålning"},
        {5236, "Genomsnittlig värmegenomgångskoeff"},
        {5237, "Värmeproduktion"},
        {5238, "Varaktighetskurvor"},
        {5239, "Inomhustemperaturer i självdragshus"},
        {5240, "Stapeldiagram Energi"},
        {5241, "Stapeldiagram Effekt"},
        {5242, "Värmegenerering"},
        {5243, "Visa Snabbvalsknappar"},
        {5244, "Specifik energianvändning"},
        {5245, "Parametriska studier"},
        {5246, "Byggnaden"},
        {5247, "Uppvärmningsenheter"},
        {5248, "Begrepp"},
        {5249, "Energi"},
        {5250, "Värme"},
        {5251, "Byggnadens energi-användning"},
    };
    for (const auto& [number, text] : builtIn) fillMissingText(number, QString::fromUtf8(text));
}

namespace {

/// What the main window is called, in every language.
const QString programTitle = QStringLiteral("QH5");

/// The main window is a multiple-document window whose one child, the results window, stays maximized in
/// its client area for the life of the program: no frame, nothing to close, move or shrink it by.
QMdiArea* resultsArea(QWidget* results) {
    auto* area = new QMdiArea;
    area->setObjectName("clientArea");
    area->setFrameShape(QFrame::NoFrame);
    QMdiSubWindow* child = area->addSubWindow(results, Qt::SubWindow | Qt::FramelessWindowHint);
    child->setObjectName("resultsChild");
    // Its design caption gives way to the translated one as it loads.
    child->setWindowTitle(Strings(31));
    child->showMaximized();
    return area;
}

}  // namespace

MainWindow::MainWindow(ProgramWorkspace& workspace)
    : workspace_(workspace), toolPanel_(nullptr), notice_(nullptr), site_(nullptr), results_(nullptr) {
    setWindowTitle(programTitle);
    fillMissingMenuTexts();
    int step = 1;
    try {
        auto* panel = new QFrame;
        panel->setObjectName("Panel3D1");
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setFixedHeight(28);
        toolPanel_ = panel;
        notice_ = noteLabel();
        notice_->setObjectName("notice");
        site_ = plainLabel();
        results_ = new ResultsWindow(workspace);
        // The main window's one child window, which the modal information box names in its heading.
        results_->setObjectName("res");
        results_->setProperty("childWindow", true);
        setCentralWidget(new QWidget);
        auto* layout = new QVBoxLayout(centralWidget());
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(toolPanel_);
        layout->addWidget(notice_);
        layout->addWidget(resultsArea(results_), 1);
        statusBar()->addPermanentWidget(site_);
        step = 2;
        menu_ = std::make_unique<MainMenu>(*this, workspace);

        step = 3;
        workspace.setWindow(this);
        workspace.onChange = [this](ProgramWorkspace::Change change) {
            shownSinceLoad_ = true;
            if (change == ProgramWorkspace::Change::Replaced) results_->projectReplaced();
            // What is being edited beside belongs to the project as it was: it goes with it, and the windows
            // that show its figures draw the new ones, told what kind of change it was.
            if (change != ProgramWorkspace::Change::Edited) closeWindowsBeside(this);
            refresh(change);
        };
        workspace.onLeaving = [this] { return settleEditsBeside(this); };
        results_->onRefreshed = [this] { menu_->refresh(); };
        workspace.onBackedUp = [this] { menu_->refresh(); };
        // The file's version and date stand over the main window; for a file of 2002 or later only a
        // moment, for an older one, which has told its age already, until the year is shown again.
        workspace.onFileOpened = [this](const QString& description) {
            constexpr int firstModernVersion = 200201;
            showMessageWindow(this, description, workspace_.project().Pl_FileVersion >= firstModernVersion);
        };
        step = 4;
        applyPlacement(*this, workspace.settings().window);
        refresh();
        // Once the window has settled, the project that the start opened is calculated once more, unless
        // something has been calculated or shown since; the year is the same, so once is enough.
        QTimer::singleShot(rerunDelay, this, [this] {
            if (!shownSinceLoad_) workspace_.recalculate();
        });
    } catch (const std::exception& error) {
        workspace.onChange = nullptr;
        workspace.onLeaving = nullptr;
        workspace.onFileOpened = nullptr;
        workspace.onBackedUp = nullptr;
        workspace.setWindow(nullptr);
        throw MainWindowLoadError(step, error.what());
    }
}

MainWindow::~MainWindow() {
    workspace_.onChange = nullptr;
    workspace_.onLeaving = nullptr;
    workspace_.onFileOpened = nullptr;
    workspace_.onBackedUp = nullptr;
    results_->onRefreshed = nullptr;
    workspace_.setWindow(nullptr);
}

void MainWindow::refresh(ProjectChange change) {
    closeMessageWindow(this);
    if (auto* child = findChild<QMdiSubWindow*>("resultsChild")) child->setWindowTitle(resultsTitle());
    toolPanel_->setVisible(workspace_.settings().toolbar);
    site_->setText(siteText(workspace_.project().site));
    showNotice();
    results_->refresh();
    showRunInViews(*this, change);
}

// The main window carries the program's title, whatever project is open, and the results window the
// project's; Qt joins the two while the results window stands maximized, "QH5 - [Villa.qh5]", as the results
// window's title is set. It can join them only once the main window is shown, so the title that the results
// window had before is set anew.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (auto* child = findChild<QMdiSubWindow*>("resultsChild")) {
        child->setWindowTitle({});
        child->setWindowTitle(resultsTitle());
    }
}

// A combination of zone files is headed by what it combines, while its result is shown.
QString MainWindow::resultsTitle() const {
    const QString heading = workspace_.runHeading();
    return heading.isEmpty() ? workspace_.title() : heading;
}

void MainWindow::showNotice() {
    const Run* run = workspace_.run();
    const QString text = run ? run->unboxedWarnings().join('\n') : workspace_.failure();
    notice_->setText(text);
    notice_->setStyleSheet(QString("padding: 6px 10px; background: %1").arg(run ? "#fff3cd" : "#f8d7da"));
    notice_->setVisible(!text.isEmpty());
}

void MainWindow::saveProject() {
    const QString path = workspace_.projectPath();
    if (!fileExists(path)) {
        QApplication::beep();
        saveProjectAs();
        return;
    }
    constexpr int shownFor = 1000;                                                 // ms, after the saving
    statusBar()->showMessage(Strings(18013).arg(QDir::toNativeSeparators(path)));  // Saving project: %1
    statusBar()->repaint();
    if (workspace_.save())
        statusBar()->showMessage(statusBar()->currentMessage(), shownFor);
    else
        statusBar()->clearMessage();
}

void MainWindow::saveProjectAs() {
    // Windows %1 may fail to save onto mapped network drives. Save locally and move the file yourself!
    if (const int generation = windowsGeneration(); generation > 7)
        Prompts(this, Strings(32591)).stop(Strings(18093).arg(generation));  // Note
    workspace_.saveAs();
}

void MainWindow::closeWithoutAsking() {
    asked_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    // Every exit stores the settings and the edited materials, also one that asks nothing: edits to the
    // material library would otherwise be lost with an unchanged project.
    if (!std::exchange(asked_, false) && !workspace_.AskSaveChanges(SaveQuestion::beforeExit())) return;
    workspace_.settings().window = placementOf(*this);
    // The settings could not be stored. Exit all the same?
    if (workspace_.storeSettings() || Prompts(this).askYesNo(Strings(18014))) event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Taken up again after another window, the results begin again at the energy bars. The first time the
    // window comes up they show what the start chose.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        std::exchange(activatedBefore_, true))
        results_->activate();
}
