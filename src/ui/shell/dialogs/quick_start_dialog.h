#pragma once

#include "climate/site_list.h"
#include "project/defaults/quick_start.h"
#include "ui/kit/dialog.h"

class ProgramWorkspace;

/// Starts a project from a construction of the typical-building library, at a site and in main dimensions
/// of the user's choice.
class QuickStartDialog : public Dialog {
public:
    QuickStartDialog(ProgramWorkspace& workspace, QWidget* parent);

protected:
    bool confirm() override;

private:
    void addLibrary(Form form);
    void addSiteAndSize(Form form);
    void chooseType(int index);
    void chooseConstruction(int index);
    QString typeFolder() const;
    QString constructionBase() const;

    ProgramWorkspace& workspace_;
    QString library_;            ///< the typical-building folder
    QStringList types_;          ///< its entries, in list order
    int type_ = -1;              ///< the chosen type, or -1
    QStringList constructions_;  ///< of the chosen type
    int construction_ = -1;      ///< the chosen construction, or -1
    QString description_;        ///< of the chosen construction
    SiteList sites_;
    int site_ = -1;  ///< the chosen site, or -1 to keep the construction's climate
    MainDimensions size_;
};
