#pragma once

#include <optional>

#include "printing/supply/heat_plant_sheet.h"
#include "project/supply/heat_plant/heat_plant_editing.h"
#include "results/supply_results.h"
#include "ui/supply/heat_plant/plant_unit_dialog.h"

class Workspace;

struct HeatPlantDraft {
    Primärenergi system;
    int unitCount = 1;                       ///< as typed; the layouts and OK make the list that long
    PlantLayout layout = PlantLayout::None;  ///< of the detailed mode
    bool DayAndNight = false;                ///< the tables show day and night apart
    int SelSys3 = 2;                         ///< the second unit that the table of any number shows
    PlantUnitDraft unitFields;               ///< what the unit panels keep of their own
};

/// The older heat-plant editor. It works on a copy of the project's heating system, unit by unit, and tries
/// the copy on the building with a whole-year calculation; only OK hands the copy to the project.
class System : public DraftDialog<HeatPlantDraft> {
public:
    System(const Primärenergi& system, Workspace& workspace, QWidget* parent);

    /// The layout of a number of primary heat sources, and its test run.
    void SystemOption_Click(PlantLayout layout);
    /// Calculates the year with the copy and shows what its units produced and bought.
    void testRun();
    /// Opens the unit at a place in its panel, or in the detailed one whatever its form.
    void OpenSystem(int place, bool detailed = false);
    /// Offers the unit library for the unit at a place; its entry "New" opens the unit in its detailed form.
    void change(int place);
    /// The copy's units of the test run, or nothing before the first.
    const std::optional<SupplyResults>& results() const { return results_; }
    /// The heating system that OK gives.
    Primärenergi accepted() const;

    /// One cell of the tables: a unit's energy, or with `unit` 0 the whole system's, kWh or its fuel's unit.
    float cell(int unit, DayPart part, HeatConsumer consumer, EnergyStep step) const;
    /// What the building-data sheet shows now: above, the curve of the circuit whose button was pressed
    /// last, the radiators' until then.
    CircuitSheet circuitSheet() const;

private:
    void addTop();
    void addTable(PlantLayout layout);
    void addBlock(Form block, std::function<int()> unit, LiveText title, LiveText heading,
                  LiveText lastCaption);
    void addCircuits(Form frame);
    PlantLayout shownLayout() const;
    /// The fuel's unit of the first unit, in which all units count with one kind of primary energy.
    QString firstSort() const;
    const PrimärEnergiUnits& blank() const;

    Workspace& workspace_;
    std::optional<SupplyResults> results_;
    PrimärEnergiUnits blank_;
    QStringList library_;  ///< the unit library as the heat-plant folder held it when the editor opened
    int FrCircuit = 0;     ///< the circuit last opened: 0 radiators, 1 ventilation heating
    /// The break points of the curve panel as it was last left, both circuits sharing it: those beyond a
    /// circuit's own count come back when a later opening raises the count.
    std::vector<CircuitPoint> workingBreakPoints_;
};

/// "New", then the names of the heat-plant text files in a folder.
QStringList libraryNames(const QString& folder);

/// Chooses an entry of the unit library.
class ChangeFrame : public DraftDialog<int> {
public:
    ChangeFrame(const QStringList& names, QWidget* parent);
};

/// Opens the editor beside the other windows on the project's heating system, or brings forward the one open;
/// OK makes the copy the project's and calculates it.
void editHeatPlant(QWidget* parent, Workspace& workspace);
