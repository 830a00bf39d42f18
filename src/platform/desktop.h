#pragma once

#include <QString>

/// Whether the desktop has a pocket calculator.
bool hasCalculator();
void startCalculator();

/// Starts a program file that is to outlive QH5. Tells whether it started.
bool startProgramFile(const QString& path);

/// Which Windows the program runs on, as its users name them: 5 for 2000, XP and what is not recognised, 6
/// for Vista, 7, 8 for 8 and 8.1, and 10; 5 on any other system. The first is the running system's, read at
/// its first use and kept.
int windowsGeneration();
int windowsGeneration(int major, int minor);
