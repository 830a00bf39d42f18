#pragma once

#include "printing/economy/economy_sheet.h"
#include "ui/kit/dialog.h"

class Workspace;
struct Run;

/// What the economy window edits: the building's economy inputs as typed, the reference object as it is
/// adopted and locked, and how the window shows and prints them.
struct EconomyDraft {
    EconomyInputs building;
    EconomyReferenceInputs reference;
    bool ShowAll = false;        ///< compare with the reference object
    bool pcolor = false;         ///< print in colour
    bool kyla = false;           ///< the reference adopted in this opening took the building's cooling
    bool showReference = false;  ///< the reference object is shown in place of the building
};

/// The life-cycle cost of the building of the last run, and how it compares with a reference object.
class EconomyWindow : public DraftDialog<EconomyDraft> {
public:
    /// `building` is the calculated building to price, where it is not the workspace's last run (a co-run's).
    EconomyWindow(Workspace& workspace, QWidget* parent, const Run* building = nullptr);

    /// The figures as they stand; those of the last inputs that had any, where a rate gives none.
    const EconomyComparison& figures() const { return figures_; }
    /// Why the inputs give no present value; empty when they give one. OK is refused while they give none.
    const QString& problem() const { return problem_; }
    EconomyPage page() const;
    /// OK: the inputs and the reference go to the project, which is then changed, and the choices of view
    /// to the settings.
    void store();

private:
    void addBuilding(Form form);
    void addReference(Form form);
    void addResult(Form form);
    void calculate();
    bool confirm() override;
    void adopt();

    Workspace& workspace_;
    BuildingEnergies energies_;
    bool buildingCooling_;  ///< cooled by district cooling, so the cooling row is shown
    EconomyComparison figures_;
    QString problem_;
};

/// Opens the window, and stores what OK confirms.
void editEconomy(Workspace& workspace, QWidget* parent, const Run* building = nullptr);
