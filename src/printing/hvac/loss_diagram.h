#pragma once

#include "printing/canvas/canvas.h"
#include "printing/hvac/loss_figures.h"

/// The size in pixels that the diagram is designed for.
inline constexpr QSize lossDiagramSize(760, 300);

/// The air-handling unit between outdoors and the room, with each part's share of the losses and its
/// temperature rise. A unit with supply air names its supply-air temperature with `supplyCaption`, or
/// "Supply-air temperature:" when none is given.
void drawLossDiagram(const Canvas& canvas, const LossInputs& inputs, const QString& supplyCaption = {});

QString nameOf(FanPosition position);
QString nameOf(MotorPlace place);
