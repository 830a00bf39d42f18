#pragma once

struct Building;
struct SystemModel;

/// The facades and both faces of the floors: the surfaces through which the rooms store heat, m².
double Bv_InternalSurfaceArea(const Building& building);

/// Finds how building and system behave over the 24 hours of class `c`: its room temperatures, the hours at
/// each air flow and its balance temperatures. Needs the class's loss coefficients and supply temperatures.
/// The balance temperatures (but the lowest class's), the exported room temperatures, the hours at each flow,
/// the shares heated and cooled and the course of the day wait for `StoreClassCourse`.
void OperateSystemForClass(SystemModel& model, int c);

/// Stores what the class's last operation found of its balance temperatures, its room temperatures for the
/// exports, its hours at each air flow, the shares of its day parts heated and cooled and the course of its
/// day. Nothing reads them until the class is settled.
void StoreClassCourse(SystemModel& model, int c);
