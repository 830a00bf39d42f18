#pragma once

#include "printing/canvas/canvas.h"
#include "printing/hvac/loss_figures.h"

/// The size in pixels that the diagram is designed for.
inline constexpr QSize lossDiagramSize(760, 300);

/// Which fans have their motor's loss written beside them. An exhaust-air system writes none.
enum class MotorLosses {
    BeforeExchanger,  ///< the printed sheet: a fan before the heat exchanger, wherever its motor sits
    OutsideTheDuct,   ///< the losses window: a fan whose motor sits outside the duct, wherever the fan sits
};

/// The air-handling unit between outdoors and the room, with each part's share of the losses and its
/// temperature rise. A unit with supply air names its supply-air temperature with `supplyCaption`, or
/// "Supply-air temperature:" when none is given.
void drawLossDiagram(const Canvas& canvas, const LossInputs& inputs, const QString& supplyCaption = {},
                     MotorLosses motors = MotorLosses::BeforeExchanger);

QString nameOf(FanPosition position);
QString nameOf(MotorPlace place);
