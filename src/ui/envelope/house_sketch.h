#pragma once

class Canvas;
struct Building;

/// An elevation of the building: the ground, its storeys and its roof.
void DrawHouseSketch(const Canvas& canvas, const Building& building);
