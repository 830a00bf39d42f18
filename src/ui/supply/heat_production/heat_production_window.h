#pragma once

#include <QDialog>
#include <QList>

#include "exchange/heat_production_export.h"

class CanvasView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class Swatch;
class Workspace;

/// The heat of the latest run by supply unit, consumer, month and, on request, week part and day part: a
/// monthly table, a bar picture and two exports. The tabbed form lays the picture and the table on two tabs,
/// lets the user colour each unit and splits a single unit's bars by week part and day part. It changes
/// nothing, and reads the run anew at every choice.
class HeatDistributionWindow : public QDialog {
public:
    HeatDistributionWindow(Workspace& workspace, bool tabbed, QWidget* parent);
    /// Whether it is the tabbed form.
    bool tabbed() const { return tabbed_; }

    const HeatLookup& lookup() const { return lookup_; }
    const HeatTable& table() const { return table_; }

    /// The fill and hatch colours of units 1..4 in the tabbed form.
    QList<QColor> fills() const { return fills_; }
    QList<QColor> hatches() const { return hatches_; }
    void setUnitColour(int index, bool hatch, const QColor& colour);

    /// What the exports write.
    HeatProductionView exportView() const;
    void exportToFile();
    void exportToWorkbook();

private:
    QWidget* makeChoices();
    QWidget* makeTable();
    QWidget* makePicture();
    QWidget* makeUnitKeys();
    QWidget* makeSplitKeys();
    QWidget* makeConsumerLegend();
    void compute();
    void SetTable();
    void DrawPicture();
    HeatSelection selection() const;
    int unitCount() const;

    Workspace& workspace_;
    bool tabbed_;
    HeatLookup lookup_;
    HeatTable table_;
    QList<QColor> fills_, hatches_;

    QComboBox* SelectUnit;
    QLabel* SelectUnit_Label;
    QComboBox* SelectConsumer;
    QComboBox* EnergyType;
    QCheckBox* WeekDaySplit;
    QCheckBox* DayAndNightSplit;
    CanvasView* Curve = nullptr;
    QLabel* Slach;
    QList<QLabel*> TableValue;  ///< nine a row, rows 0..12
    QList<QLabel*> TableSort;
    QList<QLabel*> groupHeads;  ///< over their three columns
    QList<QLabel*> groupInRow;  ///< in the head row, over the first three columns
    QList<QLabel*> dayHeads;    ///< three for each group
    QLabel* TableHead_Sort;
    QList<QWidget*> UnitShape;  ///< keys of the first four units
    QList<QToolButton*> UnitShapeBack, UnitShapeFore;
    QList<QLabel*> NameOfUnit;
    QList<QList<Swatch*>> splitSwatches;  ///< rows 1_1, 1_2, 2_1, 2_2; a column for each of four units
    QList<QLabel*> splitCaptions;
};

/// Shows the window of each form once, bringing it forward when it is open.
void showHeatDistribution(QWidget* parent, Workspace& workspace, bool tabbed = false);
