#pragma once

// The power duration curve as a drawing, for the screen and for paper, and its printed table.

#include "core/settings/power_duration_settings.h"
#include "printing/canvas/canvas.h"
#include "printing/pages/print_job.h"
#include "results/power_duration.h"

struct Run;

/// The words around a curve, in the user's language.
struct DurationCaptions {
    QString kind;    ///< the kind of power
    QString period;  ///< "Part of year = Year   Part of day = …   Part of week = …"
    QString unit;    ///< "W/m²" or "kW"
    QString title;   ///< of the printed page
    std::array<QString, durationComponents> components;
};

/// The captions of the settings' choices.
DurationCaptions durationCaptionsOf(const PowerDurationSettings& settings);
QString nameOf(DurationPowerKind kind);
QString nameOf(DurationWeekPart part);
QString nameOf(DurationDayPart part);
QString durationPeriodName(int period);
QString durationComponentName(DurationPowerKind kind, int component);

/// Draws the curve over the whole canvas and gives the mapping between its hours and powers and the pixels.
/// Without steps it says so instead.
Mapping drawPowerDuration(const Canvas& canvas, const DurationCurve& curve, const DurationAxes& axes,
                          const PowerDurationSettings& settings, const DurationCaptions& captions);

/// The curve of the settings' choices on a page of its own.
void printPowerDurationGraph(PrintJob& job, const Run& run, float floorArea,
                             const PowerDurationSettings& settings);
/// The duration table, by falling power, on as many pages as its rows need.
void printPowerDurationTable(PrintJob& job, const Run& run, float floorArea,
                             const PowerDurationSettings& settings);
