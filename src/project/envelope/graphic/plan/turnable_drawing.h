#pragma once

// A drawing of plan objects of its own, with a centre that its points can be turned about into a second
// table.

#include "project/envelope/graphic/plan/plan.h"

struct Graphic {
    PlanTable<LineClass> Line;
    PlanTable<PointClass> Point;
    PlanTable<PointClass> PointT;  ///< the points as last turned
    PlanTable<PlanFacade> Fasade;
    int FasadeNr = 0, LineNr = 0, PointNr = 0, PointTNr = 0;
    float GraphCenterX = 0, GraphCenterY = 0;  ///< the turn centre, m
    float PointDistanceXY = 0;                 ///< distance of the last turned point from the centre, m
};

/// Empties the drawing: its counts go to 0 and the entries they held are let go of, while the template
/// entries 0 keep what they hold.
void resetDrawing(Graphic& drawing);
/// The editor's drawing centre, m.
struct DrawingCentre {
    float x = 0, y = 0;
};
/// Sets the editor's drawing centre to the mean of the bodies' centres (with no body it stays), then turns
/// every point by `degrees` anticlockwise about the drawing's own centre into the turned table. The mode is
/// not used.
void RotatePic(Graphic& drawing, int mode, float degrees, const std::vector<CubeClass>& bodies,
               DrawingCentre& editorCentre);
/// Turns point p by `radians` anticlockwise about the drawing's centre into the turned table.
void turnPoint(Graphic& drawing, int p, double radians);

/// The direction of (x, y) seen from (cx, cy), radians anticlockwise from +x with π as 3.1416, and its
/// distance. A difference below 0.1 m on an axis counts as none.
float AngleFromCentre(float x, float y, float cx, float cy, float& distance);
