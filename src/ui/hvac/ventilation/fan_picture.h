#pragma once

// The picture of how the air flow of a day type runs over the 24 hours.

#include <QList>

#include "printing/canvas/canvas.h"
#include "project/hvac/climate_control.h"
#include "project/hvac/typed_flows.h"

/// What the fan picture shows. Flows are in l/s·m², as the dialog holds them.
struct FanPicture {
    float fullFlow = 0;      ///< Qmax
    float lowFlow = 0;       ///< Qmin, the low speed or the night's low flow
    float hygieneDay = 0;    ///< Hd
    float hygieneNight = 0;  ///< Hn
    float reference = 0;     ///< R, the flow that 100 % stands for; 0 draws nothing new
    SystemType type = SystemType::None;
    bool nightOperation = false;
    bool twoSpeeds = false;
    bool onlyLowFlowAtNight = false;
    bool nightCooling = false;
    int lowFlowUnit = 0;  ///< the unit chosen for the low flow, as its place in the unit list
    bool operator==(const FanPicture&) const = default;
};

FanPicture fanPictureOf(const ClimateControl& control, BuildingSize size);

/// The night parts grey and the day light grey, the flows as lines in percent of the highest level, and the
/// axes. Time runs from 0 to 240 tenths of an hour, the level from 0 to 100.
void drawFanPicture(const Canvas& canvas, const FanPicture& picture);

/// The examples of how the picture can look, each with its caption.
QList<std::pair<QString, FanPicture>> fanPictureExamples();
