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

/// Empties the drawing.
void resetDrawing(Graphic& drawing);
/// Turns every point by `degrees` anticlockwise about the mean of the bodies' centres; with no body the
/// centre stays.
void RotatePic(Graphic& drawing, const std::vector<CubeClass>& bodies, float degrees);
/// Turns point p by `radians` anticlockwise about the drawing's centre into the turned table.
void turnPoint(Graphic& drawing, int p, double radians);

/// The direction of (x, y) seen from (cx, cy), radians anticlockwise from +x with π as 3.1416, and its
/// distance. A difference below 0.1 m on an axis counts as none.
float AngleFromCentre(float x, float y, float cx, float cy, float& distance);
