#pragma once

#include <functional>

class QWidget;
class Workspace;

/// The extremes and the hours above chosen levels of the latest run, with the chart of the indoor temperature
/// a button away. Modal.
void showIndoorExtremes(QWidget* parent, Workspace& workspace);
/// The mean indoor temperatures beside the main window; an open one comes to the front.
void showIndoorMeans(QWidget* parent, Workspace& workspace);
/// The state of the climate-control system beside the main window; an open one comes to the front.
void showClimateControlState(QWidget* parent, Workspace& workspace);
/// The plain table of the air chain in one class.
void showAirChain(QWidget* parent, Workspace& workspace);
/// Marks an area of the results window's climate-control diagram, which `redraw` draws anew.
void chooseDiagramArea(QWidget* parent, Workspace& workspace, const std::function<void()>& redraw);
