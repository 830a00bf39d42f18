#pragma once

// Where the fans' work turns into heat along the air path.

struct FanUnit;
struct SystemDetails;

/// Share of the fans' electric power that becomes work on the air, as the mean of both fans.
double meanFanEfficiency(const SystemDetails& details);

/// Share of a fan's power that its own losses give to the air. The motor's count only if it is in the duct.
double ownLossShare(const FanUnit& fan);

/// Temperature rises of one air stream, K.
struct DuctRises {
    float beforeExchanger = 0;
    float inExchanger = 0;
    float afterExchanger = 0;
};

/// The rises of the supply air when the fans' work on it corresponds to `fanHeatRise` kelvin. Friction behind
/// the batteries is not among them.
DuctRises supplyRises(const SystemDetails& details, double fanHeatRise);

/// The same for the exhaust air.
DuctRises exhaustRises(const SystemDetails& details, double fanHeatRise);
