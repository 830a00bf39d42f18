#pragma once

// A duration diagram lays the hours of a year out from the coldest outdoor-temperature class at the left to
// the warmest at the right.

#include <QList>
#include <optional>

#include "core/settings/presentation_settings.h"
#include "printing/canvas/canvas.h"

struct Run;

enum class DiagramLayout : std::int16_t {
    Day = 1,
    Night = 2,
    SideBySide = 3,
    Stacked = 4,
    Together = 5,  ///< day and night on the same axes
    WholeDay = 6,  ///< each class as the mean of its day and night hours
};

/// A step of the air treatment, whose energy the climate-control diagram can hatch.
enum class AirTreatmentShare { Recovery, HeatingBattery, CoolingBattery, RoomReheating, RoomCooling };

struct DiagramRequest {
    DiagramKind kind = DiagramKind::Power;
    DayType dayType = DayType::Workday;
    DiagramLayout layout = DiagramLayout::SideBySide;
    const Run* previous = nullptr;  ///< the run before, for the comparison curves that the settings ask for
    bool guideLines = false;        ///< the power diagram shows the internal loads
    bool operatingModes = false;    ///< the temperature diagram shows each class's OperatingMode, on screen
    std::optional<AirTreatmentShare> hatched;
    bool legend = true;
    bool airChanges = false;  ///< the natural-draught diagram draws the air changes per hour
    bool onPaper = false;     ///< white lines and boxes are drawn black, to be seen on white paper
    bool frameAlone = false;  ///< the axes, titles and texts, without curves, bands or marks
    /// Of the room that the day's diagram takes beside or above the night's.
    double dayShare = 0.5;
    /// The runs before whose room temperature, and whose free heat and outdoor temperature, are drawn, where
    /// they are other than `previous`: each comparison curve keeps the run before the last one calculated
    /// while it was asked for.
    const Run* previousRoom = nullptr;
    const Run* previousFreeHeat = nullptr;
};

/// What a curve shows for one class.
struct CurveReading {
    QString name;
    QString unit;
    QColor colour;      ///< the read-out's ground
    QColor textColour;  ///< its words
    double value = 0;
    QPointF position;  ///< where the class ends, in pixels
    double from = 0;   ///< where it begins, in pixels from the left
};

/// What was drawn for one day part, and where: for finding what lies under the pointer.
struct DrawnDiagram {
    DayPart part = DayPart::Day;
    double hours = 0;  ///< of the whole period
    Mapping plot;      ///< x is the share of those hours, 0..1, and y the left axis of the main plot
    QRectF area;       ///< the main plot and the strip below it, in pixels
    QList<CurveReading> points;

    /// The share of the hours, 0..1, at a pixel.
    double shareAt(QPointF pixel) const { return std::clamp(plot.toUser(pixel).x(), 0.0, 1.0); }
    /// The nearest curve in the class under a pixel, at the pixel's own x. Nothing outside `area`.
    std::optional<CurveReading> readingAt(QPointF pixel) const;
};

/// Draws over the whole canvas, and gives one entry for each day part shown. Day and night always get the
/// same value scales.
QList<DrawnDiagram> drawDurationDiagram(const Canvas& canvas, const Run& run, const DiagramRequest& request,
                                        const DiagramSettings& settings);

QString nameOf(DiagramKind kind);
