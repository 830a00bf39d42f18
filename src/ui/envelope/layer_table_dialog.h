#pragma once

#include "project/envelope/layer_table.h"
#include "ui/kit/dialog.h"

/// The layers of a construction as a table, one row per layer, with the U-value of each layer and of the
/// whole between the usual surfaces. It keeps nothing: OK and Cancel both only close it.
class LayerTableDialog : public DraftDialog<UValLayerSet> {
public:
    explicit LayerTableDialog(const UValLayerSet& layers, QWidget* parent);

    int rowCount() const { return rows_; }
    /// What a click into a cell does: the list buttons offer themselves for the conductivities, and a
    /// conductivity taken from the list may become the user's own again.
    void ClickTextbox(int column, int row);

private:
    void addRow(Form form, int row);
    void addCommands(Form form);
    void addThermalBridgeRow(Form form);
    /// A cell of a layer: its number as text, and a typed text read with either decimal sign.
    Bound<QString> cell(int row, float UValLayer::*value, std::int16_t UValLayer::*fromList = nullptr,
                        QString UValLayer::*listName = nullptr);
    void setRows(double count);
    void moveTicked(int direction);
    void takeFromList(int index);

    int rows_ = 1;
    int listColumn_ = 0;  ///< 3 or 5 while a conductivity cell was clicked last; the list button shows
    bool thermalBridges_ = false;
};
