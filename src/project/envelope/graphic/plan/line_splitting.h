#pragma once

// Cutting the plan's lines where they cross or overlap, so that afterwards the lines of two bodies either
// coincide end to end or meet only at end points.

#include "project/envelope/graphic/plan/plan.h"

/// Cuts two lines where they cross or overlap. Gives 1 when the plan's lines changed, else 0.
int LineSherPoints(Plan& plan, int line, int other);
/// Cuts every pair of lines until no pair needs a cut, the user gave up, or the line table is full. Gives the
/// number of passes. It always ends: a pass starts again only after a cut that added a line, and the table
/// holds a bounded number of them.
int SplitAllLines(Plan& plan);

// The cuts for each pair of line styles. Each gives 1 when it changed the lines, else 0.
int CrossSplitSloped(Plan& plan, int a, int b);
int CrossSplitVertical(Plan& plan, int vertical, int sloped);
int CrossSplitHorizontal(Plan& plan, int horizontal, int sloped);
int CrossSplitHorVer(Plan& plan, int horizontal, int vertical);
int OverlapSplitHorizontal(Plan& plan, int a, int b);
int OverlapSplitVertical(Plan& plan, int a, int b);
