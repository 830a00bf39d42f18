#pragma once

#include <QDialog>
#include <QList>

#include "results/indoor_temperature_exceedance.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Workspace;
class HoursAboveChart;

/// The extremes of the latest run and, at five levels, the hours at or above each or the value reached during
/// each number of hours: of the outdoor temperature, the damped one, the indoor temperature or the sun. The
/// levels and whether the time or the value is held fixed outlive the window in the settings. With a chart,
/// it also shows the hours above each indoor temperature from 20 to 30 °C.
class IndoorExceedanceWindow : public QDialog {
public:
    IndoorExceedanceWindow(Workspace& workspace, bool withChart, QWidget* parent);

    /// Back to the indoor temperature with the levels that it starts with, as whenever the window comes up.
    void restart();
    /// The grid and the chart anew from the latest run.
    void recalculate();

    // The user's choices
    void chooseValue(ValueType value);
    void chooseFix(FixMode fix);
    void chooseDayType(DayType dayType);

private:
    void writeTexts(bool fromFix);
    void writeLevels(const ExceedanceLevels& levels);
    void storeLevel(int row);
    ExceedanceLevels levels() const;
    void showChart();

    Workspace& workspace_;
    ValueType value_ = ValueType::IndoorTemp;
    FixMode fix_ = FixMode::Temperature;

    QList<QLabel*> extremeLabels_;  ///< maximum, minimum
    QList<QLineEdit*> extremes_;    ///< day maximum, day minimum, night maximum, night minimum
    QButtonGroup* fixes_;
    QRadioButton* temperatureFixed_;
    QGroupBox* grid_;
    QList<QLineEdit*> levelFields_;
    QList<QLabel*> levelUnits_;
    QList<QList<QLineEdit*>>
        results_;  ///< by column: all day, all night, weekend day, night, workday day, night
    QList<QWidget*> dayTypeColumns_;  ///< shown only where the run has them
    QButtonGroup* values_;
    HoursAboveChart* chart_ = nullptr;
};
