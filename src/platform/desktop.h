#pragma once

#include <QString>

/// Whether the desktop has a pocket calculator.
bool hasCalculator();
void startCalculator();

/// Starts a program file that is to outlive QH5. Tells whether it started.
bool startProgramFile(const QString& path);
