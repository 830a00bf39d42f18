#pragma once

#include <QPolygonF>
#include <optional>
#include <vector>

#include "printing/charts/chart.h"
#include "results/class_pattern.h"
#include "results/class_table.h"
#include "ui/kit/dialog.h"

class Canvas;
struct Run;
struct ClimateControl;
class Workspace;

/// The class of twice a fictive outdoor temperature, halves to the even class; none outside the classes.
std::optional<int> patternClass(double twiceTemperature);

/// The class in which a real outdoor temperature falls, by the mean temperatures of the classes' day and
/// night hours: between the two of a class, then between neighbouring classes by day, by night, and last the
/// first class that is warmer by day.
std::optional<int> classOfTemperature(float temperature, const ClassTable& classTemps);

/// The temperatures at the top and the foot of the graph: the room's highest and lowest over the site's
/// classes, each taken on to the next multiple of 10 beyond it, °C.
std::pair<double, double> patternAxis(const Run& run);

/// Grid lines every 1, 5 or 10 K, as the axis is long; on an axis longer than 400 K, at most 40 lines.
int patternGridStep(double top, double bottom);

/// The row of the table that an entry is shown in.
int patternTableRow(int entry, float startHour);

/// The room temperature through one stretch, in hours from 08:00 and °C: eleven points, or the step.
QPolygonF patternCourse(const ClassPatternEntry& entry);

/// What the graph shows: the set-points, the courses of the classes drawn so far and their reference, the
/// day and night means of the last.
struct PatternDrawing {
    double top = 30, bottom = 15;
    std::vector<int> classes;  ///< drawn since the graph was last cleared
    bool drawReference = false;
    bool cleared = true;  ///< false until the graph is first cleared: till then nothing is drawn on it
};
Chart patternChart(const PatternDrawing& drawing, const Run& run, const ClimateControl& control,
                   const PerClass<ClassPattern>* reference);
/// The graph of those lines over the day and the night, with the hours of the day under it.
void drawPattern(const Canvas& canvas, const PatternDrawing& drawing, const Chart& chart);

/// How the room temperature runs through the day of an outdoor-temperature class, as the latest run found
/// it. A copy of all classes can be kept as a reference and drawn beside those of a later run.
class ShowPattern : public Dialog {
public:
    ShowPattern(Workspace& workspace, QWidget* parent);

    /// Draws the class of twice `temperature`, after clearing the graph if that is chosen.
    void rita(double twiceTemperature);
    /// The lines that the graph shows now.
    Chart shownChart() const;

private:
    void addTable(Form form);
    const PerClass<ClassPattern>* patterns() const;
    const ClassPatternEntry* shownEntry(int row) const;
    void clearGraph();

    Workspace& workspace_;
    PatternDrawing drawing_;
    double fictive_ = 25;
    double real_ = 0;
    double firstStep_ = 25, lastStep_ = 35;
    bool clearEach_ = true;
};

void showClassPatterns(QWidget* parent, Workspace& workspace);
