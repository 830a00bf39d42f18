#pragma once

#include "exchange/workbook.h"

struct Run;

/// The losses of every outdoor-temperature class of the run, by day and by night, in Wh/m²: per facade and
/// building part, leakage, ventilation and drained hot water, and the class's hours. With weekends calculated
/// on their own the rows are the weekends'. The head names the project's file (empty: not saved) and the time
/// of its last change, yymmddhhmmss.
Sheet classLossSheet(const Run& run, const QString& projectPath, double changeTime);
