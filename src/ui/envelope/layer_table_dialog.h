#pragma once

#include "project/envelope/layers/layer_table.h"
#include "ui/kit/dialog.h"

/// The layers of a construction as a table, one row per layer, with the U-value of each layer, and below it
/// a table for a thermal-bridge layer. It keeps nothing: OK and Cancel both only close it.
class LayerTableDialog : public DraftDialog<UValLayerSet> {
public:
    explicit LayerTableDialog(const UValLayerSet& layers, QWidget* parent);

    int rowCount() const { return rows_; }
    /// Rows that a count typed into the count box gives: its leading number (a point as the decimal sign),
    /// rounded half to even, then held to 1..12.
    static int rowsOfCount(const QString& text, int step = 0);
    /// What a click into a cell does: the list buttons offer themselves for the conductivities, and a
    /// conductivity taken from the list may become the user's own again.
    void ClickTextbox(int column, int row);

private:
    void addHeadings(Form form, const QString& studLambda);
    void addRow(Form form, int row);
    void addCommands(Form form);
    void addThermalBridgeTable(Form form);
    QPushButton* command(const QString& caption, const QString& name, Action action);
    /// A cell of a layer: its number as text, and a typed text read with either decimal sign.
    Bound<QString> cell(int row, float UValLayer::*value, std::int16_t UValLayer::*fromList = nullptr,
                        QString UValLayer::*listName = nullptr);
    void setCount(const QString& text);
    void moveTicked(int direction);
    void takeFromList(int index);

    QString count_;        ///< the count box of the layer table, as typed
    QString bridgeCount_;  ///< the count box of the thermal-bridge table, which only holds what is typed
    int rows_ = 1;
    int listColumn_ = 0;  ///< 3 or 5 while a conductivity cell was clicked last; the list button shows
    bool thermalBridges_ = false;
};
