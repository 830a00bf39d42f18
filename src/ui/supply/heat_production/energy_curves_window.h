#pragma once

#include <QDialog>

#include "printing/supply/energy_curves.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class CurveHolderView;
class Workspace;

/// A power of each supply unit of the latest run against the outdoor temperature, as curves or bars, with a
/// read-out that follows the pointer and stops at a click, and a print of the chart.
class EnergyCurves : public QDialog {
public:
    /// `freeze`, where given, keeps the point of the last stopping click from one opening to the next.
    EnergyCurves(Workspace& workspace, QWidget* parent, QPointF* freeze = nullptr);
    QPointF freezePoint() const { return Freeze; }

    EnergyCurveChoice choice() const;
    float PeakTotalPower() const { return PeakTotalPower_; }
    bool ReadoutFrozen() const { return ReadoutFrozen_; }

    /// The pointer over the chart, in its own values; a click stops the read-out there.
    void pointerAt(QPointF point);
    void clickAt(QPointF point, bool rightButton);

private:
    void DrawCurve(std::optional<QPointF> readout = {});
    void completeTemperatureRange();
    void unitChosen();
    void supplyTemperatureChanged();
    void printChart();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void openLanguageFileTool();

    Workspace& workspace_;
    bool CurvesReady = false;
    bool ReadoutFrozen_ = false;
    QPointF ownFreeze_;
    QPointF& Freeze;
    float DimSupplyTemp = 50;
    float PeakTotalPower_ = 0;
    float TempStretch = 1;

    CurveHolderView* CurveHolder;
    QWidget* Controo;
    QGroupBox* PrintViewF;
    QCheckBox* WithHelpLine;
    QComboBox *Behov, *Dagperiod, *Värme, *Sort;
    QCheckBox *AutoTemp, *FTempShow, *Staple, *SolarCell;
    QList<QWidget*> DimTempGroup;
    QLineEdit* DimTemp;
    QLineEdit *MinOutdoorTempToDraw, *MaxOutdoorTempToDraw;
};

void showEnergyCurves(QWidget* parent, Workspace& workspace);
