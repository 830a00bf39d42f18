/*
 * Shows a WatchedFolder in a two-page window: the main page has its state, file lists and log, the
 * settings page has drafts of the two folder paths. The constructor builds both pages and connects
 * the buttons and the watcher's two callbacks, through which state and log lines reach the main
 * page. The captions inFolder_ and outFolder_ hold the folders in force: setFolders() writes them
 * and go() reads them back to start the watcher. Paths are shown with native separators and turned
 * back to forward slashes before they are used.
 */
#include "ui/runs/auto_calc_window.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "climate/climate_loading.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/file/project_file.h"
#include "project/library/libraries.h"
#include "runs/watched_folder.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

namespace {

// The view does not take ownership of the model, so the caller keeps it alive; the tree itself
// gets its parent from the layout it is added to.
QTreeView* folderTree(QFileSystemModel* model) {
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model reads nothing from the disk until it has a root path. No root index is set on the
    // view, so the tree starts at the very top, with the drives where there are several.
    model->setRootPath(QDir::rootPath());
    auto* tree = new QTreeView;
    tree->setModel(model);
    // Column 0 is the folder's name and the only one kept; size, type and date go.
    for (int column = 1; column < model->columnCount(); ++column) tree->hideColumn(column);
    tree->header()->hide();
    tree->setMinimumHeight(160);
    return tree;
}

// Builds the list anew from the disk, files only and by name. A folder that does not exist gives
// an empty list.
void listFolder(QListWidget* list, const QString& folder, const QStringList& patterns) {
    list->clear();
    list->addItems(QDir(folder).entryList(patterns, QDir::Files, QDir::Name));
    // The out-files list follows the dated folder that the last file went to, below the out-folder that its
    // caption names: the list says which one it shows.
    list->setToolTip(QDir::toNativeSeparators(folder));
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent; the parent is still needed
// to reach the main window's menus and its close.
AutoCalcWindow::AutoCalcWindow(Workspace& workspace, QWidget* parent)
    : QWidget(parent, Qt::Window), workspace_(workspace) {
    setWindowTitle("AutoCalc");
    setObjectName("AutoCalc");
    // While it watches the folder, the main window is out of reach and its menus are hidden.
    setWindowModality(Qt::ApplicationModal);
    // Both callbacks below capture these objects by value, so the watcher does not go back to the
    // workspace for them.
    const PrimEnergyData catalogue = workspace.libraries().EnergyCatalogue;
    const ClimateFolders folders = climateFolders(workspace.settings().folders);
    watch_ = std::make_unique<WatchedFolder>(WatchedFolderServices{
        .read = [catalogue](const QString& path) { return ReadProjectFile(path, catalogue); },
        .climateOf =
            [folders](const Project& project) { return LoadClimate(project.site.climate, folders); }});

    // The main page.
    auto* main = new QWidget;
    auto* properties = new QPushButton(Strings(30305));
    auto* exit = new QPushButton(Strings(30306));
    auto* halt = new QPushButton(Strings(30307));
    auto* goButton = new QPushButton(Strings(30308));
    activity_ = new QLabel(Strings(30309));  // Stopped
    activityDetail_ = new QLabel;
    QFont bold = activity_->font();
    bold.setBold(true);
    activity_->setFont(bold);
    // The text matches the start value of count_; from then on the log callback writes it.
    handled_ = new QLineEdit("0");
    handled_->setReadOnly(true);
    handled_->setMaximumWidth(80);
    // These two texts are the starting folders: the setFolders() call at the end of the
    // constructor reads them from here.
    inFolder_ = new QLabel(QDir::toNativeSeparators(QDir::homePath()));
    outFolder_ = new QLabel(QDir::toNativeSeparators(QDir::homePath() + "/QH5_out"));
    inFiles_ = new QListWidget;
    outFiles_ = new QListWidget;
    outFiles_->setObjectName("OutFiles");
    log_ = new QListWidget;
    auto* top = new QGridLayout;
    top->addWidget(activity_, 0, 0);
    top->addWidget(activityDetail_, 1, 0);
    top->addWidget(properties, 0, 1);
    top->addWidget(exit, 0, 2);
    top->addWidget(halt, 1, 1);
    top->addWidget(goButton, 1, 2);
    top->addWidget(new QLabel(Strings(30313)), 0, 3);
    top->addWidget(handled_, 0, 4);
    top->setColumnStretch(5, 1);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(Strings(30314)), 0, 0);
    lists->addWidget(inFolder_, 1, 0);
    lists->addWidget(inFiles_, 2, 0);
    lists->addWidget(new QLabel(Strings(30315)), 0, 1);
    lists->addWidget(outFolder_, 1, 1);
    lists->addWidget(outFiles_, 2, 1);
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->addLayout(top);
    mainLayout->addLayout(lists, 1);
    mainLayout->addWidget(log_, 1);

    // The settings page.
    auto* settings = new QWidget;
    auto* ok = new QPushButton(Strings(23226));  // Ok
    auto* cancel = new QPushButton(Strings(30316));
    // The dash stands only until the Properties button copies the captions in; showSettings() does
    // not fill these boxes itself.
    inEdit_ = new QLineEdit("-");
    outEdit_ = new QLineEdit("-");
    inModel_ = new QFileSystemModel(this);
    outModel_ = new QFileSystemModel(this);
    inTree_ = folderTree(inModel_);
    outTree_ = folderTree(outModel_);
    auto* takeIn = new QPushButton(Strings(30317));
    auto* takeOut = new QPushButton(Strings(30317));
    auto* makeIn = new QPushButton(Strings(30318));
    auto* makeOut = new QPushButton(Strings(30318));
    auto* leftIs = new QPushButton("<");
    auto* rightIs = new QPushButton(">");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Strings(30314)), 0, 0);
    grid->addWidget(inEdit_, 1, 0);
    grid->addWidget(inTree_, 2, 0);
    grid->addWidget(new QLabel(Strings(30315)), 0, 1);
    grid->addWidget(outEdit_, 1, 1);
    grid->addWidget(outTree_, 2, 1);
    auto* inButtons = new QHBoxLayout;
    inButtons->addWidget(takeIn);
    inButtons->addWidget(makeIn);
    inButtons->addStretch();
    inButtons->addWidget(leftIs);
    auto* outButtons = new QHBoxLayout;
    outButtons->addWidget(rightIs);
    outButtons->addStretch();
    outButtons->addWidget(takeOut);
    outButtons->addWidget(makeOut);
    grid->addLayout(inButtons, 3, 0);
    grid->addLayout(outButtons, 3, 1);
    auto* okLine = new QHBoxLayout;
    okLine->addWidget(ok);
    okLine->addWidget(cancel);
    okLine->addStretch();
    const QList<QWidget*> order{ok,     cancel,  inEdit_,  inTree_,  takeIn,  makeIn,
                                leftIs, rightIs, outEdit_, outTree_, takeOut, makeOut};
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    auto* settingsLayout = new QVBoxLayout(settings);
    settingsLayout->addLayout(okLine);
    settingsLayout->addLayout(grid, 1);

    pages_ = new QStackedWidget;
    // The order matters: showSettings() picks the main page by index 0 and the settings page by
    // index 1.
    pages_->addWidget(main);
    pages_->addWidget(settings);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    resize(900, 620);

    // With no folder selected in the tree, this gives an empty text.
    const auto folderOf = [](QTreeView* tree, QFileSystemModel* model) {
        return QDir::toNativeSeparators(model->filePath(tree->currentIndex()));
    };
    const auto goTo = [](QTreeView* tree, QFileSystemModel* model, const QString& folder) {
        tree->setCurrentIndex(model->index(QDir::fromNativeSeparators(folder)));
        tree->scrollTo(tree->currentIndex());
    };
    connect(goButton, &QPushButton::clicked, this, [this] { go(); });
    // The local button named halt hides the method of that name, hence the explicit this.
    connect(halt, &QPushButton::clicked, this, [this] { this->halt(); });
    // Exit ends the program by the main window's own close, which asks about the project's unsaved changes;
    // when that close is declined, the folder goes on being watched.
    connect(exit, &QPushButton::clicked, this, [this] {
        // Closing the main window may delete this one, its child, so the guarded pointer is tested
        // before close() is called here. Without a parent, only this window closes.
        const QPointer<AutoCalcWindow> self(this);
        QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        if ((main == nullptr || main->close()) && self) close();
    });
    // The boxes are filled afresh at each opening, so text left by a cancelled edit never comes
    // back.
    connect(properties, &QPushButton::clicked, this, [this] {
        inEdit_->setText(inFolder_->text());
        outEdit_->setText(outFolder_->text());
        showSettings(true);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { showSettings(false); });
    connect(ok, &QPushButton::clicked, this, [this] {
        setFolders(inEdit_->text(), outEdit_->text());
        showSettings(false);
    });
    connect(takeIn, &QPushButton::clicked, this,
            [=, this] { inEdit_->setText(folderOf(inTree_, inModel_)); });
    connect(takeOut, &QPushButton::clicked, this,
            [=, this] { outEdit_->setText(folderOf(outTree_, outModel_)); });
    // mkpath() also creates missing parents and succeeds when the folder is already there, so the
    // button can be used to jump to an existing folder too. On failure the tree stays where it
    // was.
    const auto make = [this, goTo](QLineEdit* edit, QTreeView* tree, QFileSystemModel* model) {
        const QString folder = QDir::fromNativeSeparators(edit->text());
        if (!QDir().mkpath(folder))
            return Prompts(this, windowTitle()).warn(QDir::toNativeSeparators(folder));
        goTo(tree, model, folder);
    };
    connect(makeIn, &QPushButton::clicked, this, [=, this] { make(inEdit_, inTree_, inModel_); });
    connect(makeOut, &QPushButton::clicked, this, [=, this] { make(outEdit_, outTree_, outModel_); });
    // The arrows move only the tree they point to; the path boxes change first when a folder is
    // taken from the tree.
    connect(leftIs, &QPushButton::clicked, this,
            [=, this] { goTo(inTree_, inModel_, folderOf(outTree_, outModel_)); });
    connect(rightIs, &QPushButton::clicked, this,
            [=, this] { goTo(outTree_, outModel_, folderOf(inTree_, inModel_)); });

    watch_->onStateChanged = [this] { showState(); };
    // The count rises only for a file that passed, while the in-folder is read again at each log
    // line. The out-files list changes only when the file was moved: one moved to out/x/a.qh5
    // makes it show out/x.
    watch_->onLog = [this](const WatchedFile& file, const QString& line) {
        log_->addItem(line);
        log_->scrollToBottom();
        if (file.passed) handled_->setText(QString::number(++count_));
        listFolder(inFiles_, QDir::fromNativeSeparators(inFolder_->text()), {"*.qh5"});
        if (!file.movedTo.isEmpty()) listFolder(outFiles_, QFileInfo(file.movedTo).absolutePath(), {"*.qh5"});
    };
    // This needs the captions, the lists and watch_ to exist. The watcher has not been started
    // yet, so the lists are filled and nothing begins to run.
    setFolders(inFolder_->text(), outFolder_->text());
}

