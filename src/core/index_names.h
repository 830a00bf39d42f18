#pragma once

// What the shared dimensions are called in the chosen language.

#include <QString>

#include "core/indices.h"

QString nameOf(DayType type);
QString nameOf(DayPart part);
QString nameOf(Facade facade);
QString nameOf(Direction direction);
QString nameOf(Season season);
