#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "project/envelope/building.h"
#include "project/envelope/horizon/horizon.h"
#include "ui/envelope/horizon/angle_help_dialog.h"
#include "ui/kit/dialog.h"

class QLineEdit;
class Workspace;

struct HorizonDraft {
    ShadingFactor horizon;
    /// The windows' movable protection, which can take over the building horizon's factors.
    std::optional<SolarProtection> protection;
};

/// What the two horizon dialogs share. A dialog that closes through its button for the other kind of horizon
/// asks for its draft to be stored as it stands and for the other dialog to go on from there.
class HorizonDialog : public DraftDialog<HorizonDraft> {
public:
    /// It was closed through the button for the other kind of horizon.
    bool switchesKind() const { return switchesKind_; }

protected:
    HorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent, const QString& print);

    ShadingFactor& horizon() { return draft().horizon; }
    void compute();

    Workspace& workspace_;
    bool coarse_ = false;  ///< the sky is drawn in cells of ten degrees
    AngleHelpValues angleHelp_;
    bool updatesAngleHelp_ = false;  ///< opening the help works its angles out
    bool switchesKind_ = false;
};

/// One elevation angle all the way round. Its OK calculates the factors.
class SimpleHorizonDialog : public HorizonDialog {
public:
    SimpleHorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent);

protected:
    bool confirm() override;
};

/// A list of obstacles, or factors typed by hand. The factors are calculated after every change of the parts
/// and when asked; OK asks whether to calculate factors that do not belong to the parts.
class DetailedHorizonDialog : public HorizonDialog {
public:
    DetailedHorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent);

    void calculate();

protected:
    bool confirm() override;

private:
    void addPartList(Form form);
    void addDiagrams(Form page);
    void addFactorTable(Form page);
    QWidget* factorDiagrams();
    /// Fills the boxes of the base part's edges.
    void showBasePart();

    void addPart();
    void changePart();
    void deletePart();
    void load();
    void save();
    void simplify();
    /// Shows a part in the part editor; gives whether its OK was pressed.
    bool editPart(const QString& description, ShadingFactorData& part, bool isBase);
    /// Back to the list with no part chosen, after a part has been added, changed or removed.
    void partDone();
    /// The factors of the column whose box had the focus last, as its boxes show them; empty for none.
    QStringList focusColumnTexts();
    /// Makes `change`, which refills the factors' boxes.
    void refill(const std::function<void()>& change);

    int selected_ = -1;               ///< index of the chosen part, -1 for none
    bool bothShown_ = false;          ///< a double click offers removal of the base part too
    int viewedDirection_ = 0;         ///< the facade direction last picked, which only starts a calculation
    std::optional<int> focusColumn_;  ///< the factors' column whose box had the focus last
    bool outsideShading_ =
        false;  ///< "Check1": the horizon is to be worked out by the outside shading method
    QList<QLineEdit*> baseBoxes_;  ///< the base part's edges, shown only
    /// What the part editor showed last: a new part starts from its lower angles and opacities.
    ShadingFactorData editorShowed_{
        .OpacBottomAngleLow = 1, .OpacBottomAngleHigh = 1, .OpacTopAngleLow = 1, .OpacTopAngleHigh = 1};
};
