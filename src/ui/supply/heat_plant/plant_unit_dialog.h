#pragma once

#include "project/supply/heat_plant/heat_plant_editing.h"
#include "ui/kit/dialog.h"

class Workspace;

/// One unit of the heat-plant editor's copy, with what the editor keeps beside it.
struct PlantUnitDraft {
    PrimärEnergiUnits unit;
    int place = 1;             ///< in the list, from 1
    bool advanced = false;     ///< the detailed form, with curves of power and efficiency
    bool sortCovered = false;  ///< the fuel's unit of quantity is that of unit 1
    // The editor's own fields, which no unit holds.
    QString FuelSort;
    PlantPriorities priorities;
    float RiktningDegree = 0;     ///< solar direction, degrees from south, west positive
    float InclinationDegree = 0;  ///< degrees from the horizontal
    double AckEnergi = 0;         ///< energy the unit could store, kWh; noted only, nothing reads it
    int lastShownP = 3;           ///< the last power point in the grid, once there are more than three
    int lastShownE = 3;           ///< the same for the efficiency
};

/// The unit in its simple form (name, fuel, efficiency, priorities) or its detailed one (tabs for power,
/// efficiency, solar radiation and priority). OK keeps the form that is shown.
class PlantUnitDialog : public DraftDialog<PlantUnitDraft> {
public:
    PlantUnitDialog(PlantUnitDraft draft, Workspace& workspace, QWidget* parent);

    /// The unit as OK gives it.
    PrimärEnergiUnits accepted() const;

private:
    void addSimple(Form form);
    void addAdvanced(Form form);
    void addPowerTab(Form page);
    void addEfficiencyTab(Form page);
    void addSolarTab(Form page);
    void addPriorities(Form page, const QString& prefix);
    void addFiles();
    void toAdvanced();

    Workspace& workspace_;
    PrimärEnergiUnits stored_;  ///< as the editor gave it, for "Set"
};
