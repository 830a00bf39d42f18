#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "core/settings/power_duration_settings.h"
#include "exchange/workbook.h"
#include "printing/pages/print_job.h"
#include "results/power_duration.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The power duration curve of the latest run, with the hours and the power under the pointer.
class PowerDurationView : public CanvasView {
public:
    PowerDurationView(Workspace& workspace, const PowerDurationSettings& settings);

    /// "Power = 12.50 [W/m²]" and "Time = 1234.00 [Hour]" at a pixel; empty off the curve's axes.
    QString readingAt(QPointF position) const;
    /// Between the hours and powers and the pixels, as last painted.
    const Mapping& plot() const { return plot_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Workspace& workspace_;
    const PowerDurationSettings& settings_;
    Mapping plot_;  ///< as last painted on the screen
    /// The read-out in its place over the curve, gone a second after the pointer stops.
    QFrame* showMouse_;
    QLabel* xLabel_;
    QLabel* yLabel_;
    QTimer showMouseTimer_;
};

/// For how many hours of the year or of a month the building needs each heating or cooling power. OK keeps
/// the choices until the program ends.
class PowerDurationWindow : public DraftDialog<PowerDurationSettings> {
public:
    PowerDurationWindow(Workspace& workspace, QWidget* parent);

    DurationCurve curve() const;
    DurationAxes axes() const;
    /// What the print and export buttons hand on.
    Printout graphPrintout() const;
    Printout tablePrintout() const;
    Sheet exportSheet() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Workspace& workspace_;
};

/// The window, whose choices are kept after OK.
void showPowerDuration(QWidget* parent, Workspace& workspace);
