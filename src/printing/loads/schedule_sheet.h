#pragma once

#include <QRectF>
#include <QString>

#include "core/indices.h"

class Page;
class PrintJob;
struct Project;
struct Shema;
enum class ScheduleKind : std::int16_t;

/// A day schedule as a step graph in a box of the page, cm: the hours below, the levels to the left, and no
/// text. A fan's levels are ticked at its speeds.
void PrintScheduleGraph(const Page& page, const Shema& schedule, ScheduleKind kind, const QRectF& box);

/// The name of a fan's speed, or empty for a level that is none of them.
QString fanLevelName(float level);

/// Every schedule of the day type: a long fan schedule, then each room type's load schedules, with their
/// switch points, over as many pages as they take.
void PrintScheduleSheet(PrintJob& job, const Project& project, DayType dayType);
/// Whether the day type has any schedule to print.
bool hasSchedules(const Project& project, DayType dayType);
