#pragma once

// The menu entries of the envelope's air leakage, wind pressure and facade tools.

class QWidget;
class Workspace;

/// The leakage from a pressure test, which can be stored in the building.
void showPressureTest(QWidget* parent, Workspace& workspace);
/// The leakage's growth with the temperature difference, fitted to two measurements and then confirmed in
/// the building dialog.
void fitLeakageVariation(QWidget* parent, Workspace& workspace);
/// The mean wind pressure on the envelope, a calculation of its own.
void showWindPressure(QWidget* parent, Workspace& workspace);
/// The first facade's elements in detail. They do not enter the calculation.
void editFacades(QWidget* parent, Workspace& workspace);
/// The elements of every facade in detail.
void editFacadeParts(QWidget* parent, Workspace& workspace);
/// The surface temperature of a sunlit facade, on the site's hourly climate.
void showSurfaceTemperature(QWidget* parent, Workspace& workspace);
/// The four facade walls of the envelope, each with its own window.
void showFacadeWalls(QWidget* parent, Workspace& workspace);
