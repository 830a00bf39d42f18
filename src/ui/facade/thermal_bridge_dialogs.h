#pragma once

#include "project/envelope/bridges/generic_thermal_bridges.h"
#include "ui/kit/dialog.h"

/// The sizes that a bridge of `kind` (1 point, 2 linear, 3 area) can be given by; none for no kind.
QStringList bridgeSizeKinds(int kind);

/// A kind of thermal bridge: point, line or area, how its size is given, and its thermal resistance.
class ThermalBridgeTypeDialog : public DraftDialog<ThermalBridgeType_Class> {
public:
    ThermalBridgeTypeDialog(ThermalBridgeType_Class type, QWidget* parent);

private:
    QString name_ = "BridgeName";                                         ///< typed and kept by nothing
    QString parameters_[3]{"Parameter_1", "Parameter_1", "Parameter_1"};  ///< kept by nothing
    bool resistanceShown_ = false;  ///< a size has been chosen, so the thermal resistance is shown
};

/// One thermal bridge: its name, and the kinds of bridge of its set, to which one can be added.
class SingleThermalBridgeDialog : public DraftDialog<ThermalBridge_Class> {
public:
    SingleThermalBridgeDialog(ThermalBridge_Class bridge, ThermalBridges_Class& set, QWidget* parent);

private:
    QString count_ = "Text1";  ///< the number of such bridges, typed and kept by nothing
};

/// The thermal bridges of a wall part. The list starts empty each time; a bridge added and confirmed in its
/// own window joins it.
class ThermalBridgeListDialog : public Dialog {
public:
    explicit ThermalBridgeListDialog(QWidget* parent);

    ThermalBridges_Class& bridges() { return WallBridges; }
    /// A new bridge, edited in its window; Cancel there drops it.
    void addBridge();

private:
    ThermalBridges_Class WallBridges;
    QString name_ = "Namn_Text";  ///< the wall part's name, typed and kept by nothing
};
