#include "ui/shell/update/update_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/texts.h"
#include "platform/desktop.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/shell/program_workspace.h"

namespace {

/// Two columns of ten.
constexpr int buttonRows = 10;

}  // namespace

UpdateDialog::UpdateDialog(std::optional<UpdateInformation> information, QList<UpdateLogRecord> log,
                           std::function<void(const QString&)> install, QWidget* parent)
    : QDialog(parent), information_(std::move(information)), install_(std::move(install)) {
    setObjectName("CheckUpdate");
    setWindowTitle("Kontroll av uppdateringar");
    auto* left = new QVBoxLayout;
    left->addLayout(comparison());
    left->addSpacing(8);
    left->addWidget(plainLabel("Uppgradera eller nedgradera till nedanstående version"));
    left->addLayout(versionButtons());
    left->addStretch();

    auto* chosen = new QPlainTextEdit;
    chosen->setObjectName("SelectedUnit");
    chosen->setReadOnly(true);
    chosen->setMaximumHeight(110);
    auto* right = new QVBoxLayout;
    right->addWidget(plainLabel("Uppdateringar"));
    right->addWidget(updateLogList(log, chosen), 1);
    right->addWidget(chosen);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(16);
    columns->addLayout(right, 1);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("Avbryt", QDialogButtonBox::RejectRole)->setObjectName("Cancel");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
}

QLayout* UpdateDialog::comparison() {
    auto* grid = new QGridLayout;
    grid->addWidget(headingLabel("Programmets version"), 0, 1);
    grid->addWidget(headingLabel("Senaste tillgängliga version"), 0, 2);
    const QStringList rows{"Version", "Upplaga", "Revision", "Datum"};
    const QStringList ours{QString::number(runningVersion.year), QString::number(runningVersion.edition),
                           QString::number(runningVersion.revision), releaseDate};
    QStringList theirs(rows.size());
    QString verdictText;
    if (information_) {
        const Version& newest = information_->newest;
        theirs = {QString::number(newest.year), QString::number(newest.edition),
                  QString::number(newest.revision), information_->date};
        verdictText = newest > runningVersion ? QString("Det finns ny version att hämta")
                                              : "Programmet är den senaste utgåvan av version " +
                                                    QString::number(runningVersion.year);
    }
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(plainLabel(rows[row]), row + 1, 0);
        grid->addWidget(plainLabel(ours[row]), row + 1, 1);
        grid->addWidget(plainLabel(theirs[row]), row + 1, 2);
    }
    QLabel* verdict = headingLabel(verdictText);
    verdict->setWordWrap(true);
    verdict->setObjectName("INfolab");
    grid->addWidget(verdict, rows.size() + 1, 0, 1, 3);
    return grid;
}

QLayout* UpdateDialog::versionButtons() {
    auto* grid = new QGridLayout;
    const QList<OfferedVersion> offered = information_ ? information_->offered : QList<OfferedVersion>();
    for (qsizetype k = 0; k < offered.size(); ++k) {
        const OfferedVersion& version = offered[k];
        auto* button = new QPushButton("Version : " + version.text);
        button->setObjectName("Command1_" + QString::number(k));
        button->setAutoDefault(false);
        // A line of the list without an installer has its button, which fetches nothing.
        connect(button, &QPushButton::clicked, this, [this, installer = version.installer] {
            if (!installer.isEmpty()) install_(installer);
        });
        grid->addWidget(button, static_cast<int>(k % buttonRows), static_cast<int>(k / buttonRows));
    }
    return grid;
}

QListWidget* updateLogList(const QList<UpdateLogRecord>& log, QPlainTextEdit* chosen) {
    auto* list = new QListWidget;
    list->setObjectName("ListOfUpdate");
    list->setMinimumWidth(440);
    for (const UpdateLogRecord& record : log)
        list->addItem(record.version + " Datum:" + record.date + ' ' + record.action.left(250));
    chosen->setPlainText(QString::number(log.size()) + " st uppdateringar");
    QObject::connect(list, &QListWidget::currentRowChanged, chosen, [log, chosen](int row) {
        if (row < 0 || row >= log.size()) return;
        const UpdateLogRecord& record = log[row];
        chosen->setPlainText(
            QStringList{"Version " + record.version, "Datum " + record.date, "Åtgärd: ", record.action}.join(
                '\n'));
    });
    return list;
}