// Once the folder has been watched, the main window's menus stay hidden until the program ends.
void AutoCalcWindow::hideMainMenus() {
    // A parent that is missing or is no QMainWindow leaves nothing to hide.
    if (auto* main = qobject_cast<QMainWindow*>(parentWidget()))
        if (QWidget* menus = main->menuWidget()) menus->hide();
}

void AutoCalcWindow::showEvent(QShowEvent* event) {
    hideMainMenus();
    QWidget::showEvent(event);
}

// Defined here because the unique_ptr needs the complete WatchedFolder, which the header only
// declares. The watcher is destroyed before QWidget deletes the child widgets that its callbacks
// write to.
AutoCalcWindow::~AutoCalcWindow() = default;

bool AutoCalcWindow::busy() const { return watch_->busy(); }

// Takes either kind of separator. The captions must be set before go(), which reads the folders
// from them. A running watcher is started again on the new folders; a stopped one stays stopped.
void AutoCalcWindow::setFolders(const QString& in, const QString& out) {
    inFolder_->setText(QDir::toNativeSeparators(in));
    outFolder_->setText(QDir::toNativeSeparators(out));
    listFolder(inFiles_, QDir::fromNativeSeparators(in), {"*.qh5"});
    listFolder(outFiles_, QDir::fromNativeSeparators(out), {"*"});
    if (watch_->running()) go();
}

