#pragma once

#include "core/settings/form_header.h"
#include "project/identification.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The project's identification fields as the form header prints them, their names and their locks.
struct ProjectIdentity {
    Array<QString, IdentificationFields> names;  ///< the fields' names, for every project
    Identification fields;                       ///< this project's texts and locks
    bool operator==(const ProjectIdentity&) const = default;
};

/// Edits the identification fields of the project. In edit mode it also renames them, opens the layout of the
/// form header, and stores and loads header files.
class ProjectIdentityDialog : public DraftDialog<ProjectIdentity> {
public:
    ProjectIdentityDialog(Workspace& workspace, QWidget* parent);

    /// Stores the names in the settings and the texts in the project, and tells whether anything changed.
    bool storeIn(Workspace& workspace) const;

    /// What a header file brings: the field names and the layout, and with `complete` the texts and locks.
    void loadHeaderFile(const QString& path, bool complete);
    /// The header with the names as they stand here, and with `complete` the texts and locks too.
    void storeHeaderFile(const QString& path, bool complete) const;

    /// The rename window, on the field last chosen there or pressed with the right button.
    void rename();

private:
    void storeOrLoad();

    Workspace& workspace_;
    bool editMode_ = false;
    int selectedField_ = 0;  ///< the field that the rename window opens on
};
