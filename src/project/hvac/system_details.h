#pragma once

// Where the work of the fans turns into heat. "Stored (row, attribute)" is the place in the stored table
// Bv_Details of 6 × 7 values.

#include "core/indices.h"
#include "core/stored_flag.h"
#include "project/hvac/system_type.h"

/// Shares of the fans' friction work that one duct releases, in the direction of its flow, %.
struct FrictionShares {
    float beforeExchanger = 0;  ///< attribute 1
    float inExchanger = 0;      ///< attribute 2
    float afterExchanger = 0;   ///< attribute 3
    bool operator==(const FrictionShares&) const = default;
};

enum class FanPosition { BeforeExchanger = 0, AfterExchanger = 1 };
enum class MotorPlace { InDuct = 0, HeatedSpace = 1, UnheatedSpace = 2 };

struct FanUnit {
    float motorEfficiency = 90;                          ///< attribute 1: %
    float fanEfficiency = 90;                            ///< attribute 2: %
    FanPosition position = FanPosition::AfterExchanger;  ///< attribute 3
    MotorPlace motorPlace = MotorPlace::InDuct;          ///< attribute 4
    bool operator==(const FanUnit&) const = default;
};

/// Air change by natural draught at two differences between indoor and outdoor temperature.
struct NaturalAiring {
    RealNumberSwitch inUse = false;  ///< stored (5, 6)
    float difference1 = 0;           ///< stored (6, 1): K
    float difference2 = 0;           ///< stored (6, 2): K
    PerDayPart<float> airChange1;    ///< stored (6, 3..4): at the first difference, 1/h
    PerDayPart<float> airChange2;    ///< stored (6, 5..6): at the second, 1/h
    bool operator==(const NaturalAiring&) const = default;
};

struct SystemDetails {
    FrictionShares supplyDuct{0, 5, 35};   ///< row 1
    FrictionShares exhaustDuct{25, 5, 0};  ///< row 2
    FanUnit supplyFan;                     ///< row 3
    FanUnit exhaustFan;                    ///< row 4
    float sensorShare = 0;  ///< stored (5, 1): friction work released after the supply-air sensor, %
    NaturalAiring naturalAiring;
    bool operator==(const SystemDetails&) const = default;
};

/// The standard details of a system type.
constexpr SystemDetails Bv_DetailsDefault(SystemType type) {
    SystemDetails details;
    if (type == SystemType::None) {
        details.supplyDuct = details.exhaustDuct = {};
        details.supplyFan = details.exhaustFan = {.motorEfficiency = 100, .fanEfficiency = 100};
    } else if (type == SystemType::ExhaustAir) {
        details.supplyDuct = {};
        details.exhaustDuct = {.beforeExchanger = 100};
    }
    return details;
}
