#pragma once

struct SystemModel;

/// Finds how building and system behave over the 24 hours of class `c`: its room temperatures, the hours at
/// each air flow and its balance temperatures. Needs the class's loss coefficients and supply temperatures.
void OperateSystemForClass(SystemModel& model, int c);
