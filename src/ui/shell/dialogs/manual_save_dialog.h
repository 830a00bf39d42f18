#pragma once

#include "ui/kit/dialog.h"
#include "ui/shell/program_workspace.h"

class QComboBox;
class QListWidget;

/// A file dialog of the program's own that opens a named project file or saves the open project to one.
class ManualSaveDialog : public Dialog {
public:
    ManualSaveDialog(ProgramWorkspace& workspace, ManualSavePlace& place, QWidget* parent);

private:
    void showDrive(const QString& drive);
    void showFolder(const QString& folder);
    void fetch();
    void store();
    void remember();
    void forgetPlaces();

    ProgramWorkspace& workspace_;
    ManualSavePlace& place_;
    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* files_;
    QString folder_;
    QString name_;
};
