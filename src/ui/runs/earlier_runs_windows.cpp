/*
 * Builds two dialogs that gather a choice and hand it on through the callbacks in `services_`,
 * opening and restoring nothing themselves. One takes a file and a version from a list, and opens
 * that file under the chosen version. The other lists earlier runs from the backup folder,
 * restores the selected one, stores the number of backup days, and leads on to openings under an
 * older layout or to the first dialog. Where a choice goes to a callback that opens or restores,
 * `accept()` comes first, so the dialog is out of the way before the work starts.
 */
#include "ui/runs/earlier_runs_windows.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "runs/earlier_runs.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"

VersionDateDialog::VersionDateDialog(EarlierRunServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
    // The dialog's texts stand in Swedish in every language.
    setWindowTitle(Strings(32564));  // Ändra versionsdatum på fil
    setObjectName("ReadFileWhithDate");
    fileName_ = new QLineEdit("FileName");  // until a file is chosen or typed
    fileName_->setMinimumWidth(360);
    auto* select = new QPushButton("...");
    versions_ = new QListWidget;
    // Rows stand in the order of `readableVersions()`, because `loadFile` uses the row number as
    // an index into it; sorting or filtering the list would load under the wrong version.
    for (const int code : readableVersions()) versions_->addItem("Version " + QString::number(code));
    load_ = new QPushButton(Strings(32565));  // Läs in filen med denna versionsdatum
    load_->hide();
    auto* cancel = new QPushButton("Avbryt");
    fileName_->setObjectName("FileName");
    select->setObjectName("SelectFile");
    versions_->setObjectName("VersionPoss");
    load_->setObjectName("LoadFile");
    cancel->setObjectName("Cancel");
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel("Fil"));
    file->addWidget(fileName_, 1);
    file->addWidget(select);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load_);
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addWidget(versions_, 1);
    layout->addLayout(buttons);

    connect(select, &QPushButton::clicked, this, [this] {
        const QString path = Prompts(this, Strings(220)).fileToOpen(services_.projectFolder, Strings(215));
        if (path.isEmpty()) return;
        // The field shows the platform's separators, so each use of its text as a path turns them
        // back first.
        fileName_->setText(QDir::toNativeSeparators(path));
        // This changes the dialog's own copy, so the next "..." starts in the folder just used;
        // the callback that carries it further is optional.
        services_.projectFolder = folderPart(path);
        if (services_.rememberProjectFolder) services_.rememberProjectFolder(services_.projectFolder);
        findEntry();
    });
    // Return does nothing unless the text names an existing file, so a half-typed name gives no
    // warning.
    connect(fileName_, &QLineEdit::returnPressed, this, [this] {
        if (QFileInfo(QDir::fromNativeSeparators(fileName_->text())).isFile()) findEntry();
    });
    connect(versions_, &QListWidget::itemClicked, this, [this] { load_->show(); });
    connect(load_, &QPushButton::clicked, this, [this] { loadFile(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Matches the file's stored version code to a row. A known code selects its row, replacing an
// earlier choice; an unknown one is reported only when no row is selected, and otherwise the
// user's choice stands.
void VersionDateDialog::findEntry() {
    float code = 0;
    try {
        code = storedVersionCode(QDir::fromNativeSeparators(fileName_->text()));
    } catch (const Error& error) {
        return Prompts(this, windowTitle()).warn(error.message());
    }
    if (const auto entry = versionEntry(code)) {
        versions_->setCurrentRow(*entry);
        // Selecting a row from code sends no `itemClicked`, so the button has to be shown here as
        // well.
        load_->show();
    } else if (versions_->currentRow() < 0) {
        // Nine significant digits tell any two floats apart: a stored 0.1 reads 0.100000001.
        Prompts(this, windowTitle())
            .withoutIcon()
            .inform(
                Strings(30632).arg(QString::number(static_cast<double>(code), 'g', 9)));  // Version are %1
    }
}

void VersionDateDialog::loadFile() {
    const int entry = versions_->currentRow();
    if (entry < 0) return;
    // The code serves this one opening; no later one reads under it.
    ReadOptions options;
    options.Pl_ReadAsVersion = readableVersions()[entry];
    // The name is read again here, so text edited since the lookup is what gets opened.
    const QString path = QDir::fromNativeSeparators(fileName_->text());
    accept();
    services_.open(path, options);
}

EarlierRunsWindow::EarlierRunsWindow(EarlierRunServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
    // The window's texts stand in Swedish in every language.
    setWindowTitle(Strings(32566));  // Återställning av tidigare körningar
    setObjectName("Restore_OldRuns_Form");
    list_ = new QListWidget;
    list_->setMinimumSize(560, 240);
    days_ = new QLineEdit("1");
    days_->setMaximumWidth(60);
    auto* store = new QPushButton("Spara");
    auto* december = new QPushButton(Strings(32567).arg("2016-12-2"));
    auto* february = new QPushButton(Strings(32567).arg("2016-2-1"));
    auto* dated = new QPushButton(Strings(32568));
    ok_ = new QPushButton(Strings(31646));  // Ok
    ok_->hide();
    auto* cancel = new QPushButton("Avbryt");
    days_->setObjectName("NumberOfDays_TextBox");
    store->setObjectName("NumberOfDays_CommandButton");
    december->setObjectName("Command4");
    february->setObjectName("Command1");
    dated->setObjectName("Command3");
    ok_->setObjectName("Ok_CommandButton");
    cancel->setObjectName("Cancel_CommandButton");
    auto* daysLabel = new QLabel(Strings(32569));
    daysLabel->setWordWrap(true);
    auto* bottom = new QGridLayout;
    bottom->addWidget(daysLabel, 0, 0, 1, 2);
    bottom->addWidget(days_, 1, 0);
    bottom->addWidget(store, 1, 1);
    bottom->addWidget(december, 0, 2);
    bottom->addWidget(february, 1, 2);
    bottom->addWidget(dated, 1, 3);
    bottom->addWidget(ok_, 0, 4);
    bottom->addWidget(cancel, 0, 5);
    bottom->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Strings(32570)));
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);

    // The stored number of days replaces the field's "1". When none is read, the default is
    // written only if BackUp.ini does not exist; an existing file is left as it is. An error here
    // is shown and the list is still filled.
    try {
        if (const auto days = storedBackupDays(services_.backupFolder))
            days_->setText(QString::number(*days));
        else if (!fileExists(resolvePath(services_.backupFolder, "BackUp.ini")))
            storeBackupDays(services_.backupFolder, "1");
    } catch (const Error& error) {
        Prompts(this, windowTitle()).warn(error.message());
    }
    // `list_` and `paths_` grow in step, so a row number finds its path: the third name is row 2
    // in both. The list must therefore stay unsorted.
    for (const QString& name : earlierRuns(services_.backupFolder)) {
        list_->addItem(earlierRunLine(name));
        paths_ << resolvePath(services_.backupFolder, name);
    }
    connect(list_, &QListWidget::itemClicked, this, [this] { ok_->show(); });
    connect(ok_, &QPushButton::clicked, this, [this] { restoreSelected(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The text goes on as typed, and a failure to store it leaves the window open for another try.
    connect(store, &QPushButton::clicked, this, [this] {
        try {
            storeBackupDays(services_.backupFolder, days_->text());
        } catch (const Error& error) {
            Prompts(this, windowTitle()).warn(error.message());
        }
    });
    // Makes the click handler for one fixed layout. The handler holds `layout` by value, since it
    // runs long after this call has returned.
    const auto layoutOf = [this](EarlierLayout layout) {
        return [this, layout] {
            accept();
            services_.chooseAndOpen(readOptionsFor(layout));
        };
    };
    connect(february, &QPushButton::clicked, this, layoutOf(EarlierLayout::February2016));
    connect(december, &QPushButton::clicked, this, layoutOf(EarlierLayout::December2016));
    connect(dated, &QPushButton::clicked, this, [this] {
        // The dated opening takes this window's place.
        QWidget* opener = parentWidget();
        // The new dialog gets this window's parent, not this window, so it does not depend on a
        // window about to close. It copies `services_` from here, which is why `reject()` comes
        // last.
        openBesideStoringItself<VersionDateDialog>(
            opener, [this, opener] { return new VersionDateDialog(services_, opener); });
        reject();
    });
}

// Without a valid row the user gets a message and the window stays open; otherwise the window
// closes and the row's path goes to `restore`.
void EarlierRunsWindow::restoreSelected() {
    const int row = list_->currentRow();
    if (row < 0 || row >= paths_.size())
        return Prompts(this, windowTitle()).withoutIcon().inform(Strings(32571));
    const QString path = paths_[row];
    accept();
    services_.restore(path);
}
