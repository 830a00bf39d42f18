#pragma once

#include "ui/kit/dialog.h"

/// Where the user's own climate data come from, as the program settings hold it.
struct AddedClimateSource {
    int CustomCimate_Source = 0;    ///< 0 files in a folder, 1 open workbooks
    QString CustomCimate_Dir;       ///< the folder
    QString CustomCimate_fileName;  ///< the chosen file, of those in the folder
    bool operator==(const AddedClimateSource&) const = default;
};

/// Chooses the source and the folder of added climate data, with a reference site's position.
class AddedClimateFiles : public DraftDialog<AddedClimateSource> {
public:
    AddedClimateFiles(const AddedClimateSource& source, QWidget* parent);

    /// The plain files of the folder, sorted; none for a folder that does not exist.
    static QStringList filesIn(const QString& folder);
    /// Fills the position from a Sveby site, 1-based.
    void takeReferenceSite(int site);

private:
    void chooseSource(int source);
    void chooseReferenceSite();
    void showFullNames(class QTreeWidget* list);

    int file_ = -1;
    QString listedFolder_;  ///< the folder whose files the list holds
    double latitude_ = 0;
    double longitude_ = 0;
    QString referenceSite_ = "RefSite_TextBox";  ///< the box's first text, until a site is taken
    int kindOfFile_ = 0;
};
