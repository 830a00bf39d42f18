#pragma once

// The menu entries for the heat supply and its prices.

#include <functional>

class QWidget;
class Workspace;

void editHeatSupply(QWidget* parent, Workspace& workspace);

/// The simple prices of the settings, one window at a time: a second command brings the open one forward. The
/// window that opens it waits meanwhile, with the windows beside it, so no second command starts. OK stores
/// them and then calls `stored`, after which the results must be shown anew.
QWidget* showPrices(QWidget* parent, Workspace& workspace, std::function<void()> stored = {});

/// The project's heating system, or the unit at a place in it (from 1), in a file of its own.
void LoadHeatingSystem(QWidget* parent, Workspace& workspace);
void SaveHeatingSystem(QWidget* parent, Workspace& workspace);
void SaveHeatingSystemPart(QWidget* parent, Workspace& workspace, int place);