UpdateLogWindow::UpdateLogWindow(QList<UpdateLogRecord> log, QWidget* parent) : QDialog(parent) {
    setObjectName("ShowUpdateLog");
    setWindowTitle("Uppdateringslogg");
    auto* chosen = new QPlainTextEdit;
    chosen->setObjectName("SelectedUnit");
    chosen->setReadOnly(true);
    chosen->setMaximumHeight(110);
    // The update window itself offers no way back to an earlier version: only this button says that none
    // is to be had.
    auto* reset = new QPushButton("Återställ till denna version");
    reset->setObjectName("Reset");
    connect(reset, &QPushButton::clicked, this,
            [this] { Prompts(this).withoutIcon().warn("Denna version finns ej tillgänglig längre!"); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plainLabel("Uppdateringar"));
    layout->addWidget(updateLogList(log, chosen), 1);
    layout->addWidget(chosen);
    layout->addWidget(reset, 0, Qt::AlignLeft);
}

void checkForUpdates(QWidget* parent, ProgramWorkspace& workspace, std::function<void()> endProgram) {
    const QString address = webAddresses().updateServer;
    const QString noFile = "Kan inte få kontakt med internet! Kan inte hämta fil";
    // Without a server address the information file cannot be fetched: a failed download.
    if (address.isEmpty()) return Prompts(parent).withoutIcon().warn(noFile);
    std::optional<UpdateInformation> information;
    QList<UpdateLogRecord> log;
    // The server's files are read as they come and kept nowhere, so there is no older copy to judge stale
    // or to fall back on when a fetch fails.
    // A file that cannot be read is fetched and read once more: it may have been caught while it was written.
    for (int attempt = 1;; ++attempt) try {
            const BusyCursor busy;
            const UpdateServer server(address);
            information = server.information();
            log = server.log();
            break;
        } catch (const DownloadFailed&) {
            return Prompts(parent).withoutIcon().warn(noFile);
        } catch (const Error& error) {
            if (attempt == 2) return Prompts(parent).warn(error.message());
        }
    showBeside<UpdateDialog>(parent, [&] {
        return new UpdateDialog(
            information, log,
            [parent, &workspace, endProgram = std::move(endProgram)](const QString& installer) {
                // The installer replaces the program's files, so the program makes way for it.
                if (installUpdate(parent, workspace, installer)) QTimer::singleShot(300, endProgram);
            },
            parent);
    });
}

bool installUpdate(QWidget* parent, ProgramWorkspace& workspace, const QString& installer, int year,
                   MissingInstaller missing) try {
    const BusyCursor busy;
    QString path;
    try {
        path = UpdateServer(webAddresses().updateServer, year).fetchInstaller(installer);
    } catch (const DownloadFailed&) {
        if (missing == MissingInstaller::Told) throw;
        return false;  // not told: the window stays for another try
    }
    if (!workspace.AskSaveChanges()) return false;
    // The installer fetched is the only updater: no local one is looked for beside it.
    // The user asked for the update: an installer that does not start is told, or nothing would seem to
    // happen.
    if (!startProgramFile(path)) throw Error(Strings(18434).arg(path));  // The installer %1 does not start
    return true;
} catch (const Error& error) {
    Prompts(parent).warn(error.message());
    return false;
}

UpdateNotice CheckAndUpdate(int CheckVersionStatus, bool connected, int year) {
    if (CheckVersionStatus != 1) return {};
    const QString address = webAddresses().updateServer;
    // The update service speaks Swedish in every language.
    if (!connected && !QUrl(address).isLocalFile()) return {"Kan inte få kontakt med internet!"};
    // Without a server address the version file cannot be fetched: a failed download.
    if (address.isEmpty()) return {"Kan inte uppdatera information är låst!"};
    // The version file is read from the server into memory at each check, so there is no copy on disk to
    // clear first or to find stale.
    UpdateInformation information;
    try {
        information = UpdateServer(address, year).information();
    } catch (const DownloadFailed&) {
        return {"Kan inte uppdatera information är låst!"};
    } catch (const Error& error) {
        return {error.message()};
    }
    if (information.newest <= runningVersion) return {};
    // A new version to update to. Available version …. Made:…
    return {"En ny version finns att uppdatera till\nTillgänglig version " + information.newest.text() +
                ". Tillverkad:" + information.date,
            true, year};
}
