#pragma once

#include "platform/download.h"
#include "ui/kit/dialog.h"
#include "ui/shell/update/update_server.h"

class ProgramWorkspace;

/// The running version beside the newest, the versions on offer and the update log. The draft is the chosen
/// installer's name.
class UpdateDialog : public DraftDialog<QString> {
public:
    UpdateDialog(UpdateInformation information, QList<UpdateLogRecord> log, QWidget* parent);

private:
    bool confirm() override;
    void addComparison(Form form);
    void addVersions(Form form);
    void addLog(Form form);

    UpdateInformation information_;
    QList<UpdateLogRecord> log_;
    int version_ = 0;
    int record_ = -1;  ///< the log entry shown in full; none at first, when the count is shown
};

// These two give true when an installer has been started, after the question about unsaved changes. Then the
// program must end, so that its files can be replaced.
bool checkForUpdates(QWidget* parent, ProgramWorkspace& workspace);
bool installUpdate(QWidget* parent, ProgramWorkspace& workspace, const QString& installer);

/// What the check at the start has to say.
struct UpdateNotice {
    QString text;        ///< empty when there is nothing
    bool newer = false;  ///< there is a version to update to
};
/// Asks the update server only when `CheckVersionStatus` is 1, an address is set and there is a connection.
UpdateNotice CheckAndUpdate(int CheckVersionStatus, bool connected = hasNetworkConnection());
