#pragma once

#include "core/settings/recent_files.h"
#include "ui/kit/dialog.h"

/// Edits the list of projects in the File menu, its length and how many of its places are in use.
class RecentFilesDialog : public DraftDialog<RecentFiles> {
public:
    RecentFilesDialog(const RecentFiles& recent, QWidget* parent);

private:
    bool confirm() override;
    void addEntry();
    void removeEntry();
    bool chosen() const { return current_ >= 0 && current_ < entries_.size(); }

    QStringList entries_;
    QString length_;
    QString count_;
    QString edited_;  ///< the entry being edited, apart from the list until "<" puts it back
    int current_ = -1;
    bool editing_ = false;  ///< the edit frame shows once an entry is chosen or added
};
