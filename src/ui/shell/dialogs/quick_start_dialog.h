#pragma once

#include "climate/site_list.h"
#include "project/defaults/quick_start.h"
#include "ui/kit/dialog.h"

class ProgramWorkspace;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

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
    /// What the change panel shows for one kind of change.
    struct ChangePanel {
        std::int16_t
            mode;        ///< 1 new type, 2 rename type, 3 remove type, 4 new, 5 rename, 6 remove construction
        bool nameShown;  ///< the name box is shown
        QString name;    ///< its text
        QString question;     ///< above it
        QString explanation;  ///< below it
        int ok, cancel;       ///< the buttons' texts
    };
    void addChangeMenu();
    /// Shows the change panel. Its OK hands the name to `change`, which may refuse it by throwing, and
    /// closes the panel when `change` is done.
    void openChange(const ChangePanel& panel, std::function<bool(const QString&)> change);
    void carryOutChange();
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
    QList<SiteEntry> sites_;     ///< the climate files to choose among
    int site_ = -1;              ///< the chosen site, or -1 to keep the construction's climate
    MainDimensions size_;
    bool editing_ = false;  ///< the library's own buttons are shown

    QFrame* ChangeMenu = nullptr;  ///< the panel that asks for a name or a confirmation
    QLineEdit* ChangeName = nullptr;
    QLabel* ChangeNameLabel1 = nullptr;
    QLabel* ChangeNameLabel2 = nullptr;
    QPushButton* ChangeOk = nullptr;
    QPushButton* ChangeCancel = nullptr;
    std::int16_t ChangeMode = 0;  ///< what the panel is doing, as ChangePanel::mode
    std::function<bool(const QString&)> change_;
};
