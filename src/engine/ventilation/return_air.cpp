/*
 * Copies the room temperatures and overwrites each class that has a balanced value after the
 * exchanger, leaving the source tables unchanged.
 */
#include "engine/ventilation/return_air.h"

#include "results/run.h"

ClassTable returnAirTemperatures(const DayTypeTables& tables) {
    ClassTable temps = tables.system.Lv_ClassIndoorTemp;
    for (DayPart part : dayParts)
        for (int c : tempClasses) {
            const float afterExchanger = tables.balance.Lv_ClassAirTemps(part, c).ReturnTemp_2;
            if (afterExchanger != AirPath::notBalanced) temps(part, c) = afterExchanger;
        }
    return temps;
}
