#pragma once

// An air-handling unit that mixes part of the exhaust air back into the supply air, with a heat exchanger
// between the mixing point and the rooms, one between it and the outdoors, both or neither. Flows are in any
// one unit, since only their ratios count; temperatures in °C.

struct ReturnAirUnit {
    float ExtFlow = 2;             ///< exhaust air taken out of the rooms
    float ExtTemp = 23;            ///< its temperature, the rooms'
    float ExtTemp2 = 0;            ///< the exhaust air behind the exchanger on the room side
    float SupTemp2 = 0;            ///< the supply air behind it, as it enters the rooms
    float Efficency2 = 0;          ///< rated efficiency of the exchanger on the room side, %; 0 for none
    float ExtTemp3 = 0;            ///< the exhaust air behind the exchanger on the outdoor side
    float InletTemp3 = 0;          ///< the outdoor air behind it
    float Efficency3 = 0;          ///< rated efficiency of the exchanger on the outdoor side, %; 0 for none
    float ExtFlowLeft = 0;         ///< the part of the exhaust air that leaves the building
    float ReFlow = 1;              ///< return air mixed into the supply air
    float InletFlow = 2;           ///< outdoor air taken in
    float InletTemp = 0;           ///< outdoor temperature
    float SupFlow = 2;             ///< supply air
    float SupTemp = 18;            ///< supply air at the mixing point
    int Flowsort = 0;              ///< the unit in which the flows are shown
    bool outdoorSideWorks = true;  ///< the exchanger on the outdoor side has air on both sides
    bool operator==(const ReturnAirUnit&) const = default;
};

/// The air after mixing the outdoor flow at `coldTemp` with the return flow at `warmTemp`, °C; -999 without
/// either.
float TempAfterRecuric(const ReturnAirUnit& unit, float coldTemp, float warmTemp);

/// The efficiency, %, that one heat exchanger alone would need to give the same supply temperature, to one
/// decimal rounded down; 100 where all supply air is return air. Leaves the temperatures along the way in
/// `unit`, cuts the return flow to the exhaust flow and gives empty flows a trace.
float CalcEff(ReturnAirUnit& unit);
