#pragma once

#include <QSizeF>
#include <QString>

class Canvas;
struct LossInputs;
struct Project;
class PrintJob;

/// The sheet of the ventilation system's losses: one page, or two where the day types differ in what it
/// shows.
void printVentilationLosses(PrintJob& job, const Project& project);

/// The working day's page alone, under the title without a day type.
void printWorkdayVentilationLosses(PrintJob& job, const Project& project);

/// Which of a fan's places the sheet writes: only the fan's own, or every one with the fan's own in black.
enum class LossSheetOptions { Own, Every };

/// The sheet in the diagram's pixels: the diagram on top, the unit's limits and the fans' blocks under it.
constexpr QSizeF lossSheetSize(760, 575);
/// The drawing of one page, fitted into the canvas.
void drawLossSheet(const Canvas& area, const LossInputs& inputs, LossSheetOptions options);

/// One page of it. `dayName`, if any, ends the title.
void printVentilationLosses(PrintJob& job, const LossInputs& inputs, const QString& dayName = {},
                            LossSheetOptions options = LossSheetOptions::Own);
