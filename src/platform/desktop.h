#pragma once

/// Whether the desktop has a pocket calculator.
bool hasCalculator();
void startCalculator();
