#pragma once

#include <QString>

#include "core/indices.h"
#include "project/hvac/schedule_set.h"

QString nameOf(LoadKind kind);
QString nameOf(ScheduleKind kind);
/// The name of a level of a fan schedule.
QString fanSpeedName(const Shema& schedule, float level);
