#pragma once

#include "climate/climate_data_settings.h"

// The menu entries that choose the project's site.

class QWidget;
class Workspace;

void chooseSvebySite(QWidget* parent, Workspace& workspace);
/// Among the numbered climate files, with a correction of their temperatures.
void chooseStandardSite(QWidget* parent, Workspace& workspace);
/// The climate of the project beside reference data.
void showClimateData(QWidget* parent, Workspace& workspace);
/// The climate editor, which makes own climates.
void editClimate(QWidget* parent, Workspace& workspace);
/// The post-code and municipality viewer, beside the main window.
void showPostCodes(QWidget* parent, Workspace& workspace);
/// The distribution of the solar load between day and night.
void editSolarLoad(QWidget* parent, Workspace& workspace);
/// The sun per direction and facade at one outdoor temperature.
void showSunData(QWidget* parent, Workspace& workspace);
/// The place and moment of a sun's height, asked for and not used.
void askSunHeight(QWidget* parent, Workspace& workspace);
/// The sun over the outdoor temperatures, beside the main window.
void showSolarGraphs(QWidget* parent, Workspace& workspace);
/// Where added climate data come from.
void chooseAddedClimateFiles(QWidget* parent, Workspace& workspace);
/// Duration curves of the site's temperatures with a pattern of the user's, beside the main window.
void showUserClimate(QWidget* parent, Workspace& workspace);
/// The site's solar radiation curves.
void editRadiationCurves(QWidget* parent, Workspace& workspace);
/// The hourly radiation of a Sveby site's year, beside the main window.
void showHourlyRadiation(QWidget* parent, Workspace& workspace);
