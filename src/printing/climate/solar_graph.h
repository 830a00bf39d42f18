#pragma once

#include <functional>

// The sun that the last calculation found at each outdoor-temperature class: the heat through the windows
// or the radiation on a surface, as a graph over the outdoor temperature; on screen and on paper.

#include <QList>

#include "printing/canvas/canvas.h"
#include "printing/pages/print_job.h"

struct Run;

struct SolarGraphChoice {
    enum Kind { Heat = 0, Total = 1, Direct = 2, Diffuse = 3 };
    int kind = Heat;
    int surface = 5;  ///< 0 horizontal, 1 south, 2 east, 3 west, 4 north, 5 all five together
    int perArea = 0;  ///< the heat per m² of heated floor
    bool operator==(const SolarGraphChoice&) const = default;
};

/// The surface's name as the graphs write it: 0 "Horisontellt", 1..4 the facades, 5 the sum of all five.
QString solarSurfaceName(int surface);

/// The values of the graph by class, over the site's classes; above +5 °C none falls below the class under
/// it.
QList<double> solarSeries(const Run& run, float floorArea, const SolarGraphChoice& choice);
/// The top of the vertical axis and its step.
std::pair<double, double> solarAxis(double largest);

/// On paper the graph gets a white ground and its title names the surface; `paperTextSize` is the size of its
/// texts there, points. 0 draws it for the screen.
void drawSolarGraph(const Canvas& canvas, const Run& run, float floorArea, const SolarGraphChoice& choice,
                    double paperTextSize = 0);

/// Pages 0 the overview of the five surfaces, 1..5 the horizontal surface, south, east, west and north.
/// `pageBegins` is called as each page is begun, so that the user hears the run go on.
Printout solarGraphPrintout(const Run& run, float floorArea, const QList<int>& pages,
                            std::function<void()> pageBegins = {});
