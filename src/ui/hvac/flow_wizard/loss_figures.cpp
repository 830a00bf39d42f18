/*
 * Works out where the fans' work warms the air along its path, and how a duct's walls change the
 * air inside it. The efficiencies split the work into a useful part, which the typed shares spread
 * over the duct sections, and a loss, which is placed at the fans. The functions keep no state, so
 * equal inputs give equal figures.
 */
#include "ui/hvac/flow_wizard/loss_figures.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"

FanLossFigures fanLossFigures(const FanLossInputs& in) {
    const auto& l = in.shares;
    const double sfp = l[8];
    double es = 0, ee = 0, loss = 0, fs = 0, fe = 0;
    FanLossFigures out;
    const double exhaustWork = in.exhaustMotorEff * in.exhaustFanEff / 10000.0;
    fe = in.exhaustMotorInDuct ? 1 - exhaustWork : 1 - in.exhaustFanEff / 100.0;
    if (in.exhaustAirOnly) {
        loss = 1 - exhaustWork;
        // With one fan ee stays 0, so the weights below give the whole loss to rises[7] and none
        // to rises[6].
        es = loss;
        out.remainder = 100 * (1 - l[3] / 100);
    } else {
        es = in.supplyMotorEff * in.supplyFanEff / 10000.0;
        ee = exhaustWork;
        loss = 1 - (es + ee) / 2;
        fs = in.supplyMotorInDuct ? 1 - es : 1 - in.supplyFanEff / 100.0;
        out.supplyMotorHeat = sfp * (1 - in.supplyMotorEff / 100.0) / 2;
        out.exhaustMotorHeat = sfp * (1 - in.exhaustMotorEff / 100.0) / 2;
        out.remainder =
            static_cast<float>(100 * ((1 - (l[0] + l[1] + l[2]) / 100) - (l[3] + l[4] + l[5]) / 100));
    }
    // Rise per per cent of the friction work, and per per cent of the fans' useful work.
    const double perShare = static_cast<float>(sfp / 1215.6 * 10);
    // At 2.5 kW/(m³/s) and every efficiency at 90 %, this is 0.81 × 0.0206 = 0.0167 K per per
    // cent.
    const double perUseful = (1 - loss) * perShare;
    for (int k : {0, 1, 3, 4, 5}) out.rises[k] = l[k] * perUseful;
    out.rises[2] = (l[2] + (!in.exhaustAirOnly && in.supplyFanAfterExchanger ? 100 * fs : 0)) * perUseful;
    if (std::abs(1 - es) > 0.001) {
        out.rises[6] = 100 * SafeDivide(ee, es + ee) * loss * SafeDivide(fs, 1 - es) * perShare;
        out.rises[7] = 100 * SafeDivide(es, es + ee) * loss * SafeDivide(fe, 1 - ee) * perShare;
    }
    out.afterSensor = sensorTemp + l[7] * perUseful;
    return out;
}

double ductWallChange(double ductTemp, double surroundingTemp, double ua, double flow, double area) {
    const double w = area * (1215.6 * flow / 1000);
    if (w + ua == 0) return 0;
    return (ductTemp * w + surroundingTemp * ua) / (w + ua) - ductTemp;
}

int shownClass(double outdoorTemp) {
    // Classes are half a degree wide, and floor goes downwards below zero too: -0.3 °C gives -1.
    return static_cast<int>(std::clamp(std::floor(2 * outdoorTemp), -100.0, 100.0));
}
