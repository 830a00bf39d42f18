#pragma once

#include <optional>

#include "project/envelope/building.h"
#include "project/envelope/horizon.h"
#include "ui/kit/dialog.h"

class Workspace;

struct HorizonDraft {
    ShadingFactor horizon;
    /// The windows' movable protection, which can take over the building horizon's factors.
    std::optional<SolarProtection> protection;
};

/// What the two horizon dialogs share. A dialog that is accepted with the other `WorkingMode` asks for the
/// other dialog to go on with its draft.
class HorizonDialog : public DraftDialog<HorizonDraft> {
protected:
    HorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent);

    ShadingFactor& horizon() { return draft().horizon; }
    void compute();
    QWidget* horizonDiagram(QSize size);

    Workspace& workspace_;
    bool coarse_ = false;  ///< the sky is drawn in cells of ten degrees
};

/// One elevation angle all the way round. The factors follow every edit.
class SimpleHorizonDialog : public HorizonDialog {
public:
    SimpleHorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent);
};

/// A list of obstacles, or factors typed by hand. The factors are calculated when asked, and OK asks
/// whether to calculate changes that are not.
class DetailedHorizonDialog : public HorizonDialog {
public:
    DetailedHorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent);

    void calculate();
    /// The parts have changed since the factors were calculated.
    bool uncalculated() const;

protected:
    bool confirm() override;

private:
    void addPartList(Form form);
    void addDiagrams(Form page);
    void addFactorTable(Form page);
    QWidget* factorDiagrams();

    void addPart();
    void changePart();
    void deletePart();
    void load();
    void save();
    void simplify();

    int selected_ = 0;                                ///< index of the chosen part
    std::vector<ShadingFactorData> calculatedParts_;  ///< what the factors were calculated from
};
