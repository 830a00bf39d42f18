#include "ui/shell/update/update_dialog.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

#include "platform/desktop.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"
#include "ui/shell/program_workspace.h"

UpdateDialog::UpdateDialog(UpdateInformation information, QList<UpdateLogRecord> log, QWidget* parent)
    : DraftDialog(Strings(18424), {}, parent),  // Check for updates
      information_(std::move(information)),
      log_(std::move(log)) {
    QList<Form> side = form().columns({0, 1});
    addComparison(side[0].group(Strings(18425)));   // Version
    addVersions(side[0].group(Strings(18426), 1));  // Upgrade or downgrade to
    addLog(side[1].group(Strings(18427), 1));       // Update log
    QPushButton* install = buttonBox()->button(QDialogButtonBox::Ok);
    install->setText(Strings(18428));  // Install
    bindings().enableIf(install, [this] { return version_ >= 0 && version_ < information_.offered.size(); });
}

void UpdateDialog::addComparison(Form form) {
    form.headings({Strings(18429), Strings(18430)});  // The program's version, Latest available version
    const Version& newest = information_.newest;
    const auto row = [&form](int text, int ours, int theirs) {
        form.figures(Strings(text), {QString::number(ours), QString::number(theirs)});
    };
    row(18425, runningVersion.year, newest.year);                   // Version
    row(18094, runningVersion.edition, newest.edition);             // Edition
    row(18095, runningVersion.revision, newest.revision);           // Revision
    form.figures(Strings(2475), {releaseDate, information_.date});  // Date
    // There is a new version to fetch, The program is the latest edition of version %1
    form.heading(newest > runningVersion ? Strings(18431) : Strings(18432).arg(runningVersion.year))
        .named("verdict");
}

void UpdateDialog::addVersions(Form form) {
    QList<QStringList> rows;
    for (const OfferedVersion& version : information_.offered) rows << QStringList{version.text};
    form.add(boundList(bindings(), {{Strings(18425)}}, rows, version_), 1).named("versions");
}

void UpdateDialog::addLog(Form form) {
    QList<QStringList> rows;
    for (const UpdateLogRecord& record : log_)
        rows << QStringList{record.version, record.date, record.action.left(250)};
    // Version, Date, Action
    QTreeWidget* list =
        boundList(bindings(), {{Strings(18425)}, {Strings(2475)}, {Strings(18433)}}, rows, record_);
    list->setMinimumWidth(440);
    form.add(list, 2).named("log");
    // The number of updates, then the one chosen in full
    auto* record = new QPlainTextEdit;
    record->setReadOnly(true);
    record->setMaximumHeight(110);
    bindings().watch(record, [this, record] {
        if (record_ < 0 || record_ >= log_.size())
            return record->setPlainText(Strings(18096).arg(log_.size()));
        const UpdateLogRecord& chosen = log_[record_];
        // Version, Date, Change
        record->setPlainText(QStringList{Strings(18425) + ' ' + chosen.version,
                                         Strings(2475) + ' ' + chosen.date, Strings(18433) + ": ",
                                         chosen.action}
                                 .join('\n'));
    });
    form.add(record).named("record");
}

bool UpdateDialog::confirm() {
    draft() = information_.offered.value(version_).installer;
    return !draft().isEmpty();
}

bool checkForUpdates(QWidget* parent, ProgramWorkspace& workspace) {
    const UpdateServer server(webAddresses().updateServer);
    std::optional<BusyCursor> busy(std::in_place);
    UpdateDialog dialog(server.information(), server.log(), parent);
    busy.reset();
    const std::optional<QString> installer = dialog.edit();
    return installer && installUpdate(parent, workspace, *installer);
}

bool installUpdate(QWidget* parent, ProgramWorkspace& workspace, const QString& installer) try {
    const BusyCursor busy;
    const QString path = UpdateServer(webAddresses().updateServer).fetchInstaller(installer);
    if (!workspace.AskSaveChanges()) return false;
    if (!startProgramFile(path)) throw Error(Strings(18434).arg(path));  // The installer %1 does not start
    return true;
} catch (const Error& error) {
    Prompts(parent).warn(error.message());
    return false;
}

UpdateNotice CheckAndUpdate(int CheckVersionStatus, bool connected) {
    if (CheckVersionStatus != 1) return {};
    const QString address = webAddresses().updateServer;
    // No update server is set: nothing is asked for.
    if (address.isEmpty()) return {Strings(18437)};
    if (!connected && !QUrl(address).isLocalFile()) return {Strings(18441)};  // No contact with the internet!
    UpdateInformation information;
    try {
        information = UpdateServer(address).information();
    } catch (const DownloadFailed&) {
        return {Strings(18438)};  // Cannot update, the information is locked!
    } catch (const Error& error) {
        return {error.message()};
    }
    if (information.newest <= runningVersion) return {};
    // A new version to update to. Available version …. Made:…
    return {Strings(18435) + "\n" + Strings(18439).arg(information.newest.text(), information.date), true};
}
