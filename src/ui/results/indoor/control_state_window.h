#pragma once

#include <QDialog>
#include <QTimer>

#include "printing/hvac/control_state_drawing.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class Workspace;
class ControlStateSchematic;

/// The state of the climate-control system at one outdoor temperature of the latest run: the air-handling
/// unit with its ducts and bars, and the heat pump's circuits. A sweep runs through the temperatures one
/// degree at a time, and the ducts tell of themselves under the pointer.
class ControlStateWindow : public QDialog {
public:
    enum class View { All, Ventilation, Heat };

    ControlStateWindow(Workspace& workspace, QWidget* parent);

    /// The maxima of the heat supply anew from the latest run, and the ventilation shown, as whenever the
    /// window comes to the front.
    void activate();
    void showView(View view);
    /// The state at the temperature, day type and day part chosen.
    void update();

    void setTemperature(const QString& text);
    /// One tick of the sweep.
    void sweepStep();
    void toggleSweep();
    bool sweeping() const { return Demotimer.isActive(); }
    View view() const { return view_; }
    const ControlStateView& shown() const { return shown_; }
    /// What the hover over a duct tells: its name and lines.
    QStringList zoneLines(int zone);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showZone(int zone);
    DayType dayType() const;
    DayPart dayPart() const;
    /// The temperature typed, °C; while the text is refused, the one typed before.
    float temperature();

    Workspace& workspace_;
    ControlStateView shown_;
    /// The air path of the last update that had classes around its temperature: the hover reads it.
    std::optional<AirHandlingState> hoverAir_;
    View view_ = View::Ventilation;
    int DemoDirection = 1;
    QTimer Demotimer;
    QTimer Timer_TurnOffSeePart;

    ControlStateSchematic* schematic_;
    QLineEdit* temp_;
    QScrollBar* scroll_;
    QLabel* highest_;
    QLabel* lowest_;
    QPushButton* demo_;
    QWidget* weekFrame_;
    QButtonGroup* week_;
    QButtonGroup* dayPart_;
    QList<QWidget*> upperPart_;  ///< hidden while the heat is shown
    float temperature_ = 0;
};

/// The next temperature of a sweep between `low` and `high`, °C, which turns at either end in the same step.
/// A scale of one temperature stays where it is.
int sweptTemperature(int value, int low, int high, int& direction);

/// The plain table of the air chain's values in one class, by day and by night.
class AirChainWindow : public QDialog {
public:
    AirChainWindow(Workspace& workspace, QWidget* parent);
    void fill();

private:
    Workspace& workspace_;
    QLineEdit* temp_;
    QButtonGroup* week_;
    QList<QLineEdit*> day_;
    QList<QLineEdit*> night_;
};
