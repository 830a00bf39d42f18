#pragma once

// Where the work of the fans ends up as heat, and how much it warms the air on its way.

#include "project/hvac/system_details.h"

struct ClimateControl;

/// All that the picture of the losses shows.
struct LossInputs {
    SystemType type = SystemType::None;
    float efficiency = 0;  ///< of the heat recovery, %
    float supplyTemp = 0;  ///< lowest supply-air temperature, °C
    float lowLimit = 0;    ///< lowest allowed temperature before the heat recovery, °C
    float sfp = 0;         ///< of both fans together, kW/(m³/s)
    SystemDetails details;
    bool operator==(const LossInputs&) const = default;

    bool hasSupplySide() const;
    bool hasExchanger() const { return hasSupplySide() && efficiency > 0; }
};

LossInputs lossInputsOf(const ClimateControl& control);

struct FanHeat {
    float rise = 0;       ///< of the air in the fan itself, K
    float motorLoss = 0;  ///< given off outside the duct if the motor stands there, kW/(m³/s)
};

struct LossFigures {
    FrictionShares supplyRise;   ///< temperature rise in each section, K
    FrictionShares exhaustRise;  ///< K
    FanHeat supplyFan;
    FanHeat exhaustFan;
    float roomInletTemp = 0;  ///< °C
};

LossFigures lossFigures(const LossInputs& inputs);

/// The share of the fans' electric power that becomes work on the air: motor times fan efficiency, as the
/// mean of both fans, or of the extract fan when it is the only one.
double workShareOfFanPower(const LossInputs& inputs);

/// The share of the friction work that no duct section releases, %.
float shareToSurroundings(const SystemDetails& details, SystemType type);
/// Changes the sections' shares in proportion, so that all shares again add up to 100 %.
void setShareToSurroundings(SystemDetails& details, SystemType type, float share);
