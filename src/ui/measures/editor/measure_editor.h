#pragma once

#include <QStringList>
#include <functional>

#include "ui/kit/dialog.h"
#include "ui/measures/editor/measure_editor_rules.h"

class QLineEdit;
class Workspace;

/// How the package's window opens the editor.
struct MeasureEditorOpening {
    int ÅtgärdsNr = 1;     ///< the place of the measure in the package, from 1; one past the last adds one
    bool NewItem = false;  ///< a measure just added: its subtype names it until the user names it
    bool BatchLoaded = false;   ///< the building is a co-run of zone files
    int MyBv_ZonAntalTime = 0;  ///< time zones of the co-run
    int MyBv_ZonAntalArea = 0;  ///< area zones of the co-run
    QStringList zoneFiles;      ///< the project file of each area zone, from the first
};

/// Edits one measure of a package, with the package's groups and lifetime classes, on a copy of the package.
/// OK hands the whole copy to `commit`; Cancel drops it but for what `keepOnCancel` takes from it.
class MeasureEditor : public Dialog {
public:
    using Commit = std::function<void(const TotalAnalysClass&)>;

    MeasureEditor(Workspace& workspace, TotalAnalysClass package, MeasureEditorOpening opening,
                  MeasureEditorServices services, Commit commit, QWidget* parent);

    /// What the editor gave the package itself, such as a lifetime class, stays when it is cancelled: `keep`
    /// is handed the copy then.
    void keepOnCancel(Commit keep);

    const TotalAnalysClass& package() const { return package_; }
    TotalAnalysÅtgärdClass& measure() { return package_.Åtgärd(opening_.ÅtgärdsNr); }
    const TotalAnalysÅtgärdClass& measure() const { return package_.Åtgärd(opening_.ÅtgärdsNr); }
    int ÅtgärdsNr() const { return opening_.ÅtgärdsNr; }
    const MeasureEditorOpening& opening() const { return opening_; }

protected:
    bool confirm() override;

private:
    void buildInput(Form page);
    void buildPanel(Form page);
    void buildScope(Form page);
    void buildEconomy(Form page);
    void buildGroups(Form page);
    void buildTexts(Form page);

    /// A box of data value `data`, shown as the panel's row `row` (from 0) asks.
    QLineEdit* dataBox(std::function<int()> data, std::function<bool()> asNumber);
    void derive();
    void chooseFile(bool system);
    void nameAfterFile(const QString& path);
    void chooseHorizonFile();
    void readPresentValues();
    void changeGroup(int element);
    void addLifetimeClass();
    void chooseRooms();
    void chooseZones();
    void editDetails();
    void editInformation();
    void showTexts();
    void chooseColour();

    QString investmentLine() const;
    QString runningCostLine() const;
    QString help(int line) const;
    void setHelp(int line, const QString& text);

    Workspace& workspace_;
    TotalAnalysClass package_;
    MeasureEditorOpening opening_;
    MeasureEditorServices services_;
    Commit commit_;
    int countAtOpen_ = 0;     ///< measures of the package before a new one is made for the editor
    bool autoName_ = false;   ///< the subtype names the measure
    bool notChosen_ = false;  ///< the type last chosen has nothing to enter
    int notChosenType_ = 0;
    int laidOutType_ = 0;  ///< the type last laid out; 0 before any
    PanelLayout layout_;
    ScopeOffer scope_;
};
