#pragma once

// The figures of the results window as text and as a workbook sheet.

#include "exchange/workbook.h"

struct ProgramSettings;
struct Project;
struct ProjectStart;
struct Run;

/// The powers of a run, for a text file: tabs between the fields, and a CR after each line.
/// `projectPath` and `start` give the two lines of its head, as the results window shows them.
QString OUT_Text(const Run& run, const Project& project, const QString& projectPath,
                 const ProjectStart& start, const ProgramSettings& settings);

/// The figures of the stored runs for the clipboard, a column for each, in the same form.
QString SetToString(const Project& project, const ProgramSettings& settings);

/// Powers and energies of the stored runs, three columns for each, under the project's file and stamp.
Sheet figuresSheet(const Project& project, const QString& projectPath, const ProgramSettings& settings);
/// The first rows of the blocks of the stored runs' workbooks: the powers and the energies of heating,
/// electricity and cooling, then the net needs', each a heading, the day parts and a row for each figure.
struct FigureBlockTops {
    int power = 2, energy = 0, netPower = 0, netEnergy = 0;
};
FigureBlockTops figureBlockTops();

/// The labels of that sheet and its first run's powers and energies, for pasting into another workbook.
QString firstRunBlock(const Sheet& figures);
