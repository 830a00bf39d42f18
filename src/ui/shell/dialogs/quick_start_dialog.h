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
    void addEditing(Form types, Form constructions, Form description);
    void listTypes(int preferred);
    /// Asks for a name with `question`, and hands it to `change`, which may refuse it by throwing.
    void askName(const QString& question, const QString& proposal,
                 const std::function<void(const QString&)>& change);
    void newType();
    void renameChosenType();
    void removeChosenType();
    void newConstruction();
    void renameChosenConstruction();
    void removeChosenConstruction();
    void storeOverChosenConstruction();
    void addSimulationSummary();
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
    bool editing_ = false;  ///< the library's own buttons are shown
};
