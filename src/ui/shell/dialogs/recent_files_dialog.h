#pragma once

#include "core/settings/recent_files.h"
#include "ui/kit/dialog.h"

/// Edits the list of projects in the File menu.
class RecentFilesDialog : public DraftDialog<RecentFiles> {
public:
    RecentFilesDialog(const RecentFiles& recent, QWidget* parent);

private:
    bool confirm() override;
    void addFile();

    QStringList files_;
    int length_;
    int count_;  ///< how many of the files the menu shows
    int current_ = 0;
};
