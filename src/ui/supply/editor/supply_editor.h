#pragma once

#include <QPointer>
#include <optional>

#include "project/envelope/horizon/horizon.h"
#include "project/supply/heating_system.h"
#include "project/supply/units/fluid_power.h"
#include "ui/kit/developer_word.h"
#include "ui/kit/dialog.h"

class Workspace;
struct PrimEnergyData;

struct SupplyDraft {
    Primärenergi system;
    ShadingFactor collectorHorizon;  ///< shared by the solar units that have a horizon of their own
    bool Pl_ShowPerM2 = false;       ///< the results show the heat supply per m²
};

/// The heat-supply editor: the units in their order, and tabs with the data of the selected one. It edits any
/// heating system; the workspace gives the catalogue, and the building that units are tried on.
class EnergiTillforsel : public DraftDialog<SupplyDraft> {
public:
    EnergiTillforsel(SupplyDraft draft, Workspace& workspace, QWidget* parent);

    // What its pages work on.

    Workspace& workspace() const { return workspace_; }
    const PrimEnergyData& catalogue() const;
    Primärenergi& system() { return draft().system; }
    /// The place of the selected unit, from 1.
    int place() const { return place_; }
    PrimärEnergiUnits& unit() { return system().units.at(place_ - 1); }

    /// A field of whichever unit is selected, for binding to a control.
    template <class T>
    auto field(T PrimärEnergiUnits::*member) {
        return [this, member]() -> T& { return unit().*member; };
    }
    template <class T>
    auto field(T HeatPumpData::*member) {
        return [this, member]() -> T& { return unit().heatPump.*member; };
    }
    template <class T>
    auto field(T SolarPanelData::*member) {
        return [this, member]() -> T& { return unit().solar.*member; };
    }
    template <class T>
    auto field(T SolarCellUse::*member) {
        return [this, member]() -> T& { return unit().solarCellUse.*member; };
    }

    /// What the user has typed into the editor's aids. None of it is part of the heating system.
    struct Scratch {
        bool testMode = false;        ///< the heat pump's read-outs are shown
        float testTemperature = -10;  ///< outdoors, for a heat pump's read-outs, °C
        /// The heater whose use of solar electricity is shown, once the user has chosen one; 0 for all.
        std::optional<int> heaterPosition;
        /// The heat-pump panel has the captions of a heat factor that follows the power alone.
        bool copByPower = false;
        /// The collector's tilt as last typed, which may lie beyond what the unit holds, degrees.
        std::optional<double> typedTilt;
        /// The collector's direction as last typed, which the unit holds as a whole number, degrees.
        std::optional<double> typedDirection;
        /// "Visa komplett lista" of the fuel picker, as it was last left.
        bool showAllFuels = false;
        /// The developer's button for the note on the Carnot model is offered.
        bool carnotNote = startedWithDeveloperWord();
    } scratch;

    /// Paints a control of the unit panel that the user changed, until the unit is stored or left.
    void markEdited(QWidget* control);

protected:
    bool confirm() override;

private:
    void addUnitList(Form side);
    void addUnitPanel(Form side);
    void addFileMenu();

    void select(int place);
    /// Stores the shown unit as the editor stores a unit, if the user has changed it since it was shown.
    void leaveShown();
    void replaceUnits(std::vector<PrimärEnergiUnits> units);
    void addUnit();
    void removeSelected();
    void moveSelected(int step);
    void setCount(int count);
    void chooseHeater(int heaterNr);
    void clearEditMarks();
    /// Stores the shown unit's edits.
    void store();

    Workspace& workspace_;
    int place_ = 1;
    /// The selected unit as it was shown.
    PrimärEnergiUnits shown_;
    /// The units that a lower count has cut off, the nearest last. A higher count brings them back.
    std::vector<PrimärEnergiUnits> setAside_;
    QPointer<QWidget> unitPanel_;
    /// The controls painted as edited, each with the look it had before.
    QList<std::pair<QPointer<QWidget>, QString>> marked_;
    bool hinted_ = false;
};