// The captions are the source of the paths, so they must hold the plain path: shortened or
// decorated text there would change which folder is watched.
void AutoCalcWindow::go() {
    watch_->start(QDir::fromNativeSeparators(inFolder_->text()),
                  QDir::fromNativeSeparators(outFolder_->text()));
}

// The labels are not touched here; they follow through onStateChanged and showState().
void AutoCalcWindow::halt() { watch_->stop(); }

// Three states can show: stopped with an empty detail line, running and busy, or running and idle.
void AutoCalcWindow::showState() {
    activity_->setText(Strings(watch_->running() ? 30310 : 30309));  // Running or stopped
    activityDetail_->setText(!watch_->running() ? QString()
                                                : Strings(watch_->busy() ? 30311 : 30312));  // Busy or idle
}

// On opening, each tree moves to the folder in its box, so the boxes must be filled before the
// call. A path that does not exist leaves its tree without a current folder.
void AutoCalcWindow::showSettings(bool shown) {
    pages_->setCurrentIndex(shown ? 1 : 0);
    if (!shown) return;
    inTree_->setCurrentIndex(inModel_->index(QDir::fromNativeSeparators(inEdit_->text())));
    outTree_->setCurrentIndex(outModel_->index(QDir::fromNativeSeparators(outEdit_->text())));
}
