#pragma once

struct Building;
struct SystemModel;

/// The facades and both faces of the floors: the surfaces through which the rooms store heat, m².
double Bv_InternalSurfaceArea(const Building& building);

/// Finds how building and system behave over the 24 hours of class `c`: its room temperatures, the hours at
/// each air flow and its balance temperatures. Needs the class's loss coefficients and supply temperatures.
void OperateSystemForClass(SystemModel& model, int c);
