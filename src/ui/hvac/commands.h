#pragma once

// The menu entries of climate control and ventilation.

#include <optional>

class Messages;
class QString;
class QWidget;
class Workspace;
struct Libraries;
struct Project;
struct ReturnAirUnit;

void editClimateControl(QWidget* parent, Workspace& workspace);
/// The older climate-control dialog, one day type at a time, with the extra energy losses.
void editOlderClimateControl(QWidget* parent, Workspace& workspace);
void editExtraLosses(QWidget* parent, Workspace& workspace);
/// The return-air calculator on `unit`, which keeps its flows from one use to the next. OK makes its figure
/// the heat recovery of the project.
void calculateReturnAir(QWidget* parent, Workspace& workspace, ReturnAirUnit& unit);
void editIndoorTemperatures(QWidget* parent, Workspace& workspace);
/// For climates with monthly statistics only.
void editOperatingPeriods(QWidget* parent, Workspace& workspace);

void SaveClimateControlSystem(QWidget* parent, Workspace& workspace);
/// From a system file or from another project.
void LoadClimateControlSystem(QWidget* parent, Workspace& workspace);

/// The two layouts of system files that share the extension ".qhs": the main window's and the climate-control
/// dialog's. Each reads only its own.
enum class SystemFileLayout { MainWindow, Dialog };

/// `project` with the system of a system file, or for the main window's layout of another project. Throws
/// when the file cannot be read. What the reading of another project tells on its way goes to `messages`.
Project withSystemIn(const QString& path, const Project& project, Libraries& libraries,
                     SystemFileLayout layout = SystemFileLayout::MainWindow, Messages* messages = nullptr);
/// Saves the system of `project` in a file that the user chooses. Gives whether it was saved.
bool saveSystemOf(QWidget* parent, Workspace& workspace, const Project& project,
                  SystemFileLayout layout = SystemFileLayout::MainWindow);
/// `project` with the system of a file that the user chooses; none when the user declines, or when the file
/// cannot be read, which the user is told.
std::optional<Project> chooseSystemFor(QWidget* parent, Workspace& workspace, const Project& project,
                                       SystemFileLayout layout = SystemFileLayout::MainWindow);
