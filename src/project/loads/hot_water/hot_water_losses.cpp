/*
 * Works out how far water cools as it gives off heat, and the heat losses per m² for the loss
 * diagram. SetBalans writes its results through the references it is given and takes l/min;
 * GetBalans_2 returns its outlet and takes l/s. The GetLoss functions divide by floorArea as it
 * comes, so a caller must pass one above zero.
 */
#include "project/loads/hot_water/hot_water_losses.h"

#include <algorithm>

#include "core/rounding.h"
#include "project/loads/hot_water/hot_water_detail.h"

void SetBalans(int mode, float setTemp, float& inlet, float& outlet, BalanceSide& first, BalanceSide& second,
               float flow) {
    const float b = flow / 60 * 4170;
    const float UA1 = first.UA, UA2 = second.UA, T1 = first.ambient, T2 = second.ambient;
    // With no loss coefficient no heat is given off, and UA1 + UA2 would be a zero divisor further
    // down.
    if (UA1 == 0 && UA2 == 0) {
        first.given = second.given = 0;
        outlet = inlet;
        return;
    }
    float secondDifference = 0;
    if (mode == 1) {
        outlet = (setTemp * b - UA1 * inlet / 2 - UA2 * setTemp / 2 + UA1 * T1 + T2 * UA2) /
                 (UA1 / 2 + UA2 / 2 + b);
        inlet = setTemp;
        const float mean = (UA1 * T1 + T2 * UA2) / (UA1 + UA2);
        if (outlet >= mean) {
            first.given = ((setTemp + outlet) / 2 - T1) * UA1;
            secondDifference = (inlet + outlet) / 2 - T2;
        } else {
            const float k = 2 * b / (UA1 + UA2);
            first.given = UA1 * ((outlet - T1) * (1 - k) + ((setTemp + outlet) / 2 - T1) * k);
            secondDifference = (1 - k) * (outlet - T2) + k * ((outlet + inlet) / 2 - T2);
        }
    } else {
        inlet = (UA1 * T1 + T2 * UA2 - setTemp) / (UA1 / 2 + UA2 / 2 - b);
        outlet = setTemp;
        first.given = ((setTemp + inlet) / 2 - T1) * UA1;
        secondDifference = (inlet + outlet) / 2 - T2;
    }
    second.given = secondDifference * UA2;
}

float GetBalans_2(float inlet, float ambient, float UA, float flow) {
    const float capacity = flow * 4170;
    const float outlet = static_cast<float>(divideOr(
        double{capacity} * inlet - inlet / 2.0 * UA + double{UA} * ambient, UA / 2.0 + capacity, inlet));
    // The balance uses the mean of inlet and outlet, so a small flow could end up colder than its
    // surroundings: 60 °C into 20 °C with UA 10 and no flow gives -20 °C, raised here to 20 °C.
    return std::max(outlet, ambient);
}

float GetLoss_1(float hotWaterTemp, float outdoorTemp, float UA, float floorArea) {
    return hotWaterTemp > outdoorTemp ? (hotWaterTemp - outdoorTemp) * UA / floorArea : 0;
}

// Weighs the night by 14 hours and the day by 10: water at 55 °C with 20 °C at night and 22 °C by
// day gives 34.2 K. Unlike GetLoss_1, it turns negative in a warmer zone.
float GetLoss_2(float hotWaterTemp, int c, float UA, float floorArea, const HotWaterSite& site) {
    const float night = (hotWaterTemp - site.indoorTemp(DayPart::Night, c)) * 14 / 24;
    const float day = (hotWaterTemp - site.indoorTemp(DayPart::Day, c)) * 10 / 24;
    return (night + day) * UA / floorArea;
}

float GetLoss_3(float energy, float a, float b, float heatBalance, float floorArea) {
    const float parts[]{(1 - a) * energy * b, a * energy * b, a * energy * (1 - b),
                        (1 - a) * energy * (1 - b)};
    float sum = 0;
    for (float part : parts) sum += part;
    return sum * heatBalance / floorArea;
}

float GetLoss_4(float heatBalance, float floorArea) { return heatBalance / floorArea; }
