#pragma once

#include <QString>

struct LossInputs;
struct Project;
class PrintJob;

/// The sheet of the ventilation system's losses: one page, or two where the day types differ in what it
/// shows.
void printVentilationLosses(PrintJob& job, const Project& project);

/// The working day's page alone, under the title without a day type.
void printWorkdayVentilationLosses(PrintJob& job, const Project& project);

/// One page of it. `dayName`, if any, ends the title.
void printVentilationLosses(PrintJob& job, const LossInputs& inputs, const QString& dayName = {});
